"""The pantry: its door off the kitchen, the pantry's shelves with the cocktail card, the jar
rack, the kitchen paper, the cut and lid doors, the butter dish, the bowl and the two lower
cabinets; the jar rack and the bowl up close; the two button locks' panels.

The clues read their solutions from scenes/MAPLEATTIC/22_puzzles.json: the jar lids (the lid
lock, LI), the kitchen paper's symbols (cabinet 2's button order) and the glasses under the
cocktail card's flap (the cut door's order), so a change there redraws them.
"""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.kitchen import (item_picture, KA, TEAL, TEAL_DK, TOMATO, TOMATO_DK, COPPER, COPPER_DK, vc, box_of, casing,
                               pantry_door_leaf, pantry_knob, kfloor, tiles, placed, fitted)

FOLDER = "pantry"
save = saver(FOLDER)
FILES = ["35_pantry.json", "35_pantry_lock_panels.json"]

PLANK, PLANK_DK = "#ecd6b0", "#d9bd90"
OLIVE, OLIVE_DK = "#b7c48a", "#95a368"
MUSTARD, MUSTARD_DK = "#eec15a", "#cf9d36"
CHERRY, CHERRY_DK = "#d8434f", "#a92d38"

# Cabinet 2's five buttons and the symbol each shows; the kitchen paper draws the order in them.
PC_SYMBOLS = {"PC1": "heart", "PC2": "star", "PC3": "moon", "PC4": "diamond", "PC5": "club"}
# The cut door's three buttons: one, two and three cherries.
CU_CHERRIES = {"CU1": 1, "CU2": 2, "CU3": 3}
LI_SHAPES = ["circle", "triangle", "square"]


def orders(name):
    return puzzle_data("PressOrders")["orders"][name]


# --- symbols -----------------------------------------------------------------------------------------

def symbol(s, kind, cx, cy, r, fill, o):
    if kind == "heart":
        s.shape(heart_path(cx, cy + r * 0.05, r * 0.95), fill, sw=o)
    elif kind == "star":
        s.shape(star(cx, cy + r * 0.08, r, r * 0.45), fill, sw=o)
    elif kind == "moon":
        s.shape(crescent(cx, cy, r * 0.9, r * 0.55, -r * 0.25), fill, sw=o)
    elif kind == "diamond":
        s.shape(poly((cx, cy - r), (cx + r * 0.72, cy), (cx, cy + r), (cx - r * 0.72, cy)), fill, sw=o)
    elif kind == "club":
        for dx, dy in ((0, -0.42), (-0.42, 0.08), (0.42, 0.08)):
            s.shape(el(cx + dx * r, cy + dy * r, r * 0.38), fill, sw=o)
        s.shape(poly((cx - r * 0.12, cy), (cx + r * 0.12, cy), (cx + r * 0.3, cy + r), (cx - r * 0.3, cy + r)), fill, sw=o)
    elif kind == "circle":
        s.shape(el(cx, cy, r * 0.85), fill, sw=o)
    elif kind == "triangle":
        s.shape(poly((cx, cy - r * 0.9), (cx + r * 0.95, cy + r * 0.72), (cx - r * 0.95, cy + r * 0.72)), fill, sw=o)
    elif kind == "square":
        s.shape(rr(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, r * 0.1), fill, sw=o)


def cherry_glass(s, cx, cy, k, n, o):
    """A cocktail glass (its middle at cx, cy) with n cherries in a row on the drink."""
    s.shape(poly((cx - 22 * k, cy - 22 * k), (cx + 22 * k, cy - 22 * k), (cx + 2 * k, cy + 2 * k), (cx - 2 * k, cy + 2 * k)),
            s.two("#f6d6dc", "#eab3bf", cx - 22 * k, 0, cx + 22 * k, 0, 0.6), sw=o)
    s.line([(cx, cy + 2 * k), (cx, cy + 24 * k)], sw=o * 1.1)
    s.shape(el(cx, cy + 26 * k, 13 * k, 3.5 * k), "#f6d6dc", sw=o * 0.8)
    for i in range(n):
        x, y = cx + (i - (n - 1) / 2) * 13 * k, cy - 25 * k
        s.curve(f"M{fm(x)},{fm(y - 5 * k)} q{fm(2 * k)},{fm(-7 * k)} {fm(6 * k)},{fm(-9 * k)}", c=WOOD_DK, sw=o * 0.6)
        s.shape(el(x, y, 6 * k), CHERRY, sw=o * 0.7)
        s.fill(el(x - 2 * k, y - 2.2 * k, 1.8 * k), "#ffffff", op=0.8)


def jar(s, cx, by, w, h, o, shape=None, fill="#e9a0a6"):
    """A mason jar standing at (cx, by) with its brass lid, a shape stamped on the lid."""
    x0 = cx - w / 2
    s.fill(el(cx + 4, by, w * 0.52, w * 0.08), SHADOW, op=0.22)
    body = rr(x0, by - h * 0.8, w, h * 0.8, w * 0.16)
    s.shape(body, s.lin([(0, "#e6f2f2", 0.9), (1, "#bcd6da", 0.9)], x0, 0, x0 + w, 0), sw=o)
    s.fill(rr(x0 + w * 0.1, by - h * 0.58, w * 0.8, h * 0.52, w * 0.1), fill)
    s.path(body, stroke=OL, sw=o)
    s.curve(f"M{fm(x0 + w * 0.16)},{fm(by - h * 0.7)} L{fm(x0 + w * 0.16)},{fm(by - h * 0.2)}", c="#ffffff", sw=o * 1.3, op=0.7)
    s.shape(rr(x0 + w * 0.06, by - h * 0.9, w * 0.88, h * 0.12, w * 0.05), "#dfe9ea", sw=o * 0.8)
    lid = rr(x0 - w * 0.04, by - h, w * 1.08, h * 0.2, w * 0.06)
    s.shape(lid, s.two(BRASS, BRASS_DK, x0, by - h, x0 + w, by - h * 0.8, 0.6), sw=o)
    for i in range(1, 8):
        x = x0 + w * i / 8
        s.line([(x, by - h * 0.98), (x, by - h * 0.82)], c=BRASS_DK, sw=o * 0.4)
    if shape:
        s.shape(el(cx, by - h * 0.9, h * 0.17, h * 0.15), CREAM, sw=o * 0.7)
        symbol(s, shape, cx, by - h * 0.9, h * 0.11, TEAL_DK, o * 0.6)


