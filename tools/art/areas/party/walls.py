"""The four party walls in their ring and the sprites on them: the first wall (`Roompt1`: the
doorway back to the party room with the cake on its lift far inside, the pink gift on its
table, the garland whose balloons carry the gift lock's shapes, two white balloons, the red
happy piece under one, the pin man), the second (`Roompt2`: the plain wall round the happy door,
the small happy art, the yellow man, a white balloon over the blue piece), the third
(`Roompt3`: the disco ball and its shine, the alien poster, the rabbit, the pink balloon over
the confetti piece) and the fourth (`Roompt4`: the snack table small, the green card).

The garland's shapes are the gift lock's solution, read from the puzzle data, left to right;
its balloons hang on a ribbon pinned to the wall, out of the knife's reach, so they stay."""
from art.kit import *  # noqa: F401,F403
from art.areas.party.pieces import *  # noqa: F401,F403
from art.areas.party import closeups as cu
from art.areas.party import room
from art.areas.bedroom import box_figures

save = saver("party")

DOORWAY = (300, 250, 480, FLOOR_Y)     # the first wall's way back into the party room
GLIMPSE_K = 0.13
GLIMPSE_AT = (390, 660)
GARLAND = (362, 700, 112)              # ribbon from x0 to x1 at height y
GIFT_TABLE = (60, 600, 280)            # x0, top, x1
TO_GIFT = sbox((-190, -70), (240, 220))
PINMAN = sbox((210, -136), (120, 312))
YELLOWMAN = sbox((285, -141), (120, 302))   # right of the happy door's lock
HB3 = sbox((272, 150), (160, 120))
RABBIT = sbox((170, -161), (140, 262))
DISCO = (360, 84)
SNACK_K = 0.58
SNACK_AT = (320 - 360 * SNACK_K, 612 - cu.SNACK_TABLE_Y * SNACK_K)
TO_SNACK = sbox((-40, 25), (422, 430))


def glimpse_map(x, y):
    return GLIMPSE_AT[0] + (x - W / 2) * GLIMPSE_K, GLIMPSE_AT[1] + (y - room.TABLE_Y) * GLIMPSE_K


def doorway(s, o):
    x0, y0, x1, y1 = DOORWAY
    s.shape(rect(x0 - 16, y0 - 16, x1 + 16, y1), s.two(WHITE, "#eadff2", x0 - 16, 0, x1 + 16, 0, 0.8), sw=o)
    s.shape(rect(x0, y0, x1, y1), lt(WALLC, 0.2), sw=o)
    striped(s, x0 + 2, y0 + 2, x1 - 2, 600, lt(WALLC, 0.1), WALL_STC, k=0.5)
    s.fill(rect(x0 + 2, 600, x1 - 2, 680), lt(LOW, 0.45))
    s.fill(rect(x0 + 2, 680, x1 - 2, y1), lt(FLOOR_LT, 0.25))
    s.line([(x0 + 2, 680), (x1 - 2, 680)], sw=o * 0.6)
    bunting(s, x0, x1, y0 + 18, 14, 5, k=0.6, o=o * 0.7)
    # the party room's mint fridge at the left, balloons over the little table
    side = f"M{x0 + 2},700 L{x0 + 2},400 L{x0 + 34},400 A18,18 0 0 1 {x0 + 52},418 L{x0 + 52},700"
    s.fill(side + " Z", s.two(ENAMEL, ENAMEL_DK, x0, 0, x0 + 52, 0, 0.7))
    s.path(side, stroke=OL, sw=o * 0.7)
    s.shape(rr(x0 + 30, 440, 12, 70, 6), STEEL, sw=o * 0.5)
    for bx, by, c in ((x1 - 40, 430, TONES["butter"]), (x1 - 74, 470, TONES["sky"])):
        balloon(s, bx, by, 16, 19, c, o * 0.6, string=GLIMPSE_AT[1] - by - 19, sway=4)
    # the little table with the cake lift, its stand up
    tx0, tx1, ty = GLIMPSE_AT[0] - 48, GLIMPSE_AT[0] + 48, GLIMPSE_AT[1]
    for lx in (tx0 + 8, tx1 - 14):
        s.shape(rect(lx, ty + 6, lx + 6, 700), WOOD_DK, sw=o * 0.5)
    s.shape(rr(tx0, ty - 2, tx1 - tx0, 10, 3), WOOD, sw=o * 0.7)
    k = GLIMPSE_K
    ox, oy = glimpse_map(0, 0)
    at(s, ox, oy, k)
    room.gadget(s, o * 0.7 / k)
    room.stand(s, W / 2, room.holder_view_y(room.HOLDER_UP), o * 0.7 / k)
    s.end()
    s.fill(rect(x0, y0, x1, y1), s.rad((x0 + x1) / 2, y0 + 200, 260, [(0, GLOW, 0.3), (1, GLOW, 0)]))


