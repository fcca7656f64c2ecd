"""The ending corridor behind the record player: the corridor with the last door at its end
(`Roomlast`), shut in the background and swung open over it (`lastdoor`), and the desk room
beyond (`Roomlast2`) with the birthday badge on its little stand and the standing photo frame
whose two pictures a tap swaps: a birthday cake, and the lift's panel with the badge pinned on
it under balloons, the nudge where the badge goes."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.walls import window as night_window

save = saver("corridor")
C = ACCENTS["corridor"]
O = 4
# One point perspective: the corridor's back wall and the point its lines run to.
BACK = (150, 100, 570, 724)
VP = (360, 420)
RAIL_Y = 560
DOOR = sbox((0, 20), (300, 560))                 # the door leaf's box (scene pos [0, 20])
LASTDOOR = (DOOR[0] - 16, DOOR[1] - 16, DOOR[2] + 32, DOOR[3] + 96)   # the open door and its light
# The desk room: the desk's top and the things on it (scene places of their objects).
DESK_Y = 550
TATE = ((-140, -40), (120, 100))
BADGE = ((-140, 40), (120, 120))
FRAME_AT = ((110, 10), (150, 190))


def placed_svg(place):
    """A picture drawn where an object stands: its view box from the scene place, and the Svg."""
    box = sbox(*place)
    return Svg(box=box), box


def rose_paper(s, x0, y0, x1, y1, k=1.0):
    """The corridor's paper: dusty rose with soft stripes and a small heart between them."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), C["wall"])
    step, sw = 60 * k, 20 * k
    x = x0
    row = 0
    while x < x1:
        s.fill(poly((x, y0), (min(x1, x + sw), y0), (min(x1, x + sw), y1), (x, y1)), C["wall_st"])
        cx = x + sw + (step - sw) / 2
        y = y0 + 36 * k + (row % 2) * 40 * k
        while y < y1 - 10 * k and cx < x1:
            s.fill(heart_path(cx, y, 5 * k), C["dot"])
            y += 80 * k
        x += step
        row += 1
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), s.lin([(0, "#fff6ee", 0.5), (0.6, "#fff6ee", 0), (1, "#8a5a6a", 0.12)], x0, y0, x1, y1))


def plum_dado(s, x0, y0, x1, y1, k=1.0):
    """Plum panelling under a wooden rail, as the bed floor's dado but deeper."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), C["low"])
    pw = 120 * k
    x = x0 + 14 * k
    while x + pw * 0.5 < x1:
        d = rr(x, y0 + 22 * k, min(pw - 22 * k, x1 - x - 14 * k), y1 - y0 - 44 * k, 5 * k)
        s.fill(d, C["low_lt"])
        s.path(d, stroke=C["low_dk"], sw=2.5 * k)
        x += pw
    s.shape(poly((x0 - 4, y0 - 12 * k), (x1 + 4, y0 - 12 * k), (x1 + 4, y0 + 2), (x0 - 4, y0 + 2)),
            s.two(RAIL, RAIL_DK, 0, y0 - 12 * k, 0, y0 + 2, 0.55), sw=3)


def side(x_back, y_back, x_front):
    """Where a point of the back wall's edge runs to at x_front, along the line to the vanishing point."""
    t = (VP[0] - x_front) / (VP[0] - x_back) if x_front < VP[0] else (x_front - VP[0]) / (x_back - VP[0])
    return VP[1] + (y_back - VP[1]) * t


def last_door(d, box, o=None, heart=None):
    """The last door: a walnut leaf under a pink arch, a pale heart up high and a brass knob;
    the record view's and the cabinet's small copies are this drawing too."""
    x0, y0, w, h = box
    k = w / 150.0
    o = o if o is not None else 4 * k + 1
    wall_shadow(d, outer_arch(box), dx=8 * k, dy=5 * k, op=0.16)
    d.shape(outer_arch(box), d.two(C["arch"], C["arch_dk"], x0, y0, x0 + w, y0 + h, 0.65), sw=o)
    d.shape(arch_leaf(box), d.two(WALNUT, WALNUT_DK, x0, y0, x0 + w, y0 + h, 0.65), sw=o * 0.75 + 0.25)
    if heart is None:
        d.shape(heart_path(x0 + w / 2, y0 + w * 0.5, 16 * k), C["heart"], sw=2.5 * k + 0.5)
    else:
        heart(d, x0, y0, w, h, k)
    d.shape(el(x0 + w * 0.72, y0 + h * 0.62, 8 * k), BRASS, sw=2.5 * k + 0.5)
    d.curve(f"M{fm(x0 + 30 * k)},{fm(y0 + h * 0.5)} L{fm(x0 + 30 * k)},{fm(y0 + h * 0.85)}", c="#dba57a", sw=4 * k, op=0.8)


