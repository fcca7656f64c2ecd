"""The lunch floor's pieces: its butter-striped paper and gingham dado (as the elevator's open
door shows them), the window, the lunch table and its dishes, the box-seat chair, the vending
machine, the bin and its cans, the car from its side, the two-sided paper and the perfumes.

A piece drawn for a close-up is drawn in that close-up's own view units; its wall draws the same
piece again, scaled down with `at(s, x, y, k)` (outline o / k), so both show one drawing.
"""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.elevator_car import striped, gingham
from art.areas.kitchen import item_picture  # noqa: F401
from art.areas.bedroom.pieces import at, rect  # noqa: F401

LU = ACCENTS["lunch"]
WALLC, WALL_STC, LOW, LOW_DK = LU["wall"], LU["wall_st"], LU["low"], LU["low_dk"]
CAR, CAR_DK, CAR_LT, CHROME, TYRE = LU["car"], LU["car_dk"], LU["car_lt"], LU["chrome"], LU["tyre"]
VEND, VEND_DK, VEND_LT, GLASS = LU["vend"], LU["vend_dk"], LU["vend_lt"], LU["glass"]
BIN, BIN_DK, BIN_IN = LU["bin"], LU["bin_dk"], LU["bin_in"]
KETCHUP, MUSTARD, BUN, BUN_DK = LU["ketchup"], LU["mustard"], LU["bun"], LU["bun_dk"]
CAPS = LU["caps"]
WHITE_T = TONES["white"]
DADO = 600          # the dado rail of every lunch-floor wall, as the elevator's open door shows it


# --- the walls -------------------------------------------------------------------------------------

def lunch_wall(s, y0, y1, k=1.0, x0=0, x1=W):
    """Butter-striped paper with a small dot between the stripes, lit from the top left."""
    dot_c = dk(WALL_STC, 0.1)
    striped(s, x0, y0, x1, y1, WALLC, WALL_STC, motif=lambda cx, cy: s.fill(el(cx, cy, 4 * k), dot_c), k=k)
    s.fill(rect(x0, y0, x1, y1), s.lin([(0, "#fffaf0", 0.5), (0.55, "#fffaf0", 0), (1, "#8f6a3a", 0.12)], x0, y0, x1, y1))


def lunch_dado(s, y0, y1, k=1.0, x0=0, x1=W):
    """The caramel gingham dado under a wooden rail."""
    gingham(s, x0, y0, x1, y1, LOW, size=22 * k)
    s.fill(rect(x0, y1 - 5 * k, x1, y1), LOW_DK, op=0.5)
    s.shape(rect(x0 - 4, y0 - 10 * k, x1 + 4, y0 + 4 * k), s.two(WOOD, WOOD_DK, 0, y0 - 10 * k, 0, y0 + 4 * k, 0.55), sw=3 * min(k, 1.3))
    s.line([(x0, y0 - 6 * k), (x1, y0 - 6 * k)], c=WOOD_LT, sw=2 * k, op=0.9)


def lunch_shell(s):
    """A lunch-floor wall: beam, paper, dado, baseboard and floor."""
    beam(s)
    lunch_wall(s, 30, DADO)
    lunch_dado(s, DADO, FLOOR_Y - 16)
    baseboard(s, FLOOR_Y)
    floor(s, FLOOR_Y)


def lunch_closeup(s, k, dado=None, floor_y=None):
    """The same wall near: paper (and dado, baseboard, floor where the close-up reaches them)."""
    near_wall(s, k, lunch_wall, lunch_dado, dado, floor_y)


def window(s, x0, y0, x1, y1, o, outside=None):
    """A window in a wooden frame with gingham curtains; outside(s) draws the view through it
    (a blue sky with clouds when not given)."""
    s.shape(rr(x0 - 14, y0 - 14, x1 - x0 + 28, y1 - y0 + 28, 8), s.two(WOOD_LT, WOOD, x0, y0, x1, y1, 0.7), sw=o)
    s.shape(rect(x0, y0, x1, y1), s.lin([(0, "#d9f0f8", 1), (1, SKY, 1)], 0, y0, 0, y1), sw=o * 0.8)
    if outside:
        outside(s)
    else:
        s.fill(el(x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3, 30, 13), WHITE, op=0.9)
        s.fill(el(x0 + (x1 - x0) * 0.72, y0 + (y1 - y0) * 0.55, 24, 10), WHITE, op=0.9)
    s.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], c=WOOD_LT, sw=8)
    s.line([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], c=WOOD_LT, sw=8)
    s.path(rect(x0, y0, x1, y1), stroke=OL, sw=o * 0.8)
    s.shape(rr(x0 - 26, y1 + 10, x1 - x0 + 52, 14, 4), s.two(WOOD_LT, WOOD, 0, y1 + 10, 0, y1 + 24, 0.5), sw=o)
    # a curtain rod and two short gingham curtains tied at the sides
    for side in (0, 1):
        xa = x0 - 22 if side == 0 else x1 + 22
        xb = x0 + 30 if side == 0 else x1 - 30
        d = (f"M{fm(xa)},{fm(y0 - 20)} L{fm(xb)},{fm(y0 - 20)} C{fm(xb)},{fm(y0 + 40)} {fm((xa + xb) / 2)},{fm(y0 + 70)} "
             f"{fm((xa + xb) / 2)},{fm(y0 + 90)} C{fm((xa + xb) / 2)},{fm(y1 - 30)} {fm(xa)},{fm(y1 - 10)} {fm(xa)},{fm(y1)} Z")
        s.solid(d, lt(LOW, 0.45), LOW, at=0.62, sw=o)
        s.shape(el((xa + xb) / 2, y0 + 90, 9, 6), WOOD, sw=o * 0.7)
    s.shape(rr(x0 - 36, y0 - 28, x1 - x0 + 72, 10, 5), s.two(BRASS, BRASS_DK, 0, y0 - 28, 0, y0 - 18, 0.5), sw=o * 0.8)


