"""The living room's second wall: the window, the painting with its tulips, the cabinet with
its lock and book, the record player, the ottoman and the magazine, and their close-ups."""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.living.first_wall import *  # noqa: F401,F403

save = saver("living")

# The cabinet lock's target, value 0 the red picture, 1 the blue one, dial 1 first: the wall
# art's tulips show it.
CA_TARGET = puzzle_target("CA")


WIN2 = (110, 150, 1.0)        # the window on the second wall: unit origin and scale
ART2 = (415, 185, 1.0)
CAB2 = (390, 510, 1.0)
REC2 = (455, 450, 1.0)
OTT2 = (65, 650, 1.0)
TOWEL_HOOK = (55, 250)


def plant_pot(s, cx, by, k, o):
    s.fill(el(cx + 4 * k, by, 22 * k, 4 * k), SHADOW, op=0.2)
    for i, (dx, dy, r) in enumerate(((-14, -44, 12), (10, -50, 13), (-2, -62, 12), (18, -34, 10), (-22, -30, 10))):
        s.shape(el(cx + dx * k, by + dy * k, r * k, r * 0.7 * k), ["#93b874", "#7fa865", "#a9c98a"][i % 3], sw=o * 0.7)
    for dx in (-30, 28):
        s.curve(f"M{fm(cx + dx * 0.3 * k)},{fm(by - 26 * k)} Q{fm(cx + dx * k)},{fm(by - 10 * k)} {fm(cx + dx * 1.1 * k)},{fm(by + 20 * k)}",
                c="#7fa865", sw=4 * k)
    s.shape(poly((cx - 20 * k, by - 28 * k), (cx + 20 * k, by - 28 * k), (cx + 15 * k, by), (cx - 15 * k, by)),
            s.two(MAPLE, MAPLE_DK, cx - 20 * k, 0, cx + 20 * k, 0, 0.6), sw=o)
    s.shape(rr(cx - 23 * k, by - 32 * k, 46 * k, 8 * k, 3 * k), MAPLE, sw=o * 0.8)


def towel_hook(s, cx, cy, k, o):
    s.shape(el(cx, cy, 9 * k), BRASS, sw=o * 0.8)
    d = f"M{fm(cx)},{fm(cy)} L{fm(cx)},{fm(cy + 16 * k)} A{fm(9 * k)},{fm(9 * k)} 0 0 0 {fm(cx + 18 * k)},{fm(cy + 16 * k)}"
    s.curve(d, c=OL, sw=7 * k + 2 * o)
    s.curve(d, c=BRASS, sw=7 * k)


def room2():
    s = Svg()
    room_shell(s)
    x, y, k = WIN2
    wall_shadow(s, rr(x - 10, y - 10, 240, 300, 6), dx=10, dy=6)
    unit(s, x, y, k)
    window_unit(s, 3.5)
    s.end()
    towel_hook(s, *TOWEL_HOOK, 1.0, 3.5)
    x, y, k = ART2
    s.line([(x + 60, y + 2), (x + 95, y - 34), (x + 130, y + 2)], c=OL, sw=2)
    s.shape(el(x + 95, y - 34, 4), BRASS_DK, sw=2)
    wall_shadow(s, rr(x, y, 190, 150, 5), dx=9, dy=7)
    unit(s, x, y, k)
    painting_unit(s, 3.5)
    s.end()
    x, y, k = CAB2
    unit(s, x, y, k)
    cabinet_unit(s, 3.5)
    s.end()
    padlock(s, CAB_LOCK2[0], CAB_LOCK2[1], 0.42, 2.5, windows=(CA_RED, CA_BLUE))
    plant_pot(s, 420, 510, 0.75, 3.5)
    x, y, k = REC2
    unit(s, x, y, k)
    record_player_unit(s, 3.5)
    s.end()
    x, y, k = OTT2
    unit(s, x, y, k)
    ottoman_unit(s, 3.5)
    s.end()
    unit(s, 122, 646, 0.9)
    magazine_closed_unit(s, 3.5 / 0.9)
    s.end()
    save(s, "room2", "Room2")
    # the dusky first layer and the two lights it keeps on
    v = Svg()
    v.fill(poly((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 420, 620, [(0, "#3b3352", 0.1), (0.6, "#3b3352", 0.22), (1, "#2a2440", 0.42)]))
    save(v, "room2_dusk", "Room2")
    cabinet_light()
    record_light()


def cabinet_light():
    """The lamp left on inside the cabinet: its light leaks out round the door's edges and
    through the carved leaf, so the door's outline glows."""
    x, y, k = CAB2
    door = (x + 22 * k, y + 26 * k, 236 * k, 190 * k)
    g = Svg(box=(door[0] - 16, door[1] - 16, door[2] + 32, door[3] + 32))
    seam = rr(*door, 4)
    g.path(seam, stroke="#ffe08a", sw=22, op=0.22)
    g.path(seam, stroke="#ffe9a0", sw=10, op=0.5)
    g.path(seam, stroke="#fff6cf", sw=3.5)
    lx, ly = x + 120 * k, y + 118 * k
    g.fill(el(lx, ly, 44, 40), g.rad(lx, ly, 44, [(0, "#fff1b0", 0.55), (1, "#ffe08a", 0)]))
    g.path(leaf_path(lx, ly, 36 * k, rot=-10), fill="#ffe9a0", op=0.75)
    save(g, "cabinet_light", "Room2")


def record_light():
    """The record player's pilot light, still on: a bright pink-gold point with its halo."""
    x, y, k = REC2
    px, py = x + 28 * k, y + 29 * k
    g = Svg(box=(px - 40, py - 40, 80, 80))
    g.fill(el(px, py, 38), g.rad(px, py, 38, [(0, "#fff1b0", 0.85), (0.4, "#ffd0a0", 0.45), (1, "#ffd0a0", 0)]))
    g.fill(star(px, py, 22, 3, 4), "#fff8e0", op=0.95)
    g.shape(el(px, py, 3.4, 2.6), "#ffe4d8", sw=1.5)
    save(g, "record_light", "Room2")


# the cabinet lock's place on the second wall (hasp on the right of the door)
CAB_LOCK2 = (CAB2[0] + 262 * CAB2[2], CAB2[1] + 132 * CAB2[2])


# --- second wall: window, painting, cabinet, record player, ottoman ---------------------------------
# Each is drawn in its own unit box and placed with a scale, so the wall and the close-up share it.

def unit(s, x, y, k):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")


def outdoors(s, x0, y0, w, h, o):
    """The view through the window at dusk: the house across the street, whose window shows
    the same two lamps lit, the left one purple and the right one green."""
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)),
           s.lin([(0, "#a99bd2", 1), (0.45, "#e6b8c8", 1), (0.75, "#f8d0a8", 1), (1, "#fbe3c0", 1)], 0, y0, 0, y0 + h))
    s.fill(el(x0 + w * 0.2, y0 + h * 0.52, w * 0.1), "#ffe3a0")
    s.fill(el(x0 + w * 0.2, y0 + h * 0.52, w * 0.17), "#fff0c8", op=0.4)
    for i, (fx, fy) in enumerate(((0.12, 0.1), (0.34, 0.2), (0.62, 0.08), (0.86, 0.16), (0.5, 0.3))):
        s.fill(star(x0 + w * fx, y0 + h * fy, w * 0.018, w * 0.007, 4), "#fff8e0", op=0.85)
    s.fill(f"M{fm(x0)},{fm(y0 + h * 0.64)} C{fm(x0 + w * 0.3)},{fm(y0 + h * 0.54)} {fm(x0 + w * 0.6)},{fm(y0 + h * 0.66)} "
           f"{fm(x0 + w)},{fm(y0 + h * 0.58)} L{fm(x0 + w)},{fm(y0 + h)} L{fm(x0)},{fm(y0 + h)} Z", "#9db48e")
    # the maple tree behind the house
    tx, ty = x0 + w * 0.86, y0 + h * 0.7
    s.shape(poly((tx - w * 0.02, ty), (tx + w * 0.02, ty), (tx + w * 0.014, ty - h * 0.16), (tx - w * 0.014, ty - h * 0.16)), "#7a4a2b", sw=o * 0.6)
    for dx, dy, r, c in ((0, -0.26, 0.13, "#e8623a"), (-0.07, -0.2, 0.09, "#f19a3e"), (0.06, -0.21, 0.08, "#f4be4a")):
        s.shape(el(tx + dx * w, ty + dy * h, r * w, r * w * 0.85), c, sw=o * 0.6)
    # the house across the street
    hx0, hx1 = x0 + w * 0.12, x0 + w * 0.76
    hy0, hy1 = y0 + h * 0.5, y0 + h * 0.84
    s.shape(poly((hx0 - w * 0.04, hy0 + 2), (x0 + w * 0.44, y0 + h * 0.33), (hx1 + w * 0.04, hy0 + 2)), "#c4675a", sw=o * 0.7)
    s.shape(poly((hx0, hy0), (hx1, hy0), (hx1, hy1), (hx0, hy1)), s.two("#f3e2c6", "#dcc4a0", hx0, 0, hx1, 0, 0.7), sw=o * 0.7)
    s.shape(rr(hx1 - w * 0.13, hy0 + h * 0.12, w * 0.09, hy1 - hy0 - h * 0.12, 1), "#8a5a44", sw=o * 0.5)
    # its window, lit from inside, with the two lamps
    wx0, wx1 = hx0 + w * 0.05, hx0 + w * 0.43
    wy0, wy1 = hy0 + h * 0.05, hy0 + h * 0.25
    s.shape(poly((wx0, wy0), (wx1, wy0), (wx1, wy1), (wx0, wy1)), "#fbe4b0", sw=o * 0.6)
    kk = (wx1 - wx0) / 300.0
    for which, fx, colour in ((1, 0.26, "purp"), (2, 0.74, "grn")):
        light, deep = LAMP[colour]
        cx, cy = wx0 + (wx1 - wx0) * fx, wy0 + (wy1 - wy0) * 0.34
        s.fill(el(cx, cy + 10 * kk, 95 * kk, 80 * kk), s.rad(cx, cy + 10 * kk, 95 * kk, [(0, light, 1), (0.6, light, 0.6), (1, light, 0)]))
        lamp_pole(s, which, cx, cy, kk, o * 0.35, wy1 + 40 * kk)
        lamp_shade(s, which, cx, cy, kk, o * 0.4, glow=colour, halo=False)
    s.line([(x0 + (wx0 + wx1) / 2 - x0, wy0), ((wx0 + wx1) / 2, wy1)], c=OL, sw=o * 0.5)
    s.shape(poly((wx0 - w * 0.015, wy1), (wx1 + w * 0.015, wy1), (wx1 + w * 0.015, wy1 + h * 0.02), (wx0 - w * 0.015, wy1 + h * 0.02)), "#8a5a44", sw=o * 0.4)
    # the street and a little fence in front
    s.fill(poly((x0, y0 + h * 0.84), (x0 + w, y0 + h * 0.84), (x0 + w, y0 + h), (x0, y0 + h)), "#c9b7a6")
    s.line([(x0, y0 + h * 0.84), (x0 + w, y0 + h * 0.84)], c=OL, sw=o * 0.4, op=0.6)
    for i in range(9):
        fx = x0 + w * (0.04 + i * 0.12)
        s.shape(poly((fx, y0 + h * 0.98), (fx, y0 + h * 0.9), (fx + w * 0.02, y0 + h * 0.88), (fx + w * 0.04, y0 + h * 0.9), (fx + w * 0.04, y0 + h * 0.98)),
                "#fff4e2", sw=o * 0.4)
    s.shape(poly((x0, y0 + h * 0.92), (x0 + w, y0 + h * 0.92), (x0 + w, y0 + h * 0.935), (x0, y0 + h * 0.935)), "#fff4e2", sw=o * 0.35)


