"""The kitchen: the kitchen wall and its close-ups (the open cabinet with the mugs and the six
tins, the fridge, the oven, the kitchen art and the light switches over the clock wall), and
every sprite that changes state there.

Each piece of furniture is drawn once in its own units and placed with a scale, so the wall
and its close-up show the same fridge, stove, cabinet, art and switches. The clues read their
solutions from scenes/MAPLEATTIC/22_puzzles.json: the letters behind the tins (the pantry
lock, PA), the mugs' handles (the light order) and the clock wall's time (the bathroom lock,
BA); a change there redraws them.
"""
import math
import os

from art.kit import *  # noqa: F401,F403
from art import scene_text
from art.places import SCENES

FOLDER = "kitchen"
save = saver(FOLDER)
# The kitchen's own scene file: the only one whose leftover shapes it deletes.
FILES = ["34_kitchen.json"]

# The kitchen's accents, beside the house's palette.
KA = ACCENTS["kitchen"]
TEAL, TEAL_DK, TEAL_LT = KA["teal"], KA["teal_dk"], KA["teal_lt"]
TOMATO, TOMATO_DK = KA["tomato"], KA["tomato_dk"]
COPPER, COPPER_DK = KA["copper"], KA["copper_dk"]
KWALL, KWALL_DK = KA["wall"], KA["wall_dk"]
TILE, TILE_DK = KA["tile"], KA["tile_dk"]
GLASS, GLASS_DK = "#3b4650", "#2a333b"


# --- the clues, from the puzzle data --------------------------------------------------------------

def pantry_word():
    """The pantry lock's letters, left to right (the letters behind the six tins)."""
    return "".join(chr(ord("A") + v) for v in puzzle_target("PA"))


def light_order():
    """The light order as the mugs show it: True where a handle points left."""
    return [b == "L" for b in puzzle_data("PressOrders")["orders"]["lights"]]


def clock_time():
    """The bathroom lock's four digits read as the clock wall's time (hours, minutes)."""
    d = puzzle_target("BA")
    return d[0] * 10 + d[1], d[2] * 10 + d[3]


# A plain stroke alphabet in a 20 x 30 box, for the letters behind the tins.
LETTERS = {
    "A": ["M2,28 L10,2 L18,28", "M5,19 L15,19"], "B": ["M3,2 L3,28 L12,28 C20,28 20,15 11,15 L3,15 M3,2 L11,2 C18,2 18,15 11,15"],
    "C": ["M18,6 C14,0 2,1 2,15 C2,29 14,30 18,24"], "D": ["M2,2 L2,28 L8,28 C20,28 20,2 8,2 Z"],
    "E": ["M17,2 L3,2 L3,28 L17,28", "M3,15 L13,15"], "F": ["M17,2 L3,2 L3,28", "M3,15 L13,15"],
    "G": ["M18,6 C14,0 2,1 2,15 C2,29 16,30 18,22 L18,16 L11,16"], "H": ["M2,2 L2,28", "M18,2 L18,28", "M2,15 L18,15"],
    "I": ["M10,2 L10,28", "M5,2 L15,2", "M5,28 L15,28"], "J": ["M15,2 L15,21 C15,30 3,30 3,22"],
    "K": ["M3,2 L3,28", "M17,2 L3,17", "M8,12 L17,28"], "L": ["M3,2 L3,28 L17,28"],
    "M": ["M2,28 L2,2 L10,16 L18,2 L18,28"], "N": ["M2,28 L2,2 L18,28 L18,2"],
    "O": ["M10,2 C0,2 0,28 10,28 C20,28 20,2 10,2 Z"], "P": ["M3,28 L3,2 L11,2 C19,2 19,16 11,16 L3,16"],
    "Q": ["M10,2 C0,2 0,28 10,28 C20,28 20,2 10,2 Z", "M12,21 L19,29"], "R": ["M3,28 L3,2 L11,2 C19,2 19,16 11,16 L3,16", "M10,16 L18,28"],
    "S": ["M17,5 C13,0 3,1 3,8 C3,16 17,13 17,21 C17,29 6,30 2,24"], "T": ["M2,2 L18,2", "M10,2 L10,28"],
    "U": ["M2,2 L2,19 C2,30 18,30 18,19 L18,2"], "V": ["M2,2 L10,28 L18,2"],
    "W": ["M1,2 L5,28 L10,12 L15,28 L19,2"], "X": ["M2,2 L18,28", "M18,2 L2,28"],
    "Y": ["M2,2 L10,15 L18,2", "M10,15 L10,28"], "Z": ["M2,2 L18,2 L2,28 L18,28"],
}


def letter(s, ch, cx, cy, k, c, sw):
    """Letter ch centred on (cx, cy), k view units per font unit."""
    s.g(f"translate({fm(cx - 10 * k)},{fm(cy - 15 * k)}) scale({fm(k)})")
    for d in LETTERS[ch]:
        s.curve(d, c=c, sw=sw / k)
    s.end()


def item_picture(s, name, cx, cy, size, o=4):
    """The item as the item bar draws it (screens/items.py), size units square around (cx, cy),
    so a thing lying in a room is the same thing that then sits in the bar."""
    from art.screens import items
    k = size / 100.0
    ow, s.ow, s.big = s.ow, o / k, True
    s.g(f"translate({fm(cx - size / 2)},{fm(cy - size / 2)}) scale({fm(k)})")
    items.ITEMS[name](s)
    s.end()
    s.ow = ow


def unit(s, x, y, k):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")


def vc(pos):
    """A scene position (centre origin, y up) in view coordinates."""
    return pos[0] + W / 2, H / 2 - pos[1]


def rel(name, pos, size, parent):
    """Drawing NAME for a child object, placed relative to its parent's scene position."""
    return {"sprite": name, "pos": (pos[0] - parent[0], pos[1] - parent[1]), "size": size}


def box_of(pos, size):
    return sbox(pos, size)


# --- where the scene files put things ----------------------------------------------------------------
# The kitchen's and the pantry's objects stay where their scene files lay them out: each sprite
# is drawn in its object's box, found here by name, and only a control smaller than a finger
# gets a larger box around the same middle.
FINGER = 88


def scene_layout(files):
    """name -> (scene position in the view, size, parent's scene position, is a control)."""
    found = {}

    def walk(objects, origin):
        for o in objects:
            p = o.get("pos", [0, 0])
            at = (origin[0] + p[0], origin[1] + p[1])
            control = any(c.get("type") == "Button" for c in o.get("components", []))
            found[o["name"]] = (at, tuple(o.get("size", [0, 0])), origin, control)
            walk(o.get("children", []), at)
    for fn in files:
        walk(scene_text.load(os.path.join(SCENES, "MAPLEATTIC", fn))["objects"], (0, 0))
    return found


LAYOUT = scene_layout(["34_kitchen.json", "35_pantry.json", "35_pantry_lock_panels.json", "35_pantry_card_panel.json"])


def placed(name):
    """(position, size) of an object in its view; a control at least a finger's size."""
    at, size, _, control = LAYOUT[name]
    if control:
        size = (max(FINGER, size[0]), max(FINGER, size[1]))
    return at, size


def fitted(name, picture):
    """The wiring of an object to its picture, drawn in the box `placed` gives it."""
    at, size = placed(name)
    origin = LAYOUT[name][2]
    return {"sprite": picture, "pos": (at[0] - origin[0], at[1] - origin[1]), "size": size}


# --- the kitchen's shell: a butter wall, teal and cream tiles, a chequered floor -------------------

def kwall(s, y0, y1, x0=0, x1=W):
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), KWALL)
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#fff8e6", 0.6), (0.55, "#fff8e6", 0), (1, "#b98c62", 0.14)], x0, y0, x1, y1))


def tiles(s, x0, y0, x1, y1, t, o=3):
    """Square tiles, cream with every other one teal, and their grout."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), TILE)
    j = 0
    y = y0
    while y < y1 - 0.5:
        i = 0
        x = x0
        while x < x1 - 0.5:
            if (i + j) % 2:
                s.fill(poly((x, y), (min(x1, x + t), y), (min(x1, x + t), min(y1, y + t)), (x, min(y1, y + t))), TILE_DK)
            x += t
            i += 1
        y += t
        j += 1
    x = x0
    while x <= x1:
        s.line([(x, y0), (x, y1)], c="#ffffff", sw=max(o * 0.45, t * 0.06), op=0.8)
        x += t
    y = y0
    while y <= y1:
        s.line([(x0, y), (x1, y)], c="#ffffff", sw=max(o * 0.45, t * 0.06), op=0.8)
        y += t
    s.path(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), stroke=OL, sw=o)


def kfloor(s, y0, k=1.0, vx=360, y1=H, o=3.5):
    """A chequered floor of cream and teal tiles running away towards the wall."""
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)), CREAM)
    n, tw = 14, 60 * k

    def x_at(i, y):
        return vx + (i - n / 2) * tw * (1 + (y - y0) / (300 * k))
    rows = [0, 0.12, 0.27, 0.45, 0.66, 0.9, 1.2]
    for j in range(len(rows) - 1):
        ya, yb = y0 + (y1 - y0) * rows[j], min(y1, y0 + (y1 - y0) * rows[j + 1])
        for i in range(-6, n + 6):
            if (i + j) % 2:
                s.fill(poly((x_at(i, ya), ya), (x_at(i + 1, ya), ya), (x_at(i + 1, yb), yb), (x_at(i, yb), yb)), TEAL)
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)),
           s.lin([(0, "#fff1c8", 0.2), (0.5, "#fff1c8", 0), (1, "#3a2216", 0.18)], 0, y0, W, y1))
    s.line([(-4, y0), (W + 4, y0)], sw=o)


# --- the fridge: a rounded teal fridge, 484 x 776 units ------------------------------------------
FRIDGE_C = (118, 44)           # its units' origin in its close-up (scale 1)
FRIDGE_W = (14, 475, 0.36)     # on the kitchen wall: origin and scale


def fridge_body(s, o):
    s.fill(el(250, 770, 250, 16), SHADOW, op=0.22)
    for fx in (40, 404):
        s.shape(rr(fx, 752, 40, 24, 6), STEEL_DK, sw=o)
    s.shape(rr(0, 0, 484, 764, 60), s.two(TEAL, TEAL_DK, 0, 0, 484, 764, 0.7), sw=o)


def fridge_door(s, o):
    d = rr(12, 16, 460, 740, 50)
    s.shape(d, s.two(TEAL_LT, TEAL, 12, 16, 472, 756, 0.66), sw=o)
    s.path(rr(30, 34, 424, 704, 38), stroke=lt(TEAL, 0.55), sw=o * 0.9)
    s.curve("M46,120 C46,70 70,50 120,50", c="#ffffff", sw=o * 2, op=0.6)
    # the chrome badge with the house's leaf
    s.shape(rr(172, 78, 140, 44, 20), s.two(STEEL, STEEL_DK, 172, 78, 312, 122, 0.55), sw=o * 0.8)
    s.shape(leaf_path(242, 100, 15), MAPLE, sw=o * 0.6)
    # two magnets: a lemon and a slice of pizza
    s.shape(el(110, 230, 30, 22), "#f7d774", sw=o * 0.8)
    s.fill(el(100, 222, 10, 6), "#fff6c8")
    s.shape(poly((120, 330), (176, 346), (132, 392)), "#f3c350", sw=o * 0.8)
    s.shape(f"M120,330 Q150,324 176,346 L170,352 Q146,332 124,338 Z", "#d9915a", sw=o * 0.6)
    for (x, y) in ((138, 352), (150, 366), (134, 372)):
        s.fill(el(x, y, 5), TOMATO)
    # the grille at its foot
    for i in range(5):
        s.line([(160 + i * 40, 712), (180 + i * 40, 712)], c=TEAL_DK, sw=o * 1.2)


def fridge_handle(s, o):
    """The chrome handle on the door's right side (units 378..466 x 196..416)."""
    for y in (226, 386):
        s.shape(rr(404, y - 12, 36, 24, 8), STEEL_DK, sw=o * 0.8)
    s.shape(rr(410, 210, 28, 190, 14), s.two(STEEL, STEEL_DK, 410, 0, 438, 0, 0.5), sw=o)
    s.line([(417, 226), (417, 384)], c="#ffffff", sw=o * 0.9, op=0.8)