def miccake_box():
    top = room.holder_view_y(room.HOLDER_UP)
    ax, ay = glimpse_map(250, top - 130)
    bx, by = glimpse_map(470, top + 40)
    return (ax, ay, bx - ax, by - ay)


def miccake(s, o):
    k = GLIMPSE_K
    ox, oy = glimpse_map(0, 0)
    at(s, ox, oy, k)
    cake(s, W / 2, room.holder_view_y(room.HOLDER_UP) - 4, 206, o * 0.7 / k, candles=False)
    s.end()


def garland(s, o):
    """The gift lock's clue: five balloons on a ribbon, each printed with its shape."""
    x0, x1, y = GARLAND
    for px in (x0, x1):
        s.shape(el(px, y, 7), TONES["red"], sw=o * 0.6)
    n = 5
    shapes = gf_shapes()
    cols = [TONES["pink"], TONES["sky"], TONES["butter"], TONES["mint"], TONES["lilac"]]
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        pts.append((x0 + (x1 - x0) * t, y + 24 * 4 * t * (1 - t)))
    s.curve(f"M{x0},{y} Q{(x0 + x1) / 2},{y + 48} {x1},{y}", c=TONES["rose"], sw=o * 1.2)
    for i, ((bx, by), kind) in enumerate(zip(pts, shapes)):
        s.line([(bx, by), (bx, by + 14)], sw=o * 0.6)
        shaped_balloon(s, bx, by + 52, 28, cols[i % len(cols)], kind, o)


def gift_table(s, o):
    x0, top, x1 = GIFT_TABLE
    cast_shadow(s, (x0 + x1) / 2, FLOOR_Y + 4, (x1 - x0) * 0.55)
    for lx in (x0 + 14, x1 - 26):
        s.shape(rr(lx, top + 10, 12, FLOOR_Y - top - 8, 4), WOOD_DK, sw=o * 0.8)
    s.shape(rr(x0, top - 4, x1 - x0, 18, 5), s.two(WOOD_LT, WOOD, 0, top, 0, top + 14, 0.5), sw=o)
    s.shape(f"M{x0 + 4},{top + 12} L{x1 - 4},{top + 12} L{x1 - 12},{top + 60} L{x0 + 12},{top + 60} Z", TONES["mint"], sw=o * 0.8)
    gift_box(s, x0 + 50, top - 78, x1 - x0 - 100, 78, o)


def white_balloon(s, b, o):
    x, y, w, h = b
    balloon(s, x + w / 2, y + h * 0.38, w * 0.4, h * 0.34, "#fbf8f2", o, string=h * 0.26, sway=8)


def pink_balloon(s, b, o):
    x, y, w, h = b
    balloon(s, x + w / 2, y + h * 0.38, w * 0.4, h * 0.34, TONES["pink"], o, string=h * 0.26, sway=8)


def piece_on_wall(s, name, b, o):
    """A happy piece pinned to the wall where a balloon hides it."""
    x, y, w, h = b
    s.fill(el(x + w / 2 + 5, y + h / 2 + 5, w * 0.42), SHADOW, op=0.15)
    item_picture(s, name, x + w / 2, y + h / 2, w, o * 0.9)
    s.shape(el(x + w / 2, y + 10, 5), TONES["red"], sw=o * 0.5)