def wall_lamp(s, cx, cy, o):
    """The floor's wall lamp: a cream shade on a brass arm, its cord down to a socket on the rail."""
    s.line([(cx + 14, cy + 8), (cx + 14, DADO - 24)], c=OL, sw=o * 0.8)
    s.shape(rr(cx + 5, DADO - 26, 18, 16, 3), CREAM, sw=o * 0.7)
    s.shape(rr(cx - 8, cy - 6, 16, 30, 4), BRASS_DK, sw=o * 0.8)
    s.shape(poly((cx - 34, cy - 10), (cx + 34, cy - 10), (cx + 22, cy - 56), (cx - 22, cy - 56)),
            s.two(SHADE_CREAM, SHADE_CREAM_DK, cx - 34, 0, cx + 34, 0, 0.62), sw=o)
    s.fill(el(cx, cy + 10, 70, 60), s.rad(cx, cy + 10, 70, [(0, GLOW, 0.45), (1, GLOW, 0)]))


# --- the dishes, drawn at a size, centred ---------------------------------------------------------

def dish_plate(s, cx, cy, rx, o):
    s.fill(el(cx + rx * 0.1, cy + rx * 0.16, rx, rx * 0.55), SHADOW, op=0.14)
    s.shape(el(cx, cy, rx, rx * 0.55), WHITE_T, sw=o)
    s.path(el(cx, cy - rx * 0.02, rx * 0.72, rx * 0.38), stroke=lt(LOW, 0.3), sw=o * 0.8)


def burger(s, cx, cy, r, o):
    """A burger on its plate, r its bun's half width."""
    dish_plate(s, cx, cy + r * 0.35, r * 1.35, o)
    s.solid(rr(cx - r, cy + r * 0.1, 2 * r, r * 0.34, r * 0.16), BUN, BUN_DK, at=0.6, sw=o)
    s.shape(rr(cx - r * 1.05, cy - r * 0.06, 2.1 * r, r * 0.26, r * 0.12), TONES["choc"], sw=o)
    s.shape(f"M{fm(cx - r * 1.1)},{fm(cy - r * 0.08)} Q{fm(cx - r * 0.6)},{fm(cy + r * 0.14)} {fm(cx - r * 0.2)},{fm(cy - r * 0.06)} "
            f"Q{fm(cx + r * 0.3)},{fm(cy + r * 0.16)} {fm(cx + r * 1.1)},{fm(cy - r * 0.08)} L{fm(cx + r)},{fm(cy - r * 0.2)} L{fm(cx - r)},{fm(cy - r * 0.2)} Z",
            TONES["green"], sw=o * 0.8)
    d = (f"M{fm(cx - r)},{fm(cy - r * 0.16)} C{fm(cx - r)},{fm(cy - r * 0.9)} {fm(cx + r)},{fm(cy - r * 0.9)} {fm(cx + r)},{fm(cy - r * 0.16)} Z")
    s.solid(d, BUN, BUN_DK, at=0.64, sw=o)
    for i, (sx, sy) in enumerate(((-0.45, -0.45), (-0.05, -0.6), (0.35, -0.42), (0.1, -0.32))):
        s.fill(el(cx + sx * r, cy + sy * r, r * 0.07, r * 0.04), CREAM)
    s.shine(f"M{fm(cx - r * 0.7)},{fm(cy - r * 0.3)} C{fm(cx - r * 0.6)},{fm(cy - r * 0.55)} {fm(cx - r * 0.4)},{fm(cy - r * 0.62)} {fm(cx - r * 0.2)},{fm(cy - r * 0.66)}", sw=o, op=0.6)


def pizza(s, cx, cy, r, o):
    """A whole pizza on a wooden board."""
    s.fill(el(cx + r * 0.1, cy + r * 0.14, r * 1.15, r * 0.8), SHADOW, op=0.14)
    s.shape(el(cx, cy, r * 1.12, r * 0.76), s.two(WOOD_LT, WOOD, cx - r, cy - r, cx + r, cy + r, 0.62), sw=o)
    s.shape(el(cx, cy - r * 0.04, r, r * 0.66), "#f0c27a", sw=o)
    s.fill(el(cx, cy - r * 0.04, r * 0.84, r * 0.54), "#e4694f")
    s.fill(el(cx - r * 0.1, cy - r * 0.08, r * 0.7, r * 0.42), "#f7d774", op=0.85)
    for a in range(0, 180, 60):
        t = math.radians(a)
        s.line([(cx - math.cos(t) * r * 0.95, cy - r * 0.04 - math.sin(t) * r * 0.62),
                (cx + math.cos(t) * r * 0.95, cy - r * 0.04 + math.sin(t) * r * 0.62)], c=dk("#f0c27a", 0.3), sw=o * 0.5)
    for sx, sy in ((-0.45, -0.2), (0.3, -0.3), (0.05, 0.22), (0.5, 0.15), (-0.3, 0.25)):
        s.shape(el(cx + sx * r, cy + sy * r * 0.66, r * 0.12, r * 0.08), "#c4463c", sw=o * 0.5)
    s.fill(leaf_path(cx - r * 0.1, cy - r * 0.05, r * 0.12, rot=20), TONES["green"])


