"""The party floor's pieces: its lilac-striped paper with gold stars over a washed lilac dado
(as the elevator's open door shows it), pale honey boards, bunting and balloons; the cake in
its states, the party fridge, the pink gift, the guests and their speech bubbles, the party
food. The party floor is the brightest place in the house: paler paper, a strong wash of light
from the top left and colour everywhere.

A piece drawn for a close-up is drawn in that close-up's own view units; its wall draws the
same piece again, scaled down with `at(s, x, y, k)` (outline o / k), so both show one drawing.
"""
from art.kit import *  # noqa: F401,F403
from art.areas.elevator_car import striped, gingham
from art.areas.kitchen import item_picture, scene_layout  # noqa: F401
from art.areas.bedroom.pieces import at, rect, letter  # noqa: F401
from art.screens.dials import LOCKS

EA = ACCENTS["elevator"]
WALLC = lt(EA["party_wall"], 0.35)
WALL_STC = lt(EA["party_st"], 0.2)
LOW = EA["party_low"]
STAR_C = "#f6dc8a"
DADO = 620          # the dado rail of every party wall, as the elevator's open door shows it
O = 4

# The party's bright colours: bunting, balloons and confetti.
FLAGS = [TONES["pink"], TONES["butter"], TONES["mint"], TONES["sky"], TONES["lilac"], TONES["orange"]]
CONFETTI = [TONES["red"], TONES["blue"], TONES["green"], TONES["gold"], TONES["pink"], TONES["lilac"]]
PINKBOX, PINKBOX_DK = "#f59fc0", "#de7aa2"     # the pink gift's paper
RIBBON, RIBBON_DK = "#fff3a6", "#e9cf63"
ENAMEL, ENAMEL_DK, ENAMEL_LT = "#a9dcd0", "#7fbdae", "#cdeee6"   # the party fridge's mint enamel
SPONGE, SPONGE_DK = "#f7e2b8", "#e7c791"      # the cake, as the item bar draws it
POO, POO_DK = "#a47552", "#7f553a"


# --- where the scene files put things ------------------------------------------------------------

LAYOUT = scene_layout(["3f_party.json", "3f_party_room.json", "3f_party_panels.json"])


def box(name):
    """The view box the scene gives an object."""
    pos, size = LAYOUT[name][:2]
    return sbox(pos, size)


def sprite(name, view, b, draw):
    """Drawing NAME cut to box b of its view; draw(m) draws it in the view's coordinates."""
    m = Svg(box=b)
    draw(m)
    save(m, name, view, "party")


def drawn_all(table):
    """Wiring entries for objects each set to its drawing where it was drawn."""
    return {obj: drawn(pic) for obj, pic in table.items()}


def ck_digits():
    """The cake lock's digits, from the puzzle data, as the dials show them."""
    return [LOCKS["CK"][i][1] for i in puzzle_target("CK")]


def gf_shapes():
    """The gift lock's shapes, from the puzzle data, as the dials show them."""
    return [LOCKS["GF"][i][1] for i in puzzle_target("GF")]


# --- the walls -------------------------------------------------------------------------------------

def party_wall(s, y0, y1, k=1.0, x0=0, x1=W):
    """Lilac-striped paper with small gold stars between the stripes, and a strong wash of light."""
    striped(s, x0, y0, x1, y1, WALLC, WALL_STC, motif=lambda cx, cy: s.fill(star(cx, cy, 7 * k, 3 * k), STAR_C), k=k)
    s.fill(rect(x0, y0, x1, y1), s.lin([(0, "#ffffff", 0.6), (0.5, "#fffaf0", 0.1), (1, "#8f6aa3", 0.08)], x0, y0, x1, y1))