# --- the pantry door up close ---------------------------------------------------------------------------
PANDOOR = placed("pandoor1")
PANDOOR_OPEN = placed("pandoor2")
PANKNOB = placed("panknob")
PANLOCK = placed("panlock")
TOPANTRY = placed("topantry")


def pantry_glimpse(s, x0, y0, x1, y1, o):
    """The pantry through its doorway, as the pantry itself is drawn: its shelf with the card,
    the jar rack and the paper, the cupboard of the cut and lid doors, the counter with the
    butter and the bowl, and the cabinets under it, all shut and small, inside the opening."""
    k = (x1 - x0) / W
    top = y1 - 880 * k
    oo = o / k * 0.7
    s.g(f"translate({fm(x0)},{fm(top)}) scale({fm(k)})")
    pantry_furniture(s, (y0 - top) / k, oo, small=True)
    s.end()
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), s.lin([(0, "#fff3d6", 0.2), (1, "#3a2216", 0.25)], x0, y0, x1, y1))


def pantry_padlock(s, cx, cy, open_):
    """The pantry door's padlock on its hasp, its three letter windows blank."""
    s.shape(rr(cx - 10, cy - 50, 20, 22, 4), STEEL_DK, sw=3)
    padlock(s, cx, cy + 20, 1.1, 4.5, open_, windows=())
    for i in range(3):
        s.shape(rr(cx - 27 + i * 19, cy + 18, 16, 20, 3), CREAM, sw=2.5)


def room_pantrydoor():
    s = Svg()
    s.fill(poly((0, 0), (W, 0), (W, 790), (0, 790)), KA["wall"])
    tiles(s, 0, 0, 130, 790, 60)
    s.fill(poly((0, 0), (W, 0), (W, 790), (0, 790)), s.lin([(0, "#fff8e6", 0.5), (0.55, "#fff8e6", 0), (1, "#b98c62", 0.14)], 0, 0, W, 790))
    baseboard(s, 790, k=2.2)
    kfloor(s, 790, k=2.2)
    (x0, y0, w, h) = box_of(*PANDOOR)
    casing(s, x0, y0, w, h, 5, 22)
    pantry_glimpse(s, x0, y0, x0 + w, y0 + h, 5)
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), "#2f2520", op=0.55)
    save(s, "roompantrydoor", "Roompantrydoor")
    d = Svg(box=(x0, y0, w, h))
    pantry_door_leaf(d, x0, y0, w, h, 5, k=1.0, knob=False)
    save(d, "pantry_door_closed", "Roompantrydoor")
    ox0, oy0, ow_, oh = box_of(*PANDOOR_OPEN)
    d = Svg(box=(ox0, oy0, ow_, oh))
    hinge = x0
    d.shape(poly((hinge, oy0), (ox0 + 6, oy0 - 0), (ox0 + 6, oy0 + oh), (hinge, oy0 + oh)),
            d.two(WALNUT, WALNUT_DK, ox0, 0, hinge, 0, 0.55), sw=5)
    for f in (0.3, 0.6):
        xx = ox0 + 6 + (hinge - ox0 - 6) * f
        d.line([(xx, oy0 + 8), (xx, oy0 + oh - 8)], c=WALNUT_DK, sw=3)
    pantry_knob(d, ox0 + 30, oy0 + oh * 0.529, 0.7, 4)
    save(d, "pantry_door_open", "Roompantrydoor")
    b = Svg(box=box_of(*PANKNOB))
    pantry_knob(b, *vc(PANKNOB[0]), 1.0, 5)
    save(b, "pantry_knob", "Roompantrydoor")
    for name, open_ in (("pantry_lock", False), ("pantry_lock_open", True)):
        b = Svg(box=box_of(*PANLOCK))
        pantry_padlock(b, *vc(PANLOCK[0]), open_)
        save(b, name, "Roompantrydoor")
    tx0, ty0, tw, th = box_of(*TOPANTRY)
    d = Svg(box=(tx0, ty0, tw, th))
    # the same glimpse as the doorway behind the shut door, seen where the door no longer hides it
    pantry_glimpse(d, x0, y0, x0 + w, y0 + h, 5)
    d.fill(poly((tx0, ty0), (tx0 + tw, ty0), (tx0 + tw, ty0 + th), (tx0, ty0 + th)), d.rad(tx0 + tw / 2, ty0 + th * 0.3, th * 0.7, [(0, "#fff1c0", 0.25), (1, "#fff1c0", 0)]))
    save(d, "pantry_way_in", "Roompantrydoor")


# --- the pantry ------------------------------------------------------------------------------------------
SHELF_Y = 222
COUNTER_Y = 662
CARD_CLOSED = placed("cocktail1")
CARD_OPEN = placed("cocktailcard")
CARD_FLAP = placed("openlid")
JAR_RACK = placed("Roompantry_masonjar")
PAPER_ROLL = placed("kitpaper1")
PAPER_OUT = placed("kitpaper2")
CUT_DOOR = placed("cutdoor1")
LID_DOOR = placed("liddoor1")
CUT_LOCK = placed("cutlock")
LID_LOCK = placed("lidlock")
EYE_AT = placed("geteye")
LIPS_AT = placed("getlips")
BUTTER_LID = placed("butterlid")
BOWL_AT = placed("Roompantry_toRoombowl")
CABI1 = placed("cabi1")
CABI2 = placed("cabi2")
CABI1_KNOB = placed("cabi1knob")
CABI2_KNOB = placed("cabi2knob")
PANCABI_LOCK = placed("pancabilock")
BAC_AT = placed("getbac")
HAND_AT = placed("gethand")