def fridge_inside(s, o):
    """The open fridge: its cold inside, shelves and the door's edge swung aside."""
    s.shape(rr(12, 16, 460, 740, 50), TEAL_DK, sw=o)
    s.fill(rr(36, 40, 420, 700, 32), "#eef6f6")
    s.fill(rr(36, 40, 420, 700, 32), s.lin([(0, "#ffffff", 0.7), (1, "#b7d6da", 0.5)], 36, 40, 456, 740))
    s.fill(el(246, 70, 70, 14), "#fffbe0")
    s.fill(el(246, 70, 120, 30), "#fff8d0", op=0.4)
    for y in (250, 430, 652):
        s.shape(rr(40, y, 412, 14, 5), "#d7eef2", sw=o * 0.7)
        s.line([(52, y + 4), (440, y + 4)], c="#ffffff", sw=o * 0.7, op=0.9)
    # the top shelf: a milk bottle, a jam jar and eggs
    s.shape(rr(80, 130, 56, 120, 14), "#ffffff", sw=o * 0.8)
    s.shape(rr(90, 112, 36, 22, 6), SKY, sw=o * 0.7)
    s.fill(rr(80, 176, 56, 30, 0), SKY, op=0.6)
    s.shape(rr(170, 178, 70, 72, 12), "#e0615a", sw=o * 0.8)
    s.shape(rr(164, 166, 82, 18, 6), "#fffaf2", sw=o * 0.7)
    for i in range(4):
        s.shape(el(300 + i * 36, 230, 16, 20), "#fff8ec", sw=o * 0.7)
    # the middle shelf: a cheese wedge and lemons
    s.shape(poly((80, 430), (200, 430), (200, 380), (90, 400)), "#f7d774", sw=o * 0.8)
    for (x, y) in ((120, 414), (160, 420), (180, 402)):
        s.fill(el(x, y, 7, 5), "#e2b64a")
    for x in (290, 336, 382):
        s.shape(el(x, 410, 24, 18), "#f7d774", sw=o * 0.8)
        s.fill(el(x - 8, 404, 7, 4), "#fff6c8")
    # the crisper at the foot, under the fish's shelf
    s.shape(rr(50, 672, 384, 60, 12), s.two("#d9eef0", "#bcdadf", 50, 672, 434, 732, 0.6), sw=o * 0.8)
    s.line([(70, 690), (414, 690)], c="#ffffff", sw=o * 0.8, op=0.8)
    # the door's edge, swung open to the left
    s.shape(poly((12, 70), (40, 40), (40, 736), (12, 706)), s.two(TEAL_LT, TEAL, 12, 0, 40, 0, 0.5), sw=o * 0.8)


def fridge_unit(s, o, door=True, handle=True):
    fridge_body(s, o)
    if door:
        fridge_door(s, o)
    if handle:
        fridge_handle(s, o)


def fish_on_plate(s, cx, cy, k, o, crumbed=False, plate=True):
    """The fish: raw and blue-grey (on a small plate in the fridge, or on its own on the tray),
    or fried, golden and breaded; both the same outline, so the fried one covers the raw."""
    s.g(f"translate({fm(cx)},{fm(cy)}) scale({fm(k)})")
    oo = o / k
    if plate and not crumbed:
        s.fill(el(4, 22, 86, 14), SHADOW, op=0.2)
        s.shape(el(0, 16, 84, 22), "#fffaf2", sw=oo)
        s.path(el(0, 16, 64, 14), stroke=SKY, sw=oo * 0.7)
    body = "M-58,0 C-40,-26 20,-28 44,-6 L70,-24 C66,-8 66,8 70,24 L44,6 C20,28 -40,26 -58,0 Z"
    fill = s.two("#f0a064", "#d67c44", -60, -26, 70, 26, 0.6) if crumbed else s.two("#a9c7d3", "#7fa3b3", -60, -26, 70, 26, 0.6)
    s.shape(body, fill, sw=oo)
    if crumbed:
        for (x, y) in ((-38, -4), (-24, -12), (-10, -4), (4, -12), (18, -4), (-30, 8), (-14, 8), (2, 4), (24, 6)):
            s.shape(el(x, y, 3.4, 2.8), "#f7cf7a", sw=oo * 0.4)
    else:
        for x in (-10, 6, 22):
            s.curve(f"M{x},-12 Q{x + 6},0 {x},12", c="#6f93a3", sw=oo * 0.7)
    s.curve("M-26,-8 Q-30,0 -26,8", sw=oo * 0.8)
    s.fill(el(-42, -4, 4.5), OL)
    s.fill(el(-43.5, -5.5, 1.5), "#ffffff")
    s.curve("M-40,-16 C-20,-24 10,-22 30,-12", c="#ffffff", sw=oo * 1.2, op=0.6)
    s.end()


# --- the stove: cream enamel with a tomato-red panel, 560 x 744 units --------------------------------
STOVE_C = (80, 36)
STOVE_W = (200, 484, 0.36)
LAMP_U = (80, 74)              # the oven's light on the panel
KNOB_U = (480, 74)             # its switch