def party_dado(s, y0, y1, k=1.0, x0=0, x1=W):
    """The washed lilac dado with a white picket of panels, under a white rail."""
    s.fill(rect(x0, y0, x1, y1), lt(LOW, 0.45))
    pw = 90 * k
    x = x0 + 12 * k
    while x + pw * 0.5 < x1:
        s.fill(rr(x, y0 + 22 * k, pw - 24 * k, y1 - y0 - 40 * k, 8 * k), lt(LOW, 0.6))
        s.path(rr(x, y0 + 22 * k, pw - 24 * k, y1 - y0 - 40 * k, 8 * k), stroke=lt(LOW, 0.15), sw=2.5 * k)
        x += pw
    s.shape(rect(x0 - 4, y0 - 10 * k, x1 + 4, y0 + 4 * k), s.two(WHITE, "#eadff2", 0, y0 - 10 * k, 0, y0 + 4 * k, 0.55), sw=3 * min(k, 1.3))


def party_floor(s, y0, k=1.0, vx=360):
    floor(s, y0, k=k, vx=vx)
    s.fill(rect(0, y0 + 2, W, H), "#fff6e0", op=0.3)


def party_shell(s, bunting_on=True):
    """A party wall: beam, paper, dado, baseboard, bright boards and bunting under the beam."""
    beam(s)
    party_wall(s, 30, DADO)
    party_dado(s, DADO, FLOOR_Y - 16)
    baseboard(s, FLOOR_Y)
    party_floor(s, FLOOR_Y)
    if bunting_on:
        bunting(s, -10, W + 10, 40, 40, 9)


def party_closeup(s, k, dado=None, floor_y=None):
    near_wall(s, k, party_wall, party_dado, dado, floor_y)
    if floor_y:
        s.fill(rect(0, floor_y + 2, W, H), "#fff6e0", op=0.3)


def bunting(s, x0, x1, y, sag, n, k=1.0, o=O):
    """A string of triangle flags from (x0, y) to (x1, y), sagging by `sag` in the middle."""
    s.curve(f"M{fm(x0)},{fm(y)} Q{fm((x0 + x1) / 2)},{fm(y + sag * 2)} {fm(x1)},{fm(y)}", c=OL, sw=3 * k)
    for i in range(n):
        t = (i + 0.5) / n
        fx = x0 + (x1 - x0) * t
        fy = y + sag * 4 * t * (1 - t)
        w, h = 26 * k, 40 * k
        s.shape(poly((fx - w, fy - 1), (fx + w, fy - 1), (fx, fy + h)), FLAGS[i % len(FLAGS)], sw=o * 0.75)
        s.fill(poly((fx - w * 0.5, fy + 2), (fx - w * 0.1, fy + 2), (fx - w * 0.15, fy + h * 0.5)), WHITE, op=0.45)


def confetti_dots(s, pts, k=1.0):
    for i, (x, y) in enumerate(pts):
        s.g(f"rotate({(i * 47) % 180} {fm(x)} {fm(y)})")
        s.fill(rr(x - 6 * k, y - 2.5 * k, 12 * k, 5 * k, 2 * k), CONFETTI[i % len(CONFETTI)])
        s.end()


def balloon(s, cx, cy, rx, ry, c, o=O, string=0.0, sway=10):
    """A balloon around (cx, cy), its knot at the bottom and `string` units of string below."""
    bot = cy + ry
    if string:
        s.curve(f"M{fm(cx)},{fm(bot + 6)} Q{fm(cx + sway)},{fm(bot + string * 0.5)} {fm(cx - sway * 0.4)},{fm(bot + string)}", c=OL, sw=o * 0.6)
    s.shape(el(cx, cy, rx, ry), s.two(c, dk(c, 0.16), cx - rx, cy - ry, cx + rx, cy + ry, 0.64), sw=o)
    s.shape(poly((cx - rx * 0.16, bot + rx * 0.18), (cx + rx * 0.16, bot + rx * 0.18), (cx, bot - 2)), dk(c, 0.1), sw=o * 0.7)
    s.curve(f"M{fm(cx - rx * 0.55)},{fm(cy - ry * 0.35)} A{fm(rx * 0.65)},{fm(ry * 0.7)} 0 0 1 {fm(cx - rx * 0.1)},{fm(cy - ry * 0.78)}",
            c=WHITE, sw=o * 1.4, op=0.75)