def plank_wall(s, y0, y1):
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)), PLANK)
    for x in range(0, W + 1, 60):
        s.line([(x, y0), (x, y1)], c=PLANK_DK, sw=3)
        for y in range(int(y0) + 40 + (x // 60 % 3) * 50, int(y1), 180):
            s.fill(el(x + 30, y, 3, 2), PLANK_DK)
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)), s.lin([(0, "#fff8e6", 0.5), (0.6, "#fff8e6", 0), (1, "#b98c62", 0.16)], 0, y0, W, y1))


def shelf(s, x0, x1, y, o):
    s.fill(rr(x0 + 8, y + 16, x1 - x0, 10, 2), SHADOW, op=0.15)
    for bx in (x0 + 40, x1 - 50):
        s.shape(poly((bx, y + 14), (bx + 12, y + 14), (bx + 12, y + 44), (bx, y + 24)), WOOD_DK, sw=o * 0.8)
    s.shape(rr(x0, y, x1 - x0, 16, 3), s.two(WOOD_LT, WOOD, 0, y, 0, y + 16, 0.5), sw=o)


def door_panel(s, x0, y0, w, h, o, base=OLIVE, dark=OLIVE_DK):
    s.shape(rr(x0, y0, w, h, 8), s.two(base, dark, x0, y0, x0 + w, y0 + h, 0.64), sw=o)
    s.path(rr(x0 + 16, y0 + 16, w - 32, h - 32, 6), stroke=dk(base, 0.3), sw=o * 0.7)
    s.path(rr(x0 + 20, y0 + 20, w - 32, h - 32, 6), stroke=lt(base, 0.3), sw=o * 0.5)


def cupboard_inside(s, x0, y0, w, h, o):
    s.shape(rr(x0, y0, w, h, 8), "#5a4332", sw=o)
    s.fill(rr(x0 + 12, y0 + 12, w - 24, h - 24, 4), "#6d5240")
    s.fill(poly((x0 + 12, y0 + 12), (x0 + w - 12, y0 + 12), (x0 + w - 30, y0 + 40), (x0 + 30, y0 + 40)), "#4e3a2c")
    s.line([(x0 + 14, y0 + h * 0.62), (x0 + w - 14, y0 + h * 0.62)], c="#8a6a52", sw=o * 0.8)


def butter_dish(s, cx, by, o):
    s.fill(el(cx + 6, by + 4, 100, 10), SHADOW, op=0.2)
    s.shape(el(cx, by - 6, 96, 16), s.two("#fffaf2", "#e3dbd0", cx - 96, by - 22, cx + 96, by + 10, 0.6), sw=o)
    s.path(el(cx, by - 8, 78, 10), stroke=SKY, sw=o * 0.6)


def butter_block(s, cx, by, o):
    s.shape(poly((cx - 56, by - 8), (cx - 56, by - 34), (cx - 36, by - 44), (cx + 56, by - 44), (cx + 56, by - 18), (cx + 36, by - 8)),
            s.two("#f7dc7c", "#e2b64a", cx - 56, 0, cx + 56, 0, 0.6), sw=o)
    s.line([(cx - 56, by - 34), (cx + 36, by - 34), (cx + 56, by - 44)], sw=o * 0.7)
    s.line([(cx + 36, by - 34), (cx + 36, by - 8)], sw=o * 0.7)
    s.curve(f"M{fm(cx - 30)},{fm(by - 40)} q14,6 28,0", c="#fff6c8", sw=o * 0.8)


def butter_cover(s, cx, cy, o):
    """The glass-and-cream dome over the butter (170 x 80)."""
    s.shape(f"M{fm(cx - 80)},{fm(cy + 34)} L{fm(cx - 76)},{fm(cy - 4)} C{fm(cx - 70)},{fm(cy - 34)} {fm(cx + 70)},{fm(cy - 34)} "
            f"{fm(cx + 76)},{fm(cy - 4)} L{fm(cx + 80)},{fm(cy + 34)} Z", s.two(CREAM, "#eadcc4", cx - 80, 0, cx + 80, 0, 0.64), sw=o)
    s.path(el(cx, cy + 34, 80, 6), stroke=OL, sw=o * 0.8)
    for i in range(6):
        s.fill(el(cx - 50 + i * 20, cy + 12, 5), TOMATO, op=0.9)
    s.shape(el(cx, cy - 36, 14, 7), COPPER, sw=o * 0.8)
    s.curve(f"M{fm(cx - 60)},{fm(cy + 4)} C{fm(cx - 58)},{fm(cy - 16)} {fm(cx - 40)},{fm(cy - 26)} {fm(cx - 20)},{fm(cy - 28)}", c="#ffffff", sw=o * 1.1, op=0.8)


def bowl(s, cx, cy, rx, ry, o):
    s.fill(el(cx + rx * 0.1, cy + ry * 1.05, rx * 0.9, ry * 0.22), SHADOW, op=0.22)
    s.shape(f"M{fm(cx - rx)},{fm(cy)} C{fm(cx - rx)},{fm(cy + ry * 1.3)} {fm(cx + rx)},{fm(cy + ry * 1.3)} {fm(cx + rx)},{fm(cy)} Z",
            s.two(TEAL, TEAL_DK, cx - rx, cy, cx + rx, cy + ry, 0.62), sw=o)
    for i in range(5):
        x = cx - rx * 0.6 + i * rx * 0.3
        s.fill(el(x, cy + ry * 0.45, rx * 0.05), CREAM)
    s.shape(el(cx, cy, rx, ry * 0.28), "#fffaf2", sw=o)
    s.fill(el(cx, cy + ry * 0.04, rx * 0.84, ry * 0.2), "#efe4d4")
    s.shape(f"M{fm(cx - rx * 0.2)},{fm(cy + ry * 1.02)} L{fm(cx + rx * 0.2)},{fm(cy + ry * 1.02)} L{fm(cx + rx * 0.26)},{fm(cy + ry * 1.14)} L{fm(cx - rx * 0.26)},{fm(cy + ry * 1.14)} Z",
            TEAL_DK, sw=o * 0.8)