def hotdog(s, cx, cy, r, o):
    """A hot dog in its bun with a line of mustard, r its half length."""
    s.fill(el(cx + r * 0.08, cy + r * 0.22, r * 1.05, r * 0.24), SHADOW, op=0.14)
    s.solid(rr(cx - r, cy - r * 0.04, 2 * r, r * 0.36, r * 0.18), BUN, BUN_DK, at=0.55, x2=0, y2=1, sw=o)
    s.shape(rr(cx - r * 1.08, cy - r * 0.2, 2.16 * r, r * 0.26, r * 0.13), "#c9674a", sw=o)
    s.curve(" ".join(f"{'M' if i == 0 else 'L'}{fm(cx - r * 0.85 + i * r * 0.17)},{fm(cy - r * 0.07 + (r * 0.05 if i % 2 else -r * 0.05))}"
                     for i in range(11)), c=MUSTARD, sw=o * 1.1)
    s.solid(rr(cx - r * 0.98, cy - r * 0.3, 1.96 * r, r * 0.18, r * 0.09), lt(BUN, 0.1), BUN_DK, at=0.7, x2=0, y2=1, sw=o)


def apple(s, cx, cy, r, o):
    s.fill(el(cx + r * 0.12, cy + r * 0.9, r * 0.9, r * 0.2), SHADOW, op=0.16)
    d = (f"M{fm(cx)},{fm(cy - r * 0.62)} C{fm(cx - r * 0.5)},{fm(cy - r * 1.05)} {fm(cx - r * 1.1)},{fm(cy - r * 0.6)} {fm(cx - r)},{fm(cy + r * 0.1)} "
         f"C{fm(cx - r * 0.9)},{fm(cy + r * 0.8)} {fm(cx - r * 0.3)},{fm(cy + r * 1.05)} {fm(cx)},{fm(cy + r * 0.86)} "
         f"C{fm(cx + r * 0.3)},{fm(cy + r * 1.05)} {fm(cx + r * 0.9)},{fm(cy + r * 0.8)} {fm(cx + r)},{fm(cy + r * 0.1)} "
         f"C{fm(cx + r * 1.1)},{fm(cy - r * 0.6)} {fm(cx + r * 0.5)},{fm(cy - r * 1.05)} {fm(cx)},{fm(cy - r * 0.62)} Z")
    s.solid(d, TONES["red"], TONES["red_dk"], at=0.62, sw=o)
    s.line([(cx, cy - r * 0.6), (cx + r * 0.1, cy - r * 1.05)], c=TONES["choc"], sw=o * 1.2)
    s.shape(leaf_path(cx + r * 0.36, cy - r * 0.92, r * 0.28, rot=60), TONES["green"], sw=o * 0.6)
    s.shine(f"M{fm(cx - r * 0.7)},{fm(cy - r * 0.1)} C{fm(cx - r * 0.7)},{fm(cy - r * 0.4)} {fm(cx - r * 0.5)},{fm(cy - r * 0.6)} {fm(cx - r * 0.3)},{fm(cy - r * 0.62)}", sw=o, op=0.7)


def mimosa(s, cx, cy, h, o):
    """A tall glass of mimosa with an orange slice, h its height; (cx, cy) its middle."""
    w = h * 0.42
    top, bot = cy - h / 2, cy + h / 2
    s.fill(el(cx + w * 0.1, bot, w * 0.6, w * 0.14), SHADOW, op=0.16)
    glass = poly((cx - w / 2, top + h * 0.08), (cx + w / 2, top + h * 0.08), (cx + w * 0.36, bot), (cx - w * 0.36, bot))
    s.path(glass, fill=lt(SKY, 0.7))
    s.fill(poly((cx - w * 0.46, top + h * 0.26), (cx + w * 0.46, top + h * 0.26), (cx + w * 0.36, bot - 2), (cx - w * 0.36, bot - 2)),
           s.lin([(0, "#fbd46a", 1), (1, "#f29b52", 1)], 0, top + h * 0.26, 0, bot))
    for bx, by in ((-0.15, 0.5), (0.12, 0.66), (-0.05, 0.8)):
        s.fill(el(cx + bx * w, top + by * h, w * 0.05), "#fff3c8", op=0.9)
    s.outline(glass, sw=o)
    s.shine(f"M{fm(cx - w * 0.32)},{fm(top + h * 0.2)} L{fm(cx - w * 0.26)},{fm(bot - h * 0.12)}", sw=o, op=0.7)
    s.shape(f"M{fm(cx + w * 0.22)},{fm(top + h * 0.1)} A{fm(w * 0.3)},{fm(w * 0.3)} 0 0 1 {fm(cx + w * 0.82)},{fm(top + h * 0.1)} Z",
            TONES["orange"], sw=o * 0.7)
    s.line([(cx - w * 0.1, top + h * 0.1), (cx - w * 0.3, top - h * 0.06)], c=TONES["pink_dk"], sw=o * 1.2)


def butter_dish(s, cx, cy, r, o):
    """The butter on its little glass dish (the butter wall's yellow), r its half width."""
    s.fill(el(cx + r * 0.1, cy + r * 0.3, r * 1.05, r * 0.34), SHADOW, op=0.15)
    s.shape(el(cx, cy + r * 0.16, r, r * 0.34), WHITE_T, sw=o)
    s.path(el(cx, cy + r * 0.12, r * 0.76, r * 0.22), stroke=SKY_DK, sw=o * 0.5)
    s.solid(poly((cx - r * 0.12, cy - r * 0.04), (cx + r * 0.7, cy - r * 0.2), (cx + r * 0.7, cy + r * 0.16), (cx - r * 0.12, cy + r * 0.34)),
            TONES["butter_dk"], flat=True, sw=o * 0.8)
    s.solid(poly((cx - r * 0.6, cy - r * 0.2), (cx - r * 0.12, cy - r * 0.04), (cx - r * 0.12, cy + r * 0.34), (cx - r * 0.6, cy + r * 0.14)),
            TONES["butter"], flat=True, sw=o * 0.8)
    s.solid(poly((cx - r * 0.6, cy - r * 0.2), (cx + r * 0.1, cy - r * 0.36), (cx + r * 0.7, cy - r * 0.2), (cx - r * 0.12, cy - r * 0.04)),
            lt(TONES["butter"], 0.4), flat=True, sw=o * 0.8)