def outer_arch(box):
    x0, y0, w, h = box
    k = w / 150.0
    return (f"M{fm(x0 + 4 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 4 * k)},{fm(y0 + w / 2)} A{fm(w / 2 - 4 * k)},{fm(w / 2 - 4 * k)} 0 0 1 "
            f"{fm(x0 + w - 4 * k)},{fm(y0 + w / 2)} L{fm(x0 + w - 4 * k)},{fm(y0 + h - 2 * k)} Z")


def arch_leaf(box):
    x0, y0, w, h = box
    k = w / 150.0
    return (f"M{fm(x0 + 18 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 18 * k)},{fm(y0 + w / 2 + 6 * k)} A{fm(w / 2 - 18 * k)},{fm(w / 2 - 18 * k)} 0 0 1 {fm(x0 + w - 18 * k)},{fm(y0 + w / 2 + 6 * k)} "
            f"L{fm(x0 + w - 18 * k)},{fm(y0 + h - 2 * k)} Z")


def big_heart(d, x0, y0, w, h, k):
    """The full-size door's carved heart and two long panels under it."""
    cx = x0 + w / 2
    d.shape(heart_path(cx, y0 + w * 0.46, 30), d.two(C["heart"], C["arch"], cx - 30, 0, cx + 30, 0, 0.6), sw=3.5)
    for px in (x0 + 60, x0 + w / 2 + 12):
        d.fill(rr(px, y0 + h * 0.42, w / 2 - 72, h * 0.44, 8), WALNUT_DK)
        d.fill(rr(px + 4, y0 + h * 0.42 + 4, w / 2 - 76, h * 0.44 - 4, 7), WALNUT_LT, op=0.55)
        d.path(rr(px, y0 + h * 0.42, w / 2 - 72, h * 0.44, 8), stroke=OL, sw=2.5)


def sconce(s, cx, cy):
    s.fill(el(cx, cy + 10, 86, 80), s.rad(cx, cy + 10, 86, [(0, GLOW, 0.55), (1, GLOW, 0)]))
    s.shape(rr(cx - 10, cy + 4, 20, 40, 6), BRASS_DK, sw=3)
    s.curve(f"M{fm(cx)},{fm(cy + 30)} C{fm(cx)},{fm(cy + 10)} {fm(cx)},{fm(cy)} {fm(cx)},{fm(cy - 6)}", c=OL, sw=9)
    s.curve(f"M{fm(cx)},{fm(cy + 30)} C{fm(cx)},{fm(cy + 10)} {fm(cx)},{fm(cy)} {fm(cx)},{fm(cy - 6)}", c=BRASS, sw=4)
    s.shape(f"M{fm(cx - 24)},{fm(cy - 2)} C{fm(cx - 26)},{fm(cy - 30)} {fm(cx - 14)},{fm(cy - 44)} {fm(cx)},{fm(cy - 46)} "
            f"C{fm(cx + 14)},{fm(cy - 44)} {fm(cx + 26)},{fm(cy - 30)} {fm(cx + 24)},{fm(cy - 2)} Z",
            s.two(C["lit"], C["lit_dk"], cx - 24, 0, cx + 24, 0, 0.6), sw=3.5)
    s.curve(f"M{fm(cx - 14)},{fm(cy - 10)} C{fm(cx - 15)},{fm(cy - 24)} {fm(cx - 10)},{fm(cy - 34)} {fm(cx - 3)},{fm(cy - 38)}", c="#ffffff", sw=3, op=0.8)


def side_frame(s, x0, x1, yb0, yb1, bx, motif):
    """A framed picture hung on a side wall, its edges running to the vanishing point: YB0 and
    YB1 are its top and bottom as they would meet the back wall's edge BX."""
    pts = [(x0, side(bx, yb0, x0)), (x1, side(bx, yb0, x1)), (x1, side(bx, yb1, x1)), (x0, side(bx, yb1, x0))]
    s.shape(poly(*pts), s.two(BRASS, BRASS_DK, x0, 0, x1, 0, 0.6), sw=3.5)
    inset = 0.14
    ins = [(x0 + (x1 - x0) * inset, side(bx, yb0 + (yb1 - yb0) * inset, x0 + (x1 - x0) * inset)),
           (x1 - (x1 - x0) * inset, side(bx, yb0 + (yb1 - yb0) * inset, x1 - (x1 - x0) * inset)),
           (x1 - (x1 - x0) * inset, side(bx, yb1 - (yb1 - yb0) * inset, x1 - (x1 - x0) * inset)),
           (x0 + (x1 - x0) * inset, side(bx, yb1 - (yb1 - yb0) * inset, x0 + (x1 - x0) * inset))]
    s.shape(poly(*ins), CREAM if motif == "heart" else lt(SKY, 0.3), sw=2.5)
    cx = (x0 + x1) / 2
    cy = side(bx, (yb0 + yb1) / 2, cx)
    if motif == "heart":
        s.shape(heart_path(cx, cy, 12), C["arch"], sw=2)
    else:
        s.fill(el(cx, cy + 8, 16, 6), TONES["green"])
        s.shape(el(cx, cy - 6, 9), TONES["gold"], sw=2)


