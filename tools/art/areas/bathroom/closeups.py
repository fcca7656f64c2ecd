"""The bathroom's four close-ups of the glass shelf over the tub, group by group as the
bathroom shows them: the eye (two mascaras and the compact between them), the lips (two
lipsticks), the hand (two polish bottles and a ring in its dish) and the ear (the earring card
in the jewel box, and the ear lying beside it). Each shows what the bathroom has around the
shelf: the tiles and the coral trim above, the tub's rim and foam below. The lipsticks and
bottles that a tap lifts stand on little glass ledges there.

The elevator's call order is hidden here, one step in each close-up, each a sticker with the
step's numeral and the call button it means (puzzle data "PressOrders"): step 1 on the tissue
behind the red lipstick, step 2 behind the coral polish, step 3 on the plum mascara's base
(turned over), step 4 on the back of the earring card. Everything else that moves or turns
shows only hearts and bubbles.
"""
from art.kit import *  # noqa: F401,F403
from art.areas.bathroom.pieces import *  # noqa: F401,F403
from art.areas.kitchen import item_picture

save = saver("bathroom")


def call_order():
    """The elevator's call order as the buttons' dots, from the puzzle data (E1 to E4 show one
    to four dots)."""
    return [int(b[1:]) for b in puzzle_data("PressOrders")["orders"]["elevator"]]


def step_of(n):
    """(place in the order, dots) of the order's step n (1-4)."""
    return n, call_order()[n - 1]


TUB_BELOW = 210                     # the tub's rim under the shelf, as the bathroom has it


def closeup_wall(s, shelf_y, o, tile_y=170):
    """The wall behind the shelf, the long glass shelf with its top at shelf_y, and the tub's
    rim with its foam under it."""
    paint_wall(s, 0, 0, W, tile_y, k=1.6)
    wall_tiles(s, 0, tile_y, W, H + 10, 92, k=1.6)
    tub(s, 360, shelf_y + TUB_BELOW + 170 * 2.0, 2.0, o)
    glass_shelf(s, -30, shelf_y, W + 60, o)


def glass_ledge(s, cx, y, w, o):
    """A little glass ledge on one coral bracket, its top at y, for a thing lifted off the shelf."""
    s.shape(f"M{fm(cx - 8)},{fm(y + 12)} L{fm(cx + 8)},{fm(y + 12)} L{fm(cx + 8)},{fm(y + 46)} Q{fm(cx)},{fm(y + 32)} {fm(cx - 8)},{fm(y + 20)} Z",
            s.two(CORAL, CORAL_DK, cx - 8, 0, cx + 8, 0, 0.5), sw=o * 0.8)
    s.fill(rr(cx - w / 2 + 8, y + 12, w, 10, 4), SHADOW, op=0.14)
    s.shape(rr(cx - w / 2, y, w, 14, 5), s.two(GLASS_LT, GLASS, 0, y, 0, y + 14, 0.55), sw=o)
    s.line([(cx - w / 2 + 8, y + 4), (cx + w / 2 - 8, y + 4)], c="#ffffff", sw=o * 0.7, op=0.9)


def glass_shelf(s, x0, y, w, o):
    """A little wall shelf of frosted glass on two coral brackets, its top at y."""
    for bx in (x0 + 30, x0 + w - 30):
        s.shape(f"M{fm(bx - 8)},{fm(y + 14)} L{fm(bx + 8)},{fm(y + 14)} L{fm(bx + 8)},{fm(y + 60)} Q{fm(bx)},{fm(y + 40)} {fm(bx - 8)},{fm(y + 24)} Z",
                s.two(CORAL, CORAL_DK, bx - 8, 0, bx + 8, 0, 0.5), sw=o * 0.8)
    s.fill(rr(x0 + 10, y + 14, w, 12, 4), SHADOW, op=0.14)
    s.shape(rr(x0, y, w, 16, 5), s.two(GLASS_LT, GLASS, 0, y, 0, y + 16, 0.55), sw=o)
    s.line([(x0 + 8, y + 4), (x0 + w - 8, y + 4)], c="#ffffff", sw=o * 0.8, op=0.9)


def box_sprite(box):
    return Svg(box=box)


# --- the eye: the mascaras on their tray ---------------------------------------------------------

MAS_X = {1: 240, 3: 480}            # the two mascaras' middles
TRAY_Y = 572                        # where they stand
MAS_COLOURS = {1: (PLUM, PLUM_DK), 3: (CORAL, CORAL_DK)}


def mas_box(n):
    return (MAS_X[n] - 66, TRAY_Y - 306, 140, 318)


