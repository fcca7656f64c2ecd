"""The shared frame of the game screen and its menus (drawn by panels.py).

Sizes are the scene's: the top bar 720 x 120, the item bar 720 x 140 with seven slots of
92 packed from the left (padding 18, spacing 6), the banner slot 720 x 100, zoom panels
720 x 920, the settings card 600 x 820, its switches 180 x 180, how to play 640 x 1000.
"""
import math

from art.kit import *  # noqa: F401,F403

SLOT_X = [18 + 46 + i * 98 for i in range(7)]  # slot centres in the item bar, from its left edge


def wood_grain(s, x0, x1, ys, colour, op=0.35, sw=2.5, wobble=5):
    for i, y in enumerate(ys):
        w = wobble if i % 2 == 0 else -wobble
        s.path(f"M{x0},{y} C{x0 + (x1 - x0) * 0.3},{y + w} {x0 + (x1 - x0) * 0.6},{y - w} {x1},{y + w * 0.4}",
               stroke=colour, sw=sw, op=op)


def nail(s, x, y, r=5):
    s.dot(x + 1, y + 1.5, r, INK, op=0.35)
    s.dot(x, y, r, TONES["steel_dk"])
    s.dot(x - 1.4, y - 1.4, r * 0.45, "#ffffff", op=0.7)


def maple_leaf(s, cx, cy, scale, fill, dark, sw=3.0, rot=0):
    d = ("M0,-50 L8,-34 L18,-38 L14,-14 L28,-26 L32,-18 L46,-22 L40,-6 L50,0 L30,12 L34,22 L14,18 "
         "L4,24 L-4,24 L-14,18 L-34,22 L-30,12 L-50,0 L-40,-6 L-46,-22 L-32,-18 L-28,-26 L-14,-14 L-18,-38 L-8,-34 Z")
    half = "M0,24 L0,-44 L8,-34 L18,-38 L14,-14 L28,-26 L32,-18 L46,-22 L40,-6 L50,0 L30,12 L34,22 L14,18 L4,24 Z"
    s.g(f"translate({fm(cx)},{fm(cy)}) rotate({fm(rot)}) scale({fm(scale)})")
    s.path(d, fill=fill, stroke=OL, sw=sw / scale)
    s.path(half, fill=dark)
    s.path(d, stroke=OL, sw=sw / scale)
    s.path("M0,22 L0,-38 M0,8 L34,-14 M0,8 L-34,-14", stroke=OL, sw=sw * 0.6 / scale, op=0.55)
    s.path("M0,24 L0,44", stroke=OL, sw=sw * 1.2 / scale)
    s.end()


# --- the bars ---

def top_bar():
    s = Svg(720, 120, ow=4)
    s.path("M0,0 L720,0 L720,120 L0,120 Z", fill=TONES["wood"])
    s.path("M0,84 L720,84 L720,120 L0,120 Z", fill=TONES["wood_dk"])
    s.path("M0,0 L720,0 L720,12 L0,12 Z", fill=TONES["wood_lt"])
    wood_grain(s, 0, 720, (30, 50, 68), TONES["wood_dk"], 0.4)
    wood_grain(s, 0, 720, (98,), dk(TONES["wood_dk"], 0.2), 0.4)
    s.path("M0,84 L720,84", stroke=dk(TONES["wood_dk"], 0.25), sw=3)
    s.path("M0,4 L720,4", stroke="#ffffff", sw=3, op=0.35)
    for x in (24, 696):
        nail(s, x, 46)
    # A small carved leaf in the middle, between the two buttons at the ends: the way to how
    # to play, so it wears a question mark on a little cream tag.
    s.path(ellipse(360, 48, 44, 30), fill=TONES["wood_dk"], op=0.55)
    s.path(ellipse(360, 46, 44, 30), fill=TONES["wood_lt"], stroke=OL, sw=3)
    maple_leaf(s, 352, 47, 0.42, TONES["maple"], TONES["maple_dk"], sw=2.6, rot=-10)
    s.path(ellipse(394, 62, 17, 17), fill=INK, op=0.3)
    s.path(ellipse(392, 60, 17, 17), fill=TONES["cream"], stroke=OL, sw=3)
    s.path("M385,55 C385,46 399,46 399,54 C399,60 392,60 392,66", stroke=OL, sw=4)
    s.dot(392, 72, 2.6, OL)
    s.path("M0,117 L720,117", stroke=OL, sw=6)
    s.save_to = "topbar_bg.svg"
    return s