def knob(s, cx, cy, r, o, on=False):
    a = math.radians(-90 + (90 if on else 0))
    s.fill(el(cx + r * 0.15, cy + r * 0.2, r * 1.05), SHADOW, op=0.25)
    s.shape(el(cx, cy, r), s.two(CREAM, "#e6d5bf", cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.path(el(cx, cy, r * 0.74), stroke="#e6d5bf", sw=o * 0.7)
    s.tube(f"M{fm(cx - math.cos(a) * r * 0.6)},{fm(cy - math.sin(a) * r * 0.6)} L{fm(cx + math.cos(a) * r * 0.6)},{fm(cy + math.sin(a) * r * 0.6)}",
           r * 0.28, TOMATO if on else STEEL_DK, sw=o * 0.7)
    s.fill(el(cx + math.cos(a) * r * 0.48, cy + math.sin(a) * r * 0.48, r * 0.1), "#ffffff")


def lamp_dot(s, cx, cy, r, o, lit=False):
    if lit:
        s.fill(el(cx, cy, r * 1.7), s.rad(cx, cy, r * 1.7, [(0, "#fff1b0", 0.9), (0.6, "#ffd36a", 0.5), (1, "#ffd36a", 0)]))
    s.shape(el(cx, cy, r), s.two(STEEL, STEEL_DK, cx - r, cy - r, cx + r, cy + r, 0.55), sw=o)
    s.shape(el(cx, cy, r * 0.64), "#ffd04a" if lit else "#8b6b55", sw=o * 0.7)
    s.fill(el(cx - r * 0.2, cy - r * 0.22, r * 0.2), "#ffffff", op=0.9 if lit else 0.4)


def stove_body(s, o):
    s.fill(el(290, 744, 290, 14), SHADOW, op=0.22)
    s.shape(rr(0, 0, 560, 744, 18), s.two(CREAM, "#eadcc4", 0, 0, 560, 744, 0.7), sw=o)
    s.shape(rr(0, 14, 560, 120, 14), s.two(TOMATO, TOMATO_DK, 0, 14, 560, 134, 0.62), sw=o)
    s.line([(24, 30), (536, 30)], c="#f59a8f", sw=o * 0.8, op=0.9)
    # a row of little dots across the panel's middle, the oven's temperature scale
    for i in range(7):
        s.fill(el(200 + i * 27, 74, 5), CREAM)
    s.shape(el(LAMP_U[0], LAMP_U[1], 38), s.two(TOMATO_DK, dk(TOMATO_DK, 0.2), 42, 36, 118, 112, 0.5), sw=o * 0.7)
    s.shape(el(KNOB_U[0], KNOB_U[1], 50), dk(TOMATO_DK, 0.15), sw=o * 0.7)
    # the oven's opening and the drawer under it
    s.shape(rr(30, 144, 500, 480, 16), "#3a2f2b", sw=o)
    s.shape(rr(30, 638, 500, 94, 12), s.two(CREAM, "#eadcc4", 30, 638, 530, 732, 0.6), sw=o)
    s.shape(rr(200, 662, 160, 18, 8), s.two(STEEL, STEEL_DK, 200, 0, 360, 0, 0.5), sw=o * 0.8)


def oven_door(s, o):
    """The closed oven door over the opening (units 30..530 x 144..624)."""
    s.shape(rr(30, 144, 500, 480, 16), s.two(CREAM, "#eadcc4", 30, 144, 530, 624, 0.64), sw=o)
    s.path(rr(50, 164, 460, 440, 12), stroke="#e3d0b2", sw=o * 0.8)
    for x in (120, 440):
        s.shape(rr(x - 12, 176, 24, 30, 6), STEEL_DK, sw=o * 0.7)
    s.shape(rr(110, 183, 340, 22, 11), s.two(STEEL, STEEL_DK, 0, 183, 0, 205, 0.5), sw=o)
    s.shape(rr(120, 244, 320, 160, 18), s.two(GLASS, GLASS_DK, 120, 244, 440, 404, 0.55), sw=o)
    s.line([(150, 320), (410, 320)], c="#5a6670", sw=o * 0.6)
    s.curve("M146,300 L196,262", c="#ffffff", sw=o * 1.4, op=0.35)
    s.curve("M170,316 L226,270", c="#ffffff", sw=o * 0.8, op=0.25)
    s.shape(rr(200, 520, 160, 40, 12), TOMATO, sw=o * 0.7)
    s.shape(leaf_path(280, 540, 13), CREAM, sw=o * 0.5)


def oven_open(s, o):
    """The open oven: its lit inside and the door let down at the front."""
    s.shape(rr(30, 144, 500, 480, 16), "#4a3a34", sw=o)
    s.fill(poly((62, 176), (498, 176), (450, 250), (110, 250)), "#5d4a40")
    s.fill(poly((110, 250), (450, 250), (450, 470), (110, 470)), "#6a5548")
    s.fill(poly((62, 176), (110, 250), (110, 470), (62, 560)), "#54423a")
    s.fill(poly((498, 176), (450, 250), (450, 470), (498, 560)), "#54423a")
    s.fill(el(280, 250, 160, 36), "#fff1c0", op=0.25)
    # the fan at the back and two racks
    s.path(el(280, 360, 56), stroke="#8a7163", sw=o)
    for i in range(4):
        a = math.radians(i * 90 + 20)
        s.line([(280, 360), (280 + math.cos(a) * 44, 360 + math.sin(a) * 44)], c="#8a7163", sw=o * 0.9)
    for y in (300, 430):
        s.line([(112, y), (448, y)], c=STEEL_DK, sw=o * 0.9)
        for x in range(140, 440, 34):
            s.line([(x, y - 6), (x, y + 6)], c=STEEL_DK, sw=o * 0.5)
    # the door let down: a cream ledge at the front, its window glinting
    s.shape(poly((20, 560), (540, 560), (560, 624), (0, 624)), s.two(CREAM, "#e6d5bf", 0, 560, 0, 624, 0.5), sw=o)
    s.shape(poly((130, 572), (430, 572), (440, 604), (120, 604)), GLASS, sw=o * 0.7)
    s.line([(160, 578), (200, 598)], c="#ffffff", sw=o * 0.7, op=0.3)


def stove_unit(s, o, door=True, lamp_lit=False, knob_on=False):
    stove_body(s, o)
    if door:
        oven_door(s, o)
    lamp_dot(s, LAMP_U[0], LAMP_U[1], 26, o, lamp_lit)
    knob(s, KNOB_U[0], KNOB_U[1], 40, o, knob_on)


def tray_drawing(s, cx, cy, w, h, o):
    """The baking tray pulled out in front of the oven, seen a little from above."""
    s.fill(el(cx + 8, cy + h * 0.45, w * 0.5, h * 0.14), SHADOW, op=0.22)
    top = poly((cx - w * 0.42, cy - h * 0.42), (cx + w * 0.42, cy - h * 0.42), (cx + w * 0.49, cy + h * 0.3), (cx - w * 0.49, cy + h * 0.3))
    s.shape(top, s.two(STEEL, STEEL_DK, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.62), sw=o)
    s.shape(poly((cx - w * 0.49, cy + h * 0.3), (cx + w * 0.49, cy + h * 0.3), (cx + w * 0.49, cy + h * 0.44), (cx - w * 0.49, cy + h * 0.44)),
            STEEL_DK, sw=o)
    s.path(poly((cx - w * 0.36, cy - h * 0.3), (cx + w * 0.36, cy - h * 0.3), (cx + w * 0.42, cy + h * 0.2), (cx - w * 0.42, cy + h * 0.2)),
           stroke="#c3c9ce", sw=o * 0.7)


# --- the cabinet: open shelves on the wall, 660 x 430 units ---------------------------------------
CAB_C = (30, 40)
CAB_W = (200, 66, 0.36)
# The seven mugs' middles (close-up), far enough apart that a handle pointing right and the
# next mug's pointing left never meet: whose handle is whose is the clue.
MUG_XS = [96 + 88 * i for i in range(7)]
MUG_Y = 160
# The six tins at rest (scene positions) and the letters behind them (close-up view points).
TIN_REST = [(-185.4985, 124.4986), (-102, 124.5), (-20, 124.5), (49, 127), (117, 129), (185, 129.5)]
TIN_SIZE = (56, 56)
TIN_BOX = placed("fi1")[1]        # the tap area each tin is drawn in
# Where each tin goes when it is lifted (the scene's other position for it).
TIN_MOVED = [(-218, 162), (-139, 174), (-10, 187), (81, 61), (79, 190), (227, 95)]
SHELF_TOP = 372                   # the lower shelf's top in the close-up, where the tins rest
CAB_FLOOR = 436                   # the cabinet's floor under the lower shelf
LETTER_Y = 345                    # the letters' one line, hidden behind the tins at rest
LETTER_AT = [(vc(p)[0], LETTER_Y) for p in TIN_REST]
TIN_LABELS = [("teal", "fish"), ("tomato", "star"), ("butter", "fish"), ("lilac", "leaf"), ("mint", "fish"), ("orange", "star")]


def tin_drop(i):
    """How far below its object's middle tin i stands: each rests with its foot on the shelf."""
    return SHELF_TOP - vc(TIN_REST[i])[1]


def tin_foot(i, pos):
    """Where tin i's foot is in the close-up when its object stands at pos."""
    return vc(pos)[0], vc(pos)[1] + tin_drop(i)


def tin_ledges(s, o):
    """What each lifted tin stands on: a little stepped ledge on the cabinet's back for those
    that go up, the cabinet's floor and a wooden block for those that go down."""
    for i, pos in enumerate(TIN_MOVED):
        x, foot = tin_foot(i, pos)
        if foot >= CAB_FLOOR - 1:
            continue
        if foot > SHELF_TOP:
            s.shape(rr(x - 30, foot, 60, CAB_FLOOR - foot, 4), s.two(WOOD_LT, WOOD, x - 30, 0, x + 30, 0, 0.6), sw=o * 0.8)
            continue
        s.fill(rr(x - 30, foot + 10, 64, 6, 2), SHADOW, op=0.15)
        for bx in (x - 22, x + 16):
            s.shape(poly((bx, foot + 8), (bx + 6, foot + 8), (bx + 6, foot + 22), (bx, foot + 13)), WOOD_DK, sw=o * 0.6)
        s.shape(rr(x - 32, foot, 64, 9, 3), s.two(WOOD_LT, WOOD, 0, foot, 0, foot + 9, 0.5), sw=o * 0.8)


def mug(s, cx, by, k, o, handle_left):
    """A spotted mug standing at (cx, by); its handle points left or right."""
    w, h = 44 * k, 58 * k
    x0 = cx - w / 2
    side = -1 if handle_left else 1
    hx = cx + side * w / 2
    d = f"M{fm(hx)},{fm(by - h * 0.78)} C{fm(hx + side * 16 * k)},{fm(by - h * 0.8)} {fm(hx + side * 16 * k)},{fm(by - h * 0.22)} {fm(hx)},{fm(by - h * 0.26)}"
    s.curve(d, c=OL, sw=9 * k + 2 * o)
    s.curve(d, c=TOMATO, sw=9 * k)
    s.fill(el(cx + 4 * k, by, w * 0.55, 5 * k), SHADOW, op=0.2)
    s.shape(rr(x0, by - h, w, h, 10 * k), s.two(TOMATO, TOMATO_DK, x0, by - h, x0 + w, by, 0.64), sw=o)
    s.shape(el(cx, by - h, w / 2, 6 * k), dk(TOMATO_DK, 0.2), sw=o * 0.8)
    for (dx, dy) in ((-10, -40), (7, -30), (-4, -16), (11, -48)):
        s.fill(el(cx + dx * k, by + dy * k, 4 * k), CREAM)


def tin_label_icon(s, kind, cx, cy, r, o):
    if kind == "fish":
        s.shape(f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.4)},{fm(cy - r * 0.7)} {fm(cx + r * 0.4)},{fm(cy - r * 0.6)} {fm(cx + r * 0.6)},{fm(cy)} "
                f"L{fm(cx + r)},{fm(cy - r * 0.5)} L{fm(cx + r)},{fm(cy + r * 0.5)} L{fm(cx + r * 0.6)},{fm(cy)} "
                f"C{fm(cx + r * 0.4)},{fm(cy + r * 0.6)} {fm(cx - r * 0.4)},{fm(cy + r * 0.7)} {fm(cx - r)},{fm(cy)} Z", CREAM, sw=o * 0.6)
    elif kind == "star":
        s.shape(star(cx, cy, r * 0.9, r * 0.4), CREAM, sw=o * 0.6)
    else:
        s.shape(leaf_path(cx, cy, r * 0.9), CREAM, sw=o * 0.6)


def tin(s, cx, foot, w, h, o, colour, icon):
    """A little tin standing with its foot (the lowest point of its rim) at (cx, foot)."""
    base = KA.get(colour) or TONES[colour]
    dark = KA.get(colour + "_dk") or TONES.get(colour + "_dk") or dk(base, 0.22)
    ry = w * 0.12
    cy = foot - ry - h * 0.44
    x0, x1, y0, y1 = cx - w * 0.42, cx + w * 0.42, cy - h * 0.4, cy + h * 0.44
    s.fill(el(cx + 3, y1, w * 0.46, ry), SHADOW, op=0.25)
    s.shape(f"M{fm(x0)},{fm(y0)} L{fm(x0)},{fm(y1)} A{fm(w * 0.42)},{fm(ry)} 0 0 0 {fm(x1)},{fm(y1)} L{fm(x1)},{fm(y0)} Z",
            s.two(STEEL, STEEL_DK, x0, 0, x1, 0, 0.6), sw=o)
    s.shape(poly((x0, y0 + h * 0.16), (x1, y0 + h * 0.16), (x1, y1 - h * 0.1), (x0, y1 - h * 0.1)), s.two(base, dark, x0, 0, x1, 0, 0.62), sw=o * 0.8)
    tin_label_icon(s, icon, cx, (y0 + y1) / 2 + h * 0.03, w * 0.26, o)
    s.shape(el(cx, y0, w * 0.42, ry), s.two(STEEL, STEEL_DK, x0, y0 - ry, x1, y0 + ry, 0.55), sw=o)
    s.path(el(cx, y0, w * 0.3, ry * 0.6), stroke=STEEL_DK, sw=o * 0.6)


def cabinet_unit(s, o, mugs=True):
    """The open wall cabinet, its units the close-up's view less (30, 40)."""
    s.fill(rr(14, 14, 660, 430, 10), SHADOW, op=0.15)
    s.shape(rr(0, 0, 660, 430, 10), s.two(WOOD, WOOD_DK, 0, 0, 660, 430, 0.8), sw=o)
    s.shape(rr(22, 24, 616, 384, 6), s.two("#f3e3c8", "#e4cfae", 22, 24, 638, 408, 0.7), sw=o * 0.8)
    # a little gingham valance at the top
    for i in range(16):
        x = 22 + i * 38.5
        s.fill(poly((x, 24), (x + 19, 24), (x + 19, 44), (x, 44)), TOMATO if i % 2 else lt(TOMATO, 0.55))
    s.line([(22, 44), (638, 44)], sw=o * 0.6)
    for y in (160, SHELF_TOP - CAB_C[1]):
        s.fill(rr(22, y + 16, 616, 8, 0), SHADOW, op=0.15)
        s.shape(rr(12, y, 636, 16, 4), s.two(WOOD_LT, WOOD, 0, y, 0, y + 16, 0.5), sw=o * 0.9)
    # the cabinet's floor, under the lower shelf
    fy = CAB_FLOOR - CAB_C[1]
    s.shape(poly((22, fy), (638, fy), (638, 408), (22, 408)), s.two(WOOD_LT, WOOD, 0, fy, 0, 408, 0.5), sw=o * 0.7)
    if mugs:
        for x, left in zip(MUG_XS, light_order()):
            mug(s, x - CAB_C[0], MUG_Y + 40 - CAB_C[1], 0.92, o, left)


