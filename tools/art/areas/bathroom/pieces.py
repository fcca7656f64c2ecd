"""The bathroom's pieces, each drawn once in its own units and placed with a scale, so the
bathroom's shelf and the four close-ups show the same mascaras, lipsticks, polish bottles,
ring and earring card: the tiles and the floor, the tub, the mirror, the towel on its rail,
the rugs, the cosmetics and the call-order stickers hidden under them.

A cosmetic's units: its bottom middle at (0, 0), y down, so it stands where it is placed.
"""
import math

from art.kit import *  # noqa: F401,F403

BA = ACCENTS["bathroom"]
GLASS, GLASS_DK, GLASS_LT, PAINT = BA["glass"], BA["glass_dk"], BA["glass_lt"], BA["paint"]
CORAL, CORAL_DK, CORAL_LT = BA["coral"], BA["coral_dk"], BA["coral_lt"]
PEARL, PEARL_DK, GROUT = BA["pearl"], BA["pearl_dk"], BA["grout"]
GOLD, GOLD_DK = TONES["gold"], TONES["gold_dk"]
PLUM, PLUM_DK = TONES["plum"], TONES["plum_dk"]
LILAC_T, LILAC_T_DK = TONES["lilac"], TONES["lilac_dk"]
LIP_RED, LIP_RED_DK = "#d9485a", "#b23447"
LIP_PINK, LIP_PINK_DK = TONES["pink_dk"], "#bf6680"


def at(s, x, y, k):
    """Draws what follows in a piece's units: origin at (x, y), k view units per unit."""
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")


# --- the room's shell: painted wall, sea-glass tiles, a coral trim, a tiled floor -----------------

def paint_wall(s, x0, y0, x1, y1, k=1.0):
    """The upper wall: pale sea-glass paint with small bubbles, lit from the top left."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), PAINT)
    step = 70 * k
    j = 0
    y = y0 + 30 * k
    while y < y1 - 10 * k:
        x = x0 + (35 * k if j % 2 else 0) + 20 * k
        while x < x1:
            s.path(el(x, y, 5 * k), stroke=GLASS_LT, sw=2.2 * k)
            s.fill(el(x + 9 * k, y + 8 * k, 2.4 * k), GLASS_LT)
            x += step
        y += step * 0.9
        j += 1
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#ffffff", 0.5), (0.55, "#ffffff", 0), (1, "#5a8f84", 0.12)], x0, y0, x1, y1))


def wall_tiles(s, x0, y0, x1, y1, t, k=1.0):
    """Square sea-glass tiles, every third one lighter, with white grout and a coral trim on top."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), GLASS)
    j, y = 0, y0
    while y < y1 - 0.5:
        i, x = 0, x0
        while x < x1 - 0.5:
            if (i * 2 + j) % 3 == 0:
                s.fill(poly((x, y), (min(x1, x + t), y), (min(x1, x + t), min(y1, y + t)), (x, min(y1, y + t))), GLASS_LT)
            # a soft shine in each tile's top left corner
            s.line([(x + t * 0.18, y + t * 0.4), (x + t * 0.18, y + t * 0.2), (x + t * 0.38, y + t * 0.2)],
                   c="#ffffff", sw=max(1.5, t * 0.05), op=0.45)
            x += t
            i += 1
        y += t
        j += 1
    x = x0
    while x <= x1 + 0.5:
        s.line([(x, y0), (x, y1)], c=GROUT, sw=max(2, t * 0.07))
        x += t
    y = y0
    while y <= y1 + 0.5:
        s.line([(x0, y), (x1, y)], c=GROUT, sw=max(2, t * 0.07))
        y += t
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#ffffff", 0.22), (0.5, "#ffffff", 0), (1, "#2f5a52", 0.14)], x0, y0, x1, y1))
    h = 16 * k
    s.shape(poly((x0 - 4, y0 - h), (x1 + 4, y0 - h), (x1 + 4, y0 + 2 * k), (x0 - 4, y0 + 2 * k)),
            s.two(CORAL, CORAL_DK, 0, y0 - h, 0, y0 + 2 * k, 0.55), sw=3 * min(k, 1.3))
    s.line([(x0, y0 - h + 4 * k), (x1, y0 - h + 4 * k)], c=CORAL_LT, sw=2.5 * k, op=0.9)