def item_bar():
    """A wooden shelf with one long recessed tray: the slots sit in it however the bar packs
    them (seven across, or five between the page arrows)."""
    s = Svg(720, 140, ow=4)
    s.path("M0,0 L720,0 L720,140 L0,140 Z", fill=TONES["wood_dk"])
    s.path("M0,0 L720,0 L720,16 L0,16 Z", fill=TONES["wood"])
    s.path("M0,124 L720,124 L720,140 L0,140 Z", fill=dk(TONES["wood_dk"], 0.2))
    s.path("M0,3 L720,3", stroke=OL, sw=6)
    s.path("M0,9 L720,9", stroke="#ffffff", sw=2.5, op=0.3)
    tray = dk(TONES["wood_dk"], 0.26)
    x0, y0, x1, y1 = 2, 16, 718, 124
    s.path(rr(x0, y0, x1 - x0, y1 - y0, 20), fill=tray)
    s.path(f"M{x0 + 4},{y1 - 20} L{x0 + 4},{y0 + 20} C{x0 + 4},{y0 + 9} {x0 + 9},{y0 + 4} {x0 + 20},{y0 + 4} "
           f"L{x1 - 20},{y0 + 4} L{x1 - 24},{y0 + 12} L{x0 + 22},{y0 + 12} C{x0 + 15},{y0 + 12} {x0 + 12},{y0 + 15} "
           f"{x0 + 12},{y0 + 22} Z", fill=dk(tray, 0.3))
    wood_grain(s, 14, 706, (50, 76, 100), dk(tray, 0.25), 0.4, sw=3, wobble=4)
    s.path(f"M{x0 + 24},{y1 + 2} L{x1 - 24},{y1 + 2}", stroke=TONES["wood_lt"], sw=2.5, op=0.6)
    s.path(rr(x0, y0, x1 - x0, y1 - y0, 20), stroke=OL, sw=3.5)
    s.path("M0,137 L720,137", stroke=OL, sw=6)
    s.save_to = "itembar_bg.svg"
    return s


def crescent_box(x, y, h):
    """The shadow on the upper left inside a recessed square well."""
    return (f"M{x - h + 3},{y + h - 16} L{x - h + 3},{y - h + 16} C{x - h + 3},{y - h + 6} {x - h + 6},{y - h + 3} "
            f"{x - h + 16},{y - h + 3} L{x + h - 16},{y - h + 3} L{x + h - 22},{y - h + 12} L{x - h + 22},{y - h + 12} "
            f"C{x - h + 15},{y - h + 12} {x - h + 12},{y - h + 15} {x - h + 12},{y - h + 22} Z")


def banner():
    s = Svg(720, 100, ow=4)
    s.path("M0,0 L720,0 L720,100 L0,100 Z", fill="#4a3022")
    s.path("M0,0 L720,0 L720,8 L0,8 Z", fill="#5e3d2b")
    s.path(rr(14, 18, 692, 70, 14), fill="#3e281c")
    s.path(rr(14, 18, 692, 70, 14), stroke="#6e4a34", sw=2.5)
    for x in (30, 690):
        for y in (34, 72):
            s.dot(x, y, 3.2, "#6e4a34")
    s.save_to = "banner_bg.svg"
    return s