def window_unit(s, o):
    """The second wall's window, in a 220 x 280 box: one big pane under a small transom."""
    s.shape(rr(-10, -10, 240, 300, 6), s.two(WOOD_LT, WOOD, -10, -10, 230, 290, 0.75), sw=o)
    s.shape(rr(6, 6, 208, 262, 3), "#ffffff", sw=o * 0.8)
    outdoors(s, 8, 8, 204, 258, o)
    s.shape(rr(6, 62, 208, 10, 2), s.two(WOOD_LT, WOOD, 0, 62, 0, 72, 0.5), sw=o * 0.7)
    s.shape(rr(104, 6, 10, 58, 2), s.two(WOOD_LT, WOOD, 104, 0, 114, 0, 0.5), sw=o * 0.6)
    for x in (22, 150):
        s.curve(f"M{fm(x)},{fm(130)} L{fm(x + 26)},{fm(94)}", c="#ffffff", sw=o * 1.2, op=0.45)
        s.curve(f"M{fm(x)},{fm(150)} L{fm(x + 10)},{fm(136)}", c="#ffffff", sw=o * 1.0, op=0.35)
    # sill
    s.shape(rr(-22, 268, 264, 18, 4), s.two(WOOD_LT, WOOD_DK, 0, 268, 0, 286, 0.5), sw=o)
    # curtains, tied back
    for side in (0, 1):
        if side == 0:
            d = "M-30,-22 L24,-22 C20,60 6,110 0,150 C8,190 18,230 12,262 L-34,262 C-28,200 -36,120 -30,-22 Z"
        else:
            d = "M250,-22 L196,-22 C200,60 214,110 220,150 C212,190 202,230 208,262 L254,262 C248,200 256,120 250,-22 Z"
        s.shape(d, s.two("#f1b7aa", "#d9918a", -40 + side * 220, 0, 40 + side * 220, 0, 0.55), sw=o)
        for i in range(3):
            xx = (-18 + i * 13) if side == 0 else (238 - i * 13)
            s.curve(f"M{fm(xx)},-14 L{fm(xx + (4 if side == 0 else -4))},130", c="#d68c86", sw=o * 0.6, op=0.8)
        tx = 4 if side == 0 else 216
        s.shape(rr(tx - 14, 144, 28, 12, 5), BRASS, sw=o * 0.7)
    # curtain rod
    s.shape(rr(-44, -32, 308, 12, 6), s.two(WOOD, WOOD_DK, 0, -32, 0, -20, 0.5), sw=o)
    s.shape(el(-46, -26, 10), WOOD_DK, sw=o * 0.8)
    s.shape(el(266, -26, 10), WOOD_DK, sw=o * 0.8)


def tulip(s, cx, by, w, hgt, colour, o):
    """One tulip: stem, two leaves and the cup of its flower; (cx, by) is the stem's foot."""
    c = CA_RED if colour == 0 else CA_BLUE
    top = by - hgt
    s.curve(f"M{fm(cx)},{fm(by)} Q{fm(cx + w * 0.06)},{fm(by - hgt * 0.4)} {fm(cx)},{fm(top + hgt * 0.32)}", c=OL, sw=w * 0.14 + 2 * o)
    s.curve(f"M{fm(cx)},{fm(by)} Q{fm(cx + w * 0.06)},{fm(by - hgt * 0.4)} {fm(cx)},{fm(top + hgt * 0.32)}", c="#6fa85a", sw=w * 0.14)
    for side in (-1, 1):
        s.shape(f"M{fm(cx)},{fm(by)} Q{fm(cx + side * w * 0.5)},{fm(by - hgt * 0.2)} {fm(cx + side * w * 0.42)},{fm(by - hgt * 0.5)} "
                f"Q{fm(cx + side * w * 0.14)},{fm(by - hgt * 0.3)} {fm(cx)},{fm(by)} Z", "#86bd6c" if side < 0 else "#6fa85a", sw=o * 0.8)
    fw, fh = w * 0.46, hgt * 0.3
    fy = top + fh
    d = (f"M{fm(cx - fw)},{fm(fy - fh * 0.75)} L{fm(cx - fw * 0.45)},{fm(fy - fh * 0.45)} L{fm(cx)},{fm(fy - fh)} "
         f"L{fm(cx + fw * 0.45)},{fm(fy - fh * 0.45)} L{fm(cx + fw)},{fm(fy - fh * 0.75)} "
         f"C{fm(cx + fw)},{fm(fy - fh * 0.1)} {fm(cx + fw * 0.6)},{fm(fy + fh * 0.1)} {fm(cx)},{fm(fy + fh * 0.1)} "
         f"C{fm(cx - fw * 0.6)},{fm(fy + fh * 0.1)} {fm(cx - fw)},{fm(fy - fh * 0.1)} {fm(cx - fw)},{fm(fy - fh * 0.75)} Z")
    s.shape(d, s.two(c, dk(c, 0.25), cx - fw, fy - fh, cx + fw, fy, 0.6), sw=o)
    s.curve(f"M{fm(cx - fw * 0.55)},{fm(fy - fh * 0.5)} Q{fm(cx - fw * 0.5)},{fm(fy - fh * 0.1)} {fm(cx - fw * 0.1)},{fm(fy - fh * 0.05)}",
            c="#ffffff", sw=o * 0.9, op=0.55)


# the eight tulips of the wall art, as fractions of the painting (the close-up's tulip objects)
TULIP_FX = [0.063 + 0.1247 * i for i in range(8)]
TULIP_FOOT, TULIP_H, TULIP_W = 0.765, 0.353, 0.107