def shape_mark(s, kind, cx, cy, r, c, o):
    """One of the gift lock's shapes, as its dial pictures draw them: heart, star, square, circle."""
    if kind == "heart":
        d = heart_path(cx, cy + r * 0.1, r * 0.95)
    elif kind == "star":
        d = star(cx, cy + r * 0.08, r * 1.05, r * 0.45)
    elif kind == "square":
        d = rr(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, r * 0.15)
    else:
        d = el(cx, cy, r * 0.8)
    s.shape(d, c, sw=o * 0.7)


def shaped_balloon(s, cx, cy, r, c, kind, o=O):
    """A garland balloon with a big white shape printed on it."""
    balloon(s, cx, cy, r, r * 1.18, c, o)
    shape_mark(s, kind, cx + 1, cy + 2, r * 0.5, WHITE, o)


def shreds(s, cx, cy, c, o=O, k=1.0):
    """What a popped balloon leaves: its knot and a few torn scraps, with confetti."""
    for dx, dy, a in ((-22, -8, -30), (18, -14, 40), (-6, 10, 10), (24, 10, -60)):
        s.g(f"rotate({a} {fm(cx + dx * k)} {fm(cy + dy * k)})")
        s.shape(f"M{fm(cx + (dx - 10) * k)},{fm(cy + dy * k)} L{fm(cx + (dx + 2) * k)},{fm(cy + (dy - 7) * k)} "
                f"L{fm(cx + (dx + 10) * k)},{fm(cy + (dy + 2) * k)} L{fm(cx + dx * k)},{fm(cy + (dy + 6) * k)} Z", c, sw=o * 0.6)
        s.end()
    s.shape(poly((cx - 6 * k, cy + 22 * k), (cx + 6 * k, cy + 22 * k), (cx, cy + 12 * k)), dk(c, 0.1), sw=o * 0.7)


def bubble(s, x0, y0, w, h, o=O, tail="down"):
    """A speech bubble filling (x0, y0, w, h), its tail pointing down to the speaker."""
    bh = h - 26
    d = rr(x0 + 4, y0 + 4, w - 8, bh - 4, 26)
    tx = x0 + w * 0.5
    t = f"M{fm(tx - 16)},{fm(y0 + bh - 4)} L{fm(tx + 4)},{fm(y0 + h - 4)} L{fm(tx + 18)},{fm(y0 + bh - 4)} Z"
    s.shape(t, WHITE, sw=o)
    s.shape(d, WHITE, sw=o)
    s.fill(rr(tx - 13, y0 + bh - 10, 28, 10, 2), WHITE)
    return (x0 + 4, y0 + 4, w - 8, bh - 4)


def cloth_table(s, y, cloth, swag, o, n=9, dots=False, checked=None):
    """A table top across the view at y and its cloth down to the view's foot, swagged; checked:
    the colour of a gingham cloth."""
    s.shape(rect(-4, y - 8, W + 4, y + 14), s.two(WOOD_LT, WOOD, 0, y - 8, 0, y + 14, 0.5), sw=o)
    s.shape(f"M-4,{fm(y + 10)} L{W + 4},{fm(y + 10)} L{W + 4},{H + 4} L-4,{H + 4} Z", s.two(cloth[0], cloth[1], 0, 0, W, 0, 0.72), sw=o)
    if checked:
        gingham(s, 0, y + 12, W, H, checked, size=44)
        s.fill(rect(0, y + 12, W, H), s.two(WHITE, OL, 0, 0, W, 0, 0.72), op=0.08)
    step = (W - 60) / (n - 1)
    for i in range(n):
        x = 30 + i * step
        s.path(f"M{fm(x - step * 0.45)},{fm(y + 14)} Q{fm(x)},{fm(y + 60)} {fm(x + step * 0.45)},{fm(y + 14)}", stroke=swag, sw=o * 1.2, op=0.9)
        if dots:
            s.dot(x, y + 70, 7, WHITE, op=0.8)


# --- the cake -------------------------------------------------------------------------------------