# The kitchen wall's tiles begin at y 290, the cabinet's foot at 66 + 430 * 0.36: in the
# close-up (scale 1 from (30, 40)) that is y 662.
TILES_TOP_CAB = round(CAB_C[1] + (290 - CAB_W[1]) / CAB_W[2])
RAIL_Y = 560                      # the utensil rail under the cabinet, in the close-up


def utensil_rail(s, k, o, ox=0, oy=0):
    """A copper rail on the wall under the cabinet with a ladle, a spatula and a whisk on its
    hooks; drawn in the close-up's units, scaled by k from (ox, oy) for the kitchen wall."""
    def p(x, y):
        return ox + x * k, oy + y * k
    x0, y0 = p(110, RAIL_Y)
    x1, _ = p(610, RAIL_Y)
    s.shape(rr(x0, y0 - 7 * k, x1 - x0, 14 * k, 6 * k), s.two(COPPER, COPPER_DK, 0, y0 - 7 * k, 0, y0 + 7 * k, 0.5), sw=o)
    for x in (110, 610):
        s.shape(el(*p(x, RAIL_Y), 12 * k), COPPER_DK, sw=o * 0.8)
    for x, kind in ((220, "ladle"), (360, "spatula"), (500, "whisk")):
        hx, hy = p(x, RAIL_Y)
        s.curve(f"M{fm(hx)},{fm(hy - 4 * k)} C{fm(hx + 12 * k)},{fm(hy - 4 * k)} {fm(hx + 12 * k)},{fm(hy + 16 * k)} {fm(hx)},{fm(hy + 16 * k)}",
                c=STEEL_DK, sw=o * 0.9)
        top = hy + 16 * k
        if kind == "ladle":
            s.tube(f"M{fm(hx)},{fm(top)} L{fm(hx)},{fm(top + 150 * k)}", 10 * k, STEEL, sw=o * 0.7)
            s.shape(f"M{fm(hx - 44 * k)},{fm(top + 150 * k)} L{fm(hx + 44 * k)},{fm(top + 150 * k)} A{fm(44 * k)},{fm(40 * k)} 0 0 1 {fm(hx - 44 * k)},{fm(top + 150 * k)} Z",
                    s.two(STEEL, STEEL_DK, hx - 44 * k, 0, hx + 44 * k, 0, 0.55), sw=o)
        elif kind == "spatula":
            s.tube(f"M{fm(hx)},{fm(top)} L{fm(hx)},{fm(top + 110 * k)}", 12 * k, WOOD, sw=o * 0.7)
            s.shape(rr(hx - 32 * k, top + 106 * k, 64 * k, 84 * k, 12 * k), s.two(TEAL_LT, TEAL, hx - 32 * k, 0, hx + 32 * k, 0, 0.6), sw=o)
            for dx in (-14, 0, 14):
                s.line([(hx + dx * k, top + 126 * k), (hx + dx * k, top + 172 * k)], c=TEAL_DK, sw=o * 0.8)
        else:
            s.tube(f"M{fm(hx)},{fm(top)} L{fm(hx)},{fm(top + 80 * k)}", 12 * k, WOOD, sw=o * 0.7)
            s.shape(rr(hx - 9 * k, top + 76 * k, 18 * k, 16 * k, 4 * k), STEEL, sw=o * 0.7)
            for dx in (-34, -17, 0, 17, 34):
                s.curve(f"M{fm(hx)},{fm(top + 90 * k)} C{fm(hx + dx * 1.5 * k)},{fm(top + 130 * k)} {fm(hx + dx * 1.2 * k)},{fm(top + 196 * k)} {fm(hx)},{fm(top + 196 * k)}",
                        c=STEEL_DK, sw=o * 0.8)


def letters_behind(s, o):
    """The pantry lock's letters on the cabinet's back, on one line, each behind its tin."""
    for ch, (x, y) in zip(pantry_word(), LETTER_AT):
        letter(s, ch, x, y, 1.0, TOMATO_DK, 6)


def tins_at_rest(s, o):
    for i, pos in enumerate(TIN_REST):
        colour, icon = TIN_LABELS[i]
        tin(s, *tin_foot(i, pos), TIN_SIZE[0], TIN_SIZE[1], o, colour, icon)


# --- the kitchen art: a bath with a duck, 500 x 380 units -----------------------------------------
ART_C = (110, 210)
ART_MINI = (21, 296, 0.32)


def art_picture(s, x0, y0, w, h, o):
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), "#d8ecef")
    for i in range(1, 8):
        s.line([(x0 + w * i / 8, y0), (x0 + w * i / 8, y0 + h * 0.62)], c="#bcdadf", sw=o * 0.6)
    for j in range(1, 5):
        s.line([(x0, y0 + h * 0.62 * j / 5), (x0 + w, y0 + h * 0.62 * j / 5)], c="#bcdadf", sw=o * 0.6)
    s.fill(poly((x0, y0 + h * 0.78), (x0 + w, y0 + h * 0.78), (x0 + w, y0 + h), (x0, y0 + h)), "#f4c7b0")
    # the tub on its feet, full of bubbles, a duck on the foam
    tx0, tx1, ty = x0 + w * 0.14, x0 + w * 0.86, y0 + h * 0.5
    for fx in (0.24, 0.76):
        s.shape(el(x0 + w * fx, y0 + h * 0.79, w * 0.03, h * 0.04), BRASS, sw=o * 0.7)
    for (bx, by, r) in ((0.22, 0.48, 0.07), (0.34, 0.44, 0.08), (0.5, 0.46, 0.07), (0.64, 0.43, 0.08), (0.76, 0.47, 0.07)):
        s.shape(el(x0 + w * bx, y0 + h * by, w * r), "#ffffff", sw=o * 0.6)
    s.shape(f"M{fm(tx0)},{fm(ty)} L{fm(tx1)},{fm(ty)} C{fm(tx1)},{fm(y0 + h * 0.86)} {fm(tx0)},{fm(y0 + h * 0.86)} {fm(tx0)},{fm(ty)} Z",
            s.two("#fffaf2", "#e3dbd0", tx0, ty, tx1, y0 + h * 0.86, 0.6), sw=o)
    s.shape(rr(tx0 - w * 0.02, ty - h * 0.03, tx1 - tx0 + w * 0.04, h * 0.05, h * 0.02), "#fffaf2", sw=o * 0.8)
    dx, dy = x0 + w * 0.56, y0 + h * 0.36
    s.shape(el(dx, dy, w * 0.07, h * 0.06), "#f7d774", sw=o * 0.8)
    s.shape(el(dx + w * 0.05, dy - h * 0.08, w * 0.04), "#f7d774", sw=o * 0.8)
    s.fill(poly((dx + w * 0.085, dy - h * 0.085), (dx + w * 0.12, dy - h * 0.07), (dx + w * 0.085, dy - h * 0.055)), MAPLE)
    s.fill(el(dx + w * 0.055, dy - h * 0.09, w * 0.007), OL)
    # a tap and a few bubbles rising
    s.tube(f"M{fm(tx1 - w * 0.02)},{fm(ty - h * 0.02)} L{fm(tx1 - w * 0.02)},{fm(ty - h * 0.14)} L{fm(tx1 - w * 0.08)},{fm(ty - h * 0.14)}", w * 0.018, STEEL, sw=o * 0.6)
    for (bx, by, r) in ((0.3, 0.22, 0.02), (0.4, 0.14, 0.014), (0.72, 0.2, 0.018)):
        s.path(el(x0 + w * bx, y0 + h * by, w * r), stroke=SKY_DK, sw=o * 0.6)


def art_frame(s, x0, y0, w, h, o, t):
    wall_shadow(s, rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), dx=t * 0.6, dy=t * 0.5)
    s.shape(rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), s.two(COPPER, COPPER_DK, x0 - t, y0 - t, x0 + w + t, y0 + h + t, 0.72), sw=o)
    s.path(rr(x0 - t * 0.5, y0 - t * 0.5, w + t, h + t, 3), stroke=lt(COPPER, 0.4), sw=o * 0.6)


def dust(s, x0, y0, w, h, o, k=1.0):
    """A grey-brown film of dust with a cobweb in the corner."""
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), "#a89a88", op=0.92)
    for (fx, fy, r) in ((0.2, 0.3, 0.12), (0.6, 0.6, 0.16), (0.8, 0.25, 0.1), (0.35, 0.75, 0.1)):
        s.fill(el(x0 + w * fx, y0 + h * fy, w * r, h * r * 0.8), "#b9ac9a", op=0.8)
    cx, cy = x0 + w, y0
    for i in range(5):
        a = math.radians(90 + i * 22.5)
        s.line([(cx, cy), (cx + math.cos(a) * w * 0.3, cy + math.sin(a) * w * 0.3)], c="#ece6dc", sw=1.6 * k, op=0.9)
    for r in (0.1, 0.18, 0.26):
        pts = [(cx + math.cos(math.radians(90 + i * 22.5)) * w * r, cy + math.sin(math.radians(90 + i * 22.5)) * w * r) for i in range(5)]
        s.line(pts, c="#ece6dc", sw=1.4 * k, op=0.9)
    for (fx, fy) in ((0.1, 0.1), (0.45, 0.2), (0.15, 0.6), (0.7, 0.85), (0.9, 0.55)):
        s.curve(f"M{fm(x0 + w * fx)},{fm(y0 + h * fy)} q{fm(w * 0.05)},{fm(-h * 0.03)} {fm(w * 0.1)},0", c="#8f816f", sw=2 * k, op=0.8)


# --- the switches and the clock wall -----------------------------------------------------------------
LIGHT_W = (448, 268, 0.15)     # their column on the kitchen wall: origin and scale (close-up view units from (190, 60))
CLOCK_C = (360, 650)           # the clock wall's middle in its close-up
PLATE = (190, 230, 340, 240)


LAMP_K = 1.45                  # the pendant's size in the close-up
LAMP_AT = (360, 124)           # its middle there; its cord runs up to the ceiling


def lamp_cord(s, cx, top, bottom, k, o):
    """The pendant's cord, from the ceiling (top) down to the lamp's cap."""
    s.line([(cx, top), (cx, bottom)], c=OL, sw=max(2.0, 5 * k))
    s.line([(cx - 1.2 * k, top), (cx - 1.2 * k, bottom)], c="#7a5a44", sw=max(0.8, 1.6 * k), op=0.8)


def wall_lamp(s, cx, cy, k, o, lit=False):
    """The pendant lamp over the switches: a brass cap and a wide enamel shade (its cord is
    drawn with the wall, lamp_cord)."""
    if lit:
        s.fill(el(cx, cy + 26 * k, 100 * k, 40 * k), s.rad(cx, cy + 26 * k, 100 * k, [(0, "#fff3b8", 0.95), (0.55, "#ffe08a", 0.5), (1, "#ffe08a", 0)]))
    s.shape(rr(cx - 14 * k, cy - 40 * k, 28 * k, 20 * k, 6 * k), BRASS_DK, sw=o * 0.8)
    s.tube(f"M{fm(cx)},{fm(cy - 24 * k)} L{fm(cx)},{fm(cy - 8 * k)}", 6 * k, BRASS, sw=o * 0.6)
    shade = (f"M{fm(cx - 30 * k)},{fm(cy - 10 * k)} L{fm(cx + 30 * k)},{fm(cy - 10 * k)} L{fm(cx + 96 * k)},{fm(cy + 24 * k)} "
             f"L{fm(cx - 96 * k)},{fm(cy + 24 * k)} Z")
    s.shape(shade, s.two(TEAL, TEAL_DK, cx - 96 * k, 0, cx + 96 * k, 0, 0.62), sw=o)
    s.shape(el(cx, cy + 24 * k, 96 * k, 9 * k), "#fff6c8" if lit else "#e9e0cc", sw=o * 0.8)
    s.shape(el(cx, cy + 28 * k, 22 * k, 8 * k), "#fffbe6" if lit else "#d8cdb6", sw=o * 0.6)