def tile_floor(s, y0, k=1.0, vx=360, y1=H):
    """A chequered floor of pearl and sea-glass tiles running away towards the wall."""
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)), PEARL)
    n, tw = 14, 56 * k

    def x_at(i, y):
        return vx + (i - n / 2) * tw * (1 + (y - y0) / (300 * k))
    rows = [0, 0.12, 0.27, 0.45, 0.66, 0.9, 1.2]
    for j in range(len(rows) - 1):
        ya, yb = y0 + (y1 - y0) * rows[j], min(y1, y0 + (y1 - y0) * rows[j + 1])
        for i in range(-8, n + 8):
            if (i + j) % 2:
                s.fill(poly((x_at(i, ya), ya), (x_at(i + 1, ya), ya), (x_at(i + 1, yb), yb), (x_at(i, yb), yb)), GLASS)
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)),
           s.lin([(0, "#ffffff", 0.25), (0.5, "#ffffff", 0), (1, "#3a2216", 0.16)], 0, y0, W, y1))
    s.line([(-4, y0), (W + 4, y0)], sw=3.5)


def counter(s, y, x0=0, x1=W, h=None, k=1.0):
    """A pearl counter top seen from the front, its front edge at y, and the sea-glass doors
    of the cabinet below it."""
    h = h or 26 * k
    s.fill(poly((x0, y + h), (x1, y + h), (x1, H), (x0, H)), s.two(PEARL_DK, dk(PEARL_DK, 0.12), 0, y + h, 0, H, 0.25))
    dw, gap = 220 * k, 16 * k
    px = x0 + (x1 - x0 - 3 * dw - 2 * gap) / 2
    for i in range(3):
        x = px + i * (dw + gap)
        s.shape(rr(x, y + h + 18 * k, dw, H, 10 * k), s.two(GLASS_LT, GLASS, x, 0, x + dw, 0, 0.7), sw=3.5)
        s.path(rr(x + 20 * k, y + h + 38 * k, dw - 40 * k, H, 8 * k), stroke=GLASS_DK, sw=2.5)
        kx = x + dw - 34 * k if i % 2 == 0 else x + 34 * k
        s.shape(el(kx, y + h + 80 * k, 9 * k), s.two(CORAL, CORAL_DK, kx - 9 * k, 0, kx + 9 * k, 0, 0.55), sw=3)
    s.shape(poly((x0 - 4, y - h * 0.4), (x1 + 4, y - h * 0.4), (x1 + 4, y + h), (x0 - 4, y + h)),
            s.two(PEARL, PEARL_DK, 0, y - h * 0.4, 0, y + h, 0.5), sw=3.5)
    s.line([(x0, y - h * 0.4 + 4), (x1, y - h * 0.4 + 4)], c="#ffffff", sw=3, op=0.9)


def bathroom_shell(s, tile_y, floor_y, t=46, k=1.0, beam_on=True):
    top = 0
    if beam_on:
        beam(s, k=min(k, 1.3))
        top = 34
    paint_wall(s, 0, top, W, tile_y, k=k)
    wall_tiles(s, 0, tile_y, W, floor_y - 18 * k, t, k=k)
    baseboard(s, floor_y, k=k)
    tile_floor(s, floor_y, k=k)


# --- the big things: the tub, the mirror, the towel rail, the rugs ----------------------------------