def bubble_pictures(s, which, b, o):
    """What each guest says, drawn: the pin man the knife popping a balloon, the rabbit the
    knife cutting the cake, the yellow man the four happy faces round a lock."""
    x, y, w, h = b
    cy = y + h / 2
    if which == "hb1":
        item_picture(s, "knife", x + w * 0.25, cy, h * 0.9, o * 0.8)
        balloon(s, x + w * 0.7, cy - 4, h * 0.26, h * 0.3, "#fbf8f2", o * 0.8)
        for a in range(0, 360, 60):
            t = math.radians(a)
            s.line([(x + w * 0.7 + h * 0.36 * math.cos(t), cy - 4 + h * 0.4 * math.sin(t)),
                    (x + w * 0.7 + h * 0.46 * math.cos(t), cy - 4 + h * 0.5 * math.sin(t))], c=TONES["red"], sw=o * 0.8)
    elif which == "hb2":
        item_picture(s, "knife", x + w * 0.2, cy, h * 0.8, o * 0.8)
        item_picture(s, "cake", x + w * 0.5, cy, h * 0.8, o * 0.8)
        item_picture(s, "piece", x + w * 0.8, cy, h * 0.8, o * 0.8)
    else:
        padlock(s, x + w / 2, cy + 4, 0.6, o * 0.8)
        # as the happy lock's plate lays them out: red and blue above, pink and confetti below
        for i, n in enumerate(("Hred", "Hblu", "Hpink", "Hcon")):
            item_picture(s, n, x + w * (0.2 if i % 2 == 0 else 0.8), cy + (-h * 0.22 if i < 2 else h * 0.22), h * 0.42, o * 0.6)


def speech(name, view, o=O, b=None):
    b = b or box(name)

    def draw(m):
        inner = bubble(m, *b, o)
        bubble_pictures(m, name, (inner[0] + 8, inner[1] + 6, inner[2] - 16, inner[3] - 12), o)
    sprite("party_" + name, view, b, draw)


def roompt1():
    s = Svg()
    party_shell(s)
    doorway(s, O)
    gift_table(s, O)
    garland(s, O)
    confetti_dots(s, [(80, 800), (240, 850), (560, 820), (660, 880), (420, 900)])
    save(s, "roompt1", "Roompt1")
    sprite("party_miccake", "Roompt1", miccake_box(), lambda m: miccake(m, O))
    guests("Roompt1", "pinman", PINMAN, pin_man, "hb1", "Hred", "getHred", "party_whiteballoon", "whtAnim", white_balloon)


def guests(view, who, at_box_, figure, said, piece, getter, balloon_name=None, carrier=None, balloon_fn=None, said_at=None):
    """A wall's guest and what they say, the happy piece pinned there and the balloon over it."""
    sprite("party_" + who, view, at_box_, lambda m: figure(m, at_box_, O))
    speech(said, view, b=said_at)
    sprite("party_" + piece, view, box(getter), lambda m: piece_on_wall(m, piece, box(getter), O))
    if balloon_name:
        sprite(balloon_name, view, box(carrier), lambda m: balloon_fn(m, box(carrier), O))


def roompt2():
    s = Svg()
    party_shell(s)
    # presents stacked on the floor at the left
    gift_box(s, 40, 650, 130, 100, O, c=TONES["sky"], cd=TONES["sky_dk"])
    gift_box(s, 70, 560, 80, 66, O, c=TONES["butter"], cd=TONES["butter_dk"])
    confetti_dots(s, [(90, 820), (300, 860), (520, 800), (640, 870)])
    save(s, "roompt2", "Roompt2")
    b = box("Roompt2_happyart")
    sprite("party_happyart_small", "Roompt2", b, lambda m: cu.happyart_small(m, b, O))
    guests("Roompt2", "yellowman", YELLOWMAN, yellow_man, "hb3", "Hblu", "getHblu", said_at=HB3)


def disco_ball(s, o):
    cx, cy = DISCO
    s.line([(cx, 30), (cx, cy - 34)], sw=o)
    s.shape(el(cx, cy, 34), s.two(STEEL, STEEL_DK, cx - 34, cy - 34, cx + 34, cy + 34, 0.6), sw=o)
    for dy in (-20, -6, 8, 22):
        half = math.sqrt(max(0, 34 ** 2 - dy ** 2))
        s.line([(cx - half, cy + dy), (cx + half, cy + dy)], c=STEEL_DK, sw=2)
    for dx in (-18, 0, 18):
        s.line([(cx + dx, cy - 32), (cx + dx, cy + 32)], c=STEEL_DK, sw=2)
    s.fill(el(cx - 12, cy - 12, 8), WHITE, op=0.9)


