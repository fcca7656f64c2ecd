"""The party room off the elevator (`Roomparty`: the mint cake fridge with its lock, the cake
picture, the small cake lift on its table and the birthday door) and its close-up
(`Roomcakeholder`: the marble run that lifts the cake stand, the card girl on her box with the
note under her hand, the birthday card standing on the table), with every state of each: the
fridge before and after the birthday, its door shut and open, the cake in it and on the stand,
whole and cut, the door shut, opening and open. The card read large is the corridor's drawing.

The cake lock's digits are drawn on the note the girl's lifted arm uncovers (`dollcover`), read
from the puzzle data."""
from art.kit import *  # noqa: F401,F403
from art.areas.party.pieces import *  # noqa: F401,F403

save = saver("party")

# --- the cake lift, in the close-up's units -----------------------------------------------------
TABLE_Y = 740                      # the close-up's table top
POLE_X = 360
TRACK = (80, 130, 640, 150)        # the marble's rail
HOLDER_DOWN = (0, -160)            # the stand's scene positions before and after the chain
HOLDER_UP = (0, 135.2)
HOLDER = (320, 40)
CAKE_REL = (0, 90)                 # the cake's place on the stand
CAKE_SIZE = (220, 140)
PEDESTAL = (40, 550, 245, TABLE_Y)
SEECARD = sbox((-230, -200), (150, 190))
NOTE_SHUT = (184, 478, 250, 550)
NOTE_OPEN = (172, 428, 270, 550)
ELBOW = (161, 446)                 # the girl's elbow, where her moving forearm starts
DOLLCOVER = sbox((-190, 0), (200, 240))
MARBLE = {"marble1": sbox((-240, 355), (50, 50)), "marble2": sbox((240, 355), (50, 50))}

# --- where the room's things stand ------------------------------------------------------------
FRIDGE = sbox((-200, 0), (260, 620))
FRIDGE_DOOR = sbox((-200, -20), (240, 560))
FRIDGE_OPEN = sbox((-315, -20), (90, 560))   # the leaf drawn 50 wide at its left, a finger wide to tap
KNOB = sbox((-120, 130), (88, 150))
CAKELOCK = sbox((-130, -50), (88, 110))
GETCAKE = sbox((-200, -40), (160, 120))
CAKEPIC = sbox((-5, 280), (130, 110))
BDOOR = sbox((200, -40), (230, 500))
MINI_K = 0.2
MINI_AT = (367, 612)               # the close-up's table middle, in the room
TO_HOLDER = sbox((5, -136), (150, 312))


def holder_view_y(pos):
    """The stand's top (view y of the plate) for a scene position of the stand."""
    return H / 2 - pos[1] - HOLDER[1] / 2