def switch_plate(s, o):
    x0, y0, w, h = PLATE
    s.fill(rr(x0 + 10, y0 + 10, w, h, 22), SHADOW, op=0.18)
    s.shape(rr(x0, y0, w, h, 22), s.two(CREAM, "#eadcc4", x0, y0, x0 + w, y0 + h, 0.66), sw=o)
    s.path(rr(x0 + 12, y0 + 12, w - 24, h - 24, 14), stroke="#e3d0b2", sw=o * 0.7)
    for (x, y) in ((x0 + 26, y0 + 26), (x0 + w - 26, y0 + h - 26)):
        s.shape(el(x, y, 7), STEEL, sw=o * 0.6)
        s.line([(x - 4, y - 4), (x + 4, y + 4)], sw=o * 0.5)
    # the little mug sticker at its top: the mugs know the order
    mug(s, 360, 270, 0.42, o * 0.6, False)


def switch_base(s, cx, cy, o):
    """A rocker's housing: the slot its lever runs in (110 x 180)."""
    s.shape(rr(cx - 50, cy - 86, 100, 172, 18), s.two(STEEL, STEEL_DK, cx - 50, cy - 86, cx + 50, cy + 86, 0.62), sw=o)
    s.shape(rr(cx - 30, cy - 70, 60, 140, 14), "#5d514a", sw=o * 0.8)
    s.line([(cx - 20, cy), (cx + 20, cy)], c="#7d6f66", sw=o * 0.6)


def switch_lever(s, cx, cy, o):
    s.shape(rr(cx - 24, cy - 34, 48, 68, 14), s.two(CREAM, "#e0cfb5", cx - 24, cy - 34, cx + 24, cy + 34, 0.6), sw=o)
    s.line([(cx - 12, cy - 18), (cx + 12, cy - 18)], c="#ffffff", sw=o * 0.9, op=0.9)
    s.line([(cx - 12, cy + 14), (cx + 12, cy + 14)], c="#d3c1a4", sw=o * 0.8)


def clock_niche(s, o):
    cx, cy = CLOCK_C
    s.fill(el(cx + 10, cy + 10, 160), SHADOW, op=0.16)
    s.shape(el(cx, cy, 160), s.two(COPPER, COPPER_DK, cx - 160, cy - 160, cx + 160, cy + 160, 0.64), sw=o)
    s.shape(el(cx, cy, 136), "#4a3a34", sw=o * 0.8)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        s.fill(el(cx + math.cos(a) * 148, cy + math.sin(a) * 148, 4.5), lt(COPPER, 0.5))


def clock_disc(s, cx, cy, r, o):
    """The blank disc that hides the clock: a tomato plate with a leaf and a ring of dots."""
    s.shape(el(cx, cy, r), s.two(TOMATO, TOMATO_DK, cx - r, cy - r, cx + r, cy + r, 0.62), sw=o)
    s.path(el(cx, cy, r * 0.8), stroke=lt(TOMATO, 0.4), sw=o)
    for i in range(16):
        a = math.radians(i * 22.5)
        s.fill(el(cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9, r * 0.035), CREAM)
    s.shape(leaf_path(cx, cy, r * 0.42, rot=-10), CREAM, sw=o * 0.8)
    s.curve(f"M{fm(cx - r * 0.7)},{fm(cy - r * 0.2)} A{fm(r * 0.72)},{fm(r * 0.72)} 0 0 1 {fm(cx - r * 0.2)},{fm(cy - r * 0.68)}", c="#ffffff", sw=o * 1.4, op=0.5)


def clock_face(s, cx, cy, r, hour, minute, o):
    """The clock the lights bring up: every hour numbered in dots (1 to 12) and by its place."""
    s.shape(el(cx, cy, r), s.two(CREAM, "#eadcc4", cx - r, cy - r, cx + r, cy + r, 0.62), sw=o)
    s.path(el(cx, cy, r * 0.9), stroke=TEAL, sw=o * 1.2)
    for i in range(60):
        a = math.radians(i * 6 - 90)
        big = i % 5 == 0
        r0 = r * (0.7 if big else 0.76)
        s.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0), (cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82)],
               sw=o * (1.0 if big else 0.4))
    # hour digits as strokes at 12, 3, 6 and 9
    for n, a in ((12, -90), (3, 0), (6, 90), (9, 180)):
        px, py = cx + math.cos(math.radians(a)) * r * 0.55, cy + math.sin(math.radians(a)) * r * 0.55
        number(s, n, px, py, r * 0.0075, OL, o * 0.9)
    ha = math.radians((hour % 12 + minute / 60.0) * 30 - 90)
    ma = math.radians(minute * 6 - 90)
    s.tube(f"M{fm(cx)},{fm(cy)} L{fm(cx + math.cos(ha) * r * 0.42)},{fm(cy + math.sin(ha) * r * 0.42)}", r * 0.07, OL, sw=0.1)
    s.tube(f"M{fm(cx)},{fm(cy)} L{fm(cx + math.cos(ma) * r * 0.68)},{fm(cy + math.sin(ma) * r * 0.68)}", r * 0.04, TOMATO_DK, sw=0.1)
    s.shape(el(cx, cy, r * 0.07), TOMATO, sw=o * 0.6)


DIGIT_STROKES = {
    0: ["M10,2 C0,2 0,28 10,28 C20,28 20,2 10,2 Z"], 1: ["M6,8 L11,3 L11,28"], 2: ["M3,9 C3,1 17,1 17,9 C17,16 4,21 3,28 L17,28"],
    3: ["M3,5 C8,-1 18,2 16,9 C15,13 11,14 8,14 C18,14 19,25 12,28 C7,30 4,27 3,25"], 6: ["M15,3 C5,2 3,14 3,20 C3,29 17,29 17,21 C17,12 5,12 3,19"],
    9: ["M17,10 C17,1 3,1 3,9 C3,17 17,17 17,10 L15,28"],
}


def number(s, n, cx, cy, k, c, sw):
    digits = [int(ch) for ch in str(n)]
    wd = 20 * k * len(digits)
    for i, dgt in enumerate(digits):
        s.g(f"translate({fm(cx - wd / 2 + i * 20 * k)},{fm(cy - 15 * k)}) scale({fm(k)})")
        for d in DIGIT_STROKES[dgt]:
            s.curve(d, c=c, sw=sw / k)
        s.end()


def lights_column(s):
    """The switch plate and the clock wall, as the close-up draws them (the pendant over them
    hangs from the kitchen's ceiling, drawn with the wall)."""
    o = 4.5
    switch_plate(s, o)
    for cx in (280, 440):
        switch_base(s, cx, 360, o)
        switch_lever(s, cx, 330, o)
    clock_niche(s, o)
    clock_disc(s, CLOCK_C[0], CLOCK_C[1], 130, o)


# --- the pantry door as the kitchen shows it (the pantry draws it large) ---------------------------
def pantry_door_leaf(s, x0, y0, w, h, o, k=1.0, knob=True):
    """The pantry door: a plank door with a jar plaque; drawn in the pantry door's units."""
    s.shape(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), s.two(WALNUT_LT, WALNUT, x0, y0, x0 + w, y0 + h, 0.62), sw=o)
    n = 5
    for i in range(1, n):
        x = x0 + w * i / n
        s.line([(x, y0 + 4 * k), (x, y0 + h - 4 * k)], c=WALNUT_DK, sw=o * 0.6)
    for fy in (0.16, 0.84):
        y = y0 + h * fy
        s.shape(poly((x0 + 10 * k, y - 14 * k), (x0 + w - 10 * k, y - 14 * k), (x0 + w - 10 * k, y + 14 * k), (x0 + 10 * k, y + 14 * k)),
                s.two(WALNUT, WALNUT_DK, 0, y - 14 * k, 0, y + 14 * k, 0.5), sw=o * 0.8)
        for fx in (0.14, 0.86):
            s.fill(el(x0 + w * fx, y, 4 * k), BRASS_DK)
    s.line([(x0 + 16 * k, y0 + h * 0.78), (x0 + w - 16 * k, y0 + h * 0.22)], c=WALNUT_DK, sw=o * 2.2)
    s.line([(x0 + 16 * k, y0 + h * 0.78), (x0 + w - 16 * k, y0 + h * 0.22)], c=WALNUT_LT, sw=o * 1.2)
    # the plaque: a jar
    cx, cy = x0 + w / 2, y0 + h * 0.3
    s.shape(rr(cx - 40 * k, cy - 30 * k, 80 * k, 60 * k, 12 * k), CREAM, sw=o * 0.7)
    s.shape(rr(cx - 16 * k, cy - 14 * k, 32 * k, 36 * k, 8 * k), "#cfe6ee", sw=o * 0.6)
    s.shape(rr(cx - 19 * k, cy - 22 * k, 38 * k, 10 * k, 4 * k), BRASS, sw=o * 0.6)
    s.fill(el(cx, cy + 6 * k, 8 * k), "#e0615a")
    if knob:
        pantry_knob(s, x0 + w * 0.868, y0 + h * 0.529, k, o)


def pantry_knob(s, cx, cy, k, o):
    s.shape(rr(cx - 16 * k, cy - 34 * k, 32 * k, 70 * k, 12 * k), BRASS_DK, sw=o * 0.8)
    s.shape(el(cx, cy - 4 * k, 22 * k), s.two(BRASS, BRASS_DK, cx - 22 * k, cy - 26 * k, cx + 22 * k, cy + 18 * k, 0.55), sw=o)
    s.fill(el(cx - 7 * k, cy - 12 * k, 5 * k), "#fff3c8", op=0.8)
    s.shape(rr(cx - 4 * k, cy + 20 * k, 8 * k, 12 * k, 2 * k), OL, sw=o * 0.3)


def casing(s, x0, y0, w, h, o, cw):
    wall_shadow(s, poly((x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h), (x0 - cw, y0 + h)), dx=10, dy=0)
    s.shape(poly((x0 - cw, y0 + h), (x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h)),
            s.two(WOOD_LT, WOOD, x0 - cw, 0, x0 + w + cw, 0, 0.8), sw=o)
    s.shape(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), "#2f2520", sw=o)


# --- the kitchen wall ------------------------------------------------------------------------------
PANTRY_W = (516, 382, 196, 370)    # the pantry door's leaf on the kitchen wall