def cake(s, cx, base, w, o=O, candles=True, lit=True, cut=False):
    """The strawberry cake of the item bar, w wide, standing on `base`: sponge side with a red
    band, white top with strawberries, three candles; cut, a wedge is missing at the front
    right and the layers show."""
    rx, ry = w / 2, w * 0.15
    h = w * 0.42
    top = base - h
    side = f"M{fm(cx - rx)},{fm(top)} L{fm(cx - rx)},{fm(base)} A{fm(rx)},{fm(ry)} 0 0 0 {fm(cx + rx)},{fm(base)} L{fm(cx + rx)},{fm(top)} Z"
    s.fill(side, s.two(SPONGE, SPONGE_DK, cx - rx, 0, cx + rx, 0, 0.62))
    for dy, c, sw in ((h * 0.45, TONES["red"], w * 0.05), (h * 0.6, WHITE, w * 0.035)):
        s.path(f"M{fm(cx - rx)},{fm(top + dy)} A{fm(rx)},{fm(ry)} 0 0 0 {fm(cx + rx)},{fm(top + dy)}", stroke=c, sw=sw, cap="butt")
    s.outline(side, sw=o)
    s.shape(el(cx, top, rx, ry), s.two(WHITE, "#efe7dc", cx - rx, top - ry, cx + rx, top + ry, 0.7), sw=o)
    for i in range(10):
        a = math.radians(i * 36 + 8)
        s.shape(el(cx + rx * 0.82 * math.cos(a), top + ry * 0.8 * math.sin(a) + 2, rx * 0.09, ry * 0.22), WHITE, sw=o * 0.6)
    if cut:
        # the wedge gone: the cut faces show sponge, cream and strawberry layers
        a0, a1 = math.radians(20), math.radians(80)
        p0 = (cx + rx * math.cos(a0), top + ry * math.sin(a0))
        p1 = (cx + rx * math.cos(a1), top + ry * math.sin(a1))
        s.shape(poly((cx, top), p0, (p0[0], p0[1] + h), (cx, top + h)), s.two(SPONGE, SPONGE_DK, cx, 0, p0[0], 0, 0.5), sw=o)
        s.shape(poly((cx, top), p1, (p1[0], p1[1] + h), (cx, top + h)), SPONGE, sw=o)
        for f in (0.33, 0.66):
            s.line([(cx, top + h * f), (p0[0], p0[1] + h * f)], c=WHITE, sw=w * 0.04)
            s.line([(cx, top + h * f), (p1[0], p1[1] + h * f)], c=WHITE, sw=w * 0.04)
            for t in (0.3, 0.7):
                s.dot(cx + (p1[0] - cx) * t, top + h * f + (p1[1] - top) * t, w * 0.018, TONES["red"])
        s.line([(cx, top), (cx, top + h)], sw=o)
    for x, y in ((-0.45, -0.1), (-0.1, 0.3), (0.2, -0.3), (0.5, 0.1), (-0.6, 0.35)):
        if cut and x > 0 and y > -0.2:
            continue
        sx, sy = cx + rx * x, top + ry * y
        r = w * 0.05
        s.shape(f"M{fm(sx)},{fm(sy + r * 1.4)} C{fm(sx - r * 1.3)},{fm(sy + r * 0.5)} {fm(sx - r)},{fm(sy - r * 0.4)} {fm(sx)},{fm(sy - r * 0.2)} "
                f"C{fm(sx + r)},{fm(sy - r * 0.4)} {fm(sx + r * 1.3)},{fm(sy + r * 0.5)} {fm(sx)},{fm(sy + r * 1.4)} Z", TONES["red"], sw=o * 0.6)
        s.line([(sx - r * 0.5, sy - r * 0.2), (sx, sy - r * 0.7), (sx + r * 0.5, sy - r * 0.2)], c=TONES["green_dk"], sw=o * 0.6)
    if candles:
        for i, x in enumerate((-0.35, 0.0, 0.35)):
            kx, ky = cx + rx * x, top - ry * 0.2 + (ry * 0.25 if i == 1 else 0)
            ch = w * 0.2
            s.shape(rr(kx - w * 0.025, ky - ch, w * 0.05, ch, 2), [TONES["sky"], TONES["pink"], TONES["butter"]][i], sw=o * 0.6)
            s.line([(kx, ky - ch), (kx, ky - ch - w * 0.03)], sw=o * 0.5)
            if lit:
                f = w * 0.04
                s.fill(el(kx, ky - ch - f * 2, f * 3), s.rad(kx, ky - ch - f * 2, f * 3, [(0, GLOW, 0.8), (1, GLOW, 0)]))
                s.shape(f"M{fm(kx)},{fm(ky - ch - f * 3.4)} C{fm(kx + f)},{fm(ky - ch - f * 1.6)} {fm(kx + f * 0.8)},{fm(ky - ch - f * 0.6)} {fm(kx)},{fm(ky - ch - f * 0.6)} "
                        f"C{fm(kx - f * 0.8)},{fm(ky - ch - f * 0.6)} {fm(kx - f)},{fm(ky - ch - f * 1.6)} {fm(kx)},{fm(ky - ch - f * 3.4)} Z",
                        TONES["orange"], sw=o * 0.4)
            else:
                s.curve(f"M{fm(kx)},{fm(ky - ch - 4)} C{fm(kx + 8)},{fm(ky - ch - 14)} {fm(kx - 8)},{fm(ky - ch - 22)} {fm(kx + 2)},{fm(ky - ch - 34)}",
                        c=TONES["grey"], sw=o * 0.8, op=0.8)