def plate_empty(s, cx, cy, rx, o, dots=True):
    """The round plate the ketchup is given at: a ring of little red dots round its rim."""
    dish_plate(s, cx, cy, rx, o)
    if dots:
        for i in range(10):
            a = math.radians(i * 36)
            s.fill(el(cx + math.cos(a) * rx * 0.86, cy + math.sin(a) * rx * 0.47, rx * 0.04), KETCHUP, op=0.8)


def omelette(s, cx, cy, rx, o, smile=False):
    """The omelette on its plate; with smile, the ketchup has drawn a smiling face on it."""
    plate_empty(s, cx, cy, rx, o, dots=False)
    d = (f"M{fm(cx - rx * 0.62)},{fm(cy + rx * 0.06)} C{fm(cx - rx * 0.62)},{fm(cy - rx * 0.34)} {fm(cx + rx * 0.62)},{fm(cy - rx * 0.34)} "
         f"{fm(cx + rx * 0.62)},{fm(cy + rx * 0.06)} C{fm(cx + rx * 0.5)},{fm(cy + rx * 0.22)} {fm(cx - rx * 0.5)},{fm(cy + rx * 0.22)} {fm(cx - rx * 0.62)},{fm(cy + rx * 0.06)} Z")
    s.solid(d, TONES["butter"], TONES["butter_dk"], at=0.66, sw=o)
    if smile:
        for ex in (-0.18, 0.18):
            s.fill(el(cx + ex * rx, cy - rx * 0.1, rx * 0.045, rx * 0.06), KETCHUP)
        s.curve(f"M{fm(cx - rx * 0.26)},{fm(cy + rx * 0.0)} C{fm(cx - rx * 0.14)},{fm(cy + rx * 0.13)} {fm(cx + rx * 0.14)},{fm(cy + rx * 0.13)} {fm(cx + rx * 0.26)},{fm(cy)}",
                c=KETCHUP, sw=rx * 0.05)
    s.shine(f"M{fm(cx - rx * 0.44)},{fm(cy - rx * 0.08)} C{fm(cx - rx * 0.36)},{fm(cy - rx * 0.2)} {fm(cx - rx * 0.2)},{fm(cy - rx * 0.24)} {fm(cx - rx * 0.05)},{fm(cy - rx * 0.25)}", sw=o, op=0.6)


# --- the lunch table from the side (the wall's) -----------------------------------------------------

TABLE = (330, 290)          # the table's width and height in its own units (top of the cloth at y 64)


def table_side(s, o, dishes=True):
    """The lunch table under its checked cloth, seen from the room; its dishes small on top."""
    w, h = TABLE
    s.fill(el(w / 2 + 16, h, w * 0.56, 12), SHADOW, op=0.18)
    for lx in (34, w - 34):
        s.shape(rr(lx - 9, 140, 18, h - 140, 5), s.two(WALNUT_LT, WALNUT, lx - 9, 0, lx + 9, 0, 0.5), sw=o)
    s.shape(rr(0, 60, w, 20, 6), WALNUT, sw=o)
    cloth = f"M-10,66 L{fm(w + 10)},66 L{fm(w + 20)},160 L-20,160 Z"
    s.path(cloth, fill=WHITE)
    for i in range(9):
        xa = -10 + i * 40
        d = (xa + 10 - w / 2) * 0.09
        s.fill(poly((xa, 66), (xa + 20, 66), (xa + 20 + d, 160), (xa + d, 160)), LOW, op=0.5)
    s.fill(rect(-18, 110, w + 18, 130), LOW, op=0.35)
    s.outline(cloth, sw=o)
    if dishes:
        mimosa(s, 40, 28, 64, o)
        burger(s, 118, 46, 26, o)
        apple(s, 292, 44, 18, o)
        pizza(s, 214, 56, 30, o)
        hotdog(s, 90, 64, 26, o)
        omelette(s, 168, 66, 30, o)
        butter_dish(s, 262, 70, 14, o)
        for cx, c in ((308, WHITE_T), (320, "#7a6a60")):
            s.shape(rr(cx - 5, 54, 10, 16, 3), c, sw=o * 0.6)


# --- the box-seat chair: drawn in Roomchair's units; the wall draws it scaled -------------------------

CH_BOX = (120, 360, 600, 720)       # the seat box: x0, y0, x1, y1
CH_LOCK = (316, 456, 404, 566)      # the lock on its front
CH_LID = (100, 300, 620, 372)       # the closed lid
CH_LID_UP = (100, 50, 620, 270)     # the lid raised against the back
CH_INSIDE = (140, 322, 580, 382)


def chair_back(s, o):
    """The chair's back: two posts and three rails above the seat box."""
    for px in (150, 570):
        s.shape(rr(px - 16, 20, 32, 360, 10), s.two(WOOD, WOOD_DK, px - 16, 0, px + 16, 0, 0.55), sw=o)
        s.shape(el(px, 20, 20), WOOD_LT, sw=o)
    for y in (80, 170):
        s.shape(rr(166, y, 388, 30, 10), s.two(WOOD_LT, WOOD, 0, y, 0, y + 30, 0.55), sw=o)
    s.fill(heart_path(360, 135, 22), LOW)
    s.path(heart_path(360, 135, 22), stroke=OL, sw=o * 0.6)