def corridor_floor(s):
    x0, y0, x1, y1 = BACK
    s.fill(poly((x0, y1), (x1, y1), (W + 200, H + 60), (-200, H + 60)), FLOOR)
    for xb in range(x0 - 60, x1 + 61, 40):
        xf = VP[0] + (xb - VP[0]) * (H - VP[1]) / (y1 - VP[1])
        s.line([(xb, y1), (xf, H)], c=FLOOR_DK, sw=2.5)
    # the runner down the middle to the door
    rx = lambda xb, y: VP[0] + (xb - VP[0]) * (y - VP[1]) / (y1 - VP[1])  # noqa: E731
    s.shape(poly((rx(282, y1 + 2), y1 + 2), (rx(438, y1 + 2), y1 + 2), (rx(438, H + 10), H + 10), (rx(282, H + 10), H + 10)), C["rug"], sw=3.5)
    s.path(poly((rx(296, y1 + 8), y1 + 8), (rx(424, y1 + 8), y1 + 8), (rx(424, H + 10), H + 10), (rx(296, H + 10), H + 10), close=False),
           stroke=C["heart"], sw=3)
    for y in (770, 830, 900):
        s.fill(heart_path(VP[0], y, 6 + (y - 724) * 0.06), C["rug_dk"])
    s.fill(poly((x0, y1), (x1, y1), (W + 200, H + 60), (-200, H + 60)), s.lin([(0, "#3a2216", 0.14), (1, "#3a2216", 0)], 0, y1, 0, y1 + 60))


def room_last():
    s = Svg()
    x0, y0, x1, y1 = BACK
    # the ceiling, lit warm, and the two side walls that run to the door
    s.fill(poly((0, 0), (W, 0), (x1, y0), (x0, y0)), C["ceiling"])
    for sx, bx in ((0, x0), (W, x1)):
        top, bot = side(bx, y0, sx), side(bx, y1, sx)
        rail = side(bx, RAIL_Y, sx)
        s.fill(poly((sx, top), (bx, y0), (bx, RAIL_Y), (sx, rail)), dk(C["wall"], 0.06))
        for f in (0.3, 0.62):
            xx = sx + (bx - sx) * f
            s.line([(xx, side(bx, y0, xx)), (xx, side(bx, RAIL_Y, xx))], c=C["wall_st"], sw=14 * (1 - f * 0.6))
        s.fill(poly((sx, rail), (bx, RAIL_Y), (bx, y1), (sx, bot)), dk(C["low"], 0.08))
        s.shape(poly((sx, rail - 18), (bx, RAIL_Y - 10), (bx, RAIL_Y + 2), (sx, rail + 4)), s.two(RAIL, RAIL_DK, 0, rail - 18, 0, rail + 4, 0.55), sw=3)
        s.line([(sx, bot - 26), (bx, y1 - 14)], c=WOOD_DK, sw=6)
        s.line([(sx, top), (bx, y0)], sw=3.5)
        s.line([(bx, y0), (bx, y1)], sw=3.5)
    rose_paper(s, x0, y0, x1, RAIL_Y)
    plum_dado(s, x0, RAIL_Y, x1, y1 - 14)
    baseboard(s, y1, x0=x0, x1=x1)
    s.path(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), stroke=OL, sw=3.5)
    corridor_floor(s)
    # the pendant lamp on its cord, and a sconce on each side wall
    s.line([(360, 0), (360, 44)], c=OL, sw=3)
    s.fill(el(360, 70, 120, 60), s.rad(360, 70, 120, [(0, GLOW, 0.5), (1, GLOW, 0)]))
    s.shape(f"M326,74 C326,52 340,44 360,44 C380,44 394,52 394,74 Z", s.two(C["lit"], C["lit_dk"], 326, 0, 394, 0, 0.6), sw=3.5)
    s.fill(el(360, 76, 12, 6), "#fffbe8")
    sconce(s, 70, 300)
    sconce(s, 650, 300)
    side_frame(s, 36, 112, 400, 500, BACK[0], "heart")
    side_frame(s, 608, 684, 400, 500, BACK[2], "sun")
    # the frame round the door and the door itself, shut
    dx0, dy0, dw, dh = DOOR
    last_door(s, DOOR, o=5, heart=big_heart)
    s.fill(el(dx0 + dw / 2, dy0 + dh + 6, dw * 0.56, 10), SHADOW, op=0.2)
    save(s, "roomlast", "Roomlast")