def bar_arrow(direction):
    """The item bar's page arrows: a wooden tab with a cream chevron, 88 x 120."""
    s = Svg(88, 120, ow=4)
    s.path(rr(8, 16, 76, 96, 20), fill=INK, op=0.3)
    tab = rr(6, 10, 76, 96, 20)
    s.solid(tab, TONES["wood"], TONES["wood_dk"], at=0.62, x2=0, y2=1)
    if direction == "left":
        ch = "M54,38 L34,58 L54,78"
    else:
        ch = "M34,38 L54,58 L34,78"
    s.path(ch, stroke=OL, sw=18)
    s.path(ch, stroke=TONES["cream"], sw=10)
    s.shine("M16,34 C16,24 20,20 30,20", sw=4, op=0.5)
    s.save_to = f"bar_arrow_{direction}.svg"
    return s


# --- buttons ---

def round_button(s, cx, cy, r, base, dark):
    s.path(ellipse(cx + 2, cy + 5, r), fill=INK, op=0.3)
    s.solid(ellipse(cx, cy, r), base, dark, at=0.64)
    s.path(ellipse(cx, cy, r - 7), stroke=lt(base, 0.35), sw=3, op=0.7)
    s.path(f"M{cx - r * 0.68},{cy - r * 0.3} C{cx - r * 0.6},{cy - r * 0.62} {cx - r * 0.32},{cy - r * 0.72} {cx - r * 0.05},{cy - r * 0.74}",
           stroke="#ffffff", sw=5, op=0.55)


def close_button():
    s = Svg(100, 100, ow=4)
    round_button(s, 50, 48, 40, TONES["maple"], TONES["maple_dk"])
    x = "M36,34 L64,62 M64,34 L36,62"
    s.path(x, stroke=OL, sw=17)
    s.path(x, stroke=TONES["cream"], sw=9)
    s.save_to = "btn_close.svg"
    return s


def gear_path(cx, cy, ro, ri, teeth):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for t, r in ((0.0, ri), (0.12, ro), (0.45, ro), (0.57, ri)):
            a = a0 + t * step
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)


def settings_button():
    s = Svg(100, 100, ow=4)
    round_button(s, 50, 48, 40, TONES["cream"], TONES["paper_dk"])
    g = gear_path(50, 48, 27, 19.5, 8)
    s.solid(g, TONES["wood"], TONES["wood_dk"], at=0.6, sw=3.5)
    s.solid(ellipse(50, 48, 9), TONES["cream"], flat=True, sw=3.5)
    s.save_to = "btn_settings.svg"
    return s


# --- zoom panels ---

def zoom_panel():
    """An item's zoom panel: the view dimmed, with a framed card for the picture."""
    s = Svg(720, 920, ow=4)
    s.path("M0,0 L720,0 L720,920 L0,920 Z", fill="#2e211a", op=0.78)
    s.path(rr(86, 190, 560, 560, 40), fill=INK, op=0.35)
    frame = rr(80, 180, 560, 560, 40)
    s.solid(frame, TONES["wood"], TONES["wood_dk"], at=0.7)
    card = rr(98, 198, 524, 524, 28)
    s.path(card, fill=TONES["cream"])
    s.path(card, fill=s.rad(300, 360, 420, [(0, "#ffffff", 0.7), (0.6, "#ffffff", 0.15), (1, TONES["paper"], 0.6)]))
    s.path(card, stroke=OL, sw=3)
    s.path(frame, stroke=OL, sw=4)
    s.path("M100,250 C102,214 116,190 150,188", stroke="#ffffff", sw=5, op=0.45)
    for x, y in ((110, 210), (610, 210), (110, 710), (610, 710)):
        nail(s, x - 1 if x < 360 else x + 1, y, 4)
    s.save_to = "zoom_panel.svg"
    return s


# --- the settings menu ---

def paper_card(s, x, y, w, h, r=36):
    s.path(rr(x + 6, y + 10, w, h, r), fill=INK, op=0.35)
    frame = rr(x, y, w, h, r)
    s.solid(frame, TONES["wood"], TONES["wood_dk"], at=0.8)
    inner = rr(x + 16, y + 16, w - 32, h - 32, r - 12)
    s.path(inner, fill=TONES["cream"])
    s.path(inner, fill=s.rad(x + w * 0.3, y + h * 0.2, max(w, h) * 0.9,
                                [(0, "#ffffff", 0.65), (0.7, "#ffffff", 0.0), (1, TONES["paper"], 0.5)]))
    s.path(inner, stroke=OL, sw=3)
    s.path(frame, stroke=OL, sw=4)