def eye_tray(s, o):
    s.fill(rr(140, TRAY_Y + 16, 460, 12, 5), SHADOW, op=0.16)
    s.shape(rr(130, TRAY_Y, 460, 22, 8), s.two(GLASS_LT, GLASS, 0, TRAY_Y, 0, TRAY_Y + 22, 0.5), sw=o)
    s.line([(142, TRAY_Y + 5), (578, TRAY_Y + 5)], c="#ffffff", sw=o * 0.8, op=0.9)


def compact(s, cx, by, k, o):
    """An open powder compact standing between the mascaras."""
    at(s, cx, by, k)
    o = o / k
    s.shape(el(0, -96, 44), s.two(CORAL, CORAL_DK, -44, -140, 44, -52, 0.6), sw=o)
    s.shape(el(0, -96, 34), s.lin([(0, "#eefaf8", 1), (1, GLASS_LT, 1)], -34, -130, 34, -62), sw=o * 0.7)
    s.line([(-16, -84), (4, -112)], c="#ffffff", sw=o * 1.6, op=0.8)
    s.shape(rr(-46, -22, 92, 22, 10), s.two(CORAL, CORAL_DK, -46, 0, 46, 0, 0.6), sw=o)
    s.shape(rr(-8, -56, 16, 36, 6), GOLD, sw=o * 0.7)
    s.end()


def mascara_at(s, n, o, turned=False):
    colour, dark = MAS_COLOURS[n]
    if not turned:
        mascara(s, MAS_X[n], TRAY_Y + 2, 1.0, o, colour, dark)
        return
    if n == 1:
        step, dots = step_of(3)

        def base(t):
            clue_sticker(t, 0, -212, 30, step, dots, o, column=True)
    else:
        def base(t):
            # the other mascara's base: only a sticker of hearts
            t.shape(rr(-36, -282, 72, 132, 14), CREAM, sw=o * 0.8)
            for dy, r in ((-252, 16), (-206, 12), (-172, 9)):
                t.shape(heart_path(0, dy, r), CORAL_LT, sw=o * 0.6)
    mascara(s, MAS_X[n], TRAY_Y + 2, 1.0, o, colour, dark, upside_down=True, base=base)


def eye_closeup():
    o = 4.5
    s = Svg()
    closeup_wall(s, TRAY_Y + 22, o)
    eye_tray(s, o)
    compact(s, 360, TRAY_Y + 2, 0.9, o)
    save(s, "roomeye", "Roomeye")
    for n, name in ((1, "mas1"), (3, "mas3")):
        m = box_sprite(mas_box(n))
        mascara_at(m, n, o)
        save(m, name, "Roomeye")
        m = box_sprite(mas_box(n))
        mascara_at(m, n, o, turned=True)
        save(m, {1: "mas2", 3: "mas4"}[n], "Roomeye")


# --- the lips: two lipsticks on their shelf, the tissue behind the red one ---------------------------

LIP_SHELF = 376.3                   # the shelf's top, where both lipsticks stand
# How far a tap lifts each lipstick and bottle (the game's two places for it), so that its
# ledge is where it then stands.
LIFT = {"stick1": 342 - 183.7, "stick2": 348 - 176.7, "polish1": 225 - 108.5, "polish2": 225 - 108.5}
STICK = {1: (347.2, 200, 56, LIP_RED, LIP_RED_DK), 2: (228.2, 190, 46, LIP_PINK, LIP_PINK_DK)}
STICK_BOX = {1: sbox((-12.8, 183.7), (124, 200)), 2: sbox((-131.8, 176.7), (104, 200))}


def tissue_with_kiss(s, cx, o):
    """The tissue leaning on the wall behind the red lipstick, its top peeking out beside the
    bullet: a kiss and, under it, the order's first step, both hidden while the lipstick stands
    and both in sight once it is lifted."""
    y1 = LIP_SHELF
    s.shape(f"M{fm(cx - 58)},{fm(y1)} L{fm(cx - 60)},{fm(y1 - 190)} Q{fm(cx - 40)},{fm(y1 - 202)} {fm(cx - 10)},{fm(y1 - 194)} "
            f"Q{fm(cx + 24)},{fm(y1 - 206)} {fm(cx + 62)},{fm(y1 - 196)} L{fm(cx + 60)},{fm(y1)} Z", "#fffaf2", sw=o * 0.7)
    kiss(s, cx + 2, y1 - 140, 19, LIP_RED)
    step, dots = step_of(1)
    clue_sticker(s, cx, y1 - 62, 25, step, dots, o, column=True)