def beyond(d, box, leaf, o):
    """The desk room as the open door shows it inside the arch LEAF: lit paper, the evening
    window, the desk's edge; everything below the arch's spring but the window, which fits
    under its curve."""
    x0, y0, w, h = box
    d.fill(leaf, C["lit"])
    d.fill(poly((x0, y0 + h * 0.8), (x0 + w, y0 + h * 0.8), (x0 + w, y0 + h), (x0, y0 + h)), FLOOR_LT)
    d.line([(x0, y0 + h * 0.8), (x0 + w, y0 + h * 0.8)], c=WOOD_DK, sw=3)
    for i in range(5):
        xx = x0 + 22 + i * (w - 44) / 4
        d.fill(heart_path(xx, y0 + h * 0.36, 5), C["dot"], op=0.7)
        d.fill(heart_path(xx + (w - 44) / 8, y0 + h * 0.5, 5), C["dot"], op=0.7) if i < 4 else None
    wx, wy = x0 + w * 0.42, y0 + h * 0.17
    d.shape(rr(wx, wy, 100, 84, 6), d.lin([(0, NIGHT, 1), (1, LILAC, 1)], 0, wy, 0, wy + 84), sw=o * 0.8)
    d.line([(wx + 50, wy), (wx + 50, wy + 84)], c=WOOD_LT, sw=5)
    d.fill(star(wx + 24, wy + 24, 7, 3), STAR)
    d.fill(crescent(wx + 76, wy + 30, 11, 5, -3), STAR)
    d.shape(rr(x0 - 2, y0 + h * 0.62, w * 0.86, 20, 4), d.two(WALNUT_LT, WALNUT, 0, y0 + h * 0.62, 0, y0 + h * 0.62 + 20, 0.5), sw=o * 0.8)
    d.shape(rr(x0 + 20, y0 + h * 0.62 + 20, w * 0.56, h * 0.14, 3), WALNUT, sw=o * 0.8)
    d.fill(leaf, d.rad(x0 + w * 0.6, y0 + h * 0.4, h * 0.7, [(0, "#fff8e0", 0.45), (1, "#fff8e0", 0)]))


def last_door_open():
    d = Svg(box=LASTDOOR)
    x0, y0, w, h = DOOR
    k = w / 150.0
    bottom = LASTDOOR[1] + LASTDOOR[3]
    # the light out of the doorway on the corridor's floor
    d.fill(poly((x0 + 18 * k, y0 + h), (x0 + w - 18 * k, y0 + h), (x0 + w + 4, bottom), (x0 - 4, bottom)),
           d.lin([(0, C["lit"], 0.85), (1, C["lit"], 0)], 0, y0 + h, 0, bottom))
    d.shape(outer_arch(DOOR), d.two(C["arch"], C["arch_dk"], x0, y0, x0 + w, y0 + h, 0.65), sw=5)
    leaf = arch_leaf(DOOR)
    ax0 = x0 + 18 * k
    beyond(d, (ax0, y0 + 6 * k, w - 36 * k, h - 8 * k), leaf, O)
    d.path(leaf, stroke=OL, sw=4)
    # the leaf swung in against the left jamb, seen edge-on and narrow
    top = y0 + w / 2 - 30
    d.shape(poly((ax0, top + 10), (ax0 + 64, top - 24), (ax0 + 64, y0 + h + 8), (ax0, y0 + h - 2)),
            d.two(WALNUT_LT, WALNUT, ax0, 0, ax0 + 64, 0, 0.5), sw=4)
    d.shape(heart_path(ax0 + 34, top + 40, 14), C["heart"], sw=2.5)
    d.shape(el(ax0 + 50, y0 + h * 0.6, 7, 9), BRASS, sw=2.5)
    d.line([(ax0 + 18, top + 90), (ax0 + 18, y0 + h - 30)], c=WALNUT_DK, sw=3)
    save(d, "lastdoor_open", "Roomlast")


# --- the desk room ---------------------------------------------------------------------------------
WIN = (210, 100, 510, 300)               # the window over the desk, as the bed floor draws its own