# --- the guests -------------------------------------------------------------------------------------

def face(s, cx, cy, r, o, mouth="smile"):
    s.fill(el(cx - r * 0.35, cy - r * 0.05, r * 0.09, r * 0.13), INK)
    s.fill(el(cx + r * 0.35, cy - r * 0.05, r * 0.09, r * 0.13), INK)
    s.fill(el(cx - r * 0.55, cy + r * 0.25, r * 0.14, r * 0.08), TONES["pink"], op=0.8)
    s.fill(el(cx + r * 0.55, cy + r * 0.25, r * 0.14, r * 0.08), TONES["pink"], op=0.8)
    if mouth == "open":
        s.shape(f"M{fm(cx - r * 0.25)},{fm(cy + r * 0.2)} C{fm(cx - r * 0.2)},{fm(cy + r * 0.6)} {fm(cx + r * 0.2)},{fm(cy + r * 0.6)} {fm(cx + r * 0.25)},{fm(cy + r * 0.2)} Z",
                "#8a3a3a", sw=o * 0.6)
    else:
        s.curve(f"M{fm(cx - r * 0.25)},{fm(cy + r * 0.22)} Q{fm(cx)},{fm(cy + r * 0.48)} {fm(cx + r * 0.25)},{fm(cy + r * 0.22)}", sw=o * 0.8)


def party_hat(s, cx, top, w, h, c, o):
    s.shape(poly((cx - w / 2, top + h), (cx + w / 2, top + h), (cx, top)), s.two(c, dk(c, 0.18), cx - w / 2, 0, cx + w / 2, 0, 0.6), sw=o)
    for t in (0.35, 0.7):
        s.line([(cx - w / 2 * t, top + h * t), (cx + w / 2 * t, top + h * t)], c=WHITE, sw=o * 0.9, op=0.8)
    s.shape(el(cx, top, w * 0.14), TONES["butter"], sw=o * 0.6)