def ribbon(s, cx, y, w, h, base, dark):
    """A header ribbon with folded tails; its words are a Text on top."""
    tail = 34
    for side in (-1, 1):
        x0 = cx + side * (w / 2 - 10)
        x1 = cx + side * (w / 2 + tail)
        pts = [(x0, y + 14), (x1, y + 14), (x1 - side * 16, y + 14 + h / 2), (x1, y + 14 + h), (x0, y + 14 + h)]
        s.solid(poly(*pts), dark, flat=True, sw=3.5)
    band = rr(cx - w / 2, y, w, h, 12)
    s.solid(band, base, dark, at=0.7, x2=0, y2=1, sw=4)
    s.path(f"M{cx - w / 2 + 16},{y + 9} L{cx + w / 2 - 16},{y + 9}", stroke="#ffffff", sw=3, op=0.4)
    s.path(f"M{cx - w / 2 + 10},{y + h - 8} L{cx + w / 2 - 10},{y + h - 8}", stroke=lt(base, 0.35), sw=2.5,
           op=0.7)


def menu_card():
    # The card is 600 x 820 centred 40 above the screen's centre: the switches stand at
    # (-130, 220) and (130, 220) on the screen, i.e. at (170, 230) and (430, 230) here.
    s = Svg(600, 820, ow=4)
    paper_card(s, 8, 40, 584, 772)
    ribbon(s, 300, 14, 330, 78, TONES["maple"], TONES["maple_dk"])
    for cx in (170, 430):
        s.path(rr(cx - 104, 230 - 104, 208, 208, 40), fill=TONES["paper_dk"], op=0.65)
        s.path(rr(cx - 104, 230 - 104, 208, 208, 40), stroke=dk(TONES["paper_dk"], 0.2), sw=2.5)
    # The labels under the switches sit on small tags.
    for cx in (170, 430):
        s.path(rr(cx - 96, 348, 192, 46, 23), fill=TONES["paper"], stroke=dk(TONES["paper_dk"], 0.15), sw=2.5)
    # Stitched divider, then the lower half for the way back to the title and the links.
    s.path("M60,428 L540,428", stroke=TONES["paper_dk"], sw=4)
    for x in range(66, 540, 22):
        s.path(f"M{x},{428} L{x + 10},{428}", stroke=TONES["wood_dk"], sw=3, op=0.6)
    maple_leaf(s, 300, 428, 0.22, TONES["maple"], TONES["maple_dk"], sw=2.4)
    s.path(rr(50, 456, 500, 320, 28), fill=TONES["paper"], op=0.8)
    s.path(rr(50, 456, 500, 320, 28), stroke=TONES["paper_dk"], sw=3)
    s.save_to = "menu_card.svg"
    return s


def speaker(s, cx, cy, on):
    body = poly(*[(cx - 40, cy - 14), (cx - 24, cy - 14), (cx - 2, cy - 34), (cx - 2, cy + 34), (cx - 24, cy + 14),
                 (cx - 40, cy + 14)])
    s.solid(body, TONES["cream"], TONES["paper_dk"], at=0.62, sw=4.5)
    s.path(f"M{cx - 24},{cy - 14} L{cx - 24},{cy + 14}", stroke=OL, sw=3)
    if on:
        for r in (16, 30):
            arc = f"M{cx + 8 + r * 0.3},{cy - r} C{cx + 8 + r},{cy - r * 0.6} {cx + 8 + r},{cy + r * 0.6} {cx + 8 + r * 0.3},{cy + r}"
            s.path(arc, stroke=OL, sw=11)
            s.path(arc, stroke=TONES["cream"], sw=5)
    else:
        x = f"M{cx + 12},{cy - 14} L{cx + 40},{cy + 14} M{cx + 40},{cy - 14} L{cx + 12},{cy + 14}"
        s.path(x, stroke=OL, sw=13)
        s.path(x, stroke=TONES["cream"], sw=6)


