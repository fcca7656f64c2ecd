"""The sixteen little figures of the pink box's four slots (the box figures' puzzle turns each
slot through its four): every figure stands on the same round wooden foot, drawn in its slot's
90 x 220 box, so the one showing sits where the open box expects it."""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import at, rect, BLACK, WHITE_T, TONES  # noqa: F401
from art.areas.bedroom import closeups

save = saver("bedroom")
O = 3.2
FIG = (90, 220)
SLOTS = [["blueman", "ivoryman", "pinkman", "yellowman"], ["alien", "bunny", "catman", "bear"],
         ["lamp", "tire", "birdhouse", "squirrel"], ["mailbox", "clock", "balloon", "flag"]]
SLOT_X = (-157.5, -52.5, 52.5, 157.5)     # each slot's middle, from the box's inside's middle


def foot(s, o):
    s.fill(el(47, 212, 36, 5), SHADOW, op=0.2)
    s.shape(rr(12, 196, 66, 16, 7), s.two(WOOD_LT, WOOD, 12, 196, 78, 212, 0.6), sw=o)


def eyes(s, cx, cy, gap=7, r=2.4):
    s.fill(el(cx - gap, cy, r), INK)
    s.fill(el(cx + gap, cy, r), INK)


def peg_man(colour):
    def draw(s, o):
        c, d = colour
        s.solid("M24,196 L28,110 C28,96 62,96 62,110 L66,196 Z", c, d, at=0.62, sw=o)
        s.line([(45, 112), (45, 190)], c=lt(c, 0.35), sw=o)
        s.solid(el(45, 80, 21), SKIN, SKIN_DK, at=0.72, sw=o)
        eyes(s, 45, 80)
        s.curve("M39,88 C42,92 48,92 51,88", sw=o * 0.7)
        s.shape(rr(22, 52, 46, 10, 4), c, sw=o)
        s.shape(rr(30, 30, 30, 26, 4), c, sw=o)
    return draw


def alien(s, o):
    g, gd = TONES["green"], TONES["green_dk"]
    s.solid("M28,196 C24,150 30,120 45,120 C60,120 66,150 62,196 Z", g, gd, sw=o)
    for x, tip in ((34, 26), (56, 64)):
        s.line([(x + 4, 60), (tip, 34)], sw=o)
        s.shape(el(tip, 32, 5), TONES["butter"], sw=o * 0.7)
    s.solid(el(45, 88, 26, 30), g, gd, at=0.72, sw=o)
    for x in (35, 55):
        s.shape(el(x, 86, 7, 10), INK, sw=o * 0.5)
        s.fill(el(x - 2, 82, 2), "#ffffff")
    s.curve("M40,104 C43,107 47,107 50,104", sw=o * 0.7)


def animal(kind):
    def draw(s, o):
        c = {"bunny": (WHITE_T, "#e6dccf"), "catman": ("#e9b77f", "#c9915a"), "bear": (TONES["choc"], TONES["choc_dk"])}[kind]
        s.solid("M26,196 C22,150 30,124 45,124 C60,124 68,150 64,196 Z", c[0], c[1], sw=o)
        s.fill(el(45, 170, 13, 18), lt(c[0], 0.4))
        if kind == "bunny":
            for x in (34, 56):
                s.shape(el(x, 52, 8, 28), c[0], sw=o)
                s.fill(el(x, 54, 4, 20), PINK)
        elif kind == "catman":
            for x0 in (24, 52):
                s.shape(poly((x0, 84), (x0 + 7, 56), (x0 + 16, 80)), c[0], sw=o)
        else:
            for x in (26, 64):
                s.shape(el(x, 74, 10), c[0], sw=o)
                s.fill(el(x, 74, 5), lt(c[0], 0.35))
        s.solid(el(45, 98, 24, 22), c[0], c[1], at=0.72, sw=o)
        eyes(s, 45, 94)
        s.fill(el(45, 104, 4, 3), PINK_DK if kind != "bear" else INK)
        if kind == "catman":
            for dy in (-2, 3):
                s.line([(20, 104 + dy), (34, 104)], sw=o * 0.45)
                s.line([(70, 104 + dy), (56, 104)], sw=o * 0.45)
        s.curve("M40,110 C43,113 47,113 50,110", sw=o * 0.6)
    return draw


def lamp(s, o):
    s.shape(rr(40, 110, 10, 88, 3), BRASS_DK, sw=o)
    s.shape(el(45, 194, 20, 6), BRASS, sw=o)
    s.shape(poly((20, 110), (30, 60), (60, 60), (70, 110)), SHADE_CREAM, sw=o)
    s.fill(el(45, 124, 22, 14), s.rad(45, 124, 22, [(0, GLOW, 0.8), (1, GLOW, 0)]))


def tire(s, o):
    s.shape(el(45, 150, 34, 44), BLACK, sw=o)
    s.shape(el(45, 150, 17, 22), TONES["grey"], sw=o)
    for i in range(8):
        a = math.radians(i * 45)
        s.line([(45 + 26 * math.cos(a), 150 + 34 * math.sin(a)), (45 + 31 * math.cos(a), 150 + 40 * math.sin(a))], c=TONES["black_dk"], sw=o)