def window(s, x0, y0, w, h, o):
    wall_shadow(s, rr(x0 - 10, y0 - 10, w + 20, h + 20, 6), dx=8, dy=6)
    s.shape(rr(x0 - 10, y0 - 10, w + 20, h + 20, 6), s.two(CREAM, "#eadcc4", x0, y0, x0 + w, y0 + h, 0.7), sw=o)
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), s.lin([(0, "#bfe3f2", 1), (1, "#e8f4ea", 1)], 0, y0, 0, y0 + h))
    s.fill(f"M{fm(x0)},{fm(y0 + h * 0.7)} C{fm(x0 + w * 0.3)},{fm(y0 + h * 0.6)} {fm(x0 + w * 0.7)},{fm(y0 + h * 0.72)} {fm(x0 + w)},{fm(y0 + h * 0.64)} "
           f"L{fm(x0 + w)},{fm(y0 + h)} L{fm(x0)},{fm(y0 + h)} Z", "#a9c98a")
    s.shape(el(x0 + w * 0.7, y0 + h * 0.5, w * 0.16, h * 0.14), "#e8623a", sw=o * 0.5)
    s.path(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=o * 0.8)
    s.line([(x0 + w / 2, y0), (x0 + w / 2, y0 + h)], c=CREAM, sw=o * 1.6)
    s.line([(x0, y0 + h / 2), (x0 + w, y0 + h / 2)], c=CREAM, sw=o * 1.6)
    # gingham curtains tied back
    for side in (0, 1):
        xa = x0 - 16 if side == 0 else x0 + w + 16
        xb = x0 + w * 0.22 if side == 0 else x0 + w * 0.78
        d = f"M{fm(xa)},{fm(y0 - 14)} L{fm(xb)},{fm(y0 - 14)} C{fm(xb)},{fm(y0 + h * 0.4)} {fm(xa + (xb - xa) * 0.2)},{fm(y0 + h * 0.5)} {fm(xa)},{fm(y0 + h * 0.9)} Z"
        s.shape(d, s.two(lt(TOMATO, 0.45), TOMATO, min(xa, xb), 0, max(xa, xb), 0, 0.6), sw=o * 0.8)
    s.shape(rr(x0 - 24, y0 - 22, w + 48, 12, 5), COPPER, sw=o * 0.7)
    s.shape(rr(x0 - 16, y0 + h + 8, w + 32, 12, 4), s.two(CREAM, "#eadcc4", 0, y0 + h, 0, y0 + h + 20, 0.5), sw=o * 0.8)
    # a herb pot on the sill
    px, py = x0 + w * 0.3, y0 + h + 8
    for i, (dx, dy, r) in enumerate(((-8, -30, 9), (6, -36, 10), (0, -46, 8))):
        s.shape(el(px + dx, py + dy, r, r * 0.7), ["#93b874", "#7fa865"][i % 2], sw=o * 0.5)
    s.shape(poly((px - 14, py - 22), (px + 14, py - 22), (px + 10, py), (px - 10, py)), COPPER, sw=o * 0.7)


def pans(s, o):
    """Copper pans hung from a rail over the fridge."""
    s.shape(rr(24, 170, 156, 10, 4), COPPER_DK, sw=o * 0.8)
    for cx, r in ((56, 24), (104, 28), (152, 20)):
        s.line([(cx, 180), (cx, 194)], sw=o * 0.7)
        s.tube(f"M{fm(cx)},{fm(196)} L{fm(cx)},{fm(214)}", 6, COPPER_DK, sw=o * 0.5)
        s.shape(el(cx, 214 + r, r), s.two(COPPER, COPPER_DK, cx - r, 214, cx + r, 214 + 2 * r, 0.6), sw=o)
        s.path(el(cx, 214 + r, r * 0.66), stroke=lt(COPPER, 0.35), sw=o * 0.6)


def counter(s, o):
    s.shape(poly((188, 486), (508, 486), (508, 752), (188, 752)), s.two(TEAL_LT, TEAL, 188, 486, 508, 752, 0.7), sw=o)
    s.shape(rr(414, 500, 84, 236, 8), s.two(TEAL_LT, TEAL, 414, 500, 498, 736, 0.6), sw=o * 0.7)
    s.shape(el(428, 600, 5), BRASS, sw=o * 0.6)
    s.shape(rr(180, 466, 336, 22, 5), s.two(WOOD_LT, WOOD, 0, 466, 0, 488, 0.5), sw=o)


def mini_boxes():
    """Where the kitchen wall shows the fridge's and the pantry door's padlocks: each where its
    close-up has it, scaled to where that close-up's fridge or door stands on the wall.
    Returns {drawing: (view box, the drawing's transform (x, y, k), the lock's middle)}."""
    from art.areas import pantry
    fx, fy, fk = FRIDGE_W
    lx, ly = vc(FRIDGE_LOCK[0])
    lw, lh = FRIDGE_LOCK[1]
    fridge = ((fx + (lx - lw / 2 - FRIDGE_C[0]) * fk, fy + (ly - lh / 2 - FRIDGE_C[1]) * fk, lw * fk, lh * fk),
              (fx - FRIDGE_C[0] * fk, fy - FRIDGE_C[1] * fk, fk), (lx, ly))
    dx0, dy0, dw, dh = sbox(*pantry.PANDOOR)
    px0, py0, pw, ph = PANTRY_W
    k = pw / dw
    lx, ly = vc(pantry.PANLOCK[0])
    lw, lh = pantry.PANLOCK[1]
    door = ((px0 + (lx - lw / 2 - dx0) * k, py0 + (ly - lh / 2 - dy0) * k, lw * k, lh * k),
            (px0 - dx0 * k, py0 - dy0 * k, k), (lx, ly))
    return {"fridge_lock_mini": fridge, "fridge_lock_open_mini": fridge, "pantry_lock_mini": door, "pantry_lock_open_mini": door}


# The small padlocks' objects and their drawings, shut and open.
MINI_OBJECTS = {"fridgelockmini": "fridge_lock_mini", "unlock2mini": "fridge_lock_open_mini",
                "panlockmini": "pantry_lock_mini", "unlock3mini": "pantry_lock_open_mini"}


def wall_minis():
    from art.areas import pantry
    for name, (box, (x, y, k), (lx, ly)) in mini_boxes().items():
        m = Svg(box=box)
        m.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")
        if name.startswith("fridge"):
            fridge_padlock(m, lx, ly + 21, "open" in name)
        else:
            pantry.pantry_padlock(m, lx, ly, "open" in name)
        m.end()
        save(m, name, "Roomkitchen")


def kitchen_wall(s, o=3.5):
    """The kitchen wall in its own units, o its outlines: the view itself, and, zoomed, the
    backdrop of each close-up, so that what stands beside a close-up's furniture is what
    stands beside it on the wall."""
    r = o / 3.5
    beam(s)
    kwall(s, 34, FLOOR_Y)
    baseboard(s, FLOOR_Y)
    kfloor(s, FLOOR_Y, o=o)
    tiles(s, 188, 290, 508, 466, 22, o=3 * r)
    window(s, 540, 96, 150, 170, o)
    pans(s, o)
    x, y, k = ART_MINI
    art_frame(s, x + 5, y + 5, 150, 110, 3 * r, 5)
    x, y, k = CAB_W
    unit(s, x, y, k)
    cabinet_unit(s, o / k)
    s.end()
    # the cabinet's letters and tins, seen small, and the rail under it
    s.g(f"translate({fm(x - CAB_C[0] * k)},{fm(y - CAB_C[1] * k)}) scale({fm(k)})")
    tin_ledges(s, o / k)
    tins_at_rest(s, o / k)
    s.end()
    utensil_rail(s, k, 3 * r, ox=x - CAB_C[0] * k, oy=y - CAB_C[1] * k)
    counter(s, o)
    x, y, k = STOVE_W
    unit(s, x, y, k)
    stove_unit(s, o / k)
    s.end()
    x, y, k = FRIDGE_W
    unit(s, x, y, k)
    fridge_unit(s, o / k)
    s.end()
    x, y, k = LIGHT_W
    s.g(f"translate({fm(x - 190 * k)},{fm(y - 60 * k)}) scale({fm(k)})")
    lights_column(s)
    s.end()
    # the pendant over the switches, hung from the ceiling beam on its cord
    lx, ly = x + (LAMP_AT[0] - 190) * k, y + (LAMP_AT[1] - 60) * k - 24
    lamp_cord(s, lx, 30, ly - 38 * 0.42, 0.6, 3 * r)
    wall_lamp(s, lx, ly, 0.42, 3 * r)
    x0, y0, w, h = PANTRY_W
    casing(s, x0, y0, w, h, o, 12)
    pantry_door_leaf(s, x0, y0, w, h, o, k=w / 380)


def zoomed_wall(s, wall_at, view_at, zoom):
    """The kitchen wall behind a close-up: the wall's point wall_at drawn at view_at, zoom
    times as large, its outlines as thick as the close-up's own."""
    x0, y0 = view_at[0] - wall_at[0] * zoom, view_at[1] - wall_at[1] * zoom
    # where the close-up reaches past the wall's left edge: more of the same wall and floor
    floor_y = y0 + FLOOR_Y * zoom
    if x0 > 0:
        kwall(s, 0, floor_y, 0, x0 + 2)
        s.fill(poly((0, floor_y), (x0 + 2, floor_y), (x0 + 2, H), (0, H)), CREAM)
        s.line([(-4, floor_y), (x0 + 2, floor_y)], sw=4.5)
    s.g(f"translate({fm(x0)},{fm(y0)}) scale({fm(zoom)})")
    kitchen_wall(s, 4.5 / zoom)
    s.end()


def room_kitchen():
    s = Svg()
    kitchen_wall(s)
    save(s, "roomkitchen", "Roomkitchen")
    for n, clean in ((1, False), (2, True)):
        m = Svg(box=(21, 296, 160, 120))
        art_picture(m, 26, 301, 150, 110, 2)
        if not clean:
            dust(m, 26, 301, 150, 110, 2, k=0.4)
        m.path(poly((26, 301), (176, 301), (176, 411), (26, 411)), stroke=OL, sw=3)
        save(m, f"kitartmini{n}", "Roomkitchen")


def fit(x, y, k, w, h):
    """The box (x, y, w * k, h * k): a unit's place on the wall."""
    return (x, y, w * k, h * k)


# --- the close-ups ---------------------------------------------------------------------------------
def room_kitcabi():
    s = Svg()
    # As the kitchen wall has it: butter wall round the cabinet, the tiles from a little under
    # it, and the utensil rail on the tiles (the counter is lower, out of this view).
    kwall(s, 0, H)
    tiles(s, 0, TILES_TOP_CAB, W, H + 10, 54)
    unit(s, CAB_C[0], CAB_C[1], 1.0)
    cabinet_unit(s, 4.5)
    s.end()
    utensil_rail(s, 1.0, 4.5)
    tin_ledges(s, 4.5)
    letters_behind(s, 4.5)
    save(s, "roomkitcabi", "Roomkitcabi")
    for i, pos in enumerate(TIN_REST):
        b = Svg(box=box_of(pos, TIN_BOX))
        colour, icon = TIN_LABELS[i]
        tin(b, *tin_foot(i, pos), TIN_SIZE[0], TIN_SIZE[1], 4, colour, icon)
        save(b, f"tin{i + 1}", "Roomkitcabi")