def notes(s, cx, cy, on):
    d = (f"M{cx - 22},{cy + 20} L{cx - 22},{cy - 26} L{cx + 26},{cy - 36} L{cx + 26},{cy + 10}")
    s.path(d, stroke=OL, sw=11, join="round")
    s.path(d, stroke=TONES["cream"], sw=5, join="round")
    s.path(f"M{cx - 20},{cy - 17} L{cx + 24},{cy - 27}", stroke=OL, sw=4)
    for x, y in ((cx - 30, cy + 22), (cx + 18, cy + 12)):
        s.g(f"rotate(-20 {fm(x)} {fm(y)})")
        s.solid(ellipse(x, y, 12, 9), TONES["cream"], TONES["paper_dk"], at=0.62, sw=4.5)
        s.end()
    if not on:
        sl = f"M{cx - 40},{cy - 40} L{cx + 40},{cy + 36}"
        s.path(sl, stroke=OL, sw=14)
        s.path(sl, stroke=TONES["rose"], sw=7)


def switch(kind, on):
    """A sound switch of the menu, 180 x 180: its picture and a slide that show its state."""
    s = Svg(180, 180, ow=4)
    if kind == "sound":
        base, dark = (TONES["mint"], TONES["mint_dk"]) if on else (TONES["grey"], TONES["grey_dk"])
    else:
        base, dark = (TONES["sky"], TONES["sky_dk"]) if on else (TONES["grey"], TONES["grey_dk"])
    s.path(rr(10, 14, 164, 162, 34), fill=INK, op=0.3)
    tile = rr(8, 8, 164, 162, 34)
    s.solid(tile, base, dark, at=0.7, x2=0.25, y2=1)
    s.path(tile, stroke=OL, sw=4.5)
    s.path("M22,44 C22,28 30,21 46,21", stroke="#ffffff", sw=5, op=0.55)
    if kind == "sound":
        speaker(s, 92, 70, on)
    else:
        s.g("translate(90,72) scale(1.2) translate(-90,-72)")
        notes(s, 90, 72, on)
        s.end()
    track = rr(44, 124, 92, 34, 17)
    s.solid(track, TONES["green"] if on else TONES["grey_dk"], dk(TONES["green"] if on else TONES["grey_dk"], 0.22), at=0.5, x2=0, y2=1, sw=3.5)
    kx = 118 if on else 62
    s.solid(ellipse(kx, 141, 19), TONES["white"], TONES["paper_dk"], at=0.62, sw=3.5)
    if on:
        s.path("M56,141 L64,141", stroke=TONES["white"], sw=4, op=0.9)
    s.save_to = f"switch_{kind}_{'on' if on else 'off'}.svg"
    return s


# --- how to play ---

def finger(s, tx, ty, scale=1.0):
    """A pointing hand whose fingertip is at (tx, ty), coming from below right."""
    s.g(f"translate({fm(tx)},{fm(ty)}) rotate(-18) scale({fm(scale)})")
    ow = s.ow
    s.ow = 3.5 / scale
    parts = [rr(-8, 0, 16, 50, 8), rr(-14, 34, 52, 48, 16), rr(6, 30, 14, 30, 7), rr(18, 34, 14, 28, 7)]
    s.union(parts, TONES["skin"], TONES["skin_dk"], at=0.62, bbox=(-14, 0, 38, 82))
    s.line([(8, 44), (8, 56)], sw=s.ow * 0.6)
    s.line([(20, 46), (20, 58)], sw=s.ow * 0.6)
    s.path("M-3,6 L-3,24", stroke="#ffffff", sw=s.ow, op=0.6)
    s.solid(rr(-10, 80, 44, 16, 4), TONES["sky"], TONES["sky_dk"], x2=0, y2=1)
    s.ow = ow
    s.end()