def jar_rack(s, x0, y0, w, h, o, shapes=None, k=1.0):
    """The little crate of nine jars, three rows of three, lids marked (when shapes are given)."""
    s.fill(rr(x0 + 8 * k, y0 + 8 * k, w, h, 6 * k), SHADOW, op=0.18)
    s.shape(rr(x0, y0, w, h, 6 * k), s.two(WOOD, WOOD_DK, x0, y0, x0 + w, y0 + h, 0.75), sw=o)
    s.fill(rr(x0 + 10 * k, y0 + 10 * k, w - 20 * k, h - 20 * k, 3 * k), "#6d5240")
    colours = ["#e9a0a6", MUSTARD, OLIVE]
    for r in range(3):
        by = y0 + 10 * k + (h - 20 * k) * (r + 1) / 3
        for c in range(3):
            cx = x0 + 10 * k + (w - 20 * k) * (c + 0.5) / 3
            i = r * 3 + c
            jar(s, cx, by - 4 * k, (w - 20 * k) / 3 * 0.72, (h - 20 * k) / 3 * 0.84, o * 0.7,
                shape=shapes[i] if shapes else None, fill=colours[(r + c) % 3])
        s.shape(rr(x0 + 4 * k, by - 4 * k, w - 8 * k, 8 * k, 2 * k), WOOD_LT, sw=o * 0.6)


def paper_roll(s, cx, cy, o, r=36, length=120):
    s.shape(rr(cx - length / 2 - 14, cy - 10, 10, 60, 4), STEEL_DK, sw=o * 0.8)
    s.shape(rr(cx + length / 2 + 4, cy - 10, 10, 60, 4), STEEL_DK, sw=o * 0.8)
    s.shape(rr(cx - length / 2, cy - r, length, 2 * r, 10), s.two("#fffaf2", "#e8dfd0", cx - length / 2, cy - r, cx + length / 2, cy + r, 0.6), sw=o)
    for i in range(5):
        s.fill(el(cx - length / 2 + 14 + i * 23, cy, 5), TOMATO, op=0.8)
    s.shape(el(cx + length / 2, cy, 10, r), "#f6efe4", sw=o * 0.8)
    s.shape(el(cx + length / 2, cy, 4, 12), COPPER, sw=o * 0.6)


def card_front(s, x0, y0, w, h, o):
    """The cocktail card standing closed: a shaker on its cover."""
    s.fill(rr(x0 + 8, y0 + 8, w, h, 8), SHADOW, op=0.2)
    s.shape(rr(x0, y0, w, h, 8), s.two("#f6d6dc", "#e8b7c2", x0, y0, x0 + w, y0 + h, 0.66), sw=o)
    s.path(rr(x0 + 10, y0 + 10, w - 20, h - 20, 6), stroke=CHERRY, sw=o * 0.6)
    cx = x0 + w / 2
    s.shape(poly((cx - 24, y0 + 64), (cx + 24, y0 + 64), (cx + 18, y0 + 150), (cx - 18, y0 + 150)), s.two(STEEL, STEEL_DK, cx - 24, 0, cx + 24, 0, 0.55), sw=o)
    s.shape(rr(cx - 28, y0 + 48, 56, 18, 6), STEEL, sw=o * 0.8)
    s.shape(rr(cx - 12, y0 + 30, 24, 20, 8), STEEL_DK, sw=o * 0.8)
    s.shape(el(cx + 34, y0 + 130, 9), CHERRY, sw=o * 0.7)
    s.curve(f"M{fm(cx + 34)},{fm(y0 + 121)} q4,-16 16,-20", c=WOOD_DK, sw=o * 0.7)