FRIDGE_DOOR = sbox(*placed("fridgedoor1"))
FRIDGE_LOCK = ((150, -75), (100, 150))
FRIDGE_KNOB = placed("fridgeknob")
FISH_AT = placed("getfish")


def fridge_padlock(s, cx, cy, open_):
    padlock(s, cx, cy, 1.1, 4.5, open_, windows=())
    s.shape(rr(cx - 22, cy + 4, 44, 20, 6), CREAM, sw=3)
    for i in range(3):
        s.fill(el(cx - 12 + i * 12, cy + 14, 3), OL)


def room_fridge():
    s = Svg()
    zoomed_wall(s, FRIDGE_W[:2], FRIDGE_C, 1 / FRIDGE_W[2])
    unit(s, FRIDGE_C[0], FRIDGE_C[1], 1.0)
    fridge_body(s, 4.5)
    s.end()
    save(s, "roomfridge", "Roomfridge")
    d = Svg(box=FRIDGE_DOOR)
    unit(d, *FRIDGE_C, 1.0)
    fridge_door(d, 4.5)
    d.end()
    save(d, "fridge_door", "Roomfridge")
    d = Svg(box=FRIDGE_DOOR)
    unit(d, *FRIDGE_C, 1.0)
    fridge_inside(d, 4.5)
    d.end()
    save(d, "fridge_open", "Roomfridge")
    h = Svg(box=box_of(*FRIDGE_KNOB))
    unit(h, *FRIDGE_C, 1.0)
    fridge_handle(h, 4.5)
    h.end()
    save(h, "fridge_handle", "Roomfridge")
    cx, cy = vc(FRIDGE_LOCK[0])
    for name, open_ in (("fridge_lock", False), ("fridge_lock_open", True)):
        p = Svg(box=box_of(*FRIDGE_LOCK))
        fridge_padlock(p, cx, cy + 21, open_)
        save(p, name, "Roomfridge")
    f = Svg(box=box_of(*FISH_AT))
    cx, cy = vc(FISH_AT[0])
    f.fill(el(cx + 4, cy + 28, 86, 12), SHADOW, op=0.2)
    f.shape(el(cx, cy + 22, 84, 18), "#fffaf2", sw=4)
    f.path(el(cx, cy + 22, 64, 11), stroke=SKY, sw=3)
    item_picture(f, "fish", cx, cy - 2, 150, 4)
    save(f, "fridge_fish", "Roomfridge")


OVEN_BOX = placed("oven1")
# The fried fish and its oil cover the raw fish; the open door's handle lies across the door
# let down at the oven's foot.
OIL = ((0, -262), (250, 100))
CLOSE_OVEN = ((0, -168), (380, 88))
OVEN_PARTS = {n: placed(n) for n in ("gettray", "tray", "setfish", "fishfingers", "ovenlight",
                                     "ovensw", "ovenswon", "switchcover")}
OVEN_PARTS["oil"] = OIL
OVEN_PARTS["closeoven"] = CLOSE_OVEN
FLATFISH = placed("flatfish")
BAKING = placed("baking")
STEAM = ((0, 300), (260, 120))          # over the door's top edge, as the oven's light's child
LATCH = placed("ovenlocklatch")


def oven_sprite(name):
    pos, size = OVEN_PARTS[name]
    return Svg(box=box_of(pos, size)), vc(pos), size


def room_oven():
    s = Svg()
    zoomed_wall(s, STOVE_W[:2], STOVE_C, 1 / STOVE_W[2])
    unit(s, STOVE_C[0], STOVE_C[1], 1.0)
    stove_body(s, 4.5)
    lamp_dot(s, LAMP_U[0], LAMP_U[1], 26, 4.5)
    s.end()
    save(s, "roomoven", "Roomoven")
    for name, draw in (("oven_closed", oven_door), ("oven_open", oven_open)):
        d = Svg(box=box_of(*OVEN_BOX))
        unit(d, *STOVE_C, 1.0)
        draw(d, 4.5)
        d.end()
        save(d, name, "Roomoven")
    b, (cx, cy), (w, h) = oven_sprite("gettray")
    b.fill(el(cx, cy + 20, 190, 16), SHADOW, op=0.3)
    b.shape(poly((cx - 170, cy - 30), (cx + 170, cy - 30), (cx + 190, cy + 24), (cx - 190, cy + 24)), b.two(STEEL, STEEL_DK, cx - 190, cy - 30, cx + 190, cy + 24, 0.6), sw=4)
    b.shape(poly((cx - 190, cy + 24), (cx + 190, cy + 24), (cx + 190, cy + 36), (cx - 190, cy + 36)), STEEL_DK, sw=4)
    b.shape(rr(cx - 40, cy + 2, 80, 18, 8), TOMATO, sw=3)
    save(b, "oven_tray_inside", "Roomoven")
    b, (cx, cy), (w, h) = oven_sprite("tray")
    tray_drawing(b, cx, cy, w, h, 4.5)
    save(b, "oven_tray", "Roomoven")
    b, (cx, cy), (w, h) = oven_sprite("setfish")
    b.shape(rr(cx - 96, cy - 30, 192, 56, 10), "#f7efe0", sw=3)
    b.path("M{},{} C{},{} {},{} {},{} L{},{} L{},{} L{},{} C{},{} {},{} {},{} Z".format(
        *[fm(v) for v in (cx - 64, cy, cx - 40, cy - 24, cx + 20, cy - 24, cx + 40, cy - 4, cx + 64, cy - 20, cx + 64, cy + 16,
                          cx + 40, cy + 2, cx + 20, cy + 22, cx - 40, cy + 22, cx - 64, cy)]),
           stroke=OL, sw=3.5, op=0.55, fill="none")
    save(b, "oven_fish_place", "Roomoven")
    # The raw fish laid on the tray, and the same fish fried: golden crumbs in a little pool
    # of oil, drawn over the raw one (the oil is shown only with the fried fish).
    b, (cx, cy), (w, h) = oven_sprite("fishfingers")
    fish_on_plate(b, cx, cy - 2, 1.15, 4.5, plate=False)
    save(b, "oven_fish", "Roomoven")
    b, (ox, oy), (w, h) = oven_sprite("oil")
    fx, fy = vc(OVEN_PARTS["fishfingers"][0])
    b.fill(el(fx + 6, fy + 12, 104, 26), "#f3c350", op=0.5)
    b.path(el(fx + 6, fy + 12, 104, 26), stroke=BRASS_DK, sw=2.5, op=0.8)
    for (dx, dy, r) in ((-84, 18, 5), (-70, 26, 4), (78, 20, 6), (94, 12, 3.5), (60, 30, 4)):
        b.shape(el(fx + dx, fy + dy, r), "#fff3b0", sw=2)
    fish_on_plate(b, fx, fy - 2, 1.15, 4.5, crumbed=True)
    save(b, "oven_oil", "Roomoven")
    # The open door's handle: a tap on it shuts the door on the fish.
    b, (cx, cy), (w, h) = oven_sprite("closeoven")
    for x in (cx - 150, cx + 150):
        b.shape(rr(x - 12, cy - 18, 24, 30, 6), STEEL_DK, sw=4)
    b.fill(rr(cx - 166, cy - 6, 340, 24, 12), SHADOW, op=0.25)
    b.shape(rr(cx - 170, cy - 12, 340, 24, 12), b.two(STEEL, STEEL_DK, 0, cy - 12, 0, cy + 12, 0.5), sw=4.5)
    b.line([(cx - 150, cy - 4), (cx + 150, cy - 4)], c="#ffffff", sw=3, op=0.7)
    save(b, "oven_close", "Roomoven")
    b, (cx, cy), (w, h) = oven_sprite("ovenlight")
    lamp_dot(b, cx, cy, 26, 4.5, lit=True)
    save(b, "oven_light", "Roomoven")
    for name, on in (("ovensw", False), ("ovenswon", True)):
        b, (cx, cy), (w, h) = oven_sprite(name)
        knob(b, cx, cy, 40, 4.5, on)
        save(b, "oven_switch_on" if on else "oven_switch_off", "Roomoven")
    b, (cx, cy), (w, h) = oven_sprite("switchcover")
    b.shape(el(cx, cy, 52), "#e8f4f6", sw=4, op=0.55)
    b.path(el(cx, cy, 52), stroke=OL, sw=4)
    b.curve(f"M{fm(cx - 34)},{fm(cy - 16)} A38,38 0 0 1 {fm(cx - 8)},{fm(cy - 38)}", c="#ffffff", sw=6, op=0.9)
    b.shape(rr(cx + 14, cy + 14, 30, 24, 5), BRASS, sw=3)
    b.curve(f"M{fm(cx + 20)},{fm(cy + 14)} L{fm(cx + 20)},{fm(cy + 6)} A9,9 0 0 1 {fm(cx + 38)},{fm(cy + 6)} L{fm(cx + 38)},{fm(cy + 14)}", sw=3.5)
    save(b, "oven_switch_cover", "Roomoven")
    # The fish seen through the door's smoky window: a shape on the tray, the same raw or fried.
    b = Svg(box=box_of(*FLATFISH))
    cx, cy = vc(FLATFISH[0])
    b.fill(poly((cx - 76, cy + 16), (cx + 76, cy + 16), (cx + 68, cy + 26), (cx - 68, cy + 26)), "#7d858c", op=0.6)
    b.g(f"translate({fm(cx)},{fm(cy)}) scale(0.9)")
    b.fill("M-58,0 C-40,-26 20,-28 44,-6 L70,-24 C66,-8 66,8 70,24 L44,6 C20,28 -40,26 -58,0 Z", "#8a7a6a", op=0.75)
    b.end()
    save(b, "oven_window_fish", "Roomoven")
    b = Svg(box=box_of(*BAKING))
    cx, cy = vc(BAKING[0])
    b.fill(rr(cx - 150, cy - 70, 300, 140, 18), b.rad(cx, cy, 170, [(0, "#ffcf6a", 0.75), (0.6, "#f29b52", 0.55), (1, "#e8623a", 0.35)]))
    for dx in (-90, -30, 30, 90):
        b.curve(f"M{fm(cx + dx)},{fm(cy + 50)} q14,-20 0,-40 q-14,-20 0,-44", c="#fff1b0", sw=5, op=0.8)
    save(b, "oven_baking", "Roomoven")
    # Heat rising from the door's top edge while the oven is on (it goes with the oven's light).
    b = Svg(box=box_of(*STEAM))
    cx, cy = vc(STEAM[0])
    for dx in (-70, 0, 70):
        b.curve(f"M{fm(cx + dx)},{fm(cy + 50)} q22,-22 0,-46 q-22,-24 0,-48", c=OL, sw=12, op=0.2)
        b.curve(f"M{fm(cx + dx)},{fm(cy + 50)} q22,-22 0,-46 q-22,-24 0,-48", c="#ffffff", sw=7, op=0.9)
    save(b, "oven_steam", "Roomoven")
    b = Svg(box=box_of(*LATCH))
    cx, cy = vc(LATCH[0])
    b.shape(rr(cx - 54, cy - 14, 108, 28, 10), b.two(TOMATO, TOMATO_DK, 0, cy - 14, 0, cy + 14, 0.55), sw=4)
    b.shape(rr(cx - 14, cy - 6, 28, 30, 6), BRASS, sw=3.5)
    b.curve(f"M{fm(cx - 8)},{fm(cy - 6)} L{fm(cx - 8)},{fm(cy - 14)} A8,8 0 0 1 {fm(cx + 8)},{fm(cy - 14)} L{fm(cx + 8)},{fm(cy - 6)}", sw=4)
    save(b, "oven_latch", "Roomoven")