def chair_box(s, o):
    x0, y0, x1, y1 = CH_BOX
    s.fill(el((x0 + x1) / 2 + 30, y1 + 28, (x1 - x0) * 0.6, 20), SHADOW, op=0.18)
    for lx in (x0 + 26, x1 - 26):
        s.shape(rr(lx - 16, y1 - 10, 32, 50, 6), WOOD_DK, sw=o)
    s.shape(rect(x0, y0, x1, y1), s.two(WOOD, WOOD_DK, x0, y0, x1, y1, 0.66), sw=o)
    s.path(rr(x0 + 24, y0 + 30, x1 - x0 - 48, y1 - y0 - 60, 10), stroke=dk(WOOD, 0.3), sw=o * 0.8)
    s.fill(rr(x0 + 30, y0 + 36, x1 - x0 - 60, 10, 5), WOOD_LT, op=0.7)
    # a painted gingham heart either side of the lock
    for hx in (x0 + 90, x1 - 90):
        s.shape(heart_path(hx, (y0 + y1) / 2, 30), lt(LOW, 0.3), sw=o * 0.7)


def chair_inside(s, o):
    x0, y0, x1, y1 = CH_INSIDE
    s.shape(rr(x0, y0, x1 - x0, y1 - y0 + 8, 6), "#5e4634", sw=o)
    s.fill(rr(x0 + 8, y0 + 4, x1 - x0 - 16, 12, 4), "#4a3326")


def chair_lid(s, o):
    x0, y0, x1, y1 = CH_LID
    s.shape(rr(x0, y0, x1 - x0, y1 - y0, 12), s.two(WOOD_LT, WOOD, x0, y0, x0, y1, 0.55), sw=o)
    s.shape(rr(x0 + 40, y0 + 14, x1 - x0 - 80, 26, 12), lt(LOW, 0.35), sw=o * 0.6)
    s.line([(x0 + 60, y0 + 27), (x1 - 60, y0 + 27)], c=LOW, sw=o * 0.8, op=0.6)
    s.fill(rr(x0 + 10, y1 - 14, x1 - x0 - 20, 8, 4), WOOD_DK, op=0.6)


def chair_lid_up(s, o):
    x0, y0, x1, y1 = CH_LID_UP
    d = poly((x0 + 10, y1), (x1 - 10, y1), (x1 - 30, y0), (x0 + 30, y0))
    s.solid(d, lt(WOOD, 0.15), WOOD_DK, at=0.7, sw=o)
    s.path(poly((x0 + 60, y1 - 26), (x1 - 60, y1 - 26), (x1 - 72, y0 + 26), (x0 + 72, y0 + 26)), stroke=dk(WOOD, 0.25), sw=o * 0.7)
    for hx in (x0 + 110, x1 - 110):
        s.shape(rr(hx - 22, y1 - 8, 44, 20, 4), STEEL, sw=o * 0.7)


def chair_lock(s, o, open_=False):
    x0, y0, x1, y1 = CH_LOCK
    cx = (x0 + x1) / 2
    padlock(s, cx, (y0 + y1) / 2 + 14, 1.15, o, open_=open_)
    # five little coloured windows, one per dial of the lock
    if not open_:
        for i in range(5):
            wx = cx - 30 + i * 15
            s.shape(rr(wx - 5, (y0 + y1) / 2 + 14, 10, 16, 3), CREAM, sw=o * 0.4)


def chair(s, o, lid=True, lock=True):
    """The chair as the room shows it: the back, the box, its lid closed and its lock."""
    chair_back(s, o)
    chair_box(s, o)
    if lid:
        chair_lid(s, o)
    if lock:
        chair_lock(s, o)


# --- the vending machine: drawn in Roomvm's units; the wall draws it scaled ---------------------------

VM_BODY = (80, 24, 640, 800)
VM_WINDOW = (110, 90, 490, 490)
VM_LIGHTS = (110, 40, 490, 90)
VM_DROP = (110, 620, 490, 740)
VM_SLOT = (502, 270, 598, 390)
VM_BUTTON = (502, 432, 598, 528)
VM_DRINKS = [TONES["pink"], TONES["mint"], TONES["butter"], TONES["sky"], TONES["orange"], TONES["lilac"]]


def vm_lights(s, o, lit=False):
    x0, y0, x1, y1 = VM_LIGHTS
    s.shape(rr(x0, y0 + 6, x1 - x0, y1 - y0 - 12, 10), VEND_DK, sw=o * 0.8)
    for i in range(9):
        cx = x0 + 26 + i * (x1 - x0 - 52) / 8
        c = (GLOW if i % 2 else BULB) if lit else "#b9786a"
        s.shape(el(cx, (y0 + y1) / 2, 10), c, sw=o * 0.6)
        if lit:
            s.fill(el(cx, (y0 + y1) / 2, 20), s.rad(cx, (y0 + y1) / 2, 20, [(0, GLOW, 0.6), (1, GLOW, 0)]))


def vm_slot(s, o, paid=False):
    """The note slot; paid, the dollar's edge shows in its mouth and its lamp is lit green."""
    x0, y0, x1, y1 = VM_SLOT
    s.shape(rr(x0, y0, x1 - x0, y1 - y0, 10), s.two(STEEL, STEEL_DK, x0, y0, x1, y1, 0.6), sw=o)
    s.shape(rr(x0 + 18, y0 + 22, x1 - x0 - 36, 12, 5), INK, sw=o * 0.6)
    if paid:
        s.shape(rr(x0 + 22, y0 + 18, x1 - x0 - 44, 10, 2), "#b7dba6", sw=o * 0.4)
        s.shape(el(x0 + 48, y0 + 72, 14), TONES["green"], sw=o * 0.6)
        s.fill(el(x0 + 48, y0 + 72, 30), s.rad(x0 + 48, y0 + 72, 30, [(0, "#d8f5c8", 0.7), (1, "#d8f5c8", 0)]))
        s.fill(el(x0 + 44, y0 + 67, 4), "#ffffff", op=0.8)
        return
    s.shape(rr(x0 + 40, y0 + 56, 16, 40, 6), INK, sw=o * 0.6)
    # a bill with an arrow: notes go in here
    s.shape(rr(x0 + 14, y0 + 54, 22, 14, 2), "#b7dba6", sw=o * 0.4)
    s.line([(x0 + 25, y0 + 74), (x0 + 25, y0 + 96)], c=OL, sw=o * 0.6)
    s.line([(x0 + 19, y0 + 88), (x0 + 25, y0 + 96), (x0 + 31, y0 + 88)], c=OL, sw=o * 0.6)