def pin_man(s, b, o=O):
    """The pin man: a tall white bowling pin with a face, a red band and a party hat."""
    x0, y0, w, h = b
    cx = x0 + w / 2
    foot = y0 + h
    cast_shadow(s, cx, foot - 4, w * 0.45)
    top = y0 + 50
    body = (f"M{fm(cx - 16)},{fm(top + 30)} C{fm(cx - 34)},{fm(top - 4)} {fm(cx - 26)},{fm(top - 40)} {fm(cx)},{fm(top - 40)} "
            f"C{fm(cx + 26)},{fm(top - 40)} {fm(cx + 34)},{fm(top - 4)} {fm(cx + 16)},{fm(top + 30)} "
            f"C{fm(cx + 12)},{fm(top + 60)} {fm(cx + w / 2 - 2)},{fm(top + 110)} {fm(cx + w / 2 - 4)},{fm(foot - 60)} "
            f"C{fm(cx + w / 2 - 6)},{fm(foot - 20)} {fm(cx + 26)},{fm(foot - 6)} {fm(cx)},{fm(foot - 6)} "
            f"C{fm(cx - 26)},{fm(foot - 6)} {fm(cx - w / 2 + 6)},{fm(foot - 20)} {fm(cx - w / 2 + 4)},{fm(foot - 60)} "
            f"C{fm(cx - w / 2 + 2)},{fm(top + 110)} {fm(cx - 12)},{fm(top + 60)} {fm(cx - 16)},{fm(top + 30)} Z")
    s.solid(body, TONES["white"], "#e9e0d6", at=0.64, sw=o)
    for dy in (34, 46):
        s.line([(cx - 15, top + dy), (cx + 15, top + dy)], c=TONES["red"], sw=7, cap="butt")
    face(s, cx, top - 12, 22, o)
    party_hat(s, cx + 4, y0, 30, 34, TONES["sky"], o)
    # arms: a little wave
    s.tube(f"M{fm(cx - 30)},{fm(top + 110)} Q{fm(cx - 56)},{fm(top + 90)} {fm(cx - 54)},{fm(top + 60)}", 10, TONES["white"], sw=o * 0.7)
    s.tube(f"M{fm(cx + 30)},{fm(top + 110)} Q{fm(cx + 50)},{fm(top + 130)} {fm(cx + 52)},{fm(top + 150)}", 10, TONES["white"], sw=o * 0.7)


def yellow_man(s, b, o=O):
    """The yellow man: a round yellow fellow in a bow tie, holding up a glass."""
    x0, y0, w, h = b
    cx, foot = x0 + w / 2, y0 + h
    cast_shadow(s, cx, foot - 4, w * 0.42)
    for dx in (-18, 18):
        s.tube(f"M{fm(cx + dx)},{fm(foot - 80)} L{fm(cx + dx)},{fm(foot - 14)}", 14, TONES["navy"], sw=o * 0.7)
        s.shape(el(cx + dx + (6 if dx > 0 else -6), foot - 10, 16, 8), TONES["black"], sw=o * 0.7)
    body = el(cx, foot - 130, w / 2 - 6, 72)
    s.solid(body, TONES["butter"], TONES["butter_dk"], at=0.62, sw=o)
    s.shape(el(cx, y0 + 70, 44), s.two(TONES["butter"], TONES["butter_dk"], cx - 44, 0, cx + 44, 0, 0.64), sw=o)
    face(s, cx, y0 + 72, 40, o, mouth="open")
    party_hat(s, cx - 6, y0 - 4, 34, 40, TONES["pink"], o)
    s.shape(poly((cx - 20, y0 + 118), (cx, y0 + 126), (cx - 20, y0 + 136)), TONES["red"], sw=o * 0.7)
    s.shape(poly((cx + 20, y0 + 118), (cx, y0 + 126), (cx + 20, y0 + 136)), TONES["red"], sw=o * 0.7)
    s.shape(el(cx, y0 + 126, 5), TONES["red_dk"], sw=o * 0.5)
    # the glass raised in his right hand
    s.tube(f"M{fm(cx + 40)},{fm(foot - 150)} Q{fm(cx + 62)},{fm(foot - 170)} {fm(cx + 52)},{fm(foot - 200)}", 12, TONES["butter"], sw=o * 0.7)
    flute(s, cx + 50, foot - 196, 0.45, o, full=True)
    s.tube(f"M{fm(cx - 40)},{fm(foot - 150)} Q{fm(cx - 56)},{fm(foot - 120)} {fm(cx - 48)},{fm(foot - 100)}", 12, TONES["butter"], sw=o * 0.7)