def painting_scene(s, x0, y0, w, h, o, tulips=True):
    """The wall art: a garden at dusk with a rose arch, and a row of eight tulips in front
    in the cabinet lock's colours."""
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)),
           s.lin([(0, "#8f86c4", 1), (0.5, "#d9a9c4", 1), (0.75, "#f5c9a6", 1)], 0, y0, 0, y0 + h * 0.6))
    s.fill(el(x0 + w * 0.82, y0 + h * 0.16, w * 0.05), "#fff4d0")
    s.fill(el(x0 + w * 0.84, y0 + h * 0.15, w * 0.045), "#a99ad0")
    for (fx, fy) in ((0.1, 0.1), (0.3, 0.18), (0.62, 0.08), (0.48, 0.22)):
        s.fill(star(x0 + w * fx, y0 + h * fy, w * 0.012, w * 0.005, 4), "#fff8e0", op=0.9)
    # the hedge with the arch in it
    s.fill(poly((x0, y0 + h * 0.36), (x0 + w, y0 + h * 0.36), (x0 + w, y0 + h * 0.64), (x0, y0 + h * 0.64)), "#6f9a62")
    for i in range(12):
        s.fill(el(x0 + w * (i + 0.5) / 12, y0 + h * 0.37, w * 0.05, h * 0.05), "#7fa865")
    ax0, aw = x0 + w * 0.38, w * 0.24
    top = y0 + h * 0.3
    s.fill(f"M{fm(ax0)},{fm(y0 + h * 0.64)} L{fm(ax0)},{fm(top + aw / 2)} A{fm(aw / 2)},{fm(aw / 2)} 0 0 1 {fm(ax0 + aw)},{fm(top + aw / 2)} "
           f"L{fm(ax0 + aw)},{fm(y0 + h * 0.64)} Z", s.lin([(0, "#f8d8b8", 1), (1, "#f0c6a8", 1)], 0, top, 0, y0 + h * 0.64))
    s.fill(poly((ax0 + aw * 0.3, y0 + h * 0.64), (ax0 + aw * 0.7, y0 + h * 0.64), (ax0 + aw * 0.56, y0 + h * 0.5), (ax0 + aw * 0.44, y0 + h * 0.5)), "#e2c6a0")
    arch = (f"M{fm(ax0)},{fm(y0 + h * 0.64)} L{fm(ax0)},{fm(top + aw / 2)} A{fm(aw / 2)},{fm(aw / 2)} 0 0 1 {fm(ax0 + aw)},{fm(top + aw / 2)} "
            f"L{fm(ax0 + aw)},{fm(y0 + h * 0.64)}")
    s.curve(arch, c=OL, sw=w * 0.03 + 2 * o * 0.6)
    s.curve(arch, c="#e8dcc8", sw=w * 0.03)
    for i in range(7):
        t = i / 6.0
        ang = math.pi * (1 - t)
        rx_ = ax0 + aw / 2 + math.cos(ang) * aw / 2
        ry_ = top + aw / 2 - math.sin(ang) * aw / 2
        s.shape(el(rx_, ry_, w * 0.016), ["#f4a9b8", "#fbd3dc", "#e27c8e"][i % 3], sw=o * 0.35)
    # the lawn and the tulips' bed
    s.fill(poly((x0, y0 + h * 0.64), (x0 + w, y0 + h * 0.64), (x0 + w, y0 + h), (x0, y0 + h)), "#a9c98a")
    s.fill(poly((x0, y0 + h * 0.73), (x0 + w, y0 + h * 0.73), (x0 + w, y0 + h * 0.81), (x0, y0 + h * 0.81)), "#9a6d4f")
    s.line([(x0, y0 + h * 0.73), (x0 + w, y0 + h * 0.73)], c=OL, sw=o * 0.4, op=0.5)
    s.line([(x0, y0 + h * 0.81), (x0 + w, y0 + h * 0.81)], c=OL, sw=o * 0.4, op=0.5)
    for i in range(14):
        fx = x0 + w * (0.04 + i * 0.07)
        fy = y0 + h * (0.88 + 0.05 * (i % 2))
        s.fill(el(fx, fy, w * 0.008), ["#fff4e2", "#f4be4a", "#fbd3dc"][i % 3])
    if tulips:
        for i, v in enumerate(CA_TARGET):
            tulip(s, x0 + w * TULIP_FX[i], y0 + h * TULIP_FOOT, w * TULIP_W, h * TULIP_H, v, o * 0.6)


def painting_unit(s, o, w=190, h=150, tulips=True):
    """The wall art in its frame, in a 190 x 150 box."""
    s.shape(rr(0, 0, w, h, 5), s.two(BRASS, BRASS_DK, 0, 0, w, h, 0.7), sw=o)
    s.path(rr(7, 7, w - 14, h - 14, 3), stroke=lt(BRASS, 0.3), sw=o * 0.6)
    s.shape(rr(13, 13, w - 26, h - 26, 2), "#4d4470", sw=o * 0.7)
    painting_scene(s, 13, 13, w - 26, h - 26, o, tulips=tulips)
    s.path(rr(13, 13, w - 26, h - 26, 2), stroke=OL, sw=o * 0.7)
    for (cx, cy) in ((6, 6), (w - 6, 6), (6, h - 6), (w - 6, h - 6)):
        s.shape(el(cx, cy, 5), BRASS_DK, sw=o * 0.4)


# the record on the player's platter, in the player's unit box: middle and radii
REC_PLATTER = (62, 17, 40, 11)


def record_player_unit(s, o, lid=True):
    """The record player as the walls see it, in a 150 x 60 box, a little from above: the same
    machine as its close-up (pink lid propped open behind, the cream deck with the record,
    the arm parked on the right, the brass knob and pink light at the front left and the
    start plate with its pink button at the front right). The lid rises above the box."""
    if lid:
        d = poly((16, 8), (134, 8), (126, -30), (24, -30))
        s.shape(d, "#f3c9cf", sw=o, op=0.8)
        s.path(d, stroke=OL, sw=o)
        s.curve("M32,-24 L38,2", c="#ffffff", sw=o * 0.9, op=0.6)
    s.shape(rr(0, 28, 150, 32, 7), s.two("#c98f5e", "#a86b42", 0, 28, 150, 60, 0.7), sw=o)
    s.shape(poly((4, 34), (146, 34), (138, 4), (12, 4)), s.two("#e6d5bf", "#d6c1a6", 4, 4, 146, 34, 0.72), sw=o * 0.9)
    cx, cy, rx, ry = REC_PLATTER
    s.shape(el(cx, cy, rx, ry), "#b9b3b0", sw=o * 0.8)
    s.shape(el(cx, cy, rx * 0.92, ry * 0.9), "#2f2729", sw=o * 0.5)
    s.path(el(cx, cy, rx * 0.66, ry * 0.64), stroke="#4a3f42", sw=o * 0.4)
    s.shape(el(cx, cy, rx * 0.28, ry * 0.3), MAPLE, sw=o * 0.4)
    s.fill(el(cx, cy - ry * 0.08, rx * 0.1, ry * 0.12), "#f4be4a")
    # the arm, parked on its rest
    s.line([(124, 9), (124, 25)], c=OL, sw=o * 1.5)
    s.line([(124, 9), (124, 25)], c=STEEL, sw=o * 0.6)
    s.shape(el(124, 9, 5.5, 3.5), s.two(STEEL, STEEL_DK, 118, 5, 130, 13, 0.55), sw=o * 0.5)
    s.shape(rr(120, 24, 8, 5, 2), "#5c5256", sw=o * 0.4)
    # the controls along the deck's front edge
    s.shape(el(16, 28, 5, 3), s.two(BRASS, BRASS_DK, 11, 25, 21, 31, 0.55), sw=o * 0.5)
    s.shape(el(28, 29, 2.2, 1.6), "#f39a8a", sw=o * 0.35)
    s.shape(rr(102, 24, 34, 8, 2.5), "#cbb597", sw=o * 0.5)
    s.shape(el(119, 28, 6, 2.6), "#f39a8a", sw=o * 0.45)


CAB_W, CAB_H = 280, 240


def cabinet_unit(s, o, door=True, lock=True):
    """The cabinet: top slab, body, the one big door, feet; a 280 x 240 box."""
    s.fill(rr(12, 226, CAB_W - 10, 16, 6), SHADOW, op=0.18)
    for fx in (20, CAB_W - 34):
        s.shape(poly((fx, 220), (fx + 14, 220), (fx + 11, 240), (fx + 3, 240)), WALNUT_DK, sw=o)
    s.shape(rr(4, 10, CAB_W - 8, 214, 6), s.two(WALNUT, WALNUT_DK, 0, 10, CAB_W, 224, 0.72), sw=o)
    s.shape(rr(-4, 0, CAB_W + 8, 16, 5), s.two(WALNUT_LT, WALNUT, 0, 0, 0, 16, 0.55), sw=o)
    s.line([(2, 4), (CAB_W - 2, 4)], c="#dba57a", sw=o * 0.6)
    # the opening, dark inside
    s.shape(rr(22, 26, 236, 190, 4), "#4a3326", sw=o)
    if door:
        cabinet_door_unit(s, o, lock=lock)