def vm_button(s, o, lit=False):
    x0, y0, x1, y1 = VM_BUTTON
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s.shape(rr(x0 + 4, y0 + 4, x1 - x0 - 8, y1 - y0 - 8, 14), s.two(STEEL, STEEL_DK, x0, y0, x1, y1, 0.6), sw=o)
    c = (BULB, BULB_DK) if lit else (lt(VEND, 0.45), VEND_LT)
    s.shape(el(cx, cy, 28), s.two(c[0], c[1], cx - 28, cy - 28, cx + 28, cy + 28, 0.6), sw=o)
    s.fill(heart_path(cx, cy + 2, 13), WHITE_T if not lit else "#fff3c8")
    if lit:
        s.fill(el(cx, cy, 56), s.rad(cx, cy, 56, [(0, GLOW, 0.55), (1, GLOW, 0)]))


def vm_drinks(s, o):
    x0, y0, x1, y1 = VM_WINDOW
    for row in range(3):
        sy = y0 + 120 + row * 126
        s.shape(rr(x0 + 8, sy, x1 - x0 - 16, 10, 3), STEEL_DK, sw=o * 0.5)
        for i in range(5):
            cx = x0 + 48 + i * 71
            c = VM_DRINKS[(i + row * 2) % len(VM_DRINKS)]
            if (i + row) % 2:
                s.solid(rr(cx - 20, sy - 78, 40, 78, 8), c, dk(c, 0.2), at=0.62, sw=o * 0.7)
                s.shape(rr(cx - 20, sy - 82, 40, 10, 4), STEEL, sw=o * 0.5)
                s.fill(heart_path(cx, sy - 40, 9), WHITE_T)
            else:
                s.solid(f"M{fm(cx - 16)},{fm(sy)} L{fm(cx - 16)},{fm(sy - 56)} C{fm(cx - 16)},{fm(sy - 70)} {fm(cx - 7)},{fm(sy - 74)} {fm(cx - 7)},{fm(sy - 90)} "
                        f"L{fm(cx + 7)},{fm(sy - 90)} C{fm(cx + 7)},{fm(sy - 74)} {fm(cx + 16)},{fm(sy - 70)} {fm(cx + 16)},{fm(sy - 56)} L{fm(cx + 16)},{fm(sy)} Z",
                        lt(c, 0.3), c, at=0.62, sw=o * 0.7)
                s.shape(rr(cx - 8, sy - 98, 16, 10, 3), c, sw=o * 0.5)
                s.shape(rr(cx - 16, sy - 44, 32, 18, 3), WHITE_T, sw=o * 0.4)
            # the price tag under each drink
            s.shape(rr(cx - 14, sy + 14, 28, 14, 3), CREAM, sw=o * 0.4)


def vending_machine(s, o, slot=True, button=True, lights=True):
    """The coral vending machine: window of drinks, lights over it, the slot and button on the
    right, the drop tray below."""
    x0, y0, x1, y1 = VM_BODY
    s.fill(el((x0 + x1) / 2 + 40, y1, (x1 - x0) * 0.6, 18), SHADOW, op=0.18)
    s.shape(rr(x0, y0, x1 - x0, y1 - y0, 24), s.two(VEND, VEND_DK, x0, y0, x1, y1, 0.7), sw=o)
    s.fill(rr(x0 + 10, y0 + 10, 24, y1 - y0 - 60, 10), VEND_LT)
    wx0, wy0, wx1, wy1 = VM_WINDOW
    s.shape(rr(wx0 - 10, wy0 - 10, wx1 - wx0 + 20, wy1 - wy0 + 20, 12), VEND_DK, sw=o)
    s.shape(rect(wx0, wy0, wx1, wy1), s.lin([(0, GLASS, 1), (1, "#bfe0e6", 1)], wx0, wy0, wx1, wy1), sw=o * 0.8)
    vm_drinks(s, o)
    s.fill(poly((wx0 + 30, wy0), (wx0 + 110, wy0), (wx0 + 20, wy1), (wx0, wy1), (wx0, wy0 + 60)), WHITE, op=0.22)
    if lights:
        vm_lights(s, o)
    # the right-hand panel
    s.shape(rr(494, 110, 112, 470, 14), lt(VEND, 0.2), sw=o * 0.8)
    s.shape(rr(514, 140, 72, 90, 8), "#3d4a46", sw=o * 0.7)
    for i, c in enumerate((TONES["green"], BULB)):
        s.fill(rr(526, 158 + i * 30, 48, 14, 4), c, op=0.9)
    if slot:
        vm_slot(s, o)
    if button:
        vm_button(s, o)
    dx0, dy0, dx1, dy1 = VM_DROP
    s.shape(rr(dx0 - 10, dy0 - 10, dx1 - dx0 + 20, dy1 - dy0 + 20, 14), VEND_DK, sw=o)
    s.shape(rr(dx0, dy0, dx1 - dx0, dy1 - dy0, 10), "#3a2a24", sw=o * 0.8)
    s.shape(rr(dx0, dy0, dx1 - dx0, 44, 10), s.two(lt(VEND, 0.3), VEND, dx0, dy0, dx0, dy0 + 44, 0.5), sw=o * 0.8)
    s.shape(rr(530, 650, 56, 60, 8), "#3a2a24", sw=o * 0.8)
    s.shape(rr(x0 + 40, y1 - 40, x1 - x0 - 80, 20, 6), VEND_DK, sw=o * 0.8)