def rabbit(s, b, o=O):
    """The rabbit: white, in a lilac party dress, long ears and a bow."""
    x0, y0, w, h = b
    cx, foot = x0 + w / 2, y0 + h
    cast_shadow(s, cx, foot - 4, w * 0.4)
    for dx, a in ((-16, -8), (16, 8)):
        s.g(f"rotate({a} {fm(cx + dx)} {fm(y0 + 90)})")
        s.shape(el(cx + dx, y0 + 46, 14, 46), WHITE, sw=o)
        s.fill(el(cx + dx, y0 + 50, 6, 34), TONES["pink_lt"])
        s.end()
    dress = f"M{fm(cx - 30)},{fm(y0 + 150)} L{fm(cx + 30)},{fm(y0 + 150)} L{fm(cx + w / 2 - 4)},{fm(foot - 40)} L{fm(cx - w / 2 + 4)},{fm(foot - 40)} Z"
    for dx in (-16, 16):
        s.shape(el(cx + dx, foot - 20, 16, 18), WHITE, sw=o)
    s.solid(dress, TONES["lilac"], TONES["lilac_dk"], at=0.6, sw=o)
    for i in range(5):
        s.dot(cx - 30 + i * 15, foot - 70 + (i % 2) * 12, 4, WHITE)
    s.shape(el(cx, y0 + 120, 40, 38), s.two(WHITE, "#eee6e0", cx - 40, 0, cx + 40, 0, 0.64), sw=o)
    face(s, cx, y0 + 118, 34, o)
    s.fill(el(cx, y0 + 124, 5, 4), TONES["pink_dk"])
    s.shape(poly((cx + 10, y0 + 86), (cx + 36, y0 + 74), (cx + 36, y0 + 98)), TONES["pink"], sw=o * 0.7)
    s.shape(poly((cx + 10, y0 + 86), (cx - 16, y0 + 74), (cx - 16, y0 + 98)), TONES["pink"], sw=o * 0.7)
    s.shape(el(cx + 10, y0 + 86, 6), TONES["pink_dk"], sw=o * 0.5)


# --- the food -------------------------------------------------------------------------------------

def flute(s, cx, top, k, o, full=True):
    """A mimosa glass, k units to the unit of a 140-high glass; full of orange mimosa or empty."""
    bowl = (f"M{fm(cx - 26 * k)},{fm(top)} L{fm(cx + 26 * k)},{fm(top)} L{fm(cx + 18 * k)},{fm(top + 78 * k)} "
            f"C{fm(cx + 14 * k)},{fm(top + 88 * k)} {fm(cx - 14 * k)},{fm(top + 88 * k)} {fm(cx - 18 * k)},{fm(top + 78 * k)} Z")
    s.path(bowl, fill=lt(SKY, 0.75))
    if full:
        juice = (f"M{fm(cx - 23.5 * k)},{fm(top + 16 * k)} L{fm(cx + 23.5 * k)},{fm(top + 16 * k)} L{fm(cx + 18 * k)},{fm(top + 78 * k)} "
                 f"C{fm(cx + 14 * k)},{fm(top + 88 * k)} {fm(cx - 14 * k)},{fm(top + 88 * k)} {fm(cx - 18 * k)},{fm(top + 78 * k)} Z")
        s.path(juice, fill=s.two(TONES["orange"], TONES["orange_dk"], cx - 24 * k, 0, cx + 24 * k, 0, 0.62))
        s.fill(el(cx, top + 16 * k, 23.5 * k, 4 * k), "#ffd08a")
        for bx, by in ((-8, 40), (6, 56), (-2, 68), (10, 32)):
            s.dot(cx + bx * k, top + by * k, 2.4 * k, "#fff3d6")
    else:
        s.fill(el(cx, top + 80 * k, 10 * k, 3 * k), TONES["orange"], op=0.5)
    s.outline(bowl, sw=o * 0.8)
    s.line([(cx, top + 88 * k), (cx, top + 128 * k)], sw=o * 0.8 + 4 * k)
    s.line([(cx, top + 88 * k), (cx, top + 128 * k)], c=lt(SKY, 0.75), sw=4 * k)
    s.shape(el(cx, top + 130 * k, 22 * k, 6 * k), lt(SKY, 0.75), sw=o * 0.8)
    s.shine(f"M{fm(cx - 18 * k)},{fm(top + 8 * k)} L{fm(cx - 13 * k)},{fm(top + 60 * k)}", sw=3 * k + 1, op=0.8)