def tub(s, cx, by, k, o):
    """The coral claw-foot tub, its feet on the floor at by; 600 x 170 units."""
    at(s, cx, by, k)
    o = o / k
    for fx in (-240, 240):
        s.shape(f"M{fm(fx - 22)},-30 Q{fm(fx - 30)},-6 {fm(fx - 16)},0 L{fm(fx + 16)},0 Q{fm(fx + 30)},-6 {fm(fx + 22)},-30 Z",
                GOLD, sw=o)
    body = "M-290,-150 L290,-150 Q286,-60 230,-28 L-230,-28 Q-286,-60 -290,-150 Z"
    s.fill(el(12, -4, 280, 12), SHADOW, op=0.18)
    s.shape(body, s.two(CORAL, CORAL_DK, -290, -150, 290, -28, 0.62), sw=o)
    s.curve("M-262,-120 Q-250,-72 -206,-48", c=CORAL_LT, sw=o * 1.4, op=0.9)
    for i in range(-4, 5):
        s.fill(el(i * 52, -92, 8), CORAL_LT, op=0.5)
    s.shape(rr(-306, -170, 612, 28, 14), s.two(PEARL, PEARL_DK, 0, -170, 0, -142, 0.6), sw=o)
    s.line([(-290, -163), (290, -163)], c="#ffffff", sw=o, op=0.9)
    # the tap at the right end and the foam over the rim
    s.shape(rr(236, -196, 16, 30, 6), STEEL, sw=o * 0.8)
    s.shape(f"M244,-196 Q244,-216 222,-216 L196,-216 L196,-202 L222,-202 Q230,-202 230,-196 Z", STEEL, sw=o * 0.8)
    for (bx, by_, r) in ((-180, -178, 30), (-130, -186, 38), (-70, -180, 30), (-20, -176, 22), (90, -178, 26), (140, -184, 32)):
        s.shape(el(bx, by_, r, r * 0.7), "#ffffff", sw=o * 0.7)
    for (bx, by_, r) in ((-236, -196, 8), (-210, -214, 5), (36, -200, 7), (180, -210, 6)):
        s.path(el(bx, by_, r), stroke=SKY_DK, sw=o * 0.6)
        s.fill(el(bx - r * 0.35, by_ - r * 0.35, r * 0.25), "#ffffff")
    s.end()


def duck(s, cx, by, k, o):
    """The rubber duck of the door's plaque, sitting at by; 60 units long."""
    at(s, cx, by, k)
    o = o / k
    s.shape("M-30,-14 Q-32,0 -10,0 L18,0 Q34,-2 30,-20 Q20,-14 8,-16 Q-6,-18 -30,-14 Z", "#f7d774", sw=o)
    s.shape(el(12, -34, 16), "#f7d774", sw=o)
    s.shape("M26,-36 L40,-32 L26,-28 Z", MAPLE, sw=o * 0.6)
    s.fill(el(16, -38, 3), OL)
    s.curve("M-16,-12 Q-4,-4 8,-10", c="#e2b64a", sw=o * 0.8)
    s.end()


