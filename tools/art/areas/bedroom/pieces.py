"""The bed floor's pieces, each drawn once in its own units and placed with a scale, so a wall
and its close-up show the same bed, dresser, pink box, dolls' house, sideboard, green
cupboard, tattoo art and teddy: the walls' paper and dado, the furniture, the dolls and the
clue letters.

A piece's units: its top left at (0, 0), y down; `at(s, x, y, k)` puts that corner at (x, y)
in the view, k view units to one piece unit, and the outline is given in piece units (o / k).
"""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.elevator_car import striped
from art.areas.kitchen import item_picture  # noqa: F401
from art.screens.dials import GLYPHS

BR = ACCENTS["bedroom"]
WALLC, WALL_STC, LOW, QUILT = BR["wall"], BR["wall_st"], BR["low"], BR["quilt"]
CHERRY, CHERRY_DK, ROSEP, ROSEP_DK = BR["cherry"], BR["cherry_dk"], BR["rosepil"], BR["rosepil_dk"]
GREEN, GREEN_DK, GREEN_IN = BR["green"], BR["green_dk"], BR["green_in"]
HOUSE, HOUSE_DK, ROOF, ROOF_DK = BR["house"], BR["house_dk"], BR["roof"], BR["roof_dk"]
MALLOW, MALLOW_DK = BR["mallow"], BR["mallow_dk"]
PLASTER, PLASTER_DK, BUTTER, BUTTER_DK = BR["plaster"], BR["plaster_dk"], BR["butter"], BR["butter_dk"]
NIGHT, NIGHT_DK = BR["night"], BR["night_dk"]
BLACK, WHITE_T = TONES["black"], TONES["white"]
DADO = 600          # the dado rail of every bed-floor wall, as the elevator's open door shows it


def at(s, x, y, k):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")


def rect(x0, y0, x1, y1):
    return poly((x0, y0), (x1, y0), (x1, y1), (x0, y1))


# --- the walls -------------------------------------------------------------------------------------

def bed_wall(s, y0, y1, k=1.0, x0=0, x1=W):
    """The rose-striped paper with its small stars, lit from the top left."""
    star_c = dk(WALL_STC, 0.12)
    striped(s, x0, y0, x1, y1, WALLC, WALL_STC, motif=lambda cx, cy: s.fill(star(cx, cy, 7 * k, 3 * k), star_c), k=k)
    s.fill(rect(x0, y0, x1, y1), s.lin([(0, "#fff6f0", 0.5), (0.55, "#fff6f0", 0), (1, "#8f5a6a", 0.12)], x0, y0, x1, y1))


def bed_dado(s, y0, y1, k=1.0, x0=0, x1=W):
    """The washed mauve dado under its rail, in tall panels."""
    s.fill(rect(x0, y0, x1, y1), lt(LOW, 0.35))
    pw = 120 * k
    x = x0 + 14 * k
    while x + 40 * k < x1:
        w = min(pw - 22 * k, x1 - x - 10 * k)
        if w > 30 * k:
            s.path(rr(x, y0 + 20 * k, w, y1 - y0 - 40 * k, 6 * k), stroke=dk(lt(LOW, 0.35), 0.18), sw=2.5 * k)
            s.fill(rr(x + 4 * k, y0 + 24 * k, w - 8 * k, 6 * k, 3 * k), "#ffffff", op=0.35)
        x += pw
    s.shape(rect(x0 - 4, y0 - 10 * k, x1 + 4, y0 + 4 * k), s.two(LOW, dk(LOW, 0.2), 0, y0 - 10 * k, 0, y0 + 4 * k, 0.55), sw=3 * min(k, 1.3))
    s.line([(x0, y0 - 6 * k), (x1, y0 - 6 * k)], c=lt(LOW, 0.5), sw=2 * k, op=0.9)


def bed_shell(s, beam_on=True):
    """A bed-floor wall: beam, paper, dado, baseboard and the floor."""
    top = 0
    if beam_on:
        beam(s)
        top = 30
    bed_wall(s, top, DADO)
    bed_dado(s, DADO, FLOOR_Y - 16)
    baseboard(s, FLOOR_Y)
    floor(s, FLOOR_Y)


def bed_closeup(s, k, dado=None, floor_y=None):
    """The same wall near: paper (and dado, baseboard, floor where the close-up reaches them)."""
    near_wall(s, k, bed_wall, bed_dado, dado, floor_y)


# --- letters and order dots: the drawer's clue ---------------------------------------------------

def letter(s, ch, cx, cy, h, c=INK, sw=None):
    """A capital drawn with the dial pictures' strokes, h units tall, centred on (cx, cy)."""
    k = h / 14.0
    sw = sw or h * 0.14
    for stroke in GLYPHS[ch]:
        s.line([(cx + (x - 5) * k, cy + (y - 7) * k) for x, y in stroke], c=c, sw=sw)