def shine(s, o):
    """The disco ball lit: coloured beams fanning down over the wall, light spots and sparkles."""
    cx, cy = DISCO
    x0, y0, w, h = box("shine")
    cols = [TONES["pink"], TONES["butter"], TONES["sky"], TONES["mint"], TONES["lilac"], TONES["orange"]]
    ends = [(x0, y0 + h * 0.45), (x0, y0 + h)] + [(x0 + w * i / 8, y0 + h) for i in range(1, 8)] + [(x0 + w, y0 + h), (x0 + w, y0 + h * 0.45)]
    for i, (ex, ey) in enumerate(ends):
        dx, dy = ex - cx, ey - cy
        n = math.hypot(dx, dy)
        px, py = -dy / n * 26, dx / n * 26
        s.fill(poly((cx, cy), (ex + px, ey + py), (ex - px, ey - py)), cols[i % len(cols)], op=0.4)
    for i, (sx, sy) in enumerate(((110, 150), (200, 190), (290, 130), (430, 140), (520, 195), (610, 150), (170, 100), (560, 96))):
        s.fill(el(sx, sy, 12, 8), cols[(i + 2) % len(cols)], op=0.7)
    s.fill(el(cx, cy, 120, 90), s.rad(cx, cy, 120, [(0, GLOW, 0.95), (1, GLOW, 0)]))
    for sx, sy, r in ((120, 90, 14), (230, 150, 10), (520, 110, 16), (610, 190, 11), (300, 70, 9), (440, 180, 12), (80, 180, 9), (660, 80, 10)):
        s.shape(star(sx, sy, r, r * 0.38, n=4), STAR, sw=o * 0.5)
    disco_ball(s, o)


def alien_poster(s, o):
    x0, y0, w, h = sbox((-160, 40), (220, 300))
    wall_shadow(s, rr(x0, y0, w, h, 6), dx=10, dy=8)
    s.shape(rr(x0, y0, w, h, 6), s.two(WOOD_LT, WOOD, x0, y0, x0 + w, y0 + h, 0.75), sw=o)
    ix0, iy0, iw, ih = x0 + 14, y0 + 14, w - 28, h - 28
    s.shape(rect(ix0, iy0, ix0 + iw, iy0 + ih), s.lin([(0, NIGHT, 1), (1, "#6b5fa0", 1)], 0, iy0, 0, iy0 + ih), sw=o * 0.7)
    for sx, sy in ((30, 30), (150, 24), (120, 70), (40, 120), (170, 140), (60, 200), (20, 240)):
        s.shape(star(ix0 + sx, iy0 + sy, 6, 2.6), STAR, sw=1.5)
    s.shape(el(ix0 + iw - 40, iy0 + 50, 26), TONES["orange"], sw=o * 0.7)
    s.path(el(ix0 + iw - 40, iy0 + 50, 42, 9), stroke=TONES["butter"], sw=o * 0.8)
    # the alien of the box figures, riding its saucer
    cx, cy = ix0 + iw / 2, iy0 + ih * 0.62
    k = 0.62
    at(s, cx - 45 * k, cy + 10 - 196 * k, k)
    box_figures.alien(s, o / k)
    s.end()
    s.shape(el(cx, cy + 8, 84, 22), s.two(STEEL, STEEL_DK, cx - 84, 0, cx + 84, 0, 0.6), sw=o * 0.8)
    for i in range(5):
        s.fill(el(cx - 56 + i * 28, cy + 10, 6), [TONES["red"], TONES["butter"], TONES["sky"], TONES["pink"], TONES["mint"]][i])
    s.fill(poly((cx - 40, cy + 28), (cx + 40, cy + 28), (cx + 70, iy0 + ih - 2), (cx - 70, iy0 + ih - 2)), GLOW, op=0.35)


def roompt3():
    s = Svg()
    party_shell(s)
    disco_ball(s, O)
    alien_poster(s, O)
    # a bench with party hats under the poster
    s.shape(rr(70, 640, 260, 18, 5), s.two(WOOD_LT, WOOD, 0, 640, 0, 658, 0.5), sw=O)
    for lx in (86, 302):
        s.shape(rr(lx, 656, 12, FLOOR_Y - 656, 4), WOOD_DK, sw=O * 0.8)
    for i, c in enumerate((TONES["pink"], TONES["sky"], TONES["butter"])):
        party_hat(s, 120 + i * 80, 586, 44, 54, c, O)
    confetti_dots(s, [(90, 820), (300, 860), (520, 800), (640, 870), (400, 780)])
    save(s, "roompt3", "Roompt3")
    sprite("party_shine", "Roompt3", box("shine"), lambda m: shine(m, O))
    guests("Roompt3", "rabbit", RABBIT, rabbit, "hb2", "Hcon", "getconfetti", "party_pinkballoon", "pinkbalAnim", pink_balloon)


def snack_mini(s, o, names=None, table=True):
    at(s, *SNACK_AT, SNACK_K)
    ok = o / SNACK_K
    if table:
        cu.snack_table(s, ok)
    cu.snack_things(s, ok, names)
    s.end()