def lips_closeup():
    o = 4.5
    s = Svg()
    paint_wall(s, 0, 0, W, 170, k=1.6)
    wall_tiles(s, 0, 170, W, H + 10, 92, k=1.6)
    tissue_with_kiss(s, STICK[1][0], o)
    # behind the pink one: only a heart drawn on the tile
    s.shape(heart_path(STICK[2][0], LIP_SHELF - 56, 22), CORAL_LT, sw=o * 0.7)
    tub(s, 360, LIP_SHELF + TUB_BELOW + 170 * 2.0, 2.0, o)
    glass_shelf(s, -30, LIP_SHELF, W + 60, o)
    # the ledges a lifted lipstick stands on
    for n in (1, 2):
        glass_ledge(s, STICK[n][0], LIP_SHELF - LIFT[f"stick{n}"], 110, o)
    save(s, "roomlips", "Roomlips")
    for n in (1, 2):
        x, tall, half, c, d = STICK[n]
        m = box_sprite(STICK_BOX[n])
        lipstick(m, x, LIP_SHELF, 1.0, o, c, d, tall=tall, half=half)
        save(m, f"stick{n}", "Roomlips")


# --- the hand: two polish bottles on their shelf, the ring in its dish --------------------------------

HAND_SHELF = 421.5
POLISH = {1: (389, 58, CORAL, CORAL_DK), 2: (513, 50, LILAC_T, LILAC_T_DK)}
POLISH_BOX = {1: sbox((29, 108.5), (124, 140)), 2: sbox((153, 108.5), (112, 140))}
RING_C = (180, 359)                 # the ring in its dish on the shelf, beside the bottles
RING_BOX = sbox((-180, 101), (120, 130))


def ring_dish(s, cx, y, k, o):
    """The shell-shaped dish the ring stands in."""
    s.fill(el(cx + 12 * k, y + 14 * k, 96 * k, 14 * k), SHADOW, op=0.16)
    s.shape(f"M{fm(cx - 90 * k)},{fm(y)} Q{fm(cx)},{fm(y + 40 * k)} {fm(cx + 90 * k)},{fm(y)} Z",
            s.two(PEARL, PEARL_DK, cx - 90 * k, y, cx + 90 * k, y + 30 * k, 0.6), sw=o)
    s.shape(el(cx, y, 90 * k, 16 * k), s.two(GLASS_LT, GLASS, cx - 90 * k, y - 16 * k, cx + 90 * k, y + 16 * k, 0.6), sw=o)
    for i in range(-3, 4):
        s.line([(cx + i * 22 * k, y + 4 * k), (cx + i * 18 * k, y + 26 * k)], c=PEARL_DK, sw=o * 0.6)


def hand_closeup():
    o = 4.5
    s = Svg()
    paint_wall(s, 0, 0, W, 170, k=1.6)
    wall_tiles(s, 0, 170, W, H + 10, 92, k=1.6)
    # behind the coral bottle: the order's second step; behind the lilac one: bubbles
    step, dots = step_of(2)
    clue_sticker(s, POLISH[1][0], HAND_SHELF - 44, 24, step, dots, o)
    x2 = POLISH[2][0]
    for dx, dy, r in ((-22, -30, 12), (16, -54, 9), (10, -20, 7)):
        s.path(el(x2 + dx, HAND_SHELF + dy, r), stroke=GLASS_DK, sw=o * 0.7)
    tub(s, 360, HAND_SHELF + TUB_BELOW + 170 * 2.0, 2.0, o)
    glass_shelf(s, -30, HAND_SHELF, W + 60, o)
    # the one ledge both bottles are lifted onto
    x1 = POLISH[1][0]
    glass_ledge(s, (x1 + x2) / 2, HAND_SHELF - LIFT["polish1"], x2 - x1 + 130, o)
    ring_dish(s, RING_C[0], HAND_SHELF - 2, 1.0, o)
    save(s, "roomhand", "Roomhand")
    for n in (1, 2):
        x, half, c, d = POLISH[n]
        m = box_sprite(POLISH_BOX[n])
        polish_bottle(m, x, HAND_SHELF, 1.0, o, c, d, half=half)
        save(m, f"polish{n}", "Roomhand")
    for name, turned in (("ring1", False), ("ring2", True)):
        m = box_sprite(RING_BOX)
        ring(m, RING_C[0], RING_C[1], 1.0, o, turned=turned)
        save(m, name, "Roomhand")


# --- the ear: the earring card in the jewel box, the ear lying beside it --------------------------------