def desk(s, o):
    x0, x1 = 36, 684
    s.fill(el(360, FLOOR_Y + 6, 330, 12), SHADOW, op=0.2)
    for lx in (x0 + 26, x1 - 58):
        s.shape(rr(lx, DESK_Y + 150, 32, FLOOR_Y - DESK_Y - 146, 5), s.two(WALNUT, WALNUT_DK, lx, 0, lx + 32, 0, 0.55), sw=o)
    s.shape(rr(x0 + 10, DESK_Y + 20, x1 - x0 - 20, 136, 6), s.two(WALNUT, WALNUT_DK, x0, DESK_Y, x1, DESK_Y + 156, 0.7), sw=o)
    for dx0 in (x0 + 34, 256, 472):
        d = rr(dx0, DESK_Y + 40, 178, 96, 6)
        s.fill(d, WALNUT_LT)
        s.path(d, stroke=OL, sw=o * 0.8)
        s.shape(rr(dx0 + 64, DESK_Y + 80, 50, 14, 7), BRASS, sw=o * 0.7)
    s.shape(rr(x0, DESK_Y, x1 - x0, 24, 6), s.two(WALNUT_LT, WALNUT, 0, DESK_Y, 0, DESK_Y + 24, 0.5), sw=o)
    s.line([(x0 + 14, DESK_Y + 6), (x1 - 14, DESK_Y + 6)], c="#dba57a", sw=3, op=0.8)


def desk_lamp(s, o):
    """The reading lamp at the desk's right end; its cord goes down behind the desk."""
    bx, by = 660, DESK_Y
    s.curve(f"M{bx + 18},{by - 6} C{bx + 40},{by - 4} {bx + 44},{by + 10} {bx + 46},{by + 30}", c=OL, sw=3)
    s.fill(el(bx + 4, by - 2, 36, 5), SHADOW, op=0.25)
    s.shape(el(bx, by - 8, 30, 9), s.two(BRASS, BRASS_DK, bx - 30, 0, bx + 30, 0, 0.55), sw=o * 0.8)
    s.tube(f"M{bx},{by - 12} L{bx - 10},{by - 96} L{bx - 54},{by - 140}", 7, BRASS, sw=3)
    s.fill(el(bx - 64, by - 106, 70, 60), s.rad(bx - 64, by - 106, 70, [(0, GLOW, 0.6), (1, GLOW, 0)]))
    s.shape(poly((bx - 92, by - 126), (bx - 34, by - 168), (bx - 10, by - 140), (bx - 68, by - 98)),
            s.two(C["arch"], C["arch_dk"], bx - 92, 0, bx - 10, 0, 0.6), sw=o * 0.9)


def books(s, o):
    bx, by = 52, DESK_Y
    for i, (w, h, c) in enumerate(((70, 24, TONES["sky"]), (78, 22, C["arch"]), (64, 26, TONES["sage"]))):
        y = by - 24 * (i + 1) - i * 2
        s.shape(rr(bx + i * 4, y, w, h, 3), s.two(c, dk(c, 0.2), 0, y, 0, y + h, 0.6), sw=o * 0.8)
        s.line([(bx + i * 4 + 8, y + 6), (bx + i * 4 + 8, y + h - 6)], c=CREAM, sw=3)
    # a cup of pencils beside them
    cx = 338
    for px, c in ((cx - 10, MAPLE), (cx, TONES["gold"]), (cx + 10, TONES["blue"])):
        s.tube(f"M{px},{by - 50} L{px + (px - cx) * 0.4},{by - 92}", 5, c, sw=2.5)
    s.shape(rr(cx - 18, by - 56, 36, 56, 5), s.two(CREAM, PAPER_DK, cx - 18, 0, cx + 18, 0, 0.6), sw=o * 0.8)


def room_last2():
    s = Svg()
    rose_paper(s, 0, 0, W, 470)
    plum_dado(s, 0, 470, W, FLOOR_Y - 16)
    baseboard(s, FLOOR_Y)
    floor(s, FLOOR_Y)
    night_window(s, *WIN, O)
    desk(s, O)
    desk_lamp(s, O)
    books(s, O)
    save(s, "roomlast2", "Roomlast2")