def cabinet_door_unit(s, o, lock=True):
    s.shape(rr(22, 26, 236, 190, 4), s.two("#c07a4e", "#a4643d", 22, 26, 258, 216, 0.66), sw=o)
    s.fill(rr(38, 40, 204, 162, 4), "#9c5e38")
    s.fill(rr(41, 43, 201, 159, 3), "#b87248")
    s.path(rr(38, 40, 204, 162, 4), stroke=OL, sw=o * 0.6)
    # a carved leaf in the panel
    s.shape(leaf_path(120, 118, 36, rot=-10), "#a4643d", sw=o * 0.5)
    s.path(poly((120, 150), (118, 92), close=False), stroke=OL, sw=o * 0.4, op=0.6)
    # hinges on the left
    for hy in (52, 186):
        s.shape(rr(18, hy - 8, 10, 18, 2), BRASS, sw=o * 0.5)
    # the handle and the plate the lock hangs from
    s.shape(rr(224, 104, 14, 34, 5), BRASS, sw=o * 0.6)


def ottoman_unit(s, o):
    """A round tufted pouf, in a 230 x 120 box."""
    s.fill(el(125, 112, 112, 12), SHADOW, op=0.2)
    for fx in (40, 180):
        s.shape(poly((fx, 96), (fx + 14, 96), (fx + 11, 118), (fx + 3, 118)), WOOD_DK, sw=o)
    s.shape("M6,36 C6,4 224,4 224,36 L222,86 C222,118 8,118 8,86 Z",
            s.two("#e7a597", "#cc8477", 0, 0, 230, 120, 0.62), sw=o)
    s.shape(el(115, 30, 108, 24), s.two("#f0b8aa", "#dc9a8c", 7, 6, 223, 54, 0.7), sw=o)
    for (x, y) in ((60, 28), (115, 22), (170, 28), (88, 38), (142, 38)):
        s.shape(el(x, y, 4.5, 3), "#c27467", sw=o * 0.4)
    for x in (40, 80, 115, 150, 190):
        s.curve(f"M{fm(x)},58 Q{fm(x + (x - 115) * 0.05)},80 {fm(x)},104", c="#c27467", sw=o * 0.6, op=0.8)
    s.curve("M28,24 Q60,10 110,10", c="#ffffff", sw=o * 1.2, op=0.45)




def magazine_closed_unit(s, o):
    """The closed magazine, lying flat: a 100 x 60 box (seen from above at a slant)."""
    s.fill(poly((6, 56), (100, 52), (94, 60), (2, 60)), SHADOW, op=0.2)
    s.shape(poly((10, 6), (96, 2), (92, 52), (4, 56)), s.two(MAG_PINK, PINK_DK, 4, 2, 96, 56, 0.7), sw=o)
    s.line([(10, 6), (4, 56)], c=ROSE, sw=o * 1.4)
    # a cat face on the cover
    s.shape(el(50, 32, 18, 15), CREAM, sw=o * 0.6)
    s.shape(poly((36, 24), (38, 12), (46, 19)), CREAM, sw=o * 0.5)
    s.shape(poly((64, 24), (62, 12), (54, 19)), CREAM, sw=o * 0.5)
    s.fill(el(44, 31, 2), OL)
    s.fill(el(56, 31, 2), OL)
    s.fill(el(50, 36, 2, 1.5), ROSE)
    s.shape(rr(14, 8, 70, 7, 2), "#ffffff", sw=o * 0.4)


# --- second wall close-ups ------------------------------------------------------------------------
WINK = 500 / 220.0
ARTK = 520 / 190.0
CABK = 600 / 280.0
CAB_C = (60, 336)             # the cabinet's unit origin in its close-up
OTTK = 2.6
MAG_K = 2.4


def window_closeup():
    s = Svg()
    closeup_shell(s, k=WINK, wain_y=790)
    x0, y0 = 110, 60
    wall_shadow(s, rr(x0 - 10 * WINK, y0 - 10 * WINK, 240 * WINK, 300 * WINK, 12), dx=16, dy=10)
    unit(s, x0, y0, WINK)
    window_unit(s, 4.5 / WINK)
    s.end()
    save(s, "roomwindow", "Roomwindow")


