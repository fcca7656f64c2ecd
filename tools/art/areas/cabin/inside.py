"""Inside the cabin: the painting wall (`Roompaint`) with the painting that shows the candle set,
the candle shelves in small and the desk's corner with its screen in small; the desk
(`Roomsweat`) with the screen's six letters, the keyboard and the delete key's place; the
candles (`Roomcandle`), each flame its own sprite, and the box with the delete key under its
lid; the second painting's wall (`Roompaint2`) and its side, the chair with the sweater
(`Roomsweat2`)."""
from art.kit import *  # noqa: F401,F403
from art.areas.cabin.pieces import *  # noqa: F401,F403

save = saver("cabin")

FLOOR_TOP = 760
# The rooms behind the first painting keep the dusk until the letters are deleted; the second
# painting's wall and its side are in the morning light.
DIM = mix(C["log_lt"], C["inside"], 0.45)


def dusk(s):
    s.fill(poly((0, 0), (W, 0), (W, H), (0, H)), s.lin([(0, C["night_dk"], 0.22), (1, INK, 0.12)], 0, 0, 0, H))
# The painting wall: the painting's canvas, the clue's candles in it, the real shelves below it
# and the desk's corner, each drawn from the candle view's and the desk view's units.
CANVAS = (76, 60, 388, 340)
CLUE_K, CLUE_AT = 0.54, (67.8, 12.5)
SHELF_K, SHELF_AT = 0.5, (82, 377.5)
DESK_K, DESK_AT = 0.3, (494, 523)
SHELF_TAP = (SHELF_AT[0] + 20 * SHELF_K, 430, 680 * SHELF_K, 300)


def smoke(s, x, tip_y, k, o):
    """A curl of smoke over a dark wick: a candle that is out."""
    s.curve(f"M{fm(x + 1 * k)},{fm(tip_y - 10 * k)} C{fm(x + 14 * k)},{fm(tip_y - 24 * k)} {fm(x - 12 * k)},{fm(tip_y - 34 * k)} "
            f"{fm(x + 2 * k)},{fm(tip_y - 50 * k)} C{fm(x + 12 * k)},{fm(tip_y - 60 * k)} {fm(x + 4 * k)},{fm(tip_y - 68 * k)} {fm(x - 2 * k)},{fm(tip_y - 70 * k)}",
            c="#d9d6e4", sw=6 * k + 1, op=0.9)