def badge_stand():
    s, (x0, y0, w, h) = placed_svg(TATE)
    cx = x0 + w / 2
    s.fill(el(cx + 6, y0 + h - 5, w * 0.42, 5), SHADOW, op=0.25)
    s.shape(rr(x0 + 10, y0 + h - 26, w - 20, 22, 5), s.two(WALNUT_LT, WALNUT, 0, y0 + h - 26, 0, y0 + h - 4, 0.5), sw=O * 0.8)
    s.shape(rr(x0 + 16, y0 + 22, w - 32, h - 46, 14), s.two("#b8506e", "#963f5a", x0, y0, x0 + w, y0 + h, 0.62), sw=O * 0.8)
    for tx, ty in ((x0 + 30, y0 + 34), (x0 + w - 30, y0 + 34), (x0 + 30, y0 + h - 38), (x0 + w - 30, y0 + h - 38)):
        s.fill(el(tx, ty, 3), "#e6a1b4")
    s.curve(f"M{fm(x0 + 26)},{fm(y0 + 52)} C{fm(x0 + 26)},{fm(y0 + 40)} {fm(x0 + 32)},{fm(y0 + 30)} {fm(x0 + 48)},{fm(y0 + 28)}", c="#ffffff", sw=3, op=0.5)
    save(s, "desk_badge_stand", "Roomlast2")