def wallart_closeup():
    s = Svg()
    closeup_shell(s, k=ARTK, wain_y=800)
    x0, y0 = 100, 195
    s.line([(x0 + 60 * ARTK, y0 + 4), (360, 96), (x0 + 130 * ARTK, y0 + 4)], c=OL, sw=4)
    s.shape(el(360, 96, 10), BRASS_DK, sw=4)
    wall_shadow(s, rr(x0, y0, 190 * ARTK, 150 * ARTK, 12), dx=18, dy=14)
    unit(s, x0, y0, ARTK)
    painting_unit(s, 4.5 / ARTK, tulips=False)
    s.end()
    save(s, "roomwallart", "Roomwallart")
    # the tulips, one sprite per colour, each standing in its own 48 x 120 box
    for v, name in ((0, "tulip_red"), (1, "tulip_blue")):
        t = Svg(48, 120)
        tulip(t, 24, 117, 48 * 0.98, 114, v, 3.2)
        save(t, name, "Roomwallart")
    v = Svg()
    v.fill(poly((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 400, 620, [(0, "#3b3352", 0.12), (0.6, "#3b3352", 0.24), (1, "#2a2440", 0.45)]))
    save(v, "wallart_dusk", "Roomwallart")


def girlup_view():
    """The close-up behind the wall art: the middle of the painting in its frame."""
    s = Svg()
    fx0, fy0, fx1, fy1 = 90, 90, 630, 755
    pw = 1300.0
    ph = pw * 124 / 164
    painting_scene(s, 360 - pw / 2, 700 - 0.64 * ph, pw, ph, 4.5)
    s.fill(el(360, 700, 150, 26), s.rad(360, 700, 150, [(0, "#fff3c8", 0.35), (1, "#fff3c8", 0)]))
    # the wall and frame around the picture, drawn over its edges
    wallpaper_band = [(0, 0, W, fy0 - 2), (0, fy1 + 2, W, H), (0, 0, fx0 - 2, H), (fx1 + 2, 0, W, H)]
    for (a, b, c, d) in wallpaper_band:
        s.fill(poly((a, b), (c, b), (c, d), (a, d)), WALL)
    for x in range(0, W, 128):
        for (a, b, c, d) in wallpaper_band:
            xa, xb = max(a, x), min(c, x + 44)
            if xa < xb:
                s.fill(poly((xa, b), (xb, b), (xb, d), (xa, d)), WALL_ST)
    s.fill(poly((0, 0), (W, 0), (W, H), (0, H)), s.lin([(0, "#fff6e4", 0.5), (0.55, "#fff6e4", 0), (1, "#b98c62", 0.14)], 0, 0, W, H))
    fr = poly((fx0 - 30, fy0 - 30), (fx1 + 30, fy0 - 30), (fx1 + 30, fy1 + 30), (fx0 - 30, fy1 + 30))
    wall_shadow(s, fr, dx=16, dy=12, op=0.14)
    # the frame: four gilt bars
    t = 30
    for pts in (((fx0 - t, fy0 - t), (fx1 + t, fy0 - t), (fx1, fy0), (fx0, fy0)),
                ((fx1 + t, fy0 - t), (fx1 + t, fy1 + t), (fx1, fy1), (fx1, fy0)),
                ((fx1 + t, fy1 + t), (fx0 - t, fy1 + t), (fx0, fy1), (fx1, fy1)),
                ((fx0 - t, fy1 + t), (fx0 - t, fy0 - t), (fx0, fy0), (fx0, fy1))):
        side_dark = pts[0][0] > fx1 or pts[0][1] > fy1
        s.shape(poly(*pts), BRASS_DK if side_dark else BRASS, sw=4.5)
    s.path(rr(fx0 - t * 0.5, fy0 - t * 0.5, fx1 - fx0 + t, fy1 - fy0 + t, 2), stroke=lt(BRASS, 0.35), sw=3)
    s.path(poly((fx0, fy0), (fx1, fy0), (fx1, fy1), (fx0, fy1)), stroke=OL, sw=4)
    save(s, "roomgirlup", "Roomgirlup")
    v = Svg()
    v.fill(poly((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 420, 620, [(0, "#3b3352", 0.14), (0.6, "#3b3352", 0.26), (1, "#2a2440", 0.45)]))
    save(v, "girlup_dusk", "Roomgirlup")


MAG_C, MAG_K2 = (360, 520), 1.27   # the magazine drawn larger about the spread's middle


def mag_box(box):
    x0, y0, w, h = box
    cx, cy = MAG_C
    return (cx + (x0 - cx) * MAG_K2, cy + (y0 - cy) * MAG_K2, w * MAG_K2, h * MAG_K2)


def mag_zoom(s):
    cx, cy = MAG_C
    s.g(f"translate({fm(cx)},{fm(cy)}) scale({fm(MAG_K2)}) translate({fm(-cx)},{fm(-cy)})")


def ottoman_closeup():
    s = Svg()
    closeup_shell(s, k=2.4, wain_y=300, floor_y=560)
    unit(s, 61, 470, OTTK)
    ottoman_unit(s, 4.5 / OTTK)
    s.end()
    save(s, "roomottoman", "Roomottoman")
    m = Svg(box=mag_box((240, 435, 240, 170)))
    mag_zoom(m)
    unit(m, 240, 452, MAG_K)
    magazine_closed_unit(m, 4.5 / MAG_K)
    m.end()
    m.end()
    save(m, "mag_closed", "Roomottoman")
    # the open magazine: the pages, then the print on them, then the gum's place
    L = [(146, 448), (358, 440), (358, 600), (138, 590)]
    R = [(362, 440), (574, 448), (582, 590), (362, 600)]
    m = Svg(box=mag_box((130, 425, 460, 190)))
    mag_zoom(m)
    m.fill(poly((150, 604), (586, 598), (582, 612), (146, 614)), SHADOW, op=0.2)
    m.shape(poly((142, 454), (578, 454), (588, 598), (132, 598)), PAPER_DK, sw=4)
    m.shape(poly(*L), m.lin([(0, "#fffaf0", 1), (0.85, "#fffaf0", 1), (1, "#e9dcc8", 1)], 140, 0, 358, 0), sw=4)
    m.shape(poly(*R), m.lin([(0, "#e9dcc8", 1), (0.15, "#fffaf0", 1), (1, "#f4ead8", 1)], 362, 0, 582, 0), sw=4)
    m.line([(360, 440), (360, 600)], c=OL, sw=3)
    m.end()
    save(m, "mag_open", "Roomottoman")
    b = Svg(box=mag_box((140, 435, 440, 170)))
    mag_zoom(b)
    # left page: three alarm clocks, at 2, 7 and 11 o'clock (the first green cabinet's lock)
    b.fill(poly((160, 456), (346, 450), (346, 584), (154, 578)), "#fde3ea")
    for i, (hour, c) in enumerate(zip(G_CLOCKS, ("#7aa6dc", "#93b874", "#f4be4a"))):
        cx, cy = 192 + i * 62, 530
        for side in (-1, 1):
            b.shape(el(cx + side * 18, cy - 27, 9, 7), c, sw=2.5)
        b.line([(cx - 14, cy + 22), (cx - 20, cy + 32)], sw=4)
        b.line([(cx + 14, cy + 22), (cx + 20, cy + 32)], sw=4)
        clock_face(b, cx, cy, 27, hour, 0, 2.6, rim=c)
    for (x, y) in ((176, 470), (330, 470)):
        b.shape(star(x, y, 8, 3.5, 5), "#f4be4a", sw=2)
    # right page: a cat without a nose, and a dotted ring where the nose goes
    b.fill(poly((374, 450), (566, 456), (572, 578), (374, 584)), "#e3f1f4")
    b.g("translate(0,-12)")
    b.shape(el(470, 526, 62, 52), CREAM, sw=3)
    b.shape(poly((418, 500), (420, 456), (448, 482)), CREAM, sw=3)
    b.shape(poly((522, 500), (520, 456), (492, 482)), CREAM, sw=3)
    b.fill(poly((424, 494), (425, 468), (441, 483)), "#f4a9b8")
    b.fill(poly((516, 494), (515, 468), (499, 483)), "#f4a9b8")
    b.fill(el(448, 514, 5), OL)
    b.fill(el(492, 514, 5), OL)
    b.curve("M458,548 Q470,558 482,548", c=OL, sw=3)
    for sx in (-1, 1):
        for dy in (-6, 4):
            b.line([(470 + sx * 30, 536 + dy), (470 + sx * 62, 530 + dy * 1.6)], c=OL, sw=2)
    b.path(el(470, 532, 13), stroke=ROSE, sw=2.5)
    b.end()
    b.end()
    save(b, "mag_print", "Roomottoman")
    # the gum, stuck on as the cat's nose, and the puff as it lands
    g = Svg(80, 60)
    g.g("scale(1.25)")
    g.shape(el(32, 25, 20, 15), g.two("#f9a8c6", "#e57fa8", 12, 10, 52, 40, 0.6), sw=3)
    g.curve("M22,20 A11,11 0 0 1 32,13", c="#ffffff", sw=3.5, op=0.8)
    # the bite in it, as the chewed gum's own picture has
    for row, y in ((0, 22), (1, 30)):
        for i in range(3):
            x = 22 + i * 7 + row * 3
            g.curve(f"M{x},{y} C{x + 1},{y + 3} {x + 4},{y + 3} {x + 5},{y}", c="#c15d72", sw=1.6)
    g.end()
    save(g, "mag_gum", "Roomottoman")
    g = Svg(152, 114)
    g.g("scale(1.267)")
    for i in range(8):
        a_ = math.radians(i * 45 + 20)
        g.line([(60 + math.cos(a_) * 22, 45 + math.sin(a_) * 16), (60 + math.cos(a_) * 50, 45 + math.sin(a_) * 38)], c="#ffffff", sw=6)
        g.line([(60 + math.cos(a_) * 22, 45 + math.sin(a_) * 16), (60 + math.cos(a_) * 50, 45 + math.sin(a_) * 38)], c="#fbd3dc", sw=3)
    g.fill(star(60, 45, 14, 6, 4), "#ffffff")
    g.end()
    save(g, "mag_puff", "Roomottoman")


def cabinet_closeup():
    s = Svg()
    closeup_shell(s, k=CABK, wain_y=560, floor_y=830)
    x0, y0 = CAB_C
    unit(s, x0, y0, CABK)
    cabinet_unit(s, 4.5 / CABK, door=False)
    s.end()
    # inside: a shelf, a teapot and jars above, the book's place below
    def U(x, y):
        return (x0 + x * CABK, y0 + y * CABK)
    sx0, sy = U(22, 112)
    sx1, _ = U(258, 112)
    s.fill(poly(U(22, 26), U(258, 26), U(258, 40), U(22, 40)), "#3a2719")
    s.shape(rr(sx0, sy, sx1 - sx0, 14, 2), s.two(WALNUT_LT, WALNUT, 0, sy, 0, sy + 14, 0.5), sw=4)
    s.fill(rr(sx0, sy + 14, sx1 - sx0, 10, 0), "#2e2016")
    # teapot
    tx, ty = 220, sy
    s.shape(f"M{fm(tx - 50)},{fm(ty - 10)} C{fm(tx - 56)},{fm(ty - 80)} {fm(tx + 56)},{fm(ty - 80)} {fm(tx + 50)},{fm(ty - 10)} Z",
            s.two("#a9dcc0", "#7fbf9e", tx - 56, 0, tx + 56, 0, 0.6), sw=4)
    s.curve(f"M{fm(tx + 44)},{fm(ty - 46)} Q{fm(tx + 80)},{fm(ty - 56)} {fm(tx + 84)},{fm(ty - 82)}", c=OL, sw=14)
    s.curve(f"M{fm(tx + 44)},{fm(ty - 46)} Q{fm(tx + 80)},{fm(ty - 56)} {fm(tx + 84)},{fm(ty - 82)}", c="#a9dcc0", sw=7)
    s.curve(f"M{fm(tx - 46)},{fm(ty - 30)} C{fm(tx - 90)},{fm(ty - 40)} {fm(tx - 84)},{fm(ty - 72)} {fm(tx - 40)},{fm(ty - 56)}", c=OL, sw=12)
    s.curve(f"M{fm(tx - 46)},{fm(ty - 30)} C{fm(tx - 90)},{fm(ty - 40)} {fm(tx - 84)},{fm(ty - 72)} {fm(tx - 40)},{fm(ty - 56)}", c="#a9dcc0", sw=5)
    s.shape(el(tx, ty - 66, 12, 6), "#7fbf9e", sw=3.5)
    s.fill(leaf_path(tx - 8, ty - 36, 14, rot=-15), "#ffffff", op=0.6)
    for i, (jx, c) in enumerate(((380, "#f4be4a"), (452, "#e8714a"), (520, "#f4a9b8"))):
        jh = [70, 56, 64][i]
        s.shape(rr(jx, sy - jh, 52, jh, 10), c, sw=4)
        s.shape(rr(jx - 3, sy - jh - 12, 58, 16, 5), WOOD, sw=3.5)
        s.curve(f"M{fm(jx + 10)},{fm(sy - jh + 12)} L{fm(jx + 10)},{fm(sy - 14)}", c="#ffffff", sw=4, op=0.6)
    # lower compartment floor
    fy = U(0, 216)[1]
    s.fill(poly(U(22, 196), U(258, 196), U(258, 216), U(22, 216)), "#3a2719")
    # the hasp the lock hangs from, on the cabinet's right edge
    hx, hy = CAB_LOCK[0], CAB_LOCK[1] - 46
    s.shape(rr(hx - 16, hy - 30, 32, 54, 6), BRASS_DK, sw=4)
    s.shape(el(hx, hy + 12, 9), "#4a3326", sw=3)
    # the plant and the record player on top, where the wall has them
    plant_pot(s, x0 + (420 - CAB2[0]) * CABK, y0, 0.75 * CABK, 4.5)
    unit(s, x0 + 65 * CABK, y0 - 60 * CABK, CABK)
    record_player_unit(s, 4.5 / CABK)
    s.end()
    save(s, "roomcabinet", "Roomcabinet")

    d = Svg(box=CAB_DOOR_BOX)
    unit(d, x0, y0, CABK)
    cabinet_door_unit(d, 4.5 / CABK)
    d.end()
    save(d, "cabinet_door_closed", "Roomcabinet")
    # the door swung open to the left, its inner side towards us
    d = Svg(box=(0, 370, 116, 460))
    hx0, top, bot = 107, 392, 798
    pts = [(hx0, top), (14, top - 22), (14, bot + 22), (hx0, bot)]
    d.fill(poly((hx0, bot), (14, bot + 22), (40, bot + 30), (hx0 + 10, bot + 4)), SHADOW, op=0.2)
    d.shape(poly(*pts), d.two("#d08a5c", "#b4714a", 14, 0, hx0, 0, 0.45), sw=4.5)
    d.shape(poly((hx0 - 14, top + 30), (30, top + 14), (30, bot - 12), (hx0 - 14, bot - 28)), "#c07a4e", sw=3)
    d.shape(poly((hx0, top), (hx0 + 8, top + 2), (hx0 + 8, bot - 2), (hx0, bot)), "#8f5534", sw=3)
    d.shape(rr(26, 560, 10, 60, 4), BRASS, sw=3)
    save(d, "cabinet_door_open", "Roomcabinet")
    for name, open_ in (("cabinet_lock", False), ("cabinet_lock_open", True)):
        p = Svg(box=sbox(scene_pt(CAB_LOCK), (88, 110)))
        padlock(p, CAB_LOCK[0], CAB_LOCK[1] + 10, 1.0, 4, open_=open_, windows=(CA_RED, CA_BLUE))
        save(p, name, "Roomcabinet")
    b = Svg(box=BOOK_BOX)
    book_standing(b, 360, 790, 1.0)
    save(b, "cabinet_book", "Roomcabinet")


def scene_pt(pt):
    return (pt[0] - W / 2, H / 2 - pt[1])


CAB_LOCK = (CAB_C[0] + 264 * CABK, CAB_C[1] + 150 * CABK)   # the hasp on the cabinet's right edge
CAB_DOOR_BOX = (CAB_C[0] + 18 * CABK, CAB_C[1] + 22 * CABK, 244 * CABK, 198 * CABK)
BOOK_BOX = (250, 596, 220, 200)


def book_standing(s, cx, by, k, o=4):
    """The recipe book, standing on its lower edge with its cover towards us."""
    w, h = 150 * k, 180 * k
    s.fill(el(cx + 10 * k, by, w * 0.6, 8 * k), SHADOW, op=0.3)
    s.g(f"rotate(-6 {fm(cx)} {fm(by)})")
    s.shape(rr(cx - w / 2 + 10 * k, by - h, w, h, 6 * k), PAPER_DK, sw=o)
    s.shape(rr(cx - w / 2, by - h - 4 * k, w, h, 8 * k), s.two(BOOK_RED, dk(BOOK_RED, 0.22), cx - w / 2, by - h, cx + w / 2, by, 0.62), sw=o)
    s.shape(rr(cx - w / 2, by - h - 4 * k, 22 * k, h, 6 * k), dk(BOOK_RED, 0.25), sw=o)
    s.path(rr(cx - w / 2 + 32 * k, by - h + 10 * k, w - 44 * k, h - 28 * k, 6 * k), stroke=BRASS, sw=3 * k)
    # a whisk and a leaf, gilt on the cover
    s.shape(leaf_path(cx + 12 * k, by - h * 0.58, 26 * k, rot=0), BRASS, sw=o * 0.7)
    for i in range(4):
        s.shape(el(cx - 18 * k + i * 20 * k, by - h * 0.22, 5 * k), [CA_RED, "#f4be4a", "#5fbf5a", CA_BLUE][i], sw=o * 0.5)
    s.end()


# --- the record player up close ------------------------------------------------------------------
REC_C = (290, 500)            # the platter's middle (the record's box)
ARM_PIVOT = (590, 330)
SIMP_BOX = (440, 300, 180, 240)      # simpAnim: the patch over the parked arm
SIMPARM_BOX = (425, 300, 210, 240)   # its tone arm, lowered onto the record


def record_closeup_drawing(s, parked_arm=True):
    # the cabinet's top seen from above, the wall behind
    wallpaper(s, 0, 170, k=2.4)
    s.fill(poly((0, 170), (W, 170), (W, H), (0, H)), s.two(WALNUT_LT, WALNUT, 0, 170, 0, H, 0.7))
    for y in (300, 470, 640, 810):
        s.line([(0, y), (W, y)], c=dk(WALNUT, 0.15), sw=3, op=0.6)
    s.line([(0, 170), (W, 170)], sw=4)
    # the lid, propped open against the wall
    s.shape(poly((84, 300), (636, 300), (600, 120), (120, 120)), "#f3c9cf", sw=4.5, op=0.8)
    s.path(poly((84, 300), (636, 300), (600, 120), (120, 120)), stroke=OL, sw=4.5)
    s.curve("M150,150 L190,280", c="#ffffff", sw=6, op=0.6)
    # the body
    s.fill(rr(74, 322, 600, 420, 28), SHADOW, op=0.22)
    s.shape(rr(60, 310, 600, 420, 28), s.two("#c98f5e", "#a86b42", 60, 310, 660, 730, 0.7), sw=4.5)
    s.shape(rr(80, 330, 560, 380, 20), s.two("#e6d5bf", "#d6c1a6", 80, 330, 640, 710, 0.72), sw=4)
    # the platter
    cx, cy = REC_C
    s.fill(el(cx + 8, cy + 10, 166), SHADOW, op=0.25)
    s.shape(el(cx, cy, 166), "#b9b3b0", sw=4.5)
    s.path(el(cx, cy, 158), stroke="#e0dbd8", sw=3)
    s.shape(el(cx, cy, 152), "#4a3a36", sw=3)
    # the arm's pivot and rest
    px, py = ARM_PIVOT
    s.shape(el(px, py, 30), s.two(STEEL, STEEL_DK, px - 30, py - 30, px + 30, py + 30, 0.55), sw=4)
    s.shape(el(px, py, 14), "#8d8a90", sw=3)
    s.shape(rr(px - 16, 528, 32, 22, 6), "#8d8a90", sw=3.5)
    s.shape(rr(px - 12, py - 64, 24, 40, 6), "#5c5256", sw=3.5)
    if parked_arm:
        tone_arm(s, (px, py), (px, 522))
    # controls: speed knob, a light, the start plate
    s.shape(el(150, 670, 24), s.two(BRASS, BRASS_DK, 126, 646, 174, 694, 0.55), sw=4)
    s.line([(150, 670), (150, 652)], sw=4)
    s.shape(el(210, 680, 9), "#f39a8a", sw=3)
    s.shape(rr(510, 616, 120, 90, 16), "#cbb597", sw=4)


def tone_arm(s, pivot, head):
    px, py = pivot
    hx, hy = head
    s.line([pivot, head], c=OL, sw=17)
    s.line([pivot, head], c=STEEL, sw=10)
    s.line([pivot, head], c="#ffffff", sw=3, op=0.6)
    ang = math.atan2(hy - py, hx - px)
    ca, sa = math.cos(ang), math.sin(ang)
    pts = []
    for (u, v) in ((-6, -16), (30, -16), (30, 16), (-6, 16)):
        pts.append((hx + u * ca - v * sa, hy + u * sa + v * ca))
    s.shape(poly(*pts), "#5c5256", sw=3.5)
    s.shape(el(px, py, 12), STEEL_DK, sw=3)


def record_disc(s, cx, cy, r, label=True, shine=0):
    s.shape(el(cx, cy, r), "#2f2729", sw=4)
    for rr_ in (r * 0.92, r * 0.82, r * 0.72, r * 0.62, r * 0.52, r * 0.42):
        s.path(el(cx, cy, rr_), stroke="#4a3f42", sw=2.5)
    a = math.radians(shine)
    for da in (0, 180):
        b = a + math.radians(da)
        s.curve(f"M{fm(cx + math.cos(b - 0.35) * r * 0.86)},{fm(cy + math.sin(b - 0.35) * r * 0.86)} "
                f"A{fm(r * 0.86)},{fm(r * 0.86)} 0 0 1 {fm(cx + math.cos(b + 0.35) * r * 0.86)},{fm(cy + math.sin(b + 0.35) * r * 0.86)}",
                c="#8a7f84", sw=r * 0.1, op=0.45)
    if label:
        record_label(s, cx, cy, r * 0.3)


def record_label(s, cx, cy, r):
    s.shape(el(cx, cy, r), s.two(MAPLE, MAPLE_DK, cx - r, cy - r, cx + r, cy + r, 0.6), sw=3)
    s.shape(leaf_path(cx, cy - r * 0.36, r * 0.42), "#f4be4a", sw=2)
    s.path(el(cx, cy, r * 0.78), stroke="#f9b08c", sw=2)
    s.fill(el(cx, cy, r * 0.12), "#e6d5bf")


def music_note(s, kind, o=3.2):
    if kind == 1:      # a quaver
        s.line([(30, 8), (30, 44)], sw=o + 4)
        s.line([(30, 8), (30, 44)], c="#fff4e2", sw=4)
        s.shape(el(22, 46, 10, 8), "#fff4e2", sw=o)
        s.curve("M30,8 Q44,14 42,30", c=OL, sw=o + 4)
        s.curve("M30,8 Q44,14 42,30", c="#fff4e2", sw=4)
    elif kind == 2:    # two joined quavers
        for x in (14, 36):
            s.line([(x, 14), (x, 44)], sw=o + 4)
            s.line([(x, 14), (x, 44)], c="#fbd3dc", sw=4)
        s.shape(poly((12, 10), (38, 4), (38, 12), (12, 18)), "#fbd3dc", sw=o)
        for x in (8, 30):
            s.shape(el(x, 46, 9, 7), "#fbd3dc", sw=o)
    else:              # a crotchet
        s.line([(30, 8), (30, 44)], sw=o + 4)
        s.line([(30, 8), (30, 44)], c="#fff3b0", sw=4)
        s.shape(el(22, 46, 10, 8), "#fff3b0", sw=o)


def heart(s, cx, cy, r, c, o=3):
    d = (f"M{fm(cx)},{fm(cy + r * 0.9)} C{fm(cx - r * 1.4)},{fm(cy - r * 0.1)} {fm(cx - r * 0.7)},{fm(cy - r * 1.1)} {fm(cx)},{fm(cy - r * 0.45)} "
         f"C{fm(cx + r * 0.7)},{fm(cy - r * 1.1)} {fm(cx + r * 1.4)},{fm(cy - r * 0.1)} {fm(cx)},{fm(cy + r * 0.9)} Z")
    s.shape(d, c, sw=o)
    s.fill(el(cx - r * 0.45, cy - r * 0.35, r * 0.18), "#ffffff", op=0.7)


def record_closeup():
    s = Svg()
    record_closeup_drawing(s)
    save(s, "roomrecord", "Roomrecord")
    p = Svg(box=SIMP_BOX)
    record_closeup_drawing(p, parked_arm=False)
    save(p, "record_armrest", "Roomrecord")
    a = Svg(box=SIMPARM_BOX)
    tone_arm(a, (ARM_PIVOT[0], ARM_PIVOT[1] - 4), (448, 500))
    save(a, "record_arm", "Roomrecord")
    cx, cy = REC_C
    box = (cx - 150, cy - 150, 300, 300)
    r = Svg(box=box)
    record_disc(r, cx, cy, 148, label=True, shine=-40)
    save(r, "record_still", "Roomrecord")
    r = Svg(box=box)
    record_disc(r, cx, cy, 148, label=False, shine=-40)
    save(r, "record_turning", "Roomrecord")
    l = Svg(90, 90)
    record_label(l, 45, 45, 43)
    save(l, "record_label", "Roomrecord")
    g = Svg(40, 40)
    g.fill(el(20, 20, 19), g.rad(20, 20, 19, [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    g.fill(star(20, 20, 16, 4, 4), "#ffffff", op=0.9)
    save(g, "record_glint", "Roomrecord")
    for i in (1, 2, 3):
        n = Svg(48, 60)
        music_note(n, i)
        save(n, f"note{i}", "Roomrecord")
    for name, size in (("heart_big", (44, 40)), ("heart_small", (36, 32))):
        h = Svg(*size)
        heart(h, size[0] / 2, size[1] / 2 + 1, size[0] * 0.36, "#f4a9b8", o=2.6)
        save(h, name, "Roomrecord")


# --- the book up close: the recipe ----------------------------------------------------------------
DIGITS = {
    1: ["M6,8 L11,3 L11,28", "M5,28 L17,28"],
    2: ["M3,9 C3,1 17,1 17,9 C17,16 4,21 3,28 L17,28"],
    3: ["M3,5 C8,-1 18,2 16,9 C15,13 11,14 8,14 C18,14 19,25 12,28 C7,30 4,27 3,25"],
    4: ["M13,28 L13,3 L2,20 L18,20"],
    5: ["M16,3 L5,3 L4,13 C10,10 18,12 17,20 C16,29 6,29 3,25"],
    6: ["M15,3 C5,2 3,14 3,20 C3,29 17,29 17,21 C17,12 5,12 3,19"],
    7: ["M3,3 L17,3 L8,28"],
    8: ["M10,14 C3,14 3,3 10,3 C17,3 17,14 10,14 C2,14 2,28 10,28 C18,28 18,14 10,14 Z"],
    9: ["M17,10 C17,1 3,1 3,9 C3,17 17,17 17,10 L15,28"],
}


def digit(s, n, x, y, k, c=OL, sw=4):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")
    for d in DIGITS[n]:
        s.curve(d, c=c, sw=sw / k)
    s.end()


def ingredient(s, kind, cx, cy, k, o=3):
    if kind == "egg":
        s.shape(el(cx, cy + 2 * k, 11 * k, 14 * k), "#fff8ec", sw=o)
        s.fill(el(cx - 4 * k, cy - 4 * k, 3 * k), "#ffffff")
    elif kind == "milk":
        s.shape(poly((cx - 9 * k, cy - 6 * k), (cx - 5 * k, cy - 14 * k), (cx + 5 * k, cy - 14 * k), (cx + 9 * k, cy - 6 * k),
                  (cx + 9 * k, cy + 16 * k), (cx - 9 * k, cy + 16 * k)), "#ffffff", sw=o)
        s.fill(poly((cx - 9 * k, cy + 2 * k), (cx + 9 * k, cy + 2 * k), (cx + 9 * k, cy + 10 * k), (cx - 9 * k, cy + 10 * k)), "#7aa6dc")
        s.shape(rr(cx - 6 * k, cy - 19 * k, 12 * k, 6 * k, 2 * k), "#7aa6dc", sw=o * 0.8)
    elif kind == "berry":
        s.shape(f"M{fm(cx)},{fm(cy + 14 * k)} C{fm(cx - 16 * k)},{fm(cy + 2 * k)} {fm(cx - 12 * k)},{fm(cy - 10 * k)} {fm(cx)},{fm(cy - 9 * k)} "
                f"C{fm(cx + 12 * k)},{fm(cy - 10 * k)} {fm(cx + 16 * k)},{fm(cy + 2 * k)} {fm(cx)},{fm(cy + 14 * k)} Z", "#e0615a", sw=o)
        s.shape(star(cx, cy - 10 * k, 7 * k, 3 * k, 5), "#8cc37f", sw=o * 0.7)
        for (dx, dy) in ((-4, 0), (4, 0), (0, 6), (-2, -5), (3, -4)):
            s.fill(el(cx + dx * k, cy + dy * k, 1.2 * k), "#fff3b0")
    elif kind == "spoon":
        s.shape(el(cx - 6 * k, cy - 6 * k, 8 * k, 6 * k), STEEL, sw=o)
        s.fill(el(cx - 6 * k, cy - 7 * k, 5 * k, 3 * k), "#ffffff")
        s.line([(cx, cy - 2 * k), (cx + 12 * k, cy + 12 * k)], sw=o + 4 * k)
        s.line([(cx, cy - 2 * k), (cx + 12 * k, cy + 12 * k)], c=STEEL, sw=4 * k)
    elif kind == "lemon":
        s.shape(el(cx, cy, 14 * k, 10 * k), "#f7d774", sw=o)
        s.fill(el(cx - 4 * k, cy - 3 * k, 3 * k, 2 * k), "#fff6c8")
        s.shape(el(cx + 14 * k, cy, 3 * k, 2.5 * k), "#e2b64a", sw=o * 0.6)
    elif kind == "butter":
        s.shape(poly((cx - 14 * k, cy - 2 * k), (cx + 4 * k, cy - 10 * k), (cx + 16 * k, cy - 4 * k), (cx + 16 * k, cy + 6 * k),
                  (cx - 2 * k, cy + 14 * k), (cx - 14 * k, cy + 8 * k)), "#f7d774", sw=o)
        s.line([(cx - 14 * k, cy - 2 * k), (cx - 2 * k, cy + 4 * k), (cx + 16 * k, cy - 4 * k)], sw=o * 0.7)
        s.line([(cx - 2 * k, cy + 4 * k), (cx - 2 * k, cy + 14 * k)], sw=o * 0.7)


# the fridge lock's digits on the recipe, top to bottom
RECIPE = [(5, "egg"), (2, "milk"), (8, "berry"), (3, "spoon"), (6, "lemon"), (1, "butter")]


def fridge_code():
    t = puzzle_target("FR")
    return [v + 1 for v in t]


def cake(s, cx, cy, k, o=4):
    s.shape(el(cx, cy + 60 * k, 120 * k, 22 * k), "#ffffff", sw=o)
    s.shape(f"M{fm(cx - 90 * k)},{fm(cy - 10 * k)} L{fm(cx - 90 * k)},{fm(cy + 50 * k)} A{fm(90 * k)},{fm(20 * k)} 0 0 0 {fm(cx + 90 * k)},{fm(cy + 50 * k)} "
            f"L{fm(cx + 90 * k)},{fm(cy - 10 * k)} Z", s.two("#f7e6cb", "#e6cca6", cx - 90 * k, 0, cx + 90 * k, 0, 0.65), sw=o)
    s.fill(poly((cx - 90 * k, cy + 14 * k), (cx + 90 * k, cy + 14 * k), (cx + 90 * k, cy + 24 * k), (cx - 90 * k, cy + 24 * k)), "#f4a9b8")
    s.shape(el(cx, cy - 10 * k, 90 * k, 20 * k), "#fffaf2", sw=o)
    for i in range(6):
        a = math.radians(i * 60 + 20)
        bx, by = cx + math.cos(a) * 60 * k, cy - 10 * k + math.sin(a) * 12 * k
        s.shape(f"M{fm(bx)},{fm(by + 10 * k)} C{fm(bx - 12 * k)},{fm(by)} {fm(bx - 9 * k)},{fm(by - 10 * k)} {fm(bx)},{fm(by - 9 * k)} "
                f"C{fm(bx + 9 * k)},{fm(by - 10 * k)} {fm(bx + 12 * k)},{fm(by)} {fm(bx)},{fm(by + 10 * k)} Z", "#e0615a", sw=o * 0.7)
    s.shape(rr(cx - 4 * k, cy - 56 * k, 8 * k, 40 * k, 3 * k), "#fbd3dc", sw=o * 0.7)
    s.fill(el(cx, cy - 64 * k, 7 * k, 10 * k), "#f7d774")
    s.fill(el(cx, cy - 62 * k, 3 * k, 5 * k), "#fff6c8")


def book_closeup():
    s = Svg()
    # the book lies on the cabinet's floor, the wood all round
    s.fill(poly((0, 0), (W, 0), (W, H), (0, H)), s.two(WALNUT_LT, WALNUT, 0, 0, 0, H, 0.6))
    for y in range(60, H, 150):
        s.line([(0, y), (W, y)], c=dk(WALNUT, 0.15), sw=3, op=0.6)
    s.fill(rr(72, 214, 600, 440, 18), SHADOW, op=0.3)
    s.shape(rr(60, 200, 600, 440, 18), s.two(BOOK_RED, dk(BOOK_RED, 0.2), 60, 200, 660, 640, 0.75), sw=5)
    L = [(84, 232), (356, 222), (356, 622), (84, 612)]
    R = [(364, 222), (636, 232), (636, 612), (364, 622)]
    s.shape(poly(*L), s.lin([(0, "#fffaf0", 1), (0.85, "#fffaf0", 1), (1, "#eadcc6", 1)], 84, 0, 356, 0), sw=4)
    s.shape(poly(*R), s.lin([(0, "#eadcc6", 1), (0.12, "#fffaf0", 1), (1, "#f6ecdb", 1)], 364, 0, 636, 0), sw=4)
    s.line([(360, 222), (360, 622)], sw=4)
    # left page: the cake it makes, in a ring of little leaves
    s.path(el(220, 400, 110), stroke="#f1d6b8", sw=3)
    cake(s, 220, 400, 0.95)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        s.shape(leaf_path(220 + math.cos(a) * 118, 400 + math.sin(a) * 118, 10, rot=i * 45), ["#e8623a", "#f4be4a", "#93b874"][i % 3], sw=2)
    s.shape(rr(140, 560, 160, 16, 6), "#f4a9b8", sw=3)
    # right page: six lines of the recipe, a number and the thing to take
    code = fridge_code()
    for i, (n, (_, kind)) in enumerate(zip(code, RECIPE)):
        y = 262 + i * 58
        s.fill(el(400, y + 14, 5), MAPLE)
        digit(s, n, 424, y - 2, 1.25, sw=5)
        s.line([(463, y + 10), (475, y + 22)], sw=3)
        s.line([(475, y + 10), (463, y + 22)], sw=3)
        for j in range(min(n, 1)):
            ingredient(s, kind, 520, y + 14, 1.15, o=3)
        s.line([(560, y + 30), (612, y + 30)], c="#e6cca6", sw=3)
        s.line([(556, y + 16), (616, y + 16)], c="#e6cca6", sw=3)
    s.path(rr(392, 246, 232, 352, 10), stroke="#f1d6b8", sw=3)
    # a ribbon marker
    s.shape(poly((470, 612), (490, 612), (490, 690), (480, 678), (470, 690)), "#f4be4a", sw=3.5)
    save(s, "roombook", "Roombook")


# --- words and clocks: the magazine's back page and the Monday art share them ----------------
LETTERS = {
    "M": ["M2,28 L2,2 L10,16 L18,2 L18,28"],
    "O": ["M10,2 C0,2 0,28 10,28 C20,28 20,2 10,2 Z"],
    "N": ["M2,28 L2,2 L18,28 L18,2"],
    "D": ["M2,2 L2,28 L8,28 C20,28 20,2 8,2 Z"],
    "A": ["M2,28 L10,2 L18,28", "M5,19 L15,19"],
    "Y": ["M2,2 L10,15 L18,2", "M10,15 L10,28"],
}


def word(s, text, x, y, k, c, sw):
    for i, ch in enumerate(text):
        s.g(f"translate({fm(x + i * 24 * k)},{fm(y)}) scale({fm(k)})")
        for d in LETTERS[ch]:
            s.curve(d, c=c, sw=sw / k)
        s.end()


def clock_face(s, cx, cy, r, hour, minute, o, rim=MAPLE):
    s.shape(el(cx, cy, r), s.two(rim, dk(rim, 0.2), cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.shape(el(cx, cy, r * 0.82), CREAM, sw=o * 0.7)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = r * (0.6 if i % 3 == 0 else 0.68)
        s.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0), (cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74)],
               sw=o * (0.8 if i % 3 == 0 else 0.5))
    ha = math.radians((hour % 12 + minute / 60.0) * 30 - 90)
    ma = math.radians(minute * 6 - 90)
    s.line([(cx, cy), (cx + math.cos(ha) * r * 0.4, cy + math.sin(ha) * r * 0.4)], sw=o * 1.3)
    s.line([(cx, cy), (cx + math.cos(ma) * r * 0.6, cy + math.sin(ma) * r * 0.6)], sw=o * 0.9)
    s.fill(el(cx, cy, r * 0.07), OL)


MONDAY_CLOCK = (9, 0)


def g_clocks():
    return [v + 1 for v in puzzle_target("G")]


G_CLOCKS = g_clocks()