ART_PIC = sbox(*placed("setvac"))
NOZZLE = placed("vacnozzle")[1]


def room_kitart():
    s = Svg()
    x0, y0, w, h = ART_PIC
    # the wall's picture frame (26, 301, 150 x 110 inside) is this close-up's picture
    zoomed_wall(s, (ART_MINI[0] + 5, ART_MINI[1] + 5), (x0, y0), w / 150)
    art_frame(s, x0, y0, w, h, 5, 20)
    art_picture(s, x0, y0, w, h, 4.5)
    s.path(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=5)
    save(s, "roomkitart", "Roomkitart")
    d = Svg(box=ART_PIC)
    dust(d, x0, y0, w, h, 4.5)
    save(d, "kitart_dust", "Roomkitart")
    d = Svg(box=ART_PIC)
    for (fx, fy, r) in ((0.3, 0.4, 0.2), (0.6, 0.55, 0.24), (0.45, 0.3, 0.16), (0.75, 0.35, 0.14), (0.25, 0.7, 0.15)):
        d.fill(el(x0 + w * fx, y0 + h * fy, w * r, h * r), "#b9ac9a", op=0.85)
    save(d, "kitart_puff", "Roomkitart")
    n = Svg(NOZZLE[0], NOZZLE[1])
    n.shape(rr(8, 50, 104, 30, 10), n.two(TONES["mint"], TONES["mint_dk"], 8, 50, 112, 80, 0.6), sw=4)
    n.tube("M60,50 L82,6", 18, STEEL, sw=4)
    for x in range(22, 104, 14):
        n.line([(x, 80), (x, 86)], sw=3)
    save(n, "kitart_nozzle", None)


KITLIGHT = ((0, 310), (300, 180))   # the pendant's box, lit glow and all
SWITCH = placed("lightLAnim")
CLOCK_POS = placed("lightcover")[0]


# The kitchen wall's tiles begin at y 290; in this close-up (scale 0.15 from (190, 60) to the
# wall's (448, 268)) that is y 207, so the plate and the clock sit on tiles, as there.
TILES_TOP_LIGHT = round(60 + (290 - LIGHT_W[1]) / LIGHT_W[2])


def room_kitlight():
    s = Svg()
    kwall(s, 0, H)
    tiles(s, 0, TILES_TOP_LIGHT, W, H + 10, 60)
    lamp_cord(s, LAMP_AT[0], -10, LAMP_AT[1] - 38 * LAMP_K, 1.0, 4.5)
    switch_plate(s, 4.5)
    clock_niche(s, 4.5)
    save(s, "roomkitlight", "Roomkitlight")
    for name, lit in (("kitlight_off", False), ("kitlight_on", True)):
        b = Svg(box=box_of(*KITLIGHT))
        wall_lamp(b, *LAMP_AT, LAMP_K, 4.5, lit)
        save(b, name, "Roomkitlight")
    b = Svg(box=box_of(*SWITCH))
    switch_base(b, *vc(SWITCH[0]), 4.5)
    save(b, "switch_base", "Roomkitlight")
    b = Svg(50, 70)
    switch_lever(b, 25, 35, 4)
    save(b, "switch_lever", None)
    b = Svg(130, 200)
    b.fill(rr(0, 0, 130, 200, 30), b.rad(65, 100, 110, [(0, "#fff3b8", 0.9), (0.6, "#ffe08a", 0.55), (1, "#ffe08a", 0)]))
    save(b, "switch_glow", None)
    hour, minute = clock_time()
    cx, cy = vc(CLOCK_POS)
    b = Svg(box=box_of(CLOCK_POS, (260, 260)))
    clock_face(b, cx, cy, 128, hour, minute, 4.5)
    save(b, "clockwall_clock", "Roomkitlight")
    b = Svg(box=box_of(CLOCK_POS, (260, 260)))
    clock_disc(b, cx, cy, 128, 4.5)
    save(b, "clockwall_disc", "Roomkitlight")
    b = Svg(box=box_of(CLOCK_POS, (300, 300)))
    b.path(el(cx, cy, 142), stroke="#ffffff", sw=6, op=0.35)
    b.curve(f"M{fm(cx - 110)},{fm(cy - 40)} A118,118 0 0 1 {fm(cx - 40)},{fm(cy - 112)}", c="#ffffff", sw=10, op=0.55)
    b.curve(f"M{fm(cx + 96)},{fm(cy + 60)} A112,112 0 0 1 {fm(cx + 60)},{fm(cy + 96)}", c="#ffffff", sw=6, op=0.4)
    save(b, "clockwall_glass", "Roomkitlight")


def build():
    room_kitchen()
    room_kitcabi()
    room_fridge()
    room_oven()
    room_kitart()
    room_kitlight()
    wall_minis()


# --- wiring ------------------------------------------------------------------------------------------
# The blockout's flat stand-ins for what the pictures now draw.
LEFTOVERS = (["Roomkitchen_cabinet", "Roomkitchen_fridge", "Roomkitchen_oven", "Roomkitchen_switches",
              "Roomkitchen_clockwall", "Roomkitchen_pantrydoor", "Roomkitcabi_uppershelf", "Roomkitcabi_shelf"]
             + [f"kitcabimug{i}" for i in range(1, 8)] + [f"kitcabiletter{i}" for i in range(1, 7)]
             + ["fridgedoor2shelf", "Roomoven_floor", "Roomoven_panel", "Roomoven_window", "Roomoven_handle",
                "Roomkitart_frame", "Roomkitart_picture", "Roomkitlight_plate", "Roomkitlight_clockwall",
                "lightcoverhour", "lightcoverminute"])


def tap_at(box):
    pos, size = scene_of(box)
    return {"sprite": None, "pos": pos, "size": (max(88, size[0]), max(88, size[1]))}


def wiring():
    w = {}
    w["Roomkitchen"] = {"sprite": "roomkitchen"}
    boxes = mini_boxes()
    for obj, drawing in MINI_OBJECTS.items():
        pos, size = scene_of(boxes[drawing][0])
        w[obj] = {"sprite": drawing, "pos": pos, "size": size}
    for n in (1, 2):
        w[f"kitartmini{n}"] = drawn(f"kitartmini{n}")
    x, y, k = CAB_W
    w["Roomkitchen_toRoomkitcabi"] = tap_at(fit(x, y, k, 660, 430))
    x, y, k = FRIDGE_W
    w["Roomkitchen_toRoomfridge"] = tap_at(fit(x, y, k, 484, 776))
    x, y, k = STOVE_W
    w["Roomkitchen_toRoomoven"] = tap_at(fit(x, y, k, 560, 744))
    w["Roomkitchen_toRoomkitart"] = tap_at((21, 296, 160, 120))
    x, y, k = LIGHT_W
    w["Roomkitchen_toRoomkitlight"] = tap_at((x - 10, y - 10, 70, 120))
    x0, y0, ww, hh = PANTRY_W
    w["Roomkitchen_toRoompantrydoor"] = tap_at((x0 - 6, y0 - 6, ww + 12, hh + 6))
    w["Roomkitchen_toRoom4"] = arrow_at("back")
    # the cabinet
    w["Roomkitcabi"] = {"sprite": "roomkitcabi"}
    for i in range(6):
        w[f"fi{i + 1}"] = {"sprite": f"tin{i + 1}", "size": TIN_BOX}
    # the fridge
    w["Roomfridge"] = {"sprite": "roomfridge"}
    w["fridgedoor1"] = drawn("fridge_door")
    door_pos = LAYOUT["fridgelock"][2]
    w["fridgelock"] = rel("fridge_lock", FRIDGE_LOCK[0], FRIDGE_LOCK[1], door_pos)
    w["unlock2"] = rel("fridge_lock_open", FRIDGE_LOCK[0], FRIDGE_LOCK[1], door_pos)
    w["fridgedoor2"] = drawn("fridge_open")
    w["getfish"] = fitted("getfish", "fridge_fish")
    w["fridgeknob"] = {"sprite": "fridge_handle", "size": FRIDGE_KNOB[1]}
    # the oven
    w["Roomoven"] = {"sprite": "roomoven"}
    w["oven1"] = drawn("oven_closed")
    w["oven2"] = drawn("oven_open")
    w["flatfish"] = fitted("flatfish", "oven_window_fish")
    w["baking"] = fitted("baking", "oven_baking")
    light_at = LAYOUT["ovenlight"][0]
    w["fishlocksteam"] = rel("oven_steam", STEAM[0], STEAM[1], light_at)
    w["oil"] = {"sprite": "oven_oil", "pos": OIL[0], "size": OIL[1]}
    w["closeoven"] = {"sprite": "oven_close", "pos": CLOSE_OVEN[0], "size": CLOSE_OVEN[1]}
    w["ovenlocklatch"] = fitted("ovenlocklatch", "oven_latch")
    for obj, pic in (("gettray", "oven_tray_inside"), ("tray", "oven_tray"), ("setfish", "oven_fish_place"),
                     ("fishfingers", "oven_fish"),
                     ("ovenlight", "oven_light"), ("ovensw", "oven_switch_off"), ("ovenswon", "oven_switch_on"),
                     ("switchcover", "oven_switch_cover")):
        w[obj] = fitted(obj, pic)
    # the kitchen art
    w["Roomkitart"] = {"sprite": "roomkitart"}
    w["setvac"] = fitted("setvac", "kitart_dust")
    w["vacpuff"] = {"sprite": "kitart_puff", "size": ART_PIC[2:]}
    w["vacnozzle"] = {"sprite": "kitart_nozzle", "size": NOZZLE}
    # the lights and the clock wall
    w["Roomkitlight"] = {"sprite": "roomkitlight"}
    w["kitlight1"] = {"sprite": "kitlight_off", "pos": KITLIGHT[0], "size": KITLIGHT[1]}
    w["kitlight2"] = {"sprite": "kitlight_on", "pos": KITLIGHT[0], "size": KITLIGHT[1]}
    for side in ("L", "R"):
        w[f"light{side}Anim"] = {"sprite": "switch_base", "size": (110, 180)}
        w[f"light{side}lever"] = {"sprite": "switch_lever", "size": (50, 70)}
        w[f"light{side}glow"] = {"sprite": "switch_glow", "size": (130, 200), "alpha": 0}
    w["lightcover"] = drawn("clockwall_clock")
    w["circlewalldisc"] = {"sprite": "clockwall_disc", "size": (260, 260)}
    w["circlewallspin"] = {"sprite": "clockwall_disc", "size": (260, 260)}
    w["lightback"] = drawn("clockwall_glass")
    for view in ("Roomkitcabi", "Roomfridge", "Roomoven", "Roomkitart", "Roomkitlight"):
        w[f"{view}_toRoomkitchen"] = arrow_at("back")
    return w