def tap_marks(s, x, y, r=22, n=3):
    for i in range(n):
        a = math.radians(-150 + i * 60)
        s.path(f"M{fm(x + r * math.cos(a))},{fm(y + r * math.sin(a))} L{fm(x + (r + 14) * math.cos(a))},{fm(y + (r + 14) * math.sin(a))}",
               stroke=TONES["maple"], sw=5)


def mini_tile(s, x, y, size, selected=False):
    d = rr(x - size / 2, y - size / 2, size, size, size * 0.2)
    s.solid(d, TONES["cream"], TONES["paper"], at=0.72, x2=0, y2=1, sw=3.5)
    if selected:
        s.path(rr(x - size / 2 - 2, y - size / 2 - 2, size + 4, size + 4, size * 0.22), stroke=OL, sw=9)
        s.path(rr(x - size / 2 - 2, y - size / 2 - 2, size + 4, size + 4, size * 0.22), stroke=TONES["gold"], sw=5)


def mini_key(s, cx, cy, k=1.0):
    s.g(f"translate({fm(cx)},{fm(cy)}) rotate(-32) scale({fm(k)})")
    s.solid(rr(-6, -4, 34, 8, 2), TONES["gold"], TONES["gold_dk"], x2=0, y2=1, sw=3 / k)
    s.solid(poly(*[(18, 3), (24, 3), (24, 11), (18, 11)]), TONES["gold"], flat=True, sw=3 / k)
    s.solid(ellipse(-12, 0, 11), TONES["gold"], TONES["gold_dk"], at=0.6, sw=3 / k)
    s.dot(-12, 0, 4, TONES["gold_dk"])
    s.end()


HOWTO_ROWS = [150 + k * 188 for k in range(4)]  # the tops of the four rows, each 176 tall