def painting_one(s):
    """The first painting: the two shelves of seven by night, the set's candles alight with a
    glow, each other candle out with a curl of smoke over its wick."""
    x0, y0, w, h = CANVAS
    wall_shadow(s, rr(x0 - 20, y0 - 20, w + 40, h + 40, 6), dx=10, dy=8)
    s.shape(rr(x0 - 20, y0 - 20, w + 40, h + 40, 6), s.two(WOOD_LT, WOOD_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=O)
    s.shape(rr(x0 - 8, y0 - 8, w + 16, h + 16, 4), BRASS, sw=O * 0.7)
    s.shape(rr(x0, y0, w, h, 2), s.lin([(0, C["night_dk"], 1), (1, C["night"], 1)], 0, y0, 0, y0 + h), sw=O * 0.8)
    for sx, sy in ((x0 + 30, y0 + 24), (x0 + 150, y0 + 14), (x0 + 300, y0 + 30), (x0 + 360, y0 + 16)):
        s.fill(star(sx, sy, 6, 2.6), STAR, op=0.8)
    lit = candle_set()
    candle_shelves(s, O * 0.7, CLUE_K, CLUE_AT, lit=lit)
    for i in range(1, ROWS * PER_ROW + 1):
        if i not in lit:
            _, x, foot, hh = candle_place(i)
            smoke(s, CLUE_AT[0] + x * CLUE_K, CLUE_AT[1] + (foot - hh) * CLUE_K, CLUE_K, O)
    s.path(rr(x0, y0, w, h, 2), stroke=OL, sw=O * 0.8)


def roompaint():
    s = Svg()
    log_wall(s, O, 0, FLOOR_TOP, tone=DIM)
    plank_floor(s, FLOOR_TOP, O)
    dusk(s)
    painting_one(s)
    candle_shelves(s, O * 0.7, SHELF_K, SHELF_AT)
    at(s, DESK_AT)
    desk(s, O / DESK_K, 1.0)
    s.end()
    save(s, "roompaint", "Roompaint")
    for i in range(1, ROWS * PER_ROW + 1):
        box = fire_box(i, SHELF_K, SHELF_AT)
        m = Svg(box=box)
        _, x, foot, h = candle_place(i)
        flame(m, SHELF_AT[0] + x * SHELF_K, SHELF_AT[1] + (foot - h) * SHELF_K, SHELF_K, O * 0.7)
        save(m, f"minifire{i}", "Roompaint")
    for ch, (lx, ly) in zip(WORD, LETTER_AT):
        box = mini_letter_box(lx, ly)
        m = Svg(box=box)
        screen_letter(m, ch, DESK_AT[0] + lx * DESK_K, DESK_AT[1] + ly * DESK_K, DESK_K)
        save(m, f"key{ch}m", "Roompaint")


def at(s, xy, k=None):
    k = DESK_K if k is None else k
    s.g(f"translate({fm(xy[0])},{fm(xy[1])}) scale({fm(k)})")


def mini_letter_box(lx, ly):
    w, h = LETTER_BOX[0] * DESK_K, LETTER_BOX[1] * DESK_K
    return (DESK_AT[0] + lx * DESK_K - w / 2, DESK_AT[1] + ly * DESK_K - h / 2, w, h)


# --- the desk --------------------------------------------------------------------------------------

def roomsweat():
    s = Svg()
    log_wall(s, O, 0, 840, tone=DIM)
    plank_floor(s, 840, O)
    dusk(s)
    desk(s, O)
    save(s, "roomsweat", "Roomsweat")
    for ch, (lx, ly) in zip(WORD, LETTER_AT):
        m = Svg(box=(lx - LETTER_BOX[0] / 2, ly - LETTER_BOX[1] / 2, *LETTER_BOX))
        screen_letter(m, ch, lx, ly, 1.0)
        save(m, f"key{ch}", "Roomsweat")
    # the delete key's place: an empty socket with its stem, and the key fitted in it
    x, y, w, h = DEL_PLACE
    m = Svg(box=DEL_PLACE)
    m.shape(rr(x + 10, y + 12, w - 20, h - 24, 8), dk(C["board_dk"], 0.3), sw=O * 0.8)
    m.shape(rr(x + w / 2 - 12, y + h / 2 - 10, 24, 20, 4), STEEL_DK, sw=O * 0.6)
    m.path(f"M{fm(x + w / 2)},{fm(y + h / 2 - 6)} L{fm(x + w / 2)},{fm(y + h / 2 + 6)} M{fm(x + w / 2 - 6)},{fm(y + h / 2)} L{fm(x + w / 2 + 6)},{fm(y + h / 2)}",
           stroke=INK, sw=3)
    save(m, "delete_place", "Roomsweat")
    m = Svg(box=DEL_PLACE)
    delete_cap(m, x + 6, y + 8, w - 12, h - 16, O * 0.8)
    save(m, "delete_fitted", "Roomsweat")


# --- the candles -----------------------------------------------------------------------------------
BOX = (210, 690, 300, 120)          # the candle box under the shelves, open at the top
LID = sbox((0, -280), (280, 130))
KEY = sbox((0, -280), (150, 60))


def roomcandle():
    s = Svg()
    log_wall(s, O, 0, 700, tone=C["inside"])
    plank_floor(s, 700, O)
    s.fill(poly((0, 0), (W, 0), (W, H), (0, H)), s.lin([(0, INK, 0.3), (1, INK, 0.1)], 0, 0, 0, H))
    candle_shelves(s, O)
    # the candle box: its inside lined with red felt, its front below
    x, y, w, h = BOX
    s.fill(el(x + w / 2 + 16, y + h + 4, w * 0.55, 10), SHADOW, op=0.3)
    s.shape(poly((x + 10, y), (x + w - 10, y), (x + w, y + 70), (x, y + 70)), WALNUT_DK, sw=O)
    s.shape(poly((x + 22, y + 8), (x + w - 22, y + 8), (x + w - 14, y + 66), (x + 14, y + 66)), TONES["wine"], sw=O * 0.7)
    s.shape(rr(x, y + 66, w, h - 66, 6), s.two(WALNUT, WALNUT_DK, 0, y + 66, 0, y + h, 0.55), sw=O)
    s.shape(el(x + w / 2, y + 90, 12, 9), BRASS, sw=O * 0.7)
    save(s, "roomcandle", "Roomcandle")
    for i in range(1, ROWS * PER_ROW + 1):
        m = Svg(box=fire_box(i))
        _, cx, foot, hh = candle_place(i)
        flame(m, cx, foot - hh, 1.0, O)
        save(m, f"fire{i}", "Roomcandle")
    kx, ky, kw, kh = KEY
    m = Svg(box=KEY)
    m.g(f"rotate(-6 {fm(kx + kw / 2)} {fm(ky + kh / 2)})")
    delete_cap(m, kx + 22, ky + 4, kw - 44, kh - 10, O * 0.8)
    m.end()
    save(m, "candle_deletekey", "Roomcandle")
    lx, ly, lw, lh = LID
    m = Svg(box=LID)
    m.shape(poly((lx + 4, ly + 12), (lx + lw - 4, ly + 12), (lx + lw, ly + 84), (lx, ly + 84)),
            m.two(WALNUT_LT, WALNUT, 0, ly + 12, 0, ly + 84, 0.6), sw=O)
    m.shape(rr(lx - 2, ly + 82, lw + 4, 24, 5), WALNUT_DK, sw=O)
    fx, fy = lx + lw / 2, ly + 70
    m.shape(f"M{fm(fx)},{fm(fy - 34)} C{fm(fx + 6)},{fm(fy - 20)} {fm(fx + 12)},{fm(fy - 14)} {fm(fx + 10)},{fm(fy - 6)} "
            f"C{fm(fx + 8)},{fm(fy + 2)} {fm(fx - 8)},{fm(fy + 2)} {fm(fx - 10)},{fm(fy - 6)} C{fm(fx - 12)},{fm(fy - 14)} {fm(fx - 4)},{fm(fy - 20)} {fm(fx)},{fm(fy - 34)} Z",
            BRASS_DK, sw=O * 0.6)
    m.shape(rr(lx + lw / 2 - 12, ly + 94, 24, 24, 4), BRASS, sw=O * 0.7)
    m.line([(lx + 30, ly + 24), (lx + 110, ly + 24)], c=WHITE, sw=4, op=0.5)
    save(m, "candle_lid", "Roomcandle")


# --- the second painting and its side ----------------------------------------------------------------

def chair(s, x, foot, k, o):
    """The wooden chair with the knitted sweater over its back (x: the seat's middle)."""
    def p(a, b):
        return (x + a * k, foot + b * k)
    for lx in (-110, 90):
        s.shape(rr(*p(lx, -200), 22 * k, 200 * k, 4 * k), s.two(WOOD, WOOD_DK, p(lx, 0)[0], 0, p(lx + 22, 0)[0], 0, 0.5), sw=o)
    for lx in (-120, 98):
        s.shape(rr(*p(lx, -560), 24 * k, 370 * k, 6 * k), s.two(WOOD_LT, WOOD, p(lx, 0)[0], 0, p(lx + 24, 0)[0], 0, 0.5), sw=o)
    s.shape(rr(*p(-120, -560), 242 * k, 40 * k, 10 * k), WOOD, sw=o)
    s.shape(rr(*p(-140, -230), 280 * k, 40 * k, 8 * k), s.two(WOOD_LT, WOOD, 0, p(0, -230)[1], 0, p(0, -190)[1], 0.5), sw=o)
    # the sweater: body over the back, one sleeve hanging down the front
    sw_ = TONES["rose"]
    body = poly(p(-130, -540), p(130, -540), p(150, -320), p(-150, -320))
    s.shape(body, s.two(sw_, TONES["rose_dk"], p(-130, 0)[0], 0, p(150, 0)[0], 0, 0.62), sw=o)
    for j in range(5):
        s.line([p(-140 + j * 2, -420 + j * 18), p(140 - j * 2, -420 + j * 18)], c=TONES["rose_dk"], sw=3 * k + 1, op=0.6)
    s.shape(rr(*p(-150, -330), 300 * k, 26 * k, 8 * k), TONES["rose_dk"], sw=o)
    s.shape(poly(p(90, -520), p(150, -500), p(170, -260), p(120, -250)), sw_, sw=o)
    s.shape(rr(*p(114, -264), 60 * k, 26 * k, 8 * k), TONES["rose_dk"], sw=o)
    s.shape(leaf_path(*p(-30, -450), 40 * k), TONES["cream"], sw=o * 0.7)
    s.shape(el(*p(0, -540), 50 * k, 14 * k), TONES["rose_dk"], sw=o)


def painting_two(s, x0, y0, w, h):
    """The second painting: the cabin in the morning sun, its flower bed in bloom."""
    wall_shadow(s, rr(x0 - 20, y0 - 20, w + 40, h + 40, 6), dx=10, dy=8)
    s.shape(rr(x0 - 20, y0 - 20, w + 40, h + 40, 6), s.two(WOOD_LT, WOOD_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=O)
    s.shape(rr(x0 - 8, y0 - 8, w + 16, h + 16, 4), BRASS, sw=O * 0.7)
    s.shape(rr(x0, y0, w, h, 2), s.lin([(0, "#9fd3ee", 1), (1, C["sky_lo"], 1)], 0, y0, 0, y0 + h), sw=O * 0.8)
    s.fill(el(x0 + w - 70, y0 + 60, 56), s.rad(x0 + w - 70, y0 + 60, 56, [(0, "#fff1b8", 0.9), (1, "#fff1b8", 0)]))
    s.shape(el(x0 + w - 70, y0 + 60, 28), TONES["butter"], sw=O * 0.7)
    s.fill(poly((x0, y0 + h * 0.72), (x0 + w, y0 + h * 0.72), (x0 + w, y0 + h), (x0, y0 + h)), C["grass"])
    k = 0.3
    cabin_front(s, x0 + w / 2 - CAB_W / 2 * k, y0 + h * 0.72 - CAB_H * k, k, 2.4)
    for i in range(8):
        fx, fy = x0 + 24 + i * (w - 48) / 7, y0 + h - 22
        for a in range(0, 360, 72):
            s.fill(el(fx + 7 * math.cos(math.radians(a)), fy + 7 * math.sin(math.radians(a)), 5), (TONES["pink"], WHITE, TONES["butter"])[i % 3])
        s.fill(el(fx, fy, 3), TONES["gold_dk"])
    s.path(rr(x0, y0, w, h, 2), stroke=OL, sw=O * 0.8)


def roompaint2():
    s = Svg()
    log_wall(s, O, 0, FLOOR_TOP)
    plank_floor(s, FLOOR_TOP, O)
    painting_two(s, 110, 80, 420, 360)
    # a bench under the painting and, at the side, the chair with the sweater
    s.fill(el(340, 806, 240, 14), SHADOW, op=0.2)
    for lx in (130, 500):
        s.shape(rr(lx, 600, 24, 204, 4), WOOD_DK, sw=O)
    s.shape(rr(100, 566, 460, 40, 8), s.two(WOOD_LT, WOOD, 0, 566, 0, 606, 0.5), sw=O)
    chair(s, 690, 820, 0.55, O)
    save(s, "roompaint2", "Roompaint2")


def roomsweat2():
    s = Svg()
    log_wall(s, O, 0, 780)
    plank_floor(s, 780, O)
    s.fill(el(380, 846, 210, 18), SHADOW, op=0.2)
    chair(s, 360, 840, 1.0, O)
    save(s, "roomsweat2", "Roomsweat2")


def build():
    roompaint()
    roomsweat()
    roomcandle()
    roompaint2()
    roomsweat2()


def wiring():
    w = {}
    back = arrow_at("back")
    w["Roompaint"] = {"sprite": "roompaint"}
    w["Roompaint_toRoomcandle"] = at_box(None, SHELF_TAP)
    w["Roompaint_toRoomsweat"] = arrow_at("right")
    for i in range(1, ROWS * PER_ROW + 1):
        w[f"minifire{i}"] = drawn(f"minifire{i}")
        w[f"fire{i}"] = drawn(f"fire{i}")
    for ch in WORD:
        w[f"key{ch}m"] = drawn(f"key{ch}m")
        w[f"key{ch}"] = drawn(f"key{ch}")
    w["Roompaint2"] = {"sprite": "roompaint2"}
    w["Roompaint2_toRoomsweat2"] = arrow_at("right")
    w["Roomsweat"] = {"sprite": "roomsweat"}
    w["setdelete"] = drawn("delete_place")
    for n in range(1, 7):
        w[f"pressdelete{n}"] = drawn("delete_fitted")
    w["Roomsweat_toRoompaint"] = back
    w["Roomcandle"] = {"sprite": "roomcandle"}
    w["deletekey"] = drawn("candle_deletekey")
    w["getdelete"] = at_box(None, (KEY[0] - 10, KEY[1] - 14, KEY[2] + 20, 88))
    w["candleAnim"] = {"sprite": "candle_lid", "size": LID[2:]}
    w["Roomcandle_toRoompaint"] = back
    w["Roomsweat2"] = {"sprite": "roomsweat2"}
    w["Roomsweat2_toRoompaint2"] = back
    w["Roompaint_toRoomdarkcabin"] = back
    w["Roompaint2_toRoomdarkcabin"] = back
    return w


LEFTOVERS = (["Roompaint_painting", "Roompaint_candles", "Roompaint_monitor", "Roompaint2_painting",
              "Roomsweat_desk", "Roomsweat_keyboard", "Roomsweat_screen", "Roomcandle_shelf1", "Roomcandle_shelf2",
              "Roomsweat2_chair", "Roomsweat2_sweater", "Roomcandle_box"]
             + [f"Roomcandle_candle{i}" for i in range(1, 15)])