CARD_C, CARD_K = (260, 400), 1.15
CARD_BOX = sbox((-100, 60), (150, 156))
EAR_BOX = sbox((180, -30), (150, 176))      # the ear lying on the shelf, beside the box

BOX_Y = 476                         # the jewel box's open top
EAR_SHELF = BOX_Y + 86              # the shelf under the jewel box


def jewel_box(s, x0, w, y, k, o, lid=True):
    """The coral jewel box, open, its satin tray at y; 2 x 0.26 w high under it."""
    h = w * 0.26
    if lid:
        s.shape(poly((x0 + w * 0.04, y), (x0 + w * 0.08, y - w * 0.5), (x0 + w * 0.92, y - w * 0.5), (x0 + w * 0.96, y)),
                s.two(CORAL, CORAL_DK, x0, y - w * 0.5, x0 + w, y, 0.75), sw=o)
        s.shape(poly((x0 + w * 0.08, y - 4 * k), (x0 + w * 0.11, y - w * 0.46), (x0 + w * 0.89, y - w * 0.46), (x0 + w * 0.92, y - 4 * k)),
                s.lin([(0, PEARL, 1), (1, PEARL_DK, 1)], 0, y - w * 0.46, 0, y), sw=o * 0.7)
    s.shape(rr(x0, y - 8 * k, w, 16 * k, 4 * k), "#fbe3dc", sw=o * 0.7)
    s.line([(x0 + w * 0.2, y), (x0 + w * 0.8, y)], c=dk("#fbe3dc", 0.35), sw=o * 0.9)
    s.shape(rr(x0, y + 6 * k, w, h, 10 * k), s.two(CORAL, CORAL_DK, x0, y, x0 + w, y + h, 0.62), sw=o)
    s.path(rr(x0 + 12 * k, y + 16 * k, w - 24 * k, h - 22 * k, 6 * k), stroke=CORAL_LT, sw=o * 0.6)
    s.shape(rr(x0 + w / 2 - 14 * k, y + 4 * k, 28 * k, 22 * k, 5 * k), GOLD, sw=o * 0.7)


def ear_closeup():
    o = 4.5
    s = Svg()
    closeup_wall(s, EAR_SHELF, o)
    jewel_box(s, 100, 320, BOX_Y, 1.0, o)
    # a string of pearls hanging over the box's front
    for i in range(15):
        a = i / 14
        x = 130 + a * 90
        y = BOX_Y + 4 + 70 * a * (1 - a) * 2.2
        s.shape(el(x, y, 7), PEARL, sw=o * 0.55)
        s.fill(el(x - 2, y - 2, 2), "#ffffff")
    save(s, "roomear", "Roomear")
    m = box_sprite(CARD_BOX)
    earring_card(m, CARD_C[0], CARD_C[1], CARD_K, o)
    save(m, "pi1", "Roomear")
    m = box_sprite(CARD_BOX)
    step, dots = step_of(4)

    def back(t):
        clue_sticker(t, 0, 14, 24, step, dots, o / CARD_K)
    earring_card(m, CARD_C[0], CARD_C[1], CARD_K, o, back=back)
    save(m, "pi2", "Roomear")
    m = box_sprite(EAR_BOX)
    item_picture(m, "ear", 540, 496, 160, o=o)
    save(m, "ear_lying", "Roomear")


def build():
    eye_closeup()
    lips_closeup()
    hand_closeup()
    ear_closeup()


def wiring():
    w = {}
    for view in ("Roomeye", "Roomear", "Roomlips", "Roomhand"):
        w[view] = {"sprite": view.lower()}
        w[f"{view}_toRoombath"] = arrow_at("back")
    for name, n in (("mas1", 1), ("mas2", 1), ("mas3", 3), ("mas4", 3)):
        w[name] = at_box(name, mas_box(n))
    for n in (1, 2):
        # the lipsticks and bottles keep their places: the game moves them between two
        w[f"stick{n}"] = {"sprite": f"stick{n}", "size": STICK_BOX[n][2:]}
        w[f"polish{n}"] = {"sprite": f"polish{n}", "size": POLISH_BOX[n][2:]}
    for name in ("ring1", "ring2"):
        w[name] = at_box(name, RING_BOX)
    for name in ("pi1", "pi2"):
        w[name] = at_box(name, CARD_BOX)
    w["getear"] = at_box("ear_lying", EAR_BOX)
    return w


# The blockout's stand-ins for what the close-ups' pictures now draw.
LEFTOVERS = ["Roomeye_tray", "Roomear_box", "Roomlips_holder", "Roomhand_shelf", "Roomhand_dish"]