def birdhouse(s, o):
    s.shape(rr(41, 140, 8, 58, 2), WOOD_DK, sw=o)
    s.shape(rect(22, 84, 68, 140), s.two(WOOD_LT, WOOD, 22, 84, 68, 140, 0.6), sw=o)
    s.shape(poly((14, 88), (45, 56), (76, 88)), MAPLE_DK, sw=o)
    s.shape(el(45, 108, 8), INK, sw=o * 0.5)
    s.line([(45, 124), (45, 130)], sw=o)


def squirrel(s, o):
    c, d = "#c9824a", "#a5622f"
    s.solid("M56,190 C90,170 84,110 64,96 C80,120 74,160 50,176 Z", c, d, sw=o)
    s.solid("M22,196 C20,160 26,134 40,134 C54,134 58,160 56,196 Z", c, d, sw=o)
    s.fill(el(39, 172, 9, 14), "#f2d2b0")
    s.shape(poly((24, 104), (28, 86), (36, 100)), c, sw=o)
    s.solid(el(38, 116, 18, 16), c, d, at=0.72, sw=o)
    eyes(s, 38, 113, gap=6)
    s.fill(el(38, 121, 3, 2), INK)
    s.shape(el(40, 148, 7, 6), WALNUT, sw=o * 0.6)


def mailbox(s, o):
    s.shape(rr(41, 130, 8, 68, 2), WOOD_DK, sw=o)
    s.shape("M18,132 L18,88 C18,64 72,64 72,88 L72,132 Z", s.two(TONES["red"], TONES["red_dk"], 18, 64, 72, 132, 0.62), sw=o)
    s.line([(26, 100), (64, 100)], sw=o * 0.6)
    s.shape(rect(70, 70, 74, 104), BRASS, sw=o * 0.5)
    s.shape(rect(70, 70, 84, 80), TONES["red"], sw=o * 0.5)


def clock(s, o):
    s.shape(rr(38, 150, 14, 48, 3), WOOD, sw=o)
    for x in (28, 62):
        s.shape(el(x, 88, 9), BRASS, sw=o)
    s.shape(el(45, 118, 32), BRASS, sw=o)
    s.shape(el(45, 118, 25), CREAM, sw=o * 0.7)
    for i in range(12):
        a = math.radians(i * 30)
        s.fill(el(45 + 20 * math.cos(a), 118 + 20 * math.sin(a), 1.6), INK)
    # ten past ten
    s.line([(45, 118), (33, 110)], sw=o * 1.2)
    s.line([(45, 118), (59, 108)], sw=o * 0.8)
    s.fill(el(45, 118, 3), INK)


def balloon(s, o):
    s.curve("M45,132 C36,150 54,170 45,198", sw=o * 0.6)
    s.solid(el(45, 92, 26, 32), TONES["rose"], TONES["rose_dk"], at=0.66, sw=o)
    s.shape(poly((40, 126), (50, 126), (45, 120)), TONES["rose"], sw=o * 0.6)
    s.shine("M30,80 C32,72 36,68 42,66", sw=o, op=0.8)


def flag(s, o):
    s.shape(rr(24, 50, 7, 148, 3), STEEL_DK, sw=o)
    s.shape(el(27.5, 48, 6), BRASS, sw=o * 0.7)
    s.shape("M31,56 C50,48 60,68 80,58 L80,104 C60,114 50,94 31,102 Z", TONES["blue"], sw=o)
    s.fill(star(55, 80, 10, 4.5), WHITE_T)


DRAW = {"blueman": peg_man((TONES["blue"], TONES["blue_dk"])), "ivoryman": peg_man((TONES["white"], "#e6dccf")),
        "pinkman": peg_man((TONES["pink"], TONES["pink_dk"])), "yellowman": peg_man((TONES["butter"], TONES["butter_dk"])),
        "alien": alien, "bunny": animal("bunny"), "catman": animal("catman"), "bear": animal("bear"),
        "lamp": lamp, "tire": tire, "birdhouse": birdhouse, "squirrel": squirrel,
        "mailbox": mailbox, "clock": clock, "balloon": balloon, "flag": flag}


def slot_box(i):
    cx, cy = closeups.centre(closeups.PB_INSIDE)
    return (cx + SLOT_X[i] - FIG[0] / 2, cy - FIG[1] / 2, FIG[0], FIG[1])


def build():
    for i, names in enumerate(SLOTS):
        box = slot_box(i)
        for name in names:
            s = Svg(box=box)
            at(s, box[0], box[1], 1)
            foot(s, O)
            DRAW[name](s, O)
            s.end()
            save(s, f"box_{name}", "Roompinkbox")


def wiring():
    return {name: {"sprite": f"box_{name}", "pos": (SLOT_X[i], 0), "size": FIG}
            for i, names in enumerate(SLOTS) for name in names}