def clue_mark(s, ch, n, cx, cy, h, o):
    """Letter ch, h units tall, with its place n in the word as a numeral in a disc at its
    top left: the whole mark lies within 1.15 h square around (cx, cy)."""
    s.fill(rr(cx - h * 0.56, cy - h * 0.56, h * 1.12, h * 1.12, h * 0.2), "#ffffff", op=0.5)
    letter(s, ch, cx + h * 0.12, cy + h * 0.08, h * 0.78, c=MAPLE_DK, sw=h * 0.12)
    bx, by, r = cx - h * 0.32, cy - h * 0.3, h * 0.2
    s.shape(el(bx, by, r), CREAM, sw=o * 0.6)
    letter(s, str(n), bx, by, r * 1.3, c=INK, sw=r * 0.22)


# --- the bed ---------------------------------------------------------------------------------------

def pillow_shape(x, y, w, h):
    return (f"M{fm(x + 16)},{fm(y + 6)} C{fm(x + w * 0.5)},{fm(y - 4)} {fm(x + w * 0.5)},{fm(y - 4)} {fm(x + w - 16)},{fm(y + 6)} "
            f"C{fm(x + w + 4)},{fm(y + h * 0.5)} {fm(x + w + 4)},{fm(y + h * 0.5)} {fm(x + w - 16)},{fm(y + h - 6)} "
            f"C{fm(x + w * 0.5)},{fm(y + h + 4)} {fm(x + w * 0.5)},{fm(y + h + 4)} {fm(x + 16)},{fm(y + h - 6)} "
            f"C{fm(x - 4)},{fm(y + h * 0.5)} {fm(x - 4)},{fm(y + h * 0.5)} {fm(x + 16)},{fm(y + 6)} Z")


def pillow(s, kind, x, y, w, h, o):
    """The cherry pillow (red, white cherries) or the rose pillow (pink, red roses)."""
    base, dark = (CHERRY, CHERRY_DK) if kind == "cherry" else (ROSEP, ROSEP_DK)
    d = pillow_shape(x, y, w, h)
    s.solid(d, base, dark, at=0.66, sw=o)
    cx, cy = x + w / 2, y + h / 2
    u = min(w, h) / 100
    if kind == "cherry":
        for dx, dy in ((-0.28, -0.12), (0.22, 0.16), (0.0, -0.02)):
            px, py = cx + dx * w, cy + dy * h
            s.line([(px - 6 * u, py - 2 * u), (px + 2 * u, py - 22 * u), (px + 10 * u, py - 2 * u)], c="#6a9a52", sw=3 * u)
            for ox in (-7, 10):
                s.shape(el(px + ox * u, py + 4 * u, 8 * u), WHITE_T, sw=o * 0.5)
    else:
        for dx, dy in ((-0.26, 0.1), (0.24, -0.14), (0.02, 0.05)):
            px, py = cx + dx * w, cy + dy * h
            s.shape(el(px, py, 11 * u), "#d9485a", sw=o * 0.5)
            s.curve(f"M{fm(px - 5 * u)},{fm(py)} A{fm(5 * u)},{fm(5 * u)} 0 1 1 {fm(px + 2 * u)},{fm(py + 4 * u)}", c="#9c2f40", sw=2.2 * u)
            s.fill(leaf_path(px + 12 * u, py + 9 * u, 6 * u, rot=40), "#6a9a52")
    s.shine(f"M{fm(x + 18)},{fm(y + 14)} C{fm(x + w * 0.3)},{fm(y + 6)} {fm(x + w * 0.4)},{fm(y + 6)} {fm(x + w * 0.5)},{fm(y + 7)}", sw=o * 1.1, op=0.5)


def quilt_hearts(s, pts, r):
    for hx, hy in pts:
        s.fill(heart_path(hx, hy, r), lt(QUILT, 0.45))


def plate(s, cx, cy, rx, ry, o):
    """The marshmallows' plate: cream china with a rose rim."""
    s.fill(el(cx + rx * 0.08, cy + ry * 0.2, rx, ry), SHADOW, op=0.18)
    s.shape(el(cx, cy, rx, ry), CREAM, sw=o)
    s.path(el(cx, cy, rx * 0.8, ry * 0.76), stroke=ROSEP_DK, sw=o * 0.7)
    s.fill(el(cx, cy + ry * 0.05, rx * 0.74, ry * 0.68), "#f6ead8")