def mirror(s, cx, cy, w, h, o):
    """The arched mirror in its coral frame, (cx, cy) its middle."""
    x0, y0 = cx - w / 2, cy - h / 2
    arch = (f"M{fm(x0)},{fm(y0 + h)} L{fm(x0)},{fm(y0 + w / 2)} A{fm(w / 2)},{fm(w / 2)} 0 0 1 {fm(x0 + w)},{fm(y0 + w / 2)} "
            f"L{fm(x0 + w)},{fm(y0 + h)} Z")
    wall_shadow(s, arch, dx=10, dy=8)
    s.shape(arch, s.two(CORAL, CORAL_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=o)
    b = 16
    wi = w - 2 * b
    inner = (f"M{fm(x0 + b)},{fm(y0 + h - b)} L{fm(x0 + b)},{fm(y0 + w / 2)} A{fm(wi / 2)},{fm(wi / 2)} 0 0 1 {fm(x0 + w - b)},{fm(y0 + w / 2)} "
             f"L{fm(x0 + w - b)},{fm(y0 + h - b)} Z")
    s.shape(inner, s.lin([(0, "#eefaf8", 1), (1, GLASS_LT, 1)], x0, y0, x0 + w, y0 + h), sw=o * 0.7)
    for dx, ln in ((0.25, 0.5), (0.4, 0.3)):
        s.line([(x0 + w * dx, y0 + h * 0.7), (x0 + w * (dx + 0.22), y0 + h * (0.7 - ln))], c="#ffffff", sw=o * 2, op=0.8)
    for i in range(5):
        a = math.radians(200 + i * 35)
        s.fill(el(cx + math.cos(a) * (w / 2 - b / 2), y0 + w / 2 + math.sin(a) * (w / 2 - b / 2), b * 0.22), CORAL_LT)


def towel_cloth(s, cx, top, w, h, o):
    """The bathroom's towel folded over a bar at top: sky blue with pink and white stripes and a
    fringe (the item bar's towel)."""
    sky, sky_dk = TONES["sky"], TONES["sky_dk"]
    s.fill(rr(cx - w / 2 + 8, top + 8, w, h, 8), SHADOW, op=0.14)
    s.shape(rr(cx - w / 2, top, w, h, 8), s.two(sky, sky_dk, cx - w / 2, 0, cx + w / 2, 0, 0.65), sw=o)
    for dy, c in ((0.7, PINK), (0.75, "#fffaf2"), (0.8, PINK)):
        s.line([(cx - w / 2 + 2, top + h * dy), (cx + w / 2 - 2, top + h * dy)], c=c, sw=h * 0.035)
    s.curve(f"M{fm(cx - w / 2 + 4)},{fm(top + h * 0.16)} C{fm(cx - w / 4)},{fm(top + h * 0.13)} {fm(cx + w / 4)},{fm(top + h * 0.13)} "
            f"{fm(cx + w / 2 - 4)},{fm(top + h * 0.16)}", c=sky_dk, sw=o * 0.7)
    for i in range(7):
        x = cx - w / 2 + w * (i + 0.5) / 7
        s.line([(x, top + h), (x, top + h + h * 0.06)], sw=o * 0.7)
    s.shine(f"M{fm(cx - w / 2 + 8)},{fm(top + 10)} L{fm(cx - w / 2 + 8)},{fm(top + h * 0.5)}", sw=o, op=0.5)


def towel_rail(s, cx, y, w, o):
    s.shape(rr(cx - w / 2, y - 7, w, 14, 7), s.two(STEEL, STEEL_DK, 0, y - 7, 0, y + 7, 0.5), sw=o)
    for x in (cx - w / 2 + 4, cx + w / 2 - 4):
        s.shape(el(x, y, 11), STEEL_DK, sw=o)


def bath_mat(s, cx, cy, w, h, o, colour, dark, underside=None):
    """A bath mat lying on the floor, or turned over (its underside: 'hearts' or 'bubbles')."""
    d = rr(cx - w / 2, cy - h / 2, w, h, h * 0.4)
    s.fill(el(cx + 10, cy + h * 0.42, w * 0.5, h * 0.14), SHADOW, op=0.16)
    if underside is None:
        s.shape(d, s.two(colour, dark, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.62), sw=o)
        s.path(rr(cx - w / 2 + 12, cy - h / 2 + 10, w - 24, h - 20, h * 0.3), stroke=lt(colour, 0.45), sw=o * 0.8)
        for i in range(9):
            x = cx - w / 2 + w * (i + 0.5) / 9
            s.line([(x, cy - h / 2 + 2), (x, cy - h / 2 - 8)], c=dark, sw=o * 0.8)
            s.line([(x, cy + h / 2 - 2), (x, cy + h / 2 + 8)], c=dark, sw=o * 0.8)
        return
    # turned over: the pale rubber backing with its printed pattern
    s.shape(d, s.two(PEARL, PEARL_DK, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.62), sw=o)
    s.path(rr(cx - w / 2 + 10, cy - h / 2 + 8, w - 20, h - 16, h * 0.3), stroke=colour, sw=o * 0.7)
    if underside == "hearts":
        for i, (dx, dy, r) in enumerate(((-0.3, -0.1, 16), (-0.05, 0.12, 12), (0.2, -0.08, 18), (0.38, 0.16, 10), (-0.4, 0.2, 9))):
            s.shape(heart_path(cx + dx * w, cy + dy * h, r), colour if i % 2 == 0 else dark, sw=o * 0.6)
    else:
        for dx, dy, r in ((-0.34, 0.05, 18), (-0.16, -0.16, 10), (-0.02, 0.12, 14), (0.3, -0.1, 16), (0.4, 0.2, 8)):
            s.path(el(cx + dx * w, cy + dy * h, r), stroke=dark, sw=o * 0.8)
            s.fill(el(cx + dx * w - r * 0.35, cy + dy * h - r * 0.35, r * 0.25), "#ffffff")
        duck(s, cx + w * 0.14, cy + h * 0.3, 0.6, o)


# --- the call-order stickers: a numeral in a circle and the call button it means -------------------

def call_button(s, cx, cy, r, dots, o):
    """The living room's call button with its dots, as the elevator wall draws it (ele_btn)."""
    s.shape(el(cx, cy, r), s.two(CREAM, "#e6d5bf", cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.path(el(cx, cy, r * 0.84), stroke="#efe2cf", sw=o * 0.66)
    for j in range(dots):
        s.fill(el(cx + (j - (dots - 1) / 2) * r * 0.4, cy, r * 0.18), OL)


def clue_sticker(s, cx, cy, r, step, dots, o, column=False, paper=CREAM):
    """One step of the call order on a sticker round (cx, cy): its place, a numeral in a coral
    circle of radius r, beside (or above) the call button it means, a round button with its
    dots. A row is 4r + 14 wide and 2r + 10 high; a column 2r + 12 wide and 4r + 16 high."""
    if column:
        w, h = 2 * r + 12, 4 * r + 16
        a, b = (cx, cy - r - 3), (cx, cy + r + 3)
    else:
        w, h = 4 * r + 14, 2 * r + 10
        a, b = (cx - r - 3, cy), (cx + r + 3, cy)
    s.shape(rr(cx - w / 2, cy - h / 2, w, h, r * 0.45), paper, sw=o * 0.8)
    s.shape(el(a[0], a[1], r), s.two(CORAL, CORAL_DK, a[0] - r, a[1] - r, a[0] + r, a[1] + r, 0.66), sw=o * 0.8)
    numeral(s, step, a[0], a[1], r / 22, "#fffaf2", r * 0.24)
    call_button(s, b[0], b[1], r, dots, o * 0.8)


# --- the eye: two mascaras (120 x 300 units) ---------------------------------------------------------

def mascara(s, x, by, k, o, colour, dark, upside_down=False, base=None):
    """A mascara standing at (x, by), cap up; upside_down: cap down, its base on top, where
    `base(s)` draws what is stuck there (in the mascara's units)."""
    at(s, x, by, k)
    o = o / k
    s.fill(el(14, -2, 56, 8), SHADOW, op=0.2)
    tube_y, cap_y = (-196, -300) if not upside_down else (-300, -104)
    if upside_down:
        s.shape(rr(-34, -104, 68, 104, 14), s.two(TONES["black"], TONES["black_dk"], -34, 0, 34, 0, 0.6), sw=o)
        s.shape(rr(-40, -122, 80, 20, 6), s.two(GOLD, GOLD_DK, -40, 0, 40, 0, 0.6), sw=o)
        s.shape(rr(-48, -300, 96, 180, 18), s.two(colour, dark, -48, 0, 48, 0, 0.62), sw=o)
        s.shine("M-34,-284 L-34,-140", sw=o * 1.2, op=0.5)
        if base:
            base(s)
    else:
        s.shape(rr(-48, -180, 96, 180, 18), s.two(colour, dark, -48, 0, 48, 0, 0.62), sw=o)
        s.shape(rr(-48, -124, 96, 56, 4), PEARL, sw=o * 0.8)
        for i in range(5):
            a = math.radians(200 + i * 35)
            s.line([(math.cos(a) * 14, -90 + math.sin(a) * 8), (math.cos(a) * 22, -90 + math.sin(a) * 16)], sw=o * 0.7)
        s.curve("M-16,-90 Q0,-78 16,-90", sw=o * 0.8)
        s.shine("M-34,-164 L-34,-136", sw=o * 1.2, op=0.5)
        s.shape(rr(-40, -198, 80, 20, 6), s.two(GOLD, GOLD_DK, -40, 0, 40, 0, 0.6), sw=o)
        s.shape(rr(-34, -300, 68, 104, 14), s.two(TONES["black"], TONES["black_dk"], -34, 0, 34, 0, 0.6), sw=o)
        s.shine("M-22,-286 L-22,-226", sw=o, op=0.35)
    s.end()


# --- the lips: lipsticks (110 x 200 units) and the tissue with a kiss -------------------------------

def lipstick(s, x, by, k, o, colour, dark, tall=200, half=50):
    """A lipstick standing at (x, by): a gold case 2 x half wide under its coloured bullet."""
    at(s, x, by, k)
    o = o / k
    case, hw = tall * 0.62, half
    s.fill(el(12, -2, hw + 4, 7), SHADOW, op=0.2)
    s.shape(rr(-hw, -case, 2 * hw, case, 10), s.two(GOLD, GOLD_DK, -hw, 0, hw, 0, 0.6), sw=o)
    s.shape(rr(-hw, -case * 0.72, 2 * hw, case * 0.44, 4), s.two(dark, dk(dark, 0.25), -hw, 0, hw, 0, 0.6), sw=o * 0.8)
    s.shine(f"M{fm(-hw + 12)},{fm(-case + 10)} L{fm(-hw + 12)},{fm(-case * 0.78)}", sw=o * 1.2, op=0.6)
    cw, bw = hw * 0.76, hw * 0.56
    s.shape(rr(-cw, -case - 20, 2 * cw, 22, 5), s.two(GOLD, GOLD_DK, -cw, 0, cw, 0, 0.6), sw=o)
    s.shape(f"M{fm(-bw)},{fm(-case - 18)} L{fm(-bw)},{fm(-tall + 34)} Q{fm(-bw)},{fm(-tall + 22)} {fm(-bw * 0.5)},{fm(-tall + 18)} "
            f"L{fm(bw * 0.93)},{fm(-tall + 2)} Q{fm(bw)},{fm(-tall + 2)} {fm(bw)},{fm(-tall + 10)} L{fm(bw)},{fm(-case - 18)} Z",
            s.two(colour, dark, -bw, 0, bw, 0, 0.6), sw=o)
    s.shine(f"M{fm(-bw * 0.64)},{fm(-tall + 34)} L{fm(-bw * 0.64)},{fm(-case - 26)}", sw=o, op=0.55)
    s.end()


def kiss(s, cx, cy, r, c):
    """A lipstick kiss printed on paper: two soft lips."""
    up = (f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.7)},{fm(cy - r * 0.6)} {fm(cx - r * 0.25)},{fm(cy - r * 0.62)} {fm(cx)},{fm(cy - r * 0.3)} "
          f"C{fm(cx + r * 0.25)},{fm(cy - r * 0.62)} {fm(cx + r * 0.7)},{fm(cy - r * 0.6)} {fm(cx + r)},{fm(cy)} "
          f"C{fm(cx + r * 0.5)},{fm(cy + r * 0.1)} {fm(cx - r * 0.5)},{fm(cy + r * 0.1)} {fm(cx - r)},{fm(cy)} Z")
    lo = (f"M{fm(cx - r * 0.94)},{fm(cy + r * 0.1)} C{fm(cx - r * 0.5)},{fm(cy + r * 0.22)} {fm(cx + r * 0.5)},{fm(cy + r * 0.22)} "
          f"{fm(cx + r * 0.94)},{fm(cy + r * 0.1)} C{fm(cx + r * 0.6)},{fm(cy + r * 0.75)} {fm(cx - r * 0.6)},{fm(cy + r * 0.75)} "
          f"{fm(cx - r * 0.94)},{fm(cy + r * 0.1)} Z")
    s.fill(up, c, op=0.9)
    s.fill(lo, c, op=0.9)


# --- the hand: polish bottles (110 x 140 units) and the ring -----------------------------------------

def polish_bottle(s, x, by, k, o, colour, dark, half=52):
    """A nail polish bottle standing at (x, by): a glass body 2 x half wide and 92 high."""
    at(s, x, by, k)
    o = o / k
    hw = half
    s.fill(el(12, -2, hw, 7), SHADOW, op=0.2)
    s.shape(rr(-hw, -92, 2 * hw, 92, 24), s.two(colour, dark, -hw, -92, hw, 0, 0.62), sw=o)
    s.fill(rr(-hw + 12, -80, 2 * hw - 24, 40, 14), "#ffffff", op=0.22)
    s.shine(f"M{fm(-hw + 16)},-74 Q{fm(-hw + 12)},-48 {fm(-hw + 18)},-24", sw=o * 1.3, op=0.7)
    s.shape(rr(-20, -104, 40, 14, 4), s.two(GOLD, GOLD_DK, -20, 0, 20, 0, 0.6), sw=o)
    s.shape(rr(-24, -140, 48, 38, 8), s.two(TONES["black"], TONES["black_dk"], -24, 0, 24, 0, 0.6), sw=o)
    s.shine("M-12,-132 L-12,-112", sw=o, op=0.35)
    s.end()


def ring(s, cx, cy, k, o, turned=False):
    """A gold ring standing up with a coral heart stone (120 x 120 units round (cx, cy)); turned:
    seen from behind, the stone's gold setting with little engraved hearts."""
    at(s, cx, cy, k)
    o = o / k
    s.fill(el(8, 50, 42, 8), SHADOW, op=0.18)
    s.path(el(0, 14, 38, 36), stroke=OL, sw=14 + 2 * o)
    s.path(el(0, 14, 38, 36), stroke=GOLD, sw=14)
    s.curve("M-30,0 A38,36 0 0 1 0,-22", c="#fff3c8", sw=4, op=0.8)
    if not turned:
        s.shape(rr(-14, -34, 28, 14, 4), GOLD_DK, sw=o)
        s.shape(heart_path(0, -42, 22), s.two(CORAL, CORAL_DK, -22, -64, 22, -22, 0.6), sw=o)
        s.fill(el(-8, -50, 5), "#ffffff", op=0.8)
    else:
        s.shape(el(0, -40, 24, 20), s.two(GOLD, GOLD_DK, -24, -60, 24, -20, 0.6), sw=o)
        for dx in (-10, 10):
            s.path(heart_path(dx, -40, 6), stroke=GOLD_DK, sw=o * 0.6)
    s.end()


# --- the ear: the earring card (140 x 140 units) -----------------------------------------------------

def earring_card(s, cx, cy, k, o, back=None):
    """The earring card standing up; back: the card turned over, `back(s)` draws on it."""
    at(s, cx, cy, k)
    o = o / k
    s.fill(rr(-56, -58, 124, 128, 10), SHADOW, op=0.16)
    s.shape(rr(-62, -64, 124, 128, 10), s.two(PEARL, PEARL_DK, -62, -64, 62, 64, 0.7), sw=o)
    s.shape(el(0, -50, 9), PAINT, sw=o * 0.6)
    if back is None:
        s.path(rr(-52, -34, 104, 88, 6), stroke=GLASS, sw=o * 0.7)
        for dx in (-26, 26):
            s.shape(el(dx, -18, 6), GOLD, sw=o * 0.7)
            s.line([(dx, -12), (dx, 2)], c=GOLD_DK, sw=o * 0.8)
            s.shape(f"M{fm(dx)},2 C{fm(dx - 18)},22 {fm(dx - 10)},40 {fm(dx)},42 C{fm(dx + 10)},40 {fm(dx + 18)},22 {fm(dx)},2 Z",
                    s.two(CORAL, CORAL_DK, dx - 14, 2, dx + 14, 42, 0.6), sw=o)
            s.fill(el(dx - 5, 22, 4), "#ffffff", op=0.7)
    else:
        for dx in (-26, 26):
            s.shape(el(dx, -18, 5), PEARL_DK, sw=o * 0.5)
        back(s)
    s.end()