def birthday_badge(s, cx, cy, r, o):
    """The birthday badge as the item bar draws it: a gold rosette round a cream disc with a
    pink cake and its candle, a sky and a pink ribbon hanging below."""
    for sx, c, cd in ((-1, TONES["sky"], TONES["sky_dk"]), (1, TONES["pink"], TONES["pink_dk"])):
        x1, x2 = cx + sx * 0.2 * r, cx + sx * 0.62 * r
        s.shape(poly((cx, cy + 0.3 * r), (x1, cy + 0.2 * r), (x2, cy + 1.5 * r), (cx + sx * 0.4 * r, cy + 1.32 * r), (cx + sx * 0.22 * r, cy + 1.56 * r)),
                s.two(c, cd, cx - r, 0, cx + r, 0, 0.55), sw=o)
    pts = []
    for i in range(28):
        rr_ = r if i % 2 == 0 else r * 0.88
        a = math.radians(i * 180 / 14 - 90)
        pts.append((cx + rr_ * math.cos(a), cy + rr_ * math.sin(a)))
    s.shape(poly(*pts), s.two(TONES["gold"], TONES["gold_dk"], cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.shape(el(cx, cy, r * 0.68), CREAM, sw=o * 0.8)
    s.shape(rr(cx - r * 0.38, cy, r * 0.76, r * 0.4, r * 0.08), TONES["pink"], sw=o * 0.7)
    s.curve(f"M{fm(cx - r * 0.38)},{fm(cy + r * 0.14)} C{fm(cx - r * 0.26)},{fm(cy + r * 0.24)} {fm(cx - r * 0.14)},{fm(cy + r * 0.06)} {fm(cx)},{fm(cy + r * 0.14)} "
            f"C{fm(cx + r * 0.14)},{fm(cy + r * 0.24)} {fm(cx + r * 0.26)},{fm(cy + r * 0.06)} {fm(cx + r * 0.38)},{fm(cy + r * 0.14)}", c=WHITE, sw=o * 0.7)
    s.shape(rr(cx - r * 0.06, cy - r * 0.34, r * 0.12, r * 0.34, r * 0.03), TONES["sky"], sw=o * 0.6)
    s.shape(f"M{fm(cx)},{fm(cy - r * 0.58)} C{fm(cx + r * 0.09)},{fm(cy - r * 0.46)} {fm(cx + r * 0.09)},{fm(cy - r * 0.36)} {fm(cx)},{fm(cy - r * 0.34)} "
            f"C{fm(cx - r * 0.09)},{fm(cy - r * 0.36)} {fm(cx - r * 0.09)},{fm(cy - r * 0.46)} {fm(cx)},{fm(cy - r * 0.58)} Z", TONES["orange"], sw=o * 0.5)
    s.curve(f"M{fm(cx - r * 0.74)},{fm(cy - r * 0.3)} C{fm(cx - r * 0.64)},{fm(cy - r * 0.58)} {fm(cx - r * 0.44)},{fm(cy - r * 0.74)} {fm(cx - r * 0.24)},{fm(cy - r * 0.8)}",
            c="#ffffff", sw=o, op=0.6)


def badge():
    s, (x0, y0, w, h) = placed_svg(BADGE)
    birthday_badge(s, x0 + w / 2, y0 + 48, 44, 3.4)
    save(s, "desk_badge", "Roomlast2")


def photo_frame(name, photo):
    s, (x0, y0, w, h) = placed_svg(FRAME_AT)
    s.fill(el(x0 + w / 2 + 8, y0 + h - 4, w * 0.44, 5), SHADOW, op=0.25)
    s.shape(poly((x0 + w * 0.6, y0 + h * 0.5), (x0 + w * 0.82, y0 + h - 4), (x0 + w * 0.74, y0 + h - 4)), WALNUT_DK, sw=3)
    s.shape(rr(x0 + 8, y0 + 6, w - 16, h - 14, 8), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=O)
    px0, py0, pw, ph = x0 + 22, y0 + 20, w - 44, h - 42
    s.shape(rr(px0, py0, pw, ph, 3), CREAM, sw=O * 0.7)
    photo(s, px0, py0, pw, ph)
    s.path(rr(px0, py0, pw, ph, 3), stroke=OL, sw=O * 0.7)
    s.curve(f"M{fm(x0 + 14)},{fm(y0 + h * 0.6)} L{fm(x0 + 14)},{fm(y0 + 16)} L{fm(x0 + w * 0.5)},{fm(y0 + 12)}", c="#fff3c8", sw=3, op=0.7)
    save(s, name, "Roomlast2")


def photo_cake(s, x0, y0, w, h):
    s.fill(rr(x0, y0, w, h, 3), s.lin([(0, "#fde6d8", 1), (1, "#f7c9cf", 1)], 0, y0, 0, y0 + h))
    for i in range(5):
        bx = x0 + 6 + i * (w - 12) / 4
        s.shape(poly((bx - 7, y0 + 10), (bx + 7, y0 + 10), (bx, y0 + 24)), [TONES["sky"], TONES["gold"], C["arch"]][i % 3], sw=1.8)
    s.line([(x0, y0 + 10), (x0 + w, y0 + 10)], sw=1.8)
    cx, by = x0 + w / 2, y0 + h - 18
    s.fill(el(cx, by + 6, w * 0.42, 6), "#fffaf2")
    s.shape(rr(cx - 34, by - 44, 68, 46, 6), "#f7e2b8", sw=2.5)
    s.shape(rr(cx - 36, by - 50, 72, 16, 7), WHITE, sw=2.5)
    s.line([(cx - 34, by - 20), (cx + 34, by - 20)], c=TONES["red"], sw=3)
    for i, dx in enumerate((-20, 0, 20)):
        s.shape(rr(cx + dx - 3, by - 72, 6, 22, 2), [TONES["sky"], C["arch"], TONES["gold"]][i], sw=1.8)
        s.shape(f"M{fm(cx + dx)},{fm(by - 88)} C{fm(cx + dx + 5)},{fm(by - 80)} {fm(cx + dx + 4)},{fm(by - 74)} {fm(cx + dx)},{fm(by - 73)} "
                f"C{fm(cx + dx - 4)},{fm(by - 74)} {fm(cx + dx - 5)},{fm(by - 80)} {fm(cx + dx)},{fm(by - 88)} Z", TONES["orange"], sw=1.5)


def photo_lift(s, x0, y0, w, h):
    """The lift's doors with their button panel beside them, the badge pinned on the panel and
    balloons tied to it: where the badge is taken."""
    s.fill(rr(x0, y0, w, h, 3), ACCENTS["lunch"]["wall"])
    dx0, dy0 = x0 + 8, y0 + 30
    s.shape(rr(dx0, dy0, 52, h - 38, 3), ELE, sw=2)
    s.line([(dx0 + 26, dy0), (dx0 + 26, y0 + h - 8)], sw=2)
    s.shape(rr(x0 + w - 38, y0 + 52, 32, 78, 4), FRAME, sw=2)
    for i in range(2):
        s.fill(el(x0 + w - 22, y0 + 64 + i * 14, 5), TONES["gold_dk"])
    birthday_badge(s, x0 + w - 22, y0 + 100, 14, 1.6)
    for bx, by, c in ((x0 + w - 40, y0 + 22, C["arch"]), (x0 + w - 14, y0 + 16, TONES["sky"]), (x0 + w - 26, y0 + 34, TONES["gold"])):
        s.curve(f"M{fm(bx)},{fm(by + 12)} C{fm(bx + 4)},{fm(by + 30)} {fm(x0 + w - 24)},{fm(y0 + 50)} {fm(x0 + w - 19)},{fm(y0 + 60)}", sw=1.2)
        s.shape(el(bx, by, 9, 11), c, sw=1.8)


def build():
    room_last()
    last_door_open()
    room_last2()
    badge_stand()
    badge()
    photo_frame("desk_photo_cake", photo_cake)
    photo_frame("desk_photo_lift", photo_lift)
    card_front()
    card_inside()


LEFTOVERS = ["Roomlast_floor", "Roomlast_frame", "Roomlast2_window", "Roomlast2_desk"]


def wiring():
    w = {"Roomlast": {"sprite": "roomlast"}, "Roomlast2": {"sprite": "roomlast2"}, "Roomlast_door": CLEAR,
         "lastdoor": drawn("lastdoor_open"), "tate": drawn("desk_badge_stand"), "getbirthday": drawn("desk_badge"),
         "bday1": drawn("desk_photo_cake"), "bday2": drawn("desk_photo_lift"),
         "cardBig": {"sprite": "panel_dim"}, "card1": {"sprite": "card_front", "size": CARD}, "card2": {"sprite": "card_inside", "size": CARD}}
    return w


# --- the birthday card read large (its words are the panel's texts) --------------------------------
CARD = (560, 420)


def card_front():
    """The card's front: pink, bunting along its top, a balloon at each side and confetti;
    its middle is left for the greeting."""
    cw, ch = CARD
    s = Svg(box=(0, 0, cw, ch))
    s.fill(rr(14, 16, cw - 20, ch - 20, 18), SHADOW, op=0.3)
    s.shape(rr(6, 6, cw - 20, ch - 20, 18), s.two(TONES["pink_lt"], "#f6bccb", 0, 0, cw, ch, 0.7), sw=5)
    s.path(rr(24, 24, cw - 56, ch - 56, 12), stroke=WHITE, sw=3, op=0.8)
    s.curve(f"M30,40 Q{cw / 2},90 {cw - 44},40", sw=3)
    for i in range(9):
        t = (i + 0.5) / 9
        x = 30 + (cw - 74) * t
        y = 40 + 100 * t * (1 - t)
        c = (TONES["sky"], TONES["gold"], C["arch"], TONES["mint"])[i % 4]
        s.shape(poly((x - 14, y - 2), (x + 14, y - 2), (x, y + 26)), c, sw=2.5)
    for bx, by, c, cd in ((74, 210, TONES["sky"], TONES["sky_dk"]), (cw - 92, 200, TONES["gold"], TONES["gold_dk"])):
        s.curve(f"M{bx},{by + 44} C{bx - 10},{by + 80} {bx + 12},{by + 110} {bx},{by + 150}", sw=2.5)
        s.shape(el(bx, by, 34, 42), s.two(c, cd, bx - 34, by - 42, bx + 34, by + 42, 0.6), sw=3.5)
        s.shape(poly((bx - 6, by + 48), (bx + 6, by + 48), (bx, by + 40)), cd, sw=2.5)
        s.curve(f"M{bx - 20},{by - 16} C{bx - 18},{by - 28} {bx - 10},{by - 34} {bx - 2},{by - 36}", c=WHITE, sw=4, op=0.7)
    for i, (x, y) in enumerate(((150, 300), (200, 350), (420, 320), (370, 360), (270, 340), (470, 120), (110, 120), (300, 110))):
        c = (MAPLE, TONES["sky"], TONES["gold"], TONES["mint"])[i % 4]
        s.line([(x, y), (x + 10, y - 6)], c=c, sw=5)
    save(s, "card_front", None)


def card_inside():
    """The card opened: cream pages on a lilac card, its fold marked at the top and the foot,
    small hearts in the corners and the card girl's little face signing it at the foot."""
    cw, ch = CARD
    s = Svg(box=(0, 0, cw, ch))
    s.fill(rr(14, 16, cw - 20, ch - 20, 18), SHADOW, op=0.3)
    s.shape(rr(6, 6, cw - 20, ch - 20, 18), TONES["lilac"], sw=5)
    s.shape(rr(20, 20, cw - 48, ch - 48, 12), s.two("#fffaf2", "#f3e8dc", 0, 0, cw, ch, 0.72), sw=3)
    # the fold shows only at the page's top and foot, clear of the words across the middle
    for y0_, y1_ in ((24, 44), (ch - 52, ch - 32)):
        s.line([(cw / 2 - 4, y0_), (cw / 2 - 4, y1_)], c="#e6d6c6", sw=3)
    for x, y in ((48, 48), (cw - 62, 48), (48, ch - 62)):
        s.shape(heart_path(x, y, 10), C["arch"], sw=2)
    # the girl's face: she signs the card
    fx, fy = cw - 86, ch - 74
    s.shape(el(fx, fy, 24, 26), "#7a4a3a", sw=3)
    s.shape(el(fx, fy + 4, 18, 19), SKIN, sw=2.5)
    for ex in (-7, 7):
        s.fill(el(fx + ex, fy + 2, 2.4, 3), INK)
        s.fill(el(fx + ex * 1.7, fy + 10, 4, 2.5), "#f3a0a6", op=0.8)
    s.curve(f"M{fm(fx - 5)},{fm(fy + 11)} C{fm(fx - 2)},{fm(fy + 15)} {fm(fx + 2)},{fm(fy + 15)} {fm(fx + 5)},{fm(fy + 11)}", c=INK, sw=2)
    s.shape(heart_path(fx + 22, fy - 22, 8), TONES["rose"], sw=2)
    save(s, "card_inside", None)