def pantry_furniture(s, wall_top, o, small=False):
    """The pantry's wall and furniture in its own view's units. Small, through the pantry
    door, it also draws shut what the pantry has as objects of their own: the card, the paper
    roll, the cupboard doors and the cabinet doors."""
    plank_wall(s, wall_top, 880)
    if not small:  # through the door the pantry's floor is the doorway's sill
        s.fill(poly((0, 880), (W, 880), (W, H), (0, H)), FLOOR)
        s.line([(0, 880), (W, 880)], sw=3.5)
    shelf(s, 8, 712, SHELF_Y, 4)
    jx0, jy0, jw, jh = box_of(*JAR_RACK)
    jar_rack(s, jx0 + 4, jy0 + 10, jw - 8, jh - 10, 3, shapes=[LI_SHAPES[v] for v in puzzle_target("LI")], k=0.5)
    # the wall cupboard of the cut and lid doors, and the dark inside behind them
    s.shape(rr(40, 258, 640, 234, 10), s.two(WOOD, WOOD_DK, 40, 258, 680, 492, 0.8), sw=4)
    for pos, size in (CUT_DOOR, LID_DOOR):
        x0, y0, w, h = box_of(pos, size)
        cupboard_inside(s, x0, y0, w, h, 4)
    s.shape(rr(316, 290, 88, 170, 8), s.two(WOOD_LT, WOOD, 316, 290, 404, 460, 0.6), sw=3.5)
    jar(s, 360, 440, 52, 100, 3.5, fill="#f29b52")
    # the counter, the butter dish and the bowl
    s.shape(poly((0, COUNTER_Y), (W, COUNTER_Y), (W, 690), (0, 690)), s.two(WOOD_LT, WOOD, 0, COUNTER_Y, 0, 690, 0.5), sw=4)
    bcx = vc(BUTTER_LID[0])[0]
    butter_dish(s, bcx, 660, 4)
    butter_block(s, bcx, 648, 4)
    bx, by = vc(BOWL_AT[0])
    bowl(s, bx, by - 20, 82, 56, 4)
    # the lower cabinets' carcase and the open shelf between them
    s.shape(poly((6, 690), (714, 690), (714, 880), (6, 880)), s.two(WOOD, WOOD_DK, 0, 690, 720, 880, 0.8), sw=4)
    for pos, size in (CABI1, CABI2):
        x0, y0, w, h = box_of(pos, size)
        cupboard_inside(s, x0, y0, w, h, 4)
    # the open shelf between them: a few bottles of oil and vinegar at its back, the floor
    # of it clear (the way back lies over it)
    s.fill(rr(252, 702, 216, 166, 6), "#6d5240")
    for i, (c, h_) in enumerate(((OLIVE, 74), ("#f3c350", 64), ("#b9574f", 80), (OLIVE, 60), ("#f3c350", 70))):
        bx = 280 + i * 40
        s.shape(rr(bx - 12, 790 - h_, 24, h_, 8), s.two(lt(c, 0.15), c, bx - 12, 0, bx + 12, 0, 0.6), sw=3)
        s.shape(rr(bx - 5, 790 - h_ - 16, 10, 18, 3), dk(c, 0.3), sw=2.5)
    s.line([(256, 792), (464, 792)], c="#8a6a52", sw=4)
    if small:
        card_front(s, *box_of(*CARD_CLOSED), o)
        paper_roll(s, *vc(PAPER_ROLL[0]), o)
        for pos, size in (CUT_DOOR, LID_DOOR):
            door_panel(s, *box_of(pos, size), o)
        for pos, size in (CABI1, CABI2):
            door_panel(s, *box_of(pos, size), o, base=TEAL, dark=TEAL_DK)
        bcx = vc(BUTTER_LID[0])[0]
        butter_cover(s, bcx, vc((0, -153.7))[1], o)