def bite(s, cx, cy, r, o, kind):
    """One party bite on a little paper doily: an egg sandwich triangle (eg) or an orange slice (or)."""
    s.fill(el(cx + 4, cy + r * 0.8, r * 1.05, r * 0.28), SHADOW, op=0.16)
    if kind == "eg":
        s.shape(poly((cx - r, cy + r * 0.7), (cx + r, cy + r * 0.7), (cx, cy - r * 0.9)), s.two("#f5dfb4", "#dfc08a", cx - r, 0, cx + r, 0, 0.6), sw=o)
        s.line([(cx - r * 0.72, cy + r * 0.3), (cx + r * 0.72, cy + r * 0.3)], c=TONES["butter"], sw=r * 0.22)
        s.line([(cx - r * 0.5, cy - r * 0.05), (cx + r * 0.5, cy - r * 0.05)], c=TONES["green"], sw=r * 0.12)
        s.outline(poly((cx - r, cy + r * 0.7), (cx + r, cy + r * 0.7), (cx, cy - r * 0.9)), sw=o)
        s.path(f"M{fm(cx - 4)},{fm(cy - r * 1.2)} L{fm(cx - 4)},{fm(cy - r * 0.4)}", stroke=WOOD_DK, sw=o * 0.7)
        s.shape(el(cx - 4, cy - r * 1.25, r * 0.14), TONES["red"], sw=o * 0.5)
    else:
        s.shape(f"M{fm(cx - r)},{fm(cy + r * 0.5)} A{fm(r)},{fm(r)} 0 0 1 {fm(cx + r)},{fm(cy + r * 0.5)} Z", TONES["orange"], sw=o)
        s.fill(f"M{fm(cx - r * 0.8)},{fm(cy + r * 0.5)} A{fm(r * 0.8)},{fm(r * 0.8)} 0 0 1 {fm(cx + r * 0.8)},{fm(cy + r * 0.5)} Z", "#ffc47a")
        for a in (30, 60, 90, 120, 150):
            t = math.radians(180 + a)
            s.line([(cx, cy + r * 0.5), (cx + r * 0.76 * math.cos(t), cy + r * 0.5 + r * 0.76 * math.sin(t))], c=TONES["orange"], sw=o * 0.5)
        s.line([(cx - r, cy + r * 0.5), (cx + r, cy + r * 0.5)], sw=o)


def gift_box(s, x0, top, w, h, o=O, lid=True, c=PINKBOX, cd=PINKBOX_DK, bow=True):
    """A wrapped gift: box front from `top` down, h high, with its lid, ribbon and bow."""
    cx = x0 + w / 2
    s.fill(el(cx + w * 0.08, top + h + 4, w * 0.55, w * 0.06), SHADOW, op=0.18)
    s.shape(rect(x0 + w * 0.04, top, x0 + w * 0.96, top + h), s.two(c, cd, x0, 0, x0 + w, 0, 0.64), sw=o)
    for i in range(4):
        for j in range(3):
            s.fill(el(x0 + w * (0.16 + i * 0.22), top + h * (0.25 + j * 0.28), w * 0.03), WHITE, op=0.6)
    s.shape(rect(cx - w * 0.07, top, cx + w * 0.07, top + h), s.two(RIBBON, RIBBON_DK, cx - w * 0.07, 0, cx + w * 0.07, 0, 0.6), sw=o * 0.8)
    if lid:
        lh = h * 0.2
        s.shape(rr(x0, top - lh, w, lh + 4, 4), s.two(lt(c, 0.15), c, x0, 0, x0 + w, 0, 0.64), sw=o)
        s.shape(rect(cx - w * 0.07, top - lh, cx + w * 0.07, top + 4), RIBBON, sw=o * 0.8)
        if bow:
            by = top - lh
            for sgn in (-1, 1):
                s.shape(f"M{fm(cx)},{fm(by)} C{fm(cx + sgn * w * 0.3)},{fm(by - h * 0.3)} {fm(cx + sgn * w * 0.34)},{fm(by + h * 0.05)} {fm(cx)},{fm(by)} Z",
                        s.two(RIBBON, RIBBON_DK, cx - w * 0.3, 0, cx + w * 0.3, 0, 0.6), sw=o * 0.8)
            s.shape(el(cx, by, w * 0.06, h * 0.05), RIBBON_DK, sw=o * 0.7)