def howto_card():
    """How to play: four rows, each a small picture on the left with its words (Texts in the
    scene) on the right: look around, pick and use, look closely, dials and hints."""
    s = Svg(640, 1000, ow=4)
    paper_card(s, 10, 20, 620, 970, 40)
    for x, a in ((110, -8), (530, 8)):
        s.g(f"rotate({a} {x} 26)")
        s.path(rr(x - 46, 10, 92, 34, 4), fill=TONES["pink_lt"], op=0.9)
        s.path(rr(x - 46, 10, 92, 34, 4), stroke=TONES["pink_dk"], sw=2, op=0.8)
        s.end()
    ribbon(s, 320, 42, 440, 78, TONES["green"], TONES["green_dk"])
    for y in HOWTO_ROWS:
        s.path(rr(44, y, 176, 176, 30), fill=TONES["paper"], stroke=TONES["paper_dk"], sw=3)
    for y in HOWTO_ROWS[1:]:
        s.path(f"M244,{y - 6} L600,{y - 6}", stroke=TONES["paper_dk"], sw=2.5, op=0.8)
    # 1: tap an arrow (or anything) to look around.
    y = HOWTO_ROWS[0]
    arrow = f"M78,{y + 64} L136,{y + 64} L136,{y + 40} L182,{y + 92} L136,{y + 144} L136,{y + 120} L78,{y + 120} Z"
    s.solid(arrow, TONES["maple"], TONES["maple_dk"], at=0.62, sw=4)
    s.path(f"M86,{y + 74} L126,{y + 74}", stroke="#ffffff", sw=4, op=0.5)
    tap_marks(s, 136, y + 92)
    finger(s, 136, y + 96, 0.85)
    # 2: tap an item to hold it, then tap where it goes.
    y = HOWTO_ROWS[1]
    mini_tile(s, 90, y + 52, 62, selected=True)
    mini_key(s, 92, y + 52, 0.75)
    s.solid(rr(136, y + 100, 64, 58, 13), TONES["gold"], TONES["gold_dk"], at=0.6, sw=3.5)
    shackle = f"M151,{y + 102} L151,{y + 88} C151,{y + 68} 185,{y + 68} 185,{y + 88} L185,{y + 102}"
    s.path(shackle, stroke=OL, sw=12)
    s.path(shackle, stroke=TONES["steel"], sw=6)
    s.solid(ellipse(168, y + 124, 6.5), INK, flat=True, outline=False)
    s.path(f"M165,{y + 126} L163,{y + 142} L173,{y + 142} L171,{y + 126} Z", fill=INK)
    s.path(f"M120,{y + 38} C160,{y + 20} 186,{y + 36} 184,{y + 62}", stroke=TONES["maple"], sw=5)
    s.path(f"M174,{y + 54} L184,{y + 68} L194,{y + 55}", stroke=TONES["maple"], sw=5)
    finger(s, 100, y + 62, 0.75)
    # 3: double-tap an item to look at it closely.
    y = HOWTO_ROWS[2]
    mini_tile(s, 98, y + 108, 70)
    mini_key(s, 100, y + 108, 0.85)
    tap_marks(s, 98, y + 106, 42, 3)
    tap_marks(s, 98, y + 106, 58, 3)
    s.solid(ellipse(172, y + 52, 28), lt(TONES["sky"], 0.55), TONES["sky"], at=0.6, sw=4)
    s.tube(f"M191,{y + 72} L209,{y + 92}", 10, TONES["wood"])
    s.path(f"M159,{y + 40} C163,{y + 34} 169,{y + 31} 175,{y + 31}", stroke="#ffffff", sw=4, op=0.8)
    finger(s, 108, y + 118, 0.75)
    # 4: each tap turns a dial; the light bulb is the hint.
    y = HOWTO_ROWS[3]
    s.solid(rr(62, y + 48, 74, 74, 16), OL, flat=True, outline=False)
    s.solid(rr(68, y + 52, 62, 62, 11), TONES["cream"], "#f3e1c4", at=0.62, x2=0, y2=1, outline=False)
    s.path(poly(*star_pts(99, y + 84, 20, 9, 5)), fill=TONES["butter"], stroke=OL, sw=3)
    turn = f"M60,{y + 40} C76,{y + 18} 122,{y + 18} 138,{y + 40}"
    s.path(turn, stroke=TONES["maple"], sw=5)
    s.path(f"M128,{y + 26} L139,{y + 42} L122,{y + 46}", stroke=TONES["maple"], sw=5)
    bulb = f"M178,{y + 118} C178,{y + 104} 160,{y + 96} 160,{y + 78} C160,{y + 60} 196,{y + 60} 196,{y + 78} C196,{y + 96} 178,{y + 104} 178,{y + 118} Z"
    s.solid(ellipse(178, y + 80, 20), TONES["butter"], TONES["butter_dk"], at=0.62, sw=3.5)
    s.solid(rr(168, y + 98, 20, 22, 5), TONES["steel"], TONES["steel_dk"], x2=0, y2=1, sw=3)
    s.path(f"M170,{y + 106} L186,{y + 106} M170,{y + 112} L186,{y + 112}", stroke=TONES["steel_dk"], sw=2)
    s.path(f"M172,{y + 72} C174,{y + 66} 178,{y + 64} 182,{y + 64}", stroke="#ffffff", sw=4, op=0.8)
    for i in range(5):
        a = math.radians(-160 + i * 35)
        s.path(f"M{fm(178 + 28 * math.cos(a))},{fm(y + 80 + 28 * math.sin(a))} L{fm(178 + 38 * math.cos(a))},{fm(y + 80 + 38 * math.sin(a))}",
               stroke=TONES["gold_dk"], sw=4)
    del bulb
    # The tap-to-close line at the foot.
    s.path("M70,912 L570,912", stroke=TONES["paper_dk"], sw=3)
    for x in range(78, 570, 22):
        s.path(f"M{x},912 L{x + 10},912", stroke=TONES["wood_dk"], sw=3, op=0.5)
    s.save_to = "howto_card.svg"
    return s


def main(out):
    for make in (top_bar, item_bar, banner, lambda: bar_arrow("left"), lambda: bar_arrow("right"),
                 close_button, settings_button, zoom_panel, menu_card,
                 lambda: switch("sound", True), lambda: switch("sound", False),
                 lambda: switch("music", True), lambda: switch("music", False), howto_card):
        s = make()
        s.write(art_path("ui", s.save_to))