def room_pantry():
    s = Svg()
    pantry_furniture(s, 0, 4)
    save(s, "roompantry", "Roompantry")
    # the cocktail card
    b = Svg(box=box_of(*CARD_CLOSED))
    card_front(b, *box_of(*CARD_CLOSED), 4)
    save(b, "card_closed", "Roompantry")
    # The card opened, in its zoom panel: the card large, its cover folded back at the left.
    x0, y0, w, h = box_of(*CARD_OPEN)
    b = Svg(box=(x0, y0, w, h))
    b.fill(rr(x0 + 14, y0 + 14, w - 14, h - 14, 16), SHADOW, op=0.25)
    b.shape(rr(x0, y0, w - 8, h - 8, 16), b.two("#f6d6dc", "#e8b7c2", x0, y0, x0 + w, y0 + h, 0.7), sw=5)
    b.path(rr(x0 + 16, y0 + 16, w - 40, h - 40, 10), stroke=CHERRY, sw=3)
    for i in range(6):
        b.fill(el(x0 + 40 + i * 108, y0 + 32, 6), CHERRY, op=0.7)
    save(b, "card_open", None)
    fx0, fy0, fw, fh = box_of(*CARD_FLAP)
    b = Svg(box=(fx0, fy0, fw, fh))
    b.shape(rr(fx0 + 6, fy0 + 6, fw - 12, fh - 12, 18), b.two(CHERRY, CHERRY_DK, fx0, fy0, fx0 + fw, fy0 + fh, 0.64), sw=5)
    b.path(rr(fx0 + 26, fy0 + 26, fw - 52, fh - 52, 12), stroke="#f6d6dc", sw=4)
    cx, cy = fx0 + fw / 2, fy0 + fh / 2
    # a cocktail shaker's cap on the flap, and a tab to lift it by
    b.shape(el(cx, cy - 20, 96, 96), b.two(STEEL, STEEL_DK, cx - 96, cy - 116, cx + 96, cy + 76, 0.6), sw=5)
    for i in range(16):
        a = math.radians(i * 22.5)
        b.line([(cx + math.cos(a) * 76, cy - 20 + math.sin(a) * 76), (cx + math.cos(a) * 90, cy - 20 + math.sin(a) * 90)], c=STEEL_DK, sw=4)
    b.shape(el(cx, cy - 20, 40), CHERRY, sw=4)
    b.fill(el(cx - 12, cy - 32, 10), "#ffffff", op=0.7)
    b.curve(f"M{fm(cx)},{fm(cy - 60)} q8,-30 34,-40", c=WOOD_DK, sw=5)
    b.shape(rr(cx - 60, cy + 110, 120, 44, 20), CREAM, sw=4)
    b.line([(cx - 16, cy + 142), (cx, cy + 124), (cx + 16, cy + 142)], sw=5)
    save(b, "card_flap", None)
    # Under the flap, eight glasses in two rows of four, every cherry whole and large.
    b = Svg(box=(fx0, fy0, fw, fh))
    b.shape(rr(fx0 + 6, fy0 + 6, fw - 12, fh - 12, 16), "#fffaf2", sw=5)
    counts = [CU_CHERRIES[btn] for btn in orders("cut")]
    k = 2.3
    for i, n in enumerate(counts):
        gx = fx0 + fw / 2 + (i % 4 - 1.5) * 122
        gy = fy0 + fh / 2 + (-92 if i < 4 else 128)
        cherry_glass(b, gx, gy, k, n, 4)
    b.line([(fx0 + 30, fy0 + fh / 2 + 16), (fx0 + fw - 30, fy0 + fh / 2 + 16)], c="#f1d6b8", sw=4)
    save(b, "card_page", None)
    # the kitchen paper, rolled and pulled out with its print
    b = Svg(box=box_of(*PAPER_ROLL))
    px, py = vc(PAPER_ROLL[0])
    paper_roll(b, px, py, 4)
    save(b, "paper_roll", "Roompantry")
    x0, y0, w, h = box_of(*PAPER_OUT)
    b = Svg(box=(x0, y0, w, h))
    paper_roll(b, px, y0 + 40, 4, r=30)
    b.shape(poly((x0 + 12, y0 + 62), (x0 + w - 12, y0 + 62), (x0 + w - 8, y0 + h - 18), (x0 + w - 24, y0 + h - 6),
                 (x0 + w - 40, y0 + h - 18), (x0 + 40, y0 + h - 6), (x0 + 8, y0 + h - 16)), "#fffaf2", sw=4)
    for i, btn in enumerate(orders("pancabi")):
        sx = px + (-60 + 60 * (i % 3))
        sy = y0 + h / 2 - (45 if i < 3 else -35) + 0
        symbol(b, PC_SYMBOLS[btn], sx, sy + 10, 21, TOMATO, 3)
    save(b, "paper_out", "Roompantry")
    # the cut door and the lid door
    for name, (pos, size), lock_pos, hinge_left in (("cut", CUT_DOOR, CUT_LOCK, False), ("lid", LID_DOOR, LID_LOCK, True)):
        x0, y0, w, h = box_of(pos, size)
        b = Svg(box=(x0, y0, w, h))
        door_panel(b, x0, y0, w, h, 4)
        hx = x0 + 26 if not hinge_left else x0 + w - 26
        b.shape(rr(hx - 9, y0 + h / 2 - 30, 18, 60, 8), BRASS, sw=3.5)
        save(b, f"{name}door_closed", "Roompantry")
        b = Svg(box=(x0, y0, w, h))
        cupboard_inside(b, x0, y0, w, h, 4)
        edge = (x0, x0 + 26) if hinge_left else (x0 + w - 26, x0 + w)
        b.shape(poly((edge[0], y0 - 6), (edge[1], y0 + 8), (edge[1], y0 + h - 8), (edge[0], y0 + h + 6)), b.two(OLIVE, OLIVE_DK, edge[0], 0, edge[1], 0, 0.5), sw=4)
        save(b, f"{name}door_open", "Roompantry")
        for state, open_ in (("lock", False), ("lock_open", True)):
            b = Svg(box=box_of(*lock_pos))
            cx, cy = vc(lock_pos[0])
            b.shape(rr(cx - 30, cy - 4, 60, 62, 12), b.two(TEAL if name == "cut" else MUSTARD, TEAL_DK if name == "cut" else MUSTARD_DK,
                                                         cx - 30, cy - 4, cx + 30, cy + 58, 0.6), sw=4)
            top = cy - 4
            lift = 34 if open_ else 18
            d = f"M{fm(cx - 16)},{fm(top)} L{fm(cx - 16)},{fm(top - lift)} A16,16 0 0 1 {fm(cx + 16)},{fm(top - lift)} L{fm(cx + 16)},{fm(top - (lift - 18))}"
            b.curve(d, c=OL, sw=16)
            b.curve(d, c=STEEL, sw=9)
            if name == "cut":
                for j in range(3):
                    b.shape(el(cx - 16 + j * 16, cy + 28, 6), CHERRY, sw=2.5)
            else:
                for j, sh in enumerate(LI_SHAPES):
                    symbol(b, sh, cx - 16 + j * 16, cy + 28, 7, CREAM, 2.2)
            save(b, f"{name}door_{state}", "Roompantry")
    # the things behind them
    b = Svg(box=box_of(*EYE_AT))
    item_picture(b, "eye", *vc(EYE_AT[0]), 96, 4)
    save(b, "pantry_eye", "Roompantry")
    b = Svg(box=box_of(*LIPS_AT))
    item_picture(b, "lips", *vc(LIPS_AT[0]), 96, 4)
    save(b, "pantry_lips", "Roompantry")
    # the butter's cover
    b = Svg(*BUTTER_LID[1])
    butter_cover(b, BUTTER_LID[1][0] / 2, BUTTER_LID[1][1] / 2, 4)
    save(b, "butter_cover", None)
    # the lower cabinets, their knobs, cabinet 2's lock and what they hold
    for name, (pos, size) in (("cabi1", CABI1), ("cabi2", CABI2)):
        x0, y0, w, h = box_of(pos, size)
        b = Svg(box=(x0, y0, w, h))
        door_panel(b, x0, y0, w, h, 4, base=TEAL, dark=TEAL_DK)
        save(b, f"{name}_closed", "Roompantry")
        b = Svg(box=(x0, y0, w, h))
        cupboard_inside(b, x0, y0, w, h, 4)
        side = (x0, x0 + 28) if name == "cabi1" else (x0 + w - 28, x0 + w)
        b.shape(poly((side[0], y0 - 8), (side[1], y0 + 8), (side[1], y0 + h - 8), (side[0], y0 + h + 4)), b.two(TEAL, TEAL_DK, side[0], 0, side[1], 0, 0.5), sw=4)
        save(b, f"{name}_open", "Roompantry")
    for name, (pos, size) in (("cabi1_knob", CABI1_KNOB), ("cabi2_knob", CABI2_KNOB)):
        b = Svg(box=box_of(pos, size))
        cx, cy = vc(pos)
        b.shape(el(cx, cy, 18), b.two(BRASS, BRASS_DK, cx - 18, cy - 18, cx + 18, cy + 18, 0.55), sw=4)
        b.fill(el(cx - 6, cy - 6, 5), "#fff3c8", op=0.8)
        save(b, name, "Roompantry")
    for state, open_ in (("lock", False), ("lock_open", True)):
        b = Svg(box=box_of(*PANCABI_LOCK))
        cx, cy = vc(PANCABI_LOCK[0])
        top = cy - 10
        lift = 34 if open_ else 18
        d = f"M{fm(cx - 18)},{fm(top)} L{fm(cx - 18)},{fm(top - lift)} A18,18 0 0 1 {fm(cx + 18)},{fm(top - lift)} L{fm(cx + 18)},{fm(top - (lift - 18))}"
        b.curve(d, c=OL, sw=16)
        b.curve(d, c=STEEL, sw=9)
        b.shape(rr(cx - 38, top, 76, 64, 12), b.two(TOMATO, TOMATO_DK, cx - 38, top, cx + 38, top + 64, 0.6), sw=4)
        for j, btn in enumerate(sorted(PC_SYMBOLS)):
            symbol(b, PC_SYMBOLS[btn], cx - 28 + j * 14, top + 34, 6, CREAM, 1.8)
        save(b, f"pancabi_{state}", "Roompantry")
    b = Svg(box=box_of(*BAC_AT))
    item_picture(b, "bac", *vc(BAC_AT[0]), 130, 4)
    save(b, "pantry_vacuum", "Roompantry")
    b = Svg(box=box_of(*HAND_AT))
    item_picture(b, "hand", *vc(HAND_AT[0]), 120, 4)
    save(b, "pantry_hand", "Roompantry")
    # the dim behind the button locks' panels
    d = Svg()
    d.fill(poly((0, 0), (W, 0), (W, H), (0, H)), "#2e211a", op=0.95)
    save(d, "panel_dim", None)