# --- the bin: drawn in Roomtrash's units; the wall draws it scaled ------------------------------------

BIN_MOUTH = (360, 330, 250, 140)        # the opening's ellipse: centre and radii
BIN_FOOT = 800


def bin_body(s, o):
    cx, cy, rx, ry = BIN_MOUTH
    s.fill(el(cx + 40, BIN_FOOT, rx * 1.0, 22), SHADOW, op=0.18)
    body = (f"M{fm(cx - rx)},{fm(cy)} L{fm(cx - rx * 0.82)},{fm(BIN_FOOT - 30)} C{fm(cx - rx * 0.8)},{fm(BIN_FOOT + 6)} {fm(cx + rx * 0.8)},{fm(BIN_FOOT + 6)} "
            f"{fm(cx + rx * 0.82)},{fm(BIN_FOOT - 30)} L{fm(cx + rx)},{fm(cy)} Z")
    s.solid(body, BIN, BIN_DK, at=0.62, sw=o)
    for i in range(5):
        x = cx - rx * 0.6 + i * rx * 0.3
        s.line([(x, cy + ry + 20), (x * 0.96 + cx * 0.04, BIN_FOOT - 40)], c=dk(BIN, 0.2), sw=o * 0.9)
    s.shape(rr(cx - 60, cy + ry + 70, 120, 90, 12), CREAM, sw=o * 0.7)
    # the recycling mark: three arrows in a ring, and a can drawn on the label
    for i in range(3):
        a = math.radians(-90 + i * 120)
        s.fill(star(cx + math.cos(a) * 24, cy + ry + 115 + math.sin(a) * 24, 8, 8, n=3, rot=i * 120 + 30), BIN_DK)
    s.shape(el(cx, cy, rx, ry), s.two(lt(BIN, 0.25), BIN, cx - rx, cy - ry, cx + rx, cy + ry, 0.5), sw=o)
    s.shape(el(cx, cy + 6, rx - 22, ry - 18), BIN_IN, sw=o * 0.8)
    s.fill(el(cx - 20, cy + 20, rx - 60, ry - 50), dk(BIN_IN, 0.25))


def bin_rubbish(s, o):
    """What lies in the bin under the cans: crumpled paper and a crust."""
    cx, cy = BIN_MOUTH[0], BIN_MOUTH[1]
    for px, py, r in ((-150, 10, 30), (150, 30, 34), (-60, 70, 26), (90, 80, 22)):
        s.shape(star(cx + px, cy + py, r, r * 0.75, n=7, rot=px), "#f3ede2", sw=o * 0.7)
    s.shape(f"M{fm(cx + 120)},{fm(cy - 40)} q30,-20 60,0 q-20,16 -60,0 Z", BUN, sw=o * 0.6)


def pink_can(s, cx, cy, w, h, o, tilt=0):
    """An empty pink soda can, lying tilted; (cx, cy) its middle."""
    s.g(f"rotate({fm(tilt)} {fm(cx)} {fm(cy)})")
    s.solid(rr(cx - w / 2, cy - h / 2, w, h, w * 0.2), TONES["pink"], TONES["pink_dk"], at=0.62, sw=o)
    s.shape(el(cx, cy - h / 2 + 4, w / 2 - 2, w * 0.14), STEEL, sw=o * 0.7)
    s.fill(el(cx + w * 0.1, cy - h / 2 + 4, w * 0.12, w * 0.06), INK)
    s.shape(rr(cx - w / 2, cy + h / 2 - 12, w, 10, 4), STEEL, sw=o * 0.6)
    s.fill(heart_path(cx, cy + 4, w * 0.2), WHITE_T)
    s.shine(f"M{fm(cx - w * 0.3)},{fm(cy - h * 0.3)} L{fm(cx - w * 0.3)},{fm(cy + h * 0.25)}", sw=o, op=0.7)
    s.end()


# --- the car from its side (the cart wall's) ------------------------------------------------------------

CAR_SIZE = (660, 300)
CAR_WHEELS = ((132, 250), (528, 250))
CAR_HANDLE = (2, 152, 66, 176)     # the crank handle at the car's front, in the car's units