def mini_box(b):
    return (SNACK_AT[0] + b[0] * SNACK_K, SNACK_AT[1] + b[1] * SNACK_K, b[2] * SNACK_K, b[3] * SNACK_K)


def roompt4():
    s = Svg()
    party_shell(s)
    # the snack table's ends and legs, its close-up's table drawn small on it
    tx0, tx1 = SNACK_AT[0], SNACK_AT[0] + W * SNACK_K
    cast_shadow(s, (tx0 + tx1) / 2, FLOOR_Y + 4, (tx1 - tx0) * 0.55)
    for lx in (tx0 + 16, tx1 - 30):
        s.shape(rr(lx, 640, 14, FLOOR_Y - 640, 4), WOOD_DK, sw=O * 0.8)
    foods = {f"eg{i}" for i in range(1, 8)} | {f"or{i}" for i in range(1, 4)} | {"mimosa1", "mimosa3"}
    snack_mini(s, O, foods)
    gb = box("Roompt4_greencard")
    confetti_dots(s, [(60, 820), (300, 880), (560, 840), (680, 800)])
    save(s, "roompt4", "Roompt4")
    sprite("party_greencard_small", "Roompt4", gb, lambda m: pin_card(m, gb, O))
    for i in (1, 2):
        sprite(f"party_poomini{i}", "Roompt4", mini_box(box(f"poo{i}Anim")), lambda m, i=i: snack_mini(m, O, {f"poo{i}Anim"}, table=False))
    mb = cu.snack_box("mimosa2")

    def glass(m, full):
        at(m, *SNACK_AT, SNACK_K)
        flute(m, mb[0] + mb[2] / 2, mb[1] + 6, 0.94, O / SNACK_K, full=full)
        m.end()
    for name, full in (("party_mimosamini", True), ("party_mimosamini_empty", False)):
        sprite(name, "Roompt4", mini_box(mb), lambda m, f=full: glass(m, f))



def pin_card(s, b, o):
    x, y, w, h = b
    s.g(f"rotate(-5 {fm(x + w / 2)} {fm(y + h / 2)})")
    cu.green_card(s, (x + 8, y + 8, w - 16, h - 16), o * 0.7, k=0.2)
    s.end()
    s.shape(el(x + w / 2, y + 12, 5), TONES["red"], sw=o * 0.5)


def build():
    roompt1()
    roompt2()
    roompt3()
    roompt4()


def wiring():
    w = {f"Roompt{i}": {"sprite": f"roompt{i}"} for i in range(1, 5)}
    w.update(drawn_all({"miccake": "party_miccake", "Roompt1_pinman": "party_pinman", "getHred": "party_Hred",
                        "whtAnim": "party_whiteballoon", "hb1": "party_hb1", "hb2": "party_hb2", "hb3": "party_hb3",
                        "Roompt2_yellowman": "party_yellowman", "getHblu": "party_Hblu", "shine": "party_shine",
                        "Roompt3_rabbit": "party_rabbit", "getconfetti": "party_Hcon", "pinkbalAnim": "party_pinkballoon",
                        "Roompt4_greencard": "party_greencard_small", "balmini1": "party_poomini1", "balmini2": "party_poomini2",
                        "mimosamini1": "party_mimosamini", "mimosamini2": "party_mimosamini_empty"}))
    w["Roompt1_toRoompinkgift"] = at_box(None, TO_GIFT)
    for n in ("whtAnim2", "whtAnim3"):
        pos, size = LAYOUT[n][:2]
        w[n] = {"sprite": "party_whiteballoon", "pos": pos, "size": size}
    hp = LAYOUT["happydoor1"][0]
    pos, size = LAYOUT["Roompt2_happyart"][:2]
    w["Roompt2_happyart"] = {"sprite": "party_happyart_small", "pos": (pos[0] - hp[0], pos[1] - hp[1]), "size": size}
    w["Roompt2_toRoompt1"] = arrow_at("left")
    w["Roompt4_toRoomsnack"] = at_box(None, TO_SNACK)
    w["Roompt4_toRoompt1"] = arrow_at("right")
    return w


LEFTOVERS = ["Roompt1_floor", "Roompt1_doorway", "Roompt1_gifttable", "Roompt1_gift", "Roompt2_floor",
             "Roompt3_floor", "Roompt3_alienposter", "Roompt4_floor", "Roompt4_table", "Roompt4_food"]