# --- the jar rack and the bowl up close -------------------------------------------------------------------
MASON_CELLS = [((x, y), (130, 130)) for y in (220, 40, -140) for x in (-170, 0, 170)]


def room_mason():
    s = Svg()
    plank_wall(s, 0, 820)
    s.fill(poly((0, 820), (W, 820), (W, H), (0, H)), FLOOR)
    s.line([(0, 820), (W, 820)], sw=3.5)
    shapes = [LI_SHAPES[v] for v in puzzle_target("LI")]
    s.fill(rr(96, 156, 560, 590, 14), SHADOW, op=0.18)
    s.shape(rr(80, 140, 560, 590, 14), s.two(WOOD, WOOD_DK, 80, 140, 640, 730, 0.78), sw=5)
    s.fill(rr(104, 164, 512, 542, 6), "#6d5240")
    colours = ["#e9a0a6", MUSTARD, OLIVE]
    for i, (pos, size) in enumerate(MASON_CELLS):
        cx, cy = vc(pos)
        by = cy + 62
        jar(s, cx, by - 4, 112, 150, 4.5, shape=shapes[i], fill=colours[(i // 3 + i % 3) % 3])
        if i % 3 == 0:
            s.shape(rr(94, by - 6, 532, 16, 4), s.two(WOOD_LT, WOOD, 0, by - 6, 0, by + 10, 0.5), sw=4)
    save(s, "roommason", "Roommason")


WHISK_AT = ((290, -60), (96, 280))     # the whisk in its crock beside the bowl (scene place)


def whisk_crock(s):
    """The stoneware crock the whisk stands in, on the counter beside the bowl."""
    x0, y0, w, h = sbox(*WHISK_AT)
    s.fill(el(x0 + w / 2 + 4, y0 + h - 3, w * 0.44, 5), SHADOW, op=0.25)
    s.shape(f"M{fm(x0 + 8)},{fm(y0 + h - 96)} L{fm(x0 + w - 8)},{fm(y0 + h - 96)} L{fm(x0 + w - 14)},{fm(y0 + h - 4)} L{fm(x0 + 14)},{fm(y0 + h - 4)} Z",
            s.two("#d9c3a0", "#b79a72", x0, 0, x0 + w, 0, 0.6), sw=4)
    s.shape(rr(x0 + 2, y0 + h - 104, w - 4, 16, 6), "#cdb48e", sw=3.5)
    s.fill(el(x0 + w / 2, y0 + h - 96, w / 2 - 12, 4), "#7a6048")
    s.line([(x0 + 18, y0 + h - 50), (x0 + w - 18, y0 + h - 50)], c="#8fb3c2", sw=5)


def room_bowl():
    s = Svg()
    plank_wall(s, 0, 880)
    s.fill(poly((0, 880), (W, 880), (W, H), (0, H)), FLOOR)
    shelf(s, 8, 712, 202, 5)
    s.shape(poly((0, 660), (W, 660), (W, 700), (0, 700)), s.two(WOOD_LT, WOOD, 0, 660, 0, 700, 0.5), sw=5)
    s.shape(poly((0, 700), (W, 700), (W, 880), (0, 880)), s.two(WOOD, WOOD_DK, 0, 700, 720, 880, 0.8), sw=5)
    bowl(s, 360, 470, 240, 150, 6)
    whisk_crock(s)
    save(s, "roombowl", "Roombowl")


# --- the button locks' panels ---------------------------------------------------------------------------
PLATE_TOP = 110        # the lock's body below its shackle, in the plate's picture


def lock_plate(w, h, base, deco):
    s = Svg(w, h)
    mid, bt = w / 2, PLATE_TOP
    u = f"M{fm(mid - 110)},{fm(bt + 20)} L{fm(mid - 110)},{fm(bt - 20)} C{fm(mid - 110)},{fm(-14)} {fm(mid + 110)},{fm(-14)} {fm(mid + 110)},{fm(bt - 20)} L{fm(mid + 110)},{fm(bt + 20)}"
    s.tube(u, 30, STEEL, sw=4.5)
    s.path(rr(16, bt + 8, w - 24, h - bt - 16, 40), fill=INK, op=0.3)
    s.shape(rr(10, bt, w - 20, h - bt - 12, 40), s.two(base, dk(base, 0.2), 10, bt, w - 10, h, 0.7), sw=4.5)
    s.path(rr(22, bt + 12, w - 44, h - bt - 36, 30), stroke=lt(base, 0.4), sw=4, op=0.8)
    for x, y in ((40, bt + 30), (w - 40, bt + 30), (40, h - 42), (w - 40, h - 42)):
        s.shape(el(x, y, 7), lt(base, 0.35), sw=2.5)
    s.shape(rr(w / 2 - 60, bt + 18, 120, 26, 12), s.two(BRASS, BRASS_DK, 0, bt + 18, 0, bt + 44, 0.55), sw=3)
    s.shape(leaf_path(w / 2, bt + 31, 9), deco, sw=2)
    return s


def button_tile(draw_inner):
    s = Svg(110, 110)
    s.fill(rr(10, 12, 96, 96, 22), INK, op=0.3)
    s.shape(rr(5, 5, 96, 96, 22), s.two(CREAM, "#eadcc4", 5, 5, 101, 101, 0.62), sw=4.5)
    s.path(rr(13, 13, 80, 80, 16), stroke="#fffaf2", sw=3, op=0.9)
    draw_inner(s, 53, 53)
    return s


def panels():
    save(lock_plate(700, 360, TOMATO, CREAM), "pancabi_plate", None)
    save(lock_plate(470, 360, TEAL, CREAM), "cut_plate", None)
    for btn, kind in PC_SYMBOLS.items():
        save(button_tile(lambda s, x, y, k=kind: symbol(s, k, x, y, 30, TOMATO, 4)), f"button_{kind}", None)
    for btn, n in CU_CHERRIES.items():
        save(button_tile(lambda s, x, y, n=n: cherry_glass(s, x, y + 6, 1.15, n, 3.5)), f"button_cherries{n}", None)


def build():
    # the game's close button, drawn with the frame (screens/ui.py), for the panels' wiring
    SPRITES.setdefault("btn_close", "art/ui/btn_close.svg")
    room_pantrydoor()
    room_pantry()
    room_mason()
    room_bowl()
    panels()


# --- wiring ------------------------------------------------------------------------------------------------
LEFTOVERS = (["Roompantry_topshelf", "Roompantry_counter", "Roompantry_butterdish", "Roompantry_butter", "Roompantry_bowl",
              "Roommason_shelf", "Roombowl_bowl"]
             + [f"lidpageglass{i}" for i in range(1, 9)] + [f"kitpapersymbol{i}" for i in range(1, 7)]
             + [f"masonlid{i}" for i in range(1, 10)]
             + [f"pancabilockbtn{i}symbol" for i in range(1, 6)] + [f"cutlockbtn{i}cherries" for i in range(1, 4)])


def wiring():
    w = {}
    pictures = {
        "pandoor1": "pantry_door_closed", "panlock": "pantry_lock", "unlock3": "pantry_lock_open",
        "pandoor2": "pantry_door_open", "panknob": "pantry_knob", "topantry": "pantry_way_in",
        "cocktail1": "card_closed", "kitpaper1": "paper_roll", "kitpaper2": "paper_out",
        "cutdoor1": "cutdoor_closed", "cutdoor2": "cutdoor_open", "cutlock": "cutdoor_lock", "unlock5": "cutdoor_lock_open",
        "geteye": "pantry_eye", "liddoor1": "liddoor_closed", "liddoor2": "liddoor_open", "lidlock": "liddoor_lock",
        "unlock4": "liddoor_lock_open", "getlips": "pantry_lips", "butterlid": "butter_cover",
        "cabi1": "cabi1_closed", "pancabiopen1": "cabi1_open", "getbac": "pantry_vacuum", "cabi1knob": "cabi1_knob",
        "cabi2": "cabi2_closed", "pancabiopen2": "cabi2_open", "gethand": "pantry_hand", "cabi2knob": "cabi2_knob",
        "pancabilock": "pancabi_lock", "unlock7": "pancabi_lock_open",
    }
    for obj, pic in pictures.items():
        w[obj] = fitted(obj, pic)
    # the cocktail card's zoom panel: the card, its flap or page, its close control
    w["cocktail2"] = {"sprite": "panel_dim"}
    w["cocktailcard"] = {"sprite": "card_open", "size": CARD_OPEN[1]}
    w["openlid"] = {"sprite": "card_flap", "size": CARD_FLAP[1]}
    w["lidpage"] = {"sprite": "card_page", "size": CARD_FLAP[1]}
    w["closecocktail"] = {"sprite": "btn_close", "size": (100, 100)}
    # the butter's cover moves between two places: only its picture and size are set
    w["butterlid"] = {"sprite": "butter_cover", "size": BUTTER_LID[1]}
    w["Roompantrydoor"] = {"sprite": "roompantrydoor"}
    w["Roompantrydoor_toRoomkitchen"] = arrow_at("back")
    w["Roompantry"] = {"sprite": "roompantry"}
    w["Roompantry_masonjar"] = {"sprite": None}
    w["Roompantry_toRoompantrydoor"] = arrow_at("back")
    w["Roommason"] = {"sprite": "roommason"}
    w["Roommason_toRoompantry"] = arrow_at("back")
    w["Roombowl"] = {"sprite": "roombowl"}
    w["Roombowl_toRoompantry"] = arrow_at("back")
    # the button locks' panels
    for panel in ("pancabilockBig", "cutlockBig"):
        w[panel] = {"sprite": "panel_dim"}
    w["pancabilockBigplate"] = {"sprite": "pancabi_plate", "size": (700, 360)}
    w["cutlockBigplate"] = {"sprite": "cut_plate", "size": (470, 360)}
    # their close buttons where the dial locks' panels have theirs: on the plate's top right
    for panel, width in (("pancabilockBig", 700), ("cutlockBig", 470)):
        w[f"{panel}close"] = {"sprite": "btn_close", "pos": (width / 2 - 46, 180 - PLATE_TOP + 10), "size": (100, 100)}
    for i, btn in enumerate(sorted(PC_SYMBOLS)):
        w[f"pancabilockbtn{i + 1}"] = {"sprite": f"button_{PC_SYMBOLS[btn]}", "size": (110, 110)}
    for i, btn in enumerate(sorted(CU_CHERRIES)):
        w[f"cutlockbtn{i + 1}"] = {"sprite": f"button_cherries{CU_CHERRIES[btn]}", "size": (110, 110)}
    return w