def bitten(cx, cy, r, bites):
    """A round shape of radius r with round bites taken out of its rim: each bite (angle,
    its radius as a share of r), angles in degrees clockwise from the right, in order."""
    if not bites:
        return el(cx, cy, r)

    def pt(a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    spans = []
    for a, share in bites:
        half = math.degrees(2 * math.asin(min(0.95, share / 2)))
        spans.append((a - half, a + half, share * r))
    d = ""
    for i, (a0, a1, rb) in enumerate(spans):
        p0, p1 = pt(a0), pt(a1)
        if i == 0:
            d = f"M{fm(p1[0])},{fm(p1[1])} "
        nxt = spans[(i + 1) % len(spans)][0] + (360 if i + 1 == len(spans) else 0)
        q = pt(nxt)
        large = 1 if (nxt - a1) % 360 > 180 else 0
        d += f"A{fm(r)},{fm(r)} 0 {large} 1 {fm(q[0])},{fm(q[1])} "
        n0, n1 = spans[(i + 1) % len(spans)][0], spans[(i + 1) % len(spans)][1]
        e = pt(n1)
        d += f"A{fm(spans[(i + 1) % len(spans)][2])},{fm(spans[(i + 1) % len(spans)][2])} 0 0 0 {fm(e[0])},{fm(e[1])} "
    return d + "Z"


def mallow(s, cx, cy, r, o, stage=1):
    """A marshmallow seen from above: whole (1), one bite gone (2) or a last nub (3)."""
    bites = {1: [], 2: [(-40, 0.75)], 3: [(-40, 0.8)]}[stage]
    rr_ = r * {1: 0.92, 2: 0.86, 3: 0.6}[stage]
    d = bitten(cx, cy, rr_, bites)
    s.g(f"translate({fm(rr_ * 0.12)},{fm(rr_ * 0.16)})")
    s.fill(d, SHADOW, op=0.16)
    s.end()
    s.fill(d, MALLOW)
    s.fill(crescent(cx, cy, rr_ * 0.97, -rr_ * 0.22, -rr_ * 0.22) if stage == 1 else
           crescent(cx + rr_ * 0.05, cy + rr_ * 0.05, rr_ * 0.75, -rr_ * 0.2, -rr_ * 0.2), MALLOW_DK)
    s.outline(d, sw=o)
    s.path(el(cx - rr_ * 0.06, cy - rr_ * 0.06, rr_ * 0.62), stroke="#f6ebe2", sw=o * 0.9)
    s.shine(f"M{fm(cx - rr_ * 0.62)},{fm(cy + rr_ * 0.05)} A{fm(rr_ * 0.64)},{fm(rr_ * 0.64)} 0 0 1 {fm(cx - rr_ * 0.1)},{fm(cy - rr_ * 0.62)}", sw=o * 1.2, op=0.9)
    if stage > 1:
        # the soft pink inside where the bites went
        a = math.radians(bites[0][0])
        s.fill(el(cx + rr_ * 0.45 * math.cos(a), cy + rr_ * 0.45 * math.sin(a), rr_ * 0.2, rr_ * 0.14), "#fde3ea", op=0.9)


def bed_front(s, o):
    """The bed from its foot, head against the wall: units 400 x 380, floor at 380.
    The headboard, the two pillows, the rose quilt and the plate of marshmallows on it."""
    s.fill(el(210, 372, 215, 14), SHADOW, op=0.18)
    # headboard with two round posts
    s.shape("M20,200 L20,60 C20,20 380,20 380,60 L380,200 Z", s.two(WOOD, WOOD_DK, 20, 20, 380, 200, 0.7), sw=o)
    s.path("M44,190 L44,74 C44,48 356,48 356,74 L356,190", stroke=WOOD_DK, sw=o * 0.7)
    s.fill(heart_path(200, 90, 22), WOOD_LT)
    s.outline(heart_path(200, 90, 22), sw=o * 0.6)
    for px in (12, 388):
        s.shape(rr(px - 13, 40, 26, 340, 8), s.two(WOOD, WOOD_DK, px - 13, 0, px + 13, 0, 0.6), sw=o)
        s.shape(el(px, 38, 17), WOOD_LT, sw=o)
    # the sheet, the pillows, the quilt folded back
    s.shape(rect(26, 150, 374, 250), CREAM, sw=o)
    pillow(s, "cherry", 46, 124, 144, 86, o)
    pillow(s, "rose", 210, 124, 144, 86, o)
    quilt = "M18,226 L382,226 L398,352 C300,366 100,366 2,352 Z"
    s.solid(quilt, QUILT, dk(QUILT, 0.2), at=0.62, sw=o)
    s.shape("M18,226 L382,226 L384,248 C300,256 100,256 16,248 Z", CREAM, sw=o * 0.8)
    quilt_hearts(s, ((90, 290), (160, 330), (300, 300), (350, 336), (60, 336)), 11)
    # the plate of marshmallows on the quilt
    plate(s, 226, 292, 54, 20, o * 0.8)
    for i, dx in enumerate((-30, -10, 10, 30)):
        mallow(s, 226 + dx, 289, 8, o * 0.5)
    # the front rail and legs
    s.shape(rect(0, 350, 400, 368), s.two(WOOD, WOOD_DK, 0, 350, 0, 368, 0.5), sw=o)
    for lx in (6, 394):
        s.shape(rr(lx - 9, 360, 18, 20, 3), WOOD_DK, sw=o)


def bed_side(s, o):
    """The same bed from its side: units 380 x 300, floor at 300, its head on the left: the
    tall head post, the pillows on the sheet, the rose quilt hanging over the side rail, the
    lower foot post and the plate of marshmallows on the quilt."""
    s.fill(el(200, 294, 200, 12), SHADOW, op=0.18)
    for lx in (60, 330):
        s.shape(rr(lx - 8, 246, 16, 54, 3), WOOD_DK, sw=o)
    s.shape(rect(40, 226, 362, 250), s.two(WOOD, WOOD_DK, 0, 226, 0, 250, 0.5), sw=o)
    s.shape(rect(44, 152, 356, 230), CREAM, sw=o)
    pillow(s, "cherry", 52, 98, 100, 72, o)
    pillow(s, "rose", 110, 108, 96, 64, o)
    quilt = "M150,156 C230,146 320,146 358,154 L362,238 C340,250 320,236 300,248 C280,258 260,240 240,252 C220,262 200,244 180,254 C166,260 156,250 150,246 Z"
    s.solid(quilt, QUILT, dk(QUILT, 0.2), at=0.62, sw=o)
    s.shape("M150,156 C156,154 164,153 172,152 L172,250 C164,254 156,250 150,246 Z", CREAM, sw=o * 0.8)
    quilt_hearts(s, ((205, 200), (255, 222), (305, 192), (335, 226)), 10)
    plate(s, 268, 160, 44, 12, o * 0.8)
    for dx in (-22, -7, 8, 23):
        mallow(s, 268 + dx, 156, 6.5, o * 0.5)
    s.shape("M8,300 L8,40 L52,40 L52,300 Z", s.two(WOOD, WOOD_DK, 8, 0, 52, 0, 0.6), sw=o)
    s.shape(el(30, 34, 20), WOOD_LT, sw=o)
    s.fill(heart_path(30, 90, 12), WOOD_LT)
    s.outline(heart_path(30, 90, 12), sw=o * 0.6)
    s.shape("M350,300 L350,126 L384,126 L384,300 Z", s.two(WOOD, WOOD_DK, 350, 0, 384, 0, 0.6), sw=o)
    s.shape(el(367, 120, 17), WOOD_LT, sw=o)


# --- the dresser, its drawers and the pink box ---------------------------------------------------

DRESSER = (220, 280)                # units; floor at 280
DRAWERS = [(26, 98), (106, 186), (194, 262)]    # the three fronts' tops and bottoms; the middle one locks
PINKBOX = (46, -80, 174, 4)         # the pink box on the dresser top: x0, y0, x1, y1


DR_KNOB_X, DR_LOCK_X = 80, 160     # the locked drawer's one knob and its padlock


def drawer_front(s, y0, y1, o, knobs=(70, 150)):
    s.shape(rr(14, y0, 192, y1 - y0, 6), s.two(WALNUT_LT, WALNUT, 14, y0, 206, y1, 0.66), sw=o)
    s.path(rr(24, y0 + 8, 172, y1 - y0 - 16, 4), stroke=WALNUT_DK, sw=o * 0.6)
    if knobs:
        for kx in knobs:
            s.shape(rr(kx - 16, (y0 + y1) / 2 - 5, 32, 10, 5), s.two(BRASS, BRASS_DK, kx - 16, 0, kx + 16, 0, 0.6), sw=o * 0.7)


def dresser(s, o, locked=True, middle=True):
    """The dresser: a top, three drawers (the middle one with a padlock), short legs."""
    s.fill(el(114, 278, 118, 8), SHADOW, op=0.2)
    s.shape(rect(8, 18, 212, 270), s.two(WALNUT, WALNUT_DK, 8, 18, 212, 270, 0.7), sw=o)
    s.shape(rr(0, 4, 220, 18, 5), s.two(WALNUT_LT, WALNUT, 0, 4, 0, 22, 0.5), sw=o)
    s.line([(6, 9), (214, 9)], c="#e2a97e", sw=o * 0.6, op=0.8)
    for i, (y0, y1) in enumerate(DRAWERS):
        if i == 1 and not middle:
            continue
        drawer_front(s, y0, y1, o, knobs=(DR_KNOB_X,) if i == 1 else (70, 150))
        if i == 1 and locked:
            drawer_padlock(s, DR_LOCK_X, (y0 + y1) / 2 + 4, 0.42, o)
    for lx in (18, 202):
        s.shape(rr(lx - 7, 268, 14, 12, 3), WALNUT_DK, sw=o)


def drawer_padlock(s, cx, cy, k, o, open_=False):
    padlock(s, cx, cy, k, o, open_=open_, windows=[lt(PINK, 0.3)] * 2)


def pink_box(s, o, open_=False, lid=True):
    """The pink box on the dresser, in dresser units (PINKBOX)."""
    x0, y0, x1, y1 = PINKBOX
    s.fill(el((x0 + x1) / 2 + 6, y1 - 2, (x1 - x0) / 2 + 6, 5), SHADOW, op=0.2)
    s.shape(rect(x0 + 4, y0 + 18, x1 - 4, y1), s.two(PINK, PINK_DK, x0, y0, x1, y1, 0.66), sw=o)
    s.line([((x0 + x1) / 2, y0 + 22), ((x0 + x1) / 2, y1 - 2)], c=WHITE_T, sw=6)
    s.shape(heart_path((x0 + x1) / 2, (y0 + y1) / 2 + 12, 12), "#e8748f", sw=o * 0.6)
    if lid:
        s.shape(rr(x0, y0, x1 - x0, 24, 6), s.two(lt(PINK, 0.2), PINK_DK, x0, y0, x0, y0 + 24, 0.6), sw=o)
        s.line([((x0 + x1) / 2, y0 + 2), ((x0 + x1) / 2, y0 + 22)], c=WHITE_T, sw=6)
        s.shape(el((x0 + x1) / 2, y0 - 2, 9, 6), WHITE_T, sw=o * 0.7)


# --- the dolls' house on the sideboard ------------------------------------------------------------

HOUSE_W, HOUSE_H = 200, 250
# The four places: name -> (x0, y0, x1, y1) of the room in house units, its wallpaper's pattern.
ROOMS = {"green": ((12, 84, 98, 162), "leaves"), "pink": ((102, 84, 188, 162), "hearts"),
         "blue": ((12, 168, 98, 244), "stars"), "stripe": ((102, 168, 188, 244), "stripes")}
ROOM_COLOURS = {"green": ("#bfe0b0", "#8cc37f"), "pink": ("#fbd3dc", "#ef98b2"),
                "blue": ("#c7ddf5", "#7aa6dc"), "stripe": ("#fff1d6", "#e7b955")}


def room_paper(s, name, x0, y0, x1, y1, o):
    base, mark = ROOM_COLOURS[name]
    s.fill(rect(x0, y0, x1, y1), base)
    kind = ROOMS[name][1]
    if kind == "stripes":
        x = x0 + 4
        while x < x1:
            s.fill(rect(x, y0, min(x1, x + 6), y1), mark, op=0.8)
            x += 14
    else:
        for j, yy in enumerate(range(int(y0 + 10), int(y1 - 12), 18)):
            for i, xx in enumerate(range(int(x0 + 10 + (j % 2) * 9), int(x1 - 6), 18)):
                if kind == "leaves":
                    s.fill(leaf_path(xx, yy, 5, rot=20), mark)
                elif kind == "hearts":
                    s.fill(heart_path(xx, yy, 4.5), mark)
                else:
                    s.fill(star(xx, yy, 5.5, 2.4), mark)
    # the room's floorboards
    s.fill(rect(x0, y1 - 12, x1, y1), WOOD_LT)
    s.line([(x0, y1 - 12), (x1, y1 - 12)], c=WOOD_DK, sw=o * 0.5)


def dolls_house(s, o):
    """The pink dolls' house: roof with a round window, four open rooms on two floors."""
    s.fill(el(104, 248, 104, 6), SHADOW, op=0.2)
    s.shape(rect(4, 70, 196, 250), s.two(HOUSE, HOUSE_DK, 4, 70, 196, 250, 0.72), sw=o)
    s.shape(poly((-6, 78), (100, 4), (206, 78)), s.two(ROOF, ROOF_DK, -6, 4, 206, 78, 0.62), sw=o)
    for i in range(1, 4):
        y = 4 + 74 * i / 4
        s.line([(100 - 106 * i / 4 + 4, y), (100 + 106 * i / 4 - 4, y)], c=ROOF_DK, sw=o * 0.5)
    s.shape(el(100, 50, 14), "#fff3c8", sw=o * 0.8)
    s.line([(100, 36), (100, 64)], sw=o * 0.5)
    s.line([(86, 50), (114, 50)], sw=o * 0.5)
    s.shape(rect(150, 14, 166, 48), s.two(HOUSE, HOUSE_DK, 150, 0, 166, 0, 0.6), sw=o * 0.8)
    for name, ((x0, y0, x1, y1), _) in ROOMS.items():
        room_paper(s, name, x0, y0, x1, y1, o)
        s.path(rect(x0, y0, x1, y1), stroke=OL, sw=o * 0.8)
    s.line([(4, 165), (196, 165)], sw=o)


# --- the sideboard the ketchup stands in -----------------------------------------------------------

SIDEBOARD = (220, 250)          # units; floor at 250, its doors from y 22


def sideboard(s, o, open_=False, doors=True):
    s.fill(el(112, 248, 116, 7), SHADOW, op=0.2)
    s.shape(rect(6, 16, 214, 240), s.two(WOOD, WOOD_DK, 6, 16, 214, 240, 0.72), sw=o)
    s.shape(rr(0, 6, 220, 14, 4), s.two(WOOD_LT, WOOD, 0, 6, 0, 20, 0.5), sw=o)
    for lx in (16, 204):
        s.shape(rr(lx - 7, 238, 14, 12, 3), WOOD_DK, sw=o)
    if doors:
        sideboard_doors(s, o, open_)


def sideboard_doors(s, o, open_):
    if open_:
        # the inside: its back, a shelf; the doors swung out to either side
        s.shape(rect(16, 28, 204, 230), "#8a5a3c", sw=o)
        s.fill(rect(16, 28, 204, 44), "#6f4630")
        s.shape(rect(16, 136, 204, 146), WOOD_LT, sw=o * 0.7)
        for x0, x1 in ((-34, 14), (206, 254)):
            s.shape(poly((x0 if x0 < 0 else x1, 22), (x1 if x0 < 0 else x0, 28), (x1 if x0 < 0 else x0, 230), (x0 if x0 < 0 else x1, 238)),
                    s.two(WOOD_LT, WOOD, x0, 0, x1, 0, 0.6), sw=o)
        return
    for x0 in (16, 112):
        s.shape(rr(x0, 28, 92, 202, 5), s.two(WOOD_LT, WOOD, x0, 28, x0 + 92, 230, 0.66), sw=o)
        s.path(rr(x0 + 10, 40, 72, 178, 4), stroke=WOOD_DK, sw=o * 0.6)
    for kx in (98, 122):
        s.shape(el(kx, 130, 6), s.two(BRASS, BRASS_DK, kx - 6, 124, kx + 6, 136, 0.55), sw=o * 0.7)


# --- the green cupboard --------------------------------------------------------------------------

CUPBOARD = (170, 260)
GDOORS = [(8, 85), (85, 162)]       # the two doors' x spans; y 10 to 250
G_KNOB_Y = 150
G_KNOB_X = (63, 107)             # each knob, far enough from the middle for a finger each
G_LOCK_Y = 60


def cupboard_bracket(s, x, top, k, o):
    """One of the two wooden corbels the cupboard rests on, its back to the wall."""
    y = top + 260 * k
    s.shape(poly((x, y), (x + 12 * k, y), (x + 12 * k, y + 6 * k), (x + 3 * k, y + 26 * k), (x, y + 26 * k)),
            s.two(GREEN, GREEN_DK, x, 0, x + 12 * k, 0, 0.55), sw=o)


def cupboard_body(s, o):
    s.fill(rr(10, 8, 170, 262, 8), SHADOW, op=0.14)
    s.shape(rr(0, 0, 170, 260, 8), s.two(GREEN, GREEN_DK, 0, 0, 170, 260, 0.72), sw=o)
    s.shape(rr(-4, -6, 178, 14, 4), s.two(lt(GREEN, 0.2), GREEN_DK, 0, -6, 0, 8, 0.5), sw=o)


def cupboard_door(s, o, n):
    """Door n (0 left, 1 right), closed, with its knob by the middle."""
    x0, x1 = GDOORS[n]
    s.shape(rr(x0, 10, x1 - x0, 240, 5), s.two(lt(GREEN, 0.1), GREEN, x0, 10, x1, 250, 0.66), sw=o)
    s.path(rr(x0 + 9, 22, x1 - x0 - 18, 216, 4), stroke=GREEN_DK, sw=o * 0.6)
    s.fill(leaf_path((x0 + x1) / 2, 200, 12, rot=n * 20 - 10), lt(GREEN, 0.35))


def cupboard_knob(s, o, n):
    kx = G_KNOB_X[n]
    s.shape(el(kx, G_KNOB_Y, 7), s.two(BRASS, BRASS_DK, kx - 7, G_KNOB_Y - 7, kx + 7, G_KNOB_Y + 7, 0.55), sw=o * 0.8)
    s.fill(el(kx - 2, G_KNOB_Y - 2.5, 2), "#fff3c8", op=0.8)


def cupboard_inside(s, o, n):
    """Door n's side open: the dark green inside with one shelf, the door swung out."""
    x0, x1 = GDOORS[n]
    s.shape(rect(x0, 10, x1, 250), GREEN_IN, sw=o)
    s.fill(rect(x0, 10, x1, 26), dk(GREEN_IN, 0.25))
    s.shape(rect(x0, 160, x1, 168), lt(GREEN, 0.1), sw=o * 0.7)
    if n == 0:
        d = poly((x0, 10), (x0 - 34, 2), (x0 - 34, 258), (x0, 250))
    else:
        d = poly((x1, 10), (x1 + 34, 2), (x1 + 34, 258), (x1, 250))
    s.shape(d, s.two(lt(GREEN, 0.1), GREEN_DK, min(x0, x1) - 34, 0, max(x0, x1) + 34, 0, 0.6), sw=o)


def cupboard_lock(s, o, n, open_=False):
    cx = (GDOORS[n][0] + GDOORS[n][1]) / 2
    padlock(s, cx, G_LOCK_Y, 0.5, o, open_=open_, windows=[STEEL] * (2 if n == 0 else 0))
    if n == 1:
        # the second lock's eight little windows
        for i in range(8):
            s.shape(rect(cx - 14 + (i % 4) * 7, G_LOCK_Y - 1 + (i // 4) * 7, cx - 9 + (i % 4) * 7, G_LOCK_Y + 4 + (i // 4) * 7),
                    STEEL, sw=o * 0.25)


def cupboard(s, o, doors=(True, True), locks=(True, True)):
    cupboard_body(s, o)
    for n in (0, 1):
        if doors[n]:
            cupboard_door(s, o, n)
            cupboard_knob(s, o, n)
            if locks[n]:
                cupboard_lock(s, o, n)
        else:
            cupboard_inside(s, o, n)


# --- the tattoo art and its figure ----------------------------------------------------------------

ART_W, ART_H = 200, 270
FIGURE = (50, 38, 150, 238)         # the figure's box in the frame's units


def tattoo_frame(s, o):
    s.fill(rr(8, 8, ART_W, ART_H, 6), SHADOW, op=0.14)
    s.shape(rr(0, 0, ART_W, ART_H, 6), s.two(TONES["lilac"], TONES["lilac_dk"], 0, 0, ART_W, ART_H, 0.7), sw=o)
    s.shape(rr(12, 12, ART_W - 24, ART_H - 24, 3), "#fbf3e6", sw=o * 0.7)
    # a sketched tattoo sheet in the corner and a little row of hearts: a tattoo parlour's art
    for i in range(5):
        s.fill(heart_path(34 + i * 33, 250, 5), TONES["pink_dk"], op=0.8)
    s.path(el(100, 140, 66, 102), stroke=lt(TONES["lilac"], 0.3), sw=o * 0.6)


def figure(s, o, snake=None, dress=(TONES["sky"], TONES["sky_dk"]), arm=True):
    """The painted girl of the tattoo art in its figure box (100 x 200 units from FIGURE's
    corner): arms down, her right arm (on the left) bare; snake: the bands on it from the
    head at the shoulder to the tail at the wrist, 1 for black, 0 for white."""
    x, y = FIGURE[0], FIGURE[1]
    at(s, x, y, 1)
    s.fill(el(50, 196, 38, 5), SHADOW, op=0.2)
    # legs and shoes
    for lx in (38, 62):
        s.shape(rr(lx - 6, 140, 12, 50, 5), SKIN, sw=o)
        s.shape(el(lx, 192, 9, 5), TONES["plum"], sw=o)
    # dress
    s.solid("M30,74 L70,74 L84,150 L16,150 Z", dress[0], dress[1], at=0.64, sw=o)
    s.line([(24, 138), (76, 138)], c=WHITE_T, sw=o * 0.8)
    # the bare arms, long and straight at her sides
    s.shape(rr(10, 74, 18, 96, 9), SKIN, sw=o)
    if arm:
        s.shape(rr(72, 74, 18, 96, 9), SKIN, sw=o)
    # her hands, under the arms
    s.shape(el(19, 172, 8), SKIN, sw=o * 0.8)
    if arm:
        s.shape(el(81, 172, 8), SKIN, sw=o * 0.8)
    if snake:
        snake_on_arm(s, snake, o)
    # head and hair
    s.shape(rect(45, 60, 55, 76), SKIN, sw=o * 0.8)
    s.solid(el(50, 42, 20), SKIN, SKIN_DK, at=0.72, sw=o)
    s.solid("M29,44 C26,14 74,14 71,44 C70,34 62,28 50,28 C38,28 30,34 29,44 Z", TONES["choc"], TONES["choc_dk"], at=0.7, sw=o)
    s.shape("M29,44 C24,60 26,74 34,78 C30,66 32,54 33,46 Z", TONES["choc"], sw=o * 0.8)
    s.shape("M71,44 C76,60 74,74 66,78 C70,66 68,54 67,46 Z", TONES["choc"], sw=o * 0.8)
    s.fill(el(43, 44, 2), INK)
    s.fill(el(57, 44, 2), INK)
    s.fill(el(38, 50, 3.5, 2.2), PINK, op=0.9)
    s.fill(el(62, 50, 3.5, 2.2), PINK, op=0.9)
    s.curve("M45,52 C48,55 52,55 55,52", sw=o * 0.6)
    s.end()


def snake_on_arm(s, bands, o):
    """The snake down her arm: a head at the shoulder, then one band per value to the tail."""
    x0, x1 = 11, 27
    top, step = 86, 9.5
    cx = (x0 + x1) / 2
    s.shape(el(cx, 80, 8, 7), TONES["green"], sw=o * 0.6)
    s.fill(el(cx - 3, 78.5, 1.4), INK)
    s.fill(el(cx + 3, 78.5, 1.4), INK)
    s.line([(cx, 73), (cx, 69), (cx - 2, 67)], c=TONES["red"], sw=o * 0.4)
    s.line([(cx, 69), (cx + 2, 67)], c=TONES["red"], sw=o * 0.4)
    for i, v in enumerate(bands):
        y0 = top + i * step
        w = (x1 - x0) * (1 - i * 0.04)
        s.shape(rr(cx - w / 2, y0, w, step, 2), BLACK if v else WHITE_T, sw=o * 0.45)
        if v:
            # a black band carries a white diamond, so the bands differ by shape as well
            s.fill(poly((cx, y0 + 2), (cx + 3.2, y0 + step / 2), (cx, y0 + step - 2), (cx - 3.2, y0 + step / 2)), WHITE_T)
    y = top + len(bands) * step
    s.shape(poly((cx - 5, y), (cx + 5, y), (cx, y + 8)), TONES["green"], sw=o * 0.45)


# --- the teddy in the healing corner --------------------------------------------------------------

def teddy(s, o, healed=False):
    """A teddy sitting on a cushion, 120 x 150 units: a plaster scrape on its knee and a sad
    brow, or, healed, a bandage and a smile."""
    s.fill(el(62, 146, 56, 6), SHADOW, op=0.2)
    s.shape(rr(6, 118, 112, 28, 12), s.two(TONES["lilac"], TONES["lilac_dk"], 6, 118, 118, 146, 0.6), sw=o)
    bear, dark = TONES["choc"], TONES["choc_dk"]
    bear = mix(bear, "#e0a878", 0.55)
    dark = mix(dark, "#c98c5c", 0.4)
    s.solid(el(60, 92, 32, 30), bear, dark, at=0.7, sw=o)
    s.shape(el(60, 96, 17, 16), lt(bear, 0.35), sw=o * 0.6)
    for lx in (36, 84):
        s.shape(el(lx, 120, 14, 11), bear, sw=o)
        s.fill(el(lx, 122, 7, 6), lt(bear, 0.35))
    for ax, rot in ((26, -1), (94, 1)):
        s.shape(el(ax, 88, 10, 17), bear, sw=o)
    for ex in (38, 82):
        s.shape(el(ex, 20, 11), bear, sw=o)
        s.fill(el(ex, 20, 5.5), lt(bear, 0.35))
    s.solid(el(60, 42, 28, 25), bear, dark, at=0.72, sw=o)
    s.shape(el(60, 52, 12, 9), lt(bear, 0.4), sw=o * 0.6)
    s.fill(el(60, 48, 4, 3), INK)
    s.fill(el(50, 38, 2.6), INK)
    s.fill(el(70, 38, 2.6), INK)
    if healed:
        s.curve("M54,55 C57,59 63,59 66,55", sw=o * 0.7)
        s.fill(el(44, 48, 4, 2.5), PINK, op=0.9)
        s.fill(el(76, 48, 4, 2.5), PINK, op=0.9)
        s.shape(rr(74, 110, 22, 14, 4), "#f7e3c8", sw=o * 0.6)
        s.fill(rr(81, 112, 8, 10, 2), "#e8c9a2")
    else:
        s.curve("M54,58 C57,54 63,54 66,58", sw=o * 0.7)
        s.line([(45, 31), (53, 33)], sw=o * 0.6)
        s.line([(75, 31), (67, 33)], sw=o * 0.6)
        for i in range(3):
            s.line([(78 + i * 4, 114), (80 + i * 4, 124)], c="#c9463f", sw=o * 0.6)
        s.fill(el(52, 45, 1.6, 3), SKY_DK, op=0.9)