def car_side(s, o, handle=True):
    """A little powder-blue car facing left: its bonnet and crank at the front, its trunk at the back."""
    w, h = CAR_SIZE
    s.fill(el(w / 2 + 30, h + 2, w * 0.52, 14), SHADOW, op=0.2)
    body = (f"M30,240 L16,170 C16,140 40,122 90,120 L190,114 C210,60 240,34 300,32 L420,32 C470,32 500,60 520,114 "
            f"L600,120 C640,124 650,150 648,180 L644,240 Z")
    s.solid(body, CAR, CAR_DK, at=0.7, x2=0, y2=1, sw=o)
    # the windows and the door
    s.shape("M212,114 C226,74 250,54 296,52 L352,52 L352,114 Z", s.lin([(0, GLASS, 1), (1, "#bfe0e6", 1)], 0, 52, 0, 114), sw=o * 0.8)
    s.shape("M372,52 L420,52 C458,52 482,74 498,114 L372,114 Z", s.lin([(0, GLASS, 1), (1, "#bfe0e6", 1)], 0, 52, 0, 114), sw=o * 0.8)
    s.fill("M232,110 C242,84 256,70 276,64 L262,110 Z", WHITE, op=0.5)
    s.path("M200,124 L200,228 M522,124 L522,228", stroke=CAR_DK, sw=o * 0.8)
    s.shape(rr(380, 140, 46, 12, 6), CHROME, sw=o * 0.6)
    # a cream stripe along the side, the bumpers and the lamps
    s.fill(rect(30, 168, 640, 184), CREAM)
    s.path("M30,168 L640,168 M30,184 L640,184", stroke=OL, sw=o * 0.5)
    s.shape(rr(4, 200, 70, 22, 10), CHROME, sw=o)
    s.shape(rr(594, 200, 64, 22, 10), CHROME, sw=o)
    s.shape(el(40, 136, 18, 14), "#fff3c8", sw=o * 0.8)
    s.shape(rr(628, 130, 16, 26, 5), TONES["red"], sw=o * 0.7)
    # the trunk's seam and its keyhole, the bonnet's seam
    s.path("M560,118 C600,122 628,130 640,160", stroke=CAR_DK, sw=o * 0.8)
    s.shape(el(600, 150, 7), CHROME, sw=o * 0.6)
    s.path("M120,118 C90,124 66,130 40,150", stroke=CAR_DK, sw=o * 0.8)
    if handle:
        x0, y0, x1, y1 = CAR_HANDLE
        crank(s, x0, y0, x1, y1, o)
    for wx, wy in CAR_WHEELS:
        s.shape(f"M{fm(wx - 74)},{fm(wy - 8)} A74,74 0 0 1 {fm(wx + 74)},{fm(wy - 8)} Z", CAR_DK, sw=o)
        s.shape(el(wx, wy, 52), TYRE, sw=o)
        s.shape(el(wx, wy, 28), CHROME, sw=o * 0.8)
        s.fill(el(wx, wy, 8), STEEL_DK)
        s.curve(f"M{fm(wx - 20)},{fm(wy - 14)} A24,24 0 0 1 {fm(wx - 4)},{fm(wy - 24)}", c=WHITE, sw=o, op=0.8)


def crank(s, x0, y0, x1, y1, o):
    """The crank handle on the car's front: a steel bar with a wooden grip, as the item bar draws it."""
    cy = (y0 + y1) / 2
    s.tube(f"M{fm(x0 + 20)},{fm(cy)} L{fm(x1)},{fm(cy)}", (y1 - y0) * 0.3, STEEL, sw=o * 0.8)
    s.shape(rr(x0, y0, 26, y1 - y0, (y1 - y0) * 0.3), s.two(WOOD, WOOD_DK, x0, y0, x0, y1, 0.55), sw=o * 0.8)


# --- the two-sided paper on the vending wall -------------------------------------------------------

def pin(s, cx, cy, o, c=None):
    s.shape(el(cx, cy, 9), c or TONES["red"], sw=o * 0.7)
    s.fill(el(cx - 3, cy - 3, 3), WHITE, op=0.7)


# --- the perfumes: each bottle its own shape as well as its glass colour --------------------------------

PERFUMES = ("red", "green", "blue", "purple")


def perfume(s, kind, cx, base, h, o):
    """A perfume bottle standing with its foot at `base`, h tall: the red one a heart, the green
    one square, the blue one round, the purple one tall and slim."""
    c = LU["per_" + kind]
    k = h / 150.0
    glass_top = base - h * 0.62
    if kind == "red":
        body = heart_path(cx, base - h * 0.33, 44 * k)
    elif kind == "green":
        body = rr(cx - 36 * k, base - 74 * k, 72 * k, 74 * k, 6 * k)
        glass_top = base - 74 * k
    elif kind == "blue":
        body = el(cx, base - h * 0.3, 40 * k, 44 * k)
    else:
        body = rr(cx - 20 * k, base - 104 * k, 40 * k, 104 * k, 10 * k)
        glass_top = base - 104 * k
    s.fill(el(cx + 6 * k, base + 2 * k, 40 * k, 6 * k), SHADOW, op=0.18)
    s.solid(body, lt(c, 0.25), c, at=0.6, sw=o)
    # the neck, the brass collar, the stopper and the spray bulb on its tube
    neck_y = glass_top - 6 * k
    s.shape(rr(cx - 9 * k, neck_y - 14 * k, 18 * k, 20 * k, 3 * k), lt(c, 0.4), sw=o * 0.8)
    s.shape(rr(cx - 14 * k, neck_y - 26 * k, 28 * k, 14 * k, 4 * k), BRASS, sw=o * 0.8)
    s.shape(rr(cx - 6 * k, neck_y - 40 * k, 12 * k, 16 * k, 4 * k), BRASS_DK, sw=o * 0.7)
    s.curve(f"M{fm(cx + 12 * k)},{fm(neck_y - 20 * k)} C{fm(cx + 34 * k)},{fm(neck_y - 22 * k)} {fm(cx + 40 * k)},{fm(neck_y - 4 * k)} {fm(cx + 44 * k)},{fm(neck_y + 10 * k)}",
            c=OL, sw=o * 0.8)
    s.shape(el(cx + 46 * k, neck_y + 22 * k, 11 * k, 13 * k), s.two(TONES["rose"], TONES["rose_dk"], cx + 35 * k, 0, cx + 57 * k, 0, 0.55), sw=o * 0.8)
    s.shine(f"M{fm(cx - 16 * k)},{fm(base - h * 0.42)} L{fm(cx - 16 * k)},{fm(base - h * 0.2)}", sw=o * 1.1, op=0.7)


def spray_mist(s, cx, cy, r, c):
    """The little cloud a spray leaves: dots fanning out to the left."""
    for i, (dx, dy, rr_) in enumerate(((-1.0, 0, 0.22), (-1.5, -0.3, 0.16), (-1.6, 0.3, 0.18), (-2.1, 0, 0.14), (-2.3, -0.5, 0.1))):
        s.fill(el(cx + dx * r, cy + dy * r, rr_ * r), c, op=0.5)