def marble(s, b, o):
    x, y, w, h = b
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 3
    s.shape(el(cx, cy, r), s.two(TONES["sky"], TONES["blue"], cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.curve(f"M{fm(cx - r * 0.6)},{fm(cy + r * 0.2)} C{fm(cx - r * 0.1)},{fm(cy - r * 0.6)} {fm(cx + r * 0.3)},{fm(cy + r * 0.6)} {fm(cx + r * 0.7)},{fm(cy - r * 0.1)}",
            c=TONES["pink"], sw=o * 1.2)
    s.fill(el(cx - r * 0.4, cy - r * 0.4, r * 0.25), WHITE, op=0.85)


def gadget(s, o):
    """The lift's fixed parts: pole, pulley, marble rail with its lever, rope."""
    x0, y0, x1, y1 = TRACK
    s.fill(el(POLE_X + 10, TABLE_Y - 4, 80, 10), SHADOW, op=0.2)
    s.shape(rr(POLE_X - 60, TABLE_Y - 24, 120, 24, 8), s.two(WOOD_LT, WOOD, 0, TABLE_Y - 24, 0, TABLE_Y, 0.5), sw=o)
    s.shape(rect(POLE_X - 10, 196, POLE_X + 10, TABLE_Y - 22), s.two(BRASS, BRASS_DK, POLE_X - 10, 0, POLE_X + 10, 0, 0.5), sw=o)
    for y in range(240, TABLE_Y - 40, 60):
        s.line([(POLE_X - 8, y), (POLE_X + 8, y + 10)], c=BRASS_DK, sw=o * 0.6)
    # the pulley at the pole's top and the rope over it to the lever at the rail's end
    s.shape(el(POLE_X, 190, 22), s.two(TONES["pink"], TONES["pink_dk"], POLE_X - 22, 168, POLE_X + 22, 212, 0.6), sw=o)
    s.shape(el(POLE_X, 190, 7), BRASS, sw=o * 0.7)
    s.curve(f"M{fm(POLE_X + 21)},{fm(186)} L{x1 - 10},{y1 + 44}", c=WOOD_DK, sw=o * 0.9)
    s.curve(f"M{fm(POLE_X - 2)},{fm(212)} L{fm(POLE_X - 2)},{fm(TABLE_Y - 60)}", c=WOOD_DK, sw=o * 0.6, op=0.7)
    # brackets holding the rail on the wall at both ends
    for px, sgn in ((x0 + 24, 1), (x1 - 40, -1)):
        s.shape(poly((px - 7, y1), (px + 7, y1), (px + 7, y1 + 56), (px - 7, y1 + 56)), s.two(WOOD, WOOD_DK, px - 7, 0, px + 7, 0, 0.5), sw=o * 0.8)
        s.line([(px, y1 + 50), (px + sgn * 40, y1 + 4)], c=WOOD_DK, sw=o * 1.4)
    s.shape(rr(x0, y0, x1 - x0, y1 - y0, 6), s.two(WOOD_LT, WOOD, 0, y0, 0, y1, 0.55), sw=o)
    s.line([(x0 + 10, y0 + 5), (x1 - 10, y0 + 5)], c=WOOD_DK, sw=o * 0.6)
    s.shape(rr(x0 - 8, y0 - 22, 14, 34, 4), WOOD_DK, sw=o * 0.8)
    # the lever the marble knocks, and its little cup
    s.shape(poly((x1 - 2, y0 - 30), (x1 + 10, y0 - 30), (x1 + 10, y1 + 44), (x1 - 2, y1 + 44)), s.two(TONES["red"], TONES["red_dk"], x1, 0, x1 + 10, 0, 0.5), sw=o * 0.8)
    s.shape(el(x1 + 4, y0 - 34, 10), TONES["red"], sw=o * 0.8)


def stand(s, cx, top, o):
    """The cake stand's plate, its top at `top`, with the collar round the pole."""
    s.shape(rr(cx - 20, top + 8, 40, 32, 6), s.two(BRASS, BRASS_DK, cx - 20, 0, cx + 20, 0, 0.5), sw=o)
    s.shape(el(cx, top + 12, 130, 18), s.two(TONES["pink_lt"], TONES["pink"], cx - 130, top, cx + 130, top + 30, 0.6), sw=o)
    s.path(el(cx, top + 8, 112, 11), stroke=WHITE, sw=o * 0.8, op=0.8)
    for i in range(12):
        a = math.radians(i * 30)
        s.dot(cx + 122 * math.cos(a), top + 12 + 16 * math.sin(a), 3, WHITE)


def pedestal(s, o):
    x0, y0, x1, y1 = PEDESTAL
    s.fill(rect(x1, y0 + 10, x1 + 14, y1), SHADOW, op=0.12)
    gift_box(s, x0, y0 + 16, x1 - x0, y1 - y0 - 16, o, lid=True, c=TONES["lilac"], cd=TONES["lilac_dk"], bow=False)


def note(s, o, open_):
    if not open_:
        x0, y0, x1, y1 = NOTE_SHUT
        s.shape(poly((x0, y1), ((x0 + x1) / 2, y0), (x1, y1)), s.two(CREAM, PAPER_DK, x0, 0, x1, 0, 0.5), sw=o)
        s.fill(heart_path((x0 + x1) / 2 - 4, y1 - 22, 9), TONES["pink"])
        return
    x0, y0, x1, y1 = NOTE_OPEN
    s.g("translate(5,4)")
    s.fill(rr(x0, y0, x1 - x0, y1 - y0, 6), SHADOW, op=0.15)
    s.end()
    s.shape(rr(x0, y0, x1 - x0, y1 - y0, 6), s.two("#fffaf0", PAPER, x0, y0, x1, y1, 0.75), sw=o)
    s.path(rr(x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12, 4), stroke=TONES["pink"], sw=o * 0.8)
    digits = ck_digits()
    cw = (x1 - x0 - 16) / 3
    for i, d in enumerate(digits):
        cx = x0 + 8 + cw * (i % 3 + 0.5)
        cy = y0 + 38 + (i // 3) * 50
        letter(s, d, cx, cy, 34, c=INK, sw=5)


def girl_arm_up(s, o):
    """Her forearm lifted from the elbow, the hand up in a wave."""
    hand = (ELBOW[0] + 30, ELBOW[1] - 62)
    s.tube(f"M{fm(ELBOW[0])},{fm(ELBOW[1])} L{fm(hand[0])},{fm(hand[1])}", 17, SKIN, sw=o * 0.8)
    s.shape(el(hand[0] + 2, hand[1] - 6, 12), SKIN, sw=o * 0.8)
    for dx in (-8, 0, 8):
        s.line([(hand[0] + 2 + dx, hand[1] - 14), (hand[0] + 2 + dx * 1.3, hand[1] - 24)], c=OL, sw=o * 0.6)


def roomcakeholder_bg(s, o):
    party_closeup(s, 2.0, dado=660)
    bunting(s, -20, W + 20, 20, 20, 8, k=1.1, o=o)
    cloth_table(s, TABLE_Y, (TONES["pink_lt"], TONES["pink"]), WHITE, o, dots=True)
    confetti_dots(s, [(300, 758), (520, 764), (620, 752), (96, 770), (440, 780)])
    # balloons tied to the table at the right
    for (bx, by, c) in ((600, 360, TONES["sky"]), (660, 420, TONES["butter"]), (560, 470, TONES["mint"])):
        balloon(s, bx, by, 42, 50, c, o, string=TABLE_Y - by - 50, sway=-12)
    pedestal(s, o)
    note(s, o, open_=False)
    gadget(s, o)


def holder_picture(s, o, top):
    stand(s, W / 2 + HOLDER_DOWN[0], top, o)


def setcake_picture(s, o, top):
    """The empty stand's place for the cake: a paper doily and the cake's outline, dashed."""
    cx = W / 2
    s.shape(el(cx, top + 6, 96, 12), WHITE, sw=o * 0.6)
    for i in range(16):
        a = math.radians(i * 22.5)
        s.dot(cx + 96 * math.cos(a), top + 6 + 12 * math.sin(a), 5, WHITE)
    base, w = top + 2, 200
    ghost = f"M{fm(cx - w / 2)},{fm(base - w * 0.42)} L{fm(cx - w / 2)},{fm(base)} A{fm(w / 2)},{fm(w * 0.15)} 0 0 0 {fm(cx + w / 2)},{fm(base)} L{fm(cx + w / 2)},{fm(base - w * 0.42)}"
    s.path(ghost + f" M{fm(cx - w / 2)},{fm(base - w * 0.42)} A{fm(w / 2)},{fm(w * 0.15)} 0 0 1 {fm(cx + w / 2)},{fm(base - w * 0.42)}"
           f" A{fm(w / 2)},{fm(w * 0.15)} 0 0 1 {fm(cx - w / 2)},{fm(base - w * 0.42)}",
           stroke=TONES["pink_dk"], sw=o, op=0.6)
    s.fill(star(cx, base - w * 0.25, 16, 7), STAR_C, op=0.9)


def roomcakeholder():
    s = Svg()
    roomcakeholder_bg(s, O)
    save(s, "roomcakeholder", "Roomcakeholder")
    top = holder_view_y(HOLDER_DOWN)
    at_cake = (HOLDER_DOWN[0] + CAKE_REL[0], HOLDER_DOWN[1] + CAKE_REL[1])
    sprite("cakestand", "Roomcakeholder", sbox(HOLDER_DOWN, HOLDER), lambda m: holder_picture(m, O, top))
    sprite("cakestand_place", "Roomcakeholder", sbox(at_cake, (240, 140)), lambda m: setcake_picture(m, O, top))
    for name, cut in (("cakestand_cake", False), ("cakestand_cut", True)):
        sprite(name, "Roomcakeholder", sbox(at_cake, CAKE_SIZE), lambda m, cut=cut: cake(m, W / 2, top - 4, 206, O, candles=False, cut=cut))
    for name, b in MARBLE.items():
        sprite("cake" + name, "Roomcakeholder", b, lambda m, b=b: marble(m, b, O))
    sprite("seecard", "Roomcakeholder", SEECARD, lambda m: small_card(m, SEECARD, O))
    sprite("dollcover", "Roomcakeholder", DOLLCOVER, lambda m: (note(m, O, open_=True), girl_arm_up(m, O)))


def small_card(s, b, o):
    """The birthday card standing on the table, leaned on the girl's box: its front as the card
    read large shows it (bunting, a blue and a gold balloon, the greeting between them)."""
    x, y, w, h = b
    d = poly((x + 10, y + 16), (x + w - 6, y + 6), (x + w - 10, y + h - 8), (x + 6, y + h - 4))
    s.g("translate(6,4)")
    s.fill(d, SHADOW, op=0.15)
    s.end()
    s.shape(d, s.two(TONES["pink_lt"], TONES["pink"], x, y, x + w, y + h, 0.7), sw=o)
    s.path(poly((x + 20, y + 26), (x + w - 18, y + 18), (x + w - 20, y + h - 20), (x + 16, y + h - 16)), stroke=WHITE, sw=o * 0.7)
    bunting(s, x + 24, x + w - 22, y + 30, 8, 5, k=0.4, o=o * 0.5)
    balloon(s, x + 36, y + h * 0.5, 14, 17, TONES["sky"], o * 0.6, string=30)
    balloon(s, x + w - 34, y + h * 0.46, 14, 17, TONES["gold"], o * 0.6, string=30)
    for i in range(2):
        s.line([(x + 56, y + h * 0.42 + i * 20), (x + w - 56, y + h * 0.41 + i * 20)], c=TONES["rose_dk"], sw=5)


# --- the room --------------------------------------------------------------------------------------

def fridge_body(s, o, birthday=False):
    x0, y0, w, h = FRIDGE
    x1, foot = x0 + w, FLOOR_Y
    cast_shadow(s, x0 + w / 2, foot + 6, w * 0.55)
    for fx in (x0 + 24, x1 - 52):
        s.shape(rr(fx, foot - 8, 28, 20, 5), STEEL_DK, sw=o)
    s.shape(rr(x0, y0 + 4, w, foot - y0 - 4, 40), s.two(ENAMEL, ENAMEL_DK, x0, y0, x1, foot, 0.72), sw=o)
    # the freezer's strip over the door, with the house's leaf on a chrome badge
    s.shape(rr(x0 + 80, y0 + 16, 100, 26, 12), s.two(STEEL, STEEL_DK, 0, y0 + 16, 0, y0 + 42, 0.55), sw=o * 0.8)
    s.shape(leaf_path(x0 + 130, y0 + 29, 9), MAPLE, sw=o * 0.5)
    # the cold inside, seen when the door is open
    ix0, iy0, ix1, iy1 = x0 + 18, y0 + 58, x1 - 18, foot - 20
    s.shape(rr(ix0, iy0, ix1 - ix0, iy1 - iy0, 24), "#eef7f5", sw=o)
    s.fill(rr(ix0, iy0, ix1 - ix0, iy1 - iy0, 24), s.lin([(0, "#ffffff", 0.8), (1, "#b7dad2", 0.5)], ix0, iy0, ix1, iy1))
    s.fill(el((ix0 + ix1) / 2, iy0 + 18, 60, 10), "#fffbe0")
    for y in (320, 500, 640):
        s.shape(rr(ix0 + 4, y, ix1 - ix0 - 8, 10, 4), "#d7eef0", sw=o * 0.7)
    # a jug of juice and two bottles of pop on the top shelf, party cups at the foot
    s.shape(rr(ix0 + 18, 240, 44, 80, 10), lt(SKY, 0.5), sw=o * 0.8)
    s.fill(rr(ix0 + 21, 262, 38, 55, 8), TONES["orange"])
    for i, c in enumerate((TONES["pink"], TONES["mint"])):
        bx = ix0 + 120 + i * 36
        s.shape(rr(bx, 250, 26, 70, 8), lt(c, 0.2), sw=o * 0.8)
        s.shape(rr(bx + 7, 238, 12, 14, 3), TONES["red"], sw=o * 0.6)
    for i in range(4):
        s.shape(poly((ix0 + 20 + i * 48, 600), (ix0 + 56 + i * 48, 600), (ix0 + 50 + i * 48, 640), (ix0 + 26 + i * 48, 640)), FLAGS[i], sw=o * 0.7)
    if birthday:
        # dressed for the birthday: a big bow on top and the birthday rosette on the badge
        bx, by = x0 + w / 2, y0 + 8
        for sgn in (-1, 1):
            s.shape(f"M{fm(bx)},{fm(by + 10)} C{fm(bx + sgn * 70)},{fm(by - 30)} {fm(bx + sgn * 80)},{fm(by + 44)} {fm(bx)},{fm(by + 10)} Z",
                    s.two(TONES["pink"], TONES["pink_dk"], bx - 80, 0, bx + 80, 0, 0.6), sw=o)
        s.shape(el(bx, by + 12, 14, 12), TONES["pink_dk"], sw=o)
        s.tube(f"M{fm(x0 + 6)},{fm(y0 + 60)} L{fm(x1 - 6)},{fm(y0 + 60)}", 10, TONES["pink"], sw=o * 0.7)
        item_picture(s, "birthday", x0 + 40, y0 + 30, 44, o * 0.7)


def fridge_door(s, o):
    x0, y0, w, h = FRIDGE_DOOR
    d = rr(x0 + 4, y0 + 4, w - 8, 536, 30)
    s.shape(d, s.two(ENAMEL_LT, ENAMEL, x0, y0, x0 + w, y0 + 540, 0.66), sw=o)
    s.path(rr(x0 + 20, y0 + 20, w - 40, 504, 20), stroke=lt(ENAMEL, 0.5), sw=o * 0.9)
    s.curve(f"M{fm(x0 + 30)},{fm(y0 + 90)} C{fm(x0 + 30)},{fm(y0 + 50)} {fm(x0 + 50)},{fm(y0 + 34)} {fm(x0 + 90)},{fm(y0 + 34)}", c=WHITE, sw=o * 2, op=0.6)
    # a cake magnet and a star magnet, and the hasp the lock hangs on
    item_picture(s, "cake", x0 + 70, y0 + 110, 70, o * 0.7)
    s.shape(star(x0 + 150, y0 + 190, 24, 11), TONES["butter"], sw=o * 0.7)
    cx = CAKELOCK[0] + CAKELOCK[2] / 2
    s.shape(rr(cx - 16, CAKELOCK[1] - 6, 32, 40, 6), STEEL_DK, sw=o * 0.8)
    s.fill(el(cx, CAKELOCK[1] + 6, 5), OL)


def fridge_open_leaf(s, o):
    x0, y0, _, h = FRIDGE_OPEN
    w = 50
    leaf = poly((x0 + w, y0 + 4), (x0 + 4, y0 - 18), (x0 + 4, y0 + 556), (x0 + w, y0 + 540))
    s.shape(leaf, s.two(ENAMEL_LT, ENAMEL_DK, x0, 0, x0 + w, 0, 0.5), sw=o)
    for y in (y0 + 140, y0 + 300, y0 + 440):
        s.shape(poly((x0 + w - 4, y), (x0 + 8, y - 10), (x0 + 8, y + 20), (x0 + w - 4, y + 26)), "#eef7f5", sw=o * 0.7)


def fridge_handle(s, o):
    x0, y0, w, h = KNOB
    hx = x0 + w / 2 + 12
    for y in (y0 + 22, y0 + h - 22):
        s.shape(rr(hx - 16, y - 10, 30, 20, 6), STEEL_DK, sw=o * 0.8)
    s.shape(rr(hx - 9, y0 + 12, 20, h - 24, 10), s.two(STEEL, STEEL_DK, hx - 9, 0, hx + 11, 0, 0.5), sw=o)
    s.line([(hx - 3, y0 + 26), (hx - 3, y0 + h - 26)], c=WHITE, sw=o * 0.9, op=0.8)


def cake_lock(s, o, open_):
    x0, y0, w, h = CAKELOCK
    padlock(s, x0 + w / 2, y0 + 66, 1.05, o, open_=open_, windows=("#fffaf0",) * 3 if not open_ else ())


def cake_picture(s, o, lit):
    x0, y0, w, h = CAKEPIC
    wall_shadow(s, rr(x0 + 6, y0 + 6, w - 12, h - 12, 6), dx=7, dy=6)
    s.shape(rr(x0 + 6, y0 + 6, w - 12, h - 12, 6), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=o)
    s.shape(rr(x0 + 16, y0 + 16, w - 32, h - 32, 3), "#fff3f6" if lit else "#5a4f7a", sw=o * 0.7)
    cake(s, x0 + w / 2, y0 + h - 26, 62, o * 0.6, candles=True, lit=lit)


def birthday_door(s, o, state):
    """The birthday door in its casing: shut, opening (ajar, light spilling) or open onto the walls."""
    x0, y0, w, h = BDOOR
    lx0, ly0, lw, lh = x0 + 14, y0 + 14, w - 28, h - 14
    if state == "shut":
        door(s, lx0, ly0, lw, lh, o, base=TONES["rose"], k=1.0)
        # a balloon wreath and a star sign on it
        cx = lx0 + lw / 2
        for i, c in enumerate(FLAGS):
            a = math.radians(i * 60 - 90)
            s.shape(el(cx + 40 * math.cos(a), ly0 + 120 + 40 * math.sin(a), 20, 22), c, sw=o * 0.7)
        s.shape(star(cx, ly0 + 120, 22, 10), TONES["gold"], sw=o * 0.7)
        return
    # the doorway itself: the bright party walls beyond, bunting, a balloon
    door(s, lx0, ly0, lw, lh, o, base=TONES["rose"], k=1.0, knob=False)
    s.shape(rect(lx0, ly0, lx0 + lw, ly0 + lh), s.lin([(0, "#fffdf4", 1), (1, lt(EA["party_wall"], 0.2), 1)], 0, ly0, 0, ly0 + lh), sw=o)
    striped(s, lx0 + 2, ly0 + 2, lx0 + lw - 2, ly0 + lh * 0.62, lt(WALLC, 0.3), WALL_STC, k=0.6)
    s.fill(rect(lx0 + 2, ly0 + lh * 0.62, lx0 + lw - 2, ly0 + lh - 2), lt(FLOOR_LT, 0.3))
    s.line([(lx0 + 2, ly0 + lh * 0.62), (lx0 + lw - 2, ly0 + lh * 0.62)], sw=o * 0.6)
    bunting(s, lx0, lx0 + lw, ly0 + 20, 20, 5, k=0.7, o=o * 0.7)
    balloon(s, lx0 + lw * 0.7, ly0 + 170, 26, 32, TONES["pink"], o * 0.7, string=90)
    balloon(s, lx0 + lw * 0.35, ly0 + 210, 22, 27, TONES["sky"], o * 0.7, string=80)
    s.fill(rect(lx0, ly0, lx0 + lw, ly0 + lh), s.rad(lx0 + lw / 2, ly0 + lh * 0.5, lh * 0.6, [(0, GLOW, 0.35), (1, GLOW, 0)]))
    if state == "open":
        # the leaf swung back against the inside wall
        s.shape(poly((lx0 + lw, ly0), (lx0 + lw - 36, ly0 + 26), (lx0 + lw - 36, ly0 + lh - 20), (lx0 + lw, ly0 + lh)),
                s.two(TONES["rose"], dk(TONES["rose"], 0.2), lx0 + lw - 36, 0, lx0 + lw, 0, 0.5), sw=o)
    else:
        # swinging: the leaf half open, light pouring out round it, sparkles
        s.shape(poly((lx0 + lw, ly0), (lx0 + lw - 110, ly0 + 40), (lx0 + lw - 110, ly0 + lh - 30), (lx0 + lw, ly0 + lh)),
                s.two(TONES["rose"], dk(TONES["rose"], 0.2), lx0 + lw - 110, 0, lx0 + lw, 0, 0.6), sw=o)
        for sx, sy, r in ((lx0 + 30, ly0 + 80, 16), (lx0 + 70, ly0 + 300, 12), (lx0 + 20, ly0 + 420, 14), (lx0 + 90, ly0 + 160, 10)):
            s.shape(star(sx, sy, r, r * 0.4, n=4), STAR, sw=o * 0.5)


def cake_lift_mini(s, o, top, cake_state=None):
    """The close-up's table, box, card and lift drawn small on the room's little table."""
    k = MINI_K
    ox, oy = MINI_AT[0] - W / 2 * k, MINI_AT[1] - TABLE_Y * k
    at(s, ox, oy, k)
    ok = o / k
    pedestal(s, ok)
    note(s, ok, open_=False)
    gadget(s, ok)
    stand(s, W / 2, top, ok)
    if cake_state:
        cake(s, W / 2, top - 4, 206, ok, candles=False, cut=cake_state == "cut")
    small_card(s, SEECARD, ok)
    s.end()


def side_table(s, o):
    x0, x1, y = MINI_AT[0] - 70, MINI_AT[0] + 70, MINI_AT[1]
    cast_shadow(s, (x0 + x1) / 2, FLOOR_Y + 4, 76)
    for lx in (x0 + 14, x1 - 22):
        s.shape(rr(lx, y + 8, 8, FLOOR_Y - y - 4, 3), WOOD_DK, sw=o * 0.8)
    s.shape(rr(x0, y - 2, x1 - x0, 14, 4), s.two(WOOD_LT, WOOD, 0, y, 0, y + 12, 0.5), sw=o)
    s.shape(f"M{x0 + 4},{y + 10} L{x1 - 4},{y + 10} L{x1 - 10},{y + 46} L{x0 + 10},{y + 46} Z", TONES["pink_lt"], sw=o * 0.8)


def roomparty_bg(s, o, top=None, cake_state=None):
    party_shell(s)
    for (bx, by, c) in ((312, 300, TONES["sky"]), (420, 330, TONES["butter"])):
        balloon(s, bx, by, 30, 36, c, o, string=MINI_AT[1] - by - 36, sway=8)
    side_table(s, o)
    cake_lift_mini(s, o, holder_view_y(HOLDER_DOWN) if top is None else top, cake_state)
    birthday_door(s, o, "open")
    confetti_dots(s, [(320, 800), (460, 840), (560, 790), (120, 860), (660, 870), (380, 900)])


MINICAKE = (MINI_AT[0] - 72, MINI_AT[1] - 145, 144, 150)


def roomparty():
    s = Svg()
    roomparty_bg(s, O)
    save(s, "roomparty", "Roomparty")
    v = "Roomparty"
    for name, birthday in (("partyfridge", False), ("partyfridge_bday", True)):
        sprite(name, v, FRIDGE, lambda m, b=birthday: fridge_body(m, O, b))
    sprite("partyfridge_door", v, FRIDGE_DOOR, lambda m: fridge_door(m, O))
    sprite("partyfridge_open", v, FRIDGE_OPEN, lambda m: fridge_open_leaf(m, O))
    sprite("partyfridge_handle", v, KNOB, lambda m: fridge_handle(m, O))
    for name, open_ in (("cakelock", False), ("cakelock_open", True)):
        sprite(name, v, CAKELOCK, lambda m, op=open_: cake_lock(m, O, op))
    sprite("partyfridge_cake", v, GETCAKE, lambda m: cake(m, GETCAKE[0] + GETCAKE[2] / 2, 498, 140, O, candles=False))
    for name, lit in (("cakepicture_lit", True), ("cakepicture_out", False)):
        sprite(name, v, CAKEPIC, lambda m, lit=lit: cake_picture(m, O, lit))
    for name, state in (("bdaydoor_shut", "shut"), ("bdaydoor_opening", "opening"), ("bdaydoor_open", "open")):
        sprite(name, v, BDOOR, lambda m, st=state: birthday_door(m, O, st))
    up = holder_view_y(HOLDER_UP)
    for name, state in (("minicake_whole", "whole"), ("minicake_cut", "cut")):
        sprite(name, v, MINICAKE, lambda m, st=state: roomparty_bg(m, O, top=up, cake_state=st))


def build():
    # the panels' dim, drawn with the pantry's panels
    SPRITES.setdefault("panel_dim", "art/pantry/panel_dim.svg")
    roomparty()
    roomcakeholder()


def wiring():
    w = {"Roomparty": {"sprite": "roomparty"}, "Roomcakeholder": {"sprite": "roomcakeholder"}}
    w["Roomparty_toRoomelevator4"] = arrow_at("back")
    w.update(drawn_all({"fridge1": "partyfridge", "fridge2": "partyfridge_bday", "getcake": "partyfridge_cake",
                        "fridgedoor3": "partyfridge_door", "fridgedoor4": "partyfridge_open", "fridgeknob2": "partyfridge_handle",
                        "cake1": "cakepicture_lit", "cake2": "cakepicture_out", "partydoor": "bdaydoor_shut",
                        "bdaydoorAnim": "bdaydoor_opening", "topartyroom": "bdaydoor_open", "minicake": "minicake_whole",
                        "minicake2": "minicake_cut", "marble1": "cakemarble1", "marble2": "cakemarble2",
                        "seecard": "seecard", "dollcover": "dollcover"}))
    dpos = scene_of(FRIDGE_DOOR)[0]
    for name, sprite_name in (("cakelock", "cakelock"), ("unlock13", "cakelock_open")):
        pos, size = scene_of(CAKELOCK)
        w[name] = {"sprite": sprite_name, "pos": (pos[0] - dpos[0], pos[1] - dpos[1]), "size": size}
    w["Roomparty_toRoomcakeholder"] = at_box(None, TO_HOLDER)
    # the close-up: the stand carries the cake's place, the cake and the cut cake
    w["cakeholder"] = {"sprite": "cakestand", "pos": HOLDER_DOWN, "size": HOLDER}
    w["setcake"] = {"sprite": "cakestand_place", "pos": CAKE_REL, "size": (240, 140)}
    w["cakeon"] = {"sprite": "cakestand_cake", "pos": CAKE_REL, "size": CAKE_SIZE}
    w["cakecut"] = {"sprite": "cakestand_cut", "pos": CAKE_REL, "size": CAKE_SIZE}
    return w


LEFTOVERS = ["Roomparty_fridgeinside", "Roomparty_caketable", "Roomparty_holdermini", "Roomparty_cardmini",
             "Roomcakeholder_table", "Roomcakeholder_track"]
