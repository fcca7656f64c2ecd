"""The party walls' close-ups: the pink gift (`Roompinkgift`: wrapped with its lock, open with the
knife on its tissue, the lock dropped open on the table), the happy art (`Roomhappyart`: the
bare canvas and the painting that appears on it), the snack table (`Roomsnack`: seven sandwich
bites, three orange slices, three mimosas full and empty, two poo balloons and the shreds each
leaves), and the green card read large, which shows what the knife is for.

The snack table and the happy art are drawn by one function each, which the walls call again
at their small scale."""
from art.kit import *  # noqa: F401,F403
from art.areas.party.pieces import *  # noqa: F401,F403

save = saver("party")

# --- the pink gift ---------------------------------------------------------------------------------
GIFT = (170, 440, 380, 236)        # x0, front top, width, height
GIFT_TABLE_Y = 680
GIFTLOCK = box("giftlock")
GIFTLOCK_OPEN = sbox((240, -215), (88, 110))
KNIFE = box("getknife")
GIFT_OPEN = sbox((0, -40), (460, 340))   # the open box, with its lid leant at its left


def gift_table(s, o):
    cloth_table(s, GIFT_TABLE_Y, (TONES["mint"], TONES["mint_dk"]), WHITE, o, n=8)
    confetti_dots(s, [(90, 690), (640, 694), (260, 700), (470, 688), (40, 760), (600, 780)])


def roompinkgift_bg(s, o):
    party_closeup(s, 2.0, dado=640)
    bunting(s, -20, W + 20, 20, 24, 8, k=1.1, o=o)
    for (bx, by, c) in ((90, 300, TONES["sky"]), (640, 260, TONES["butter"]), (600, 380, TONES["pink"])):
        balloon(s, bx, by, 46, 54, c, o, string=GIFT_TABLE_Y - by - 54, sway=10)
    gift_table(s, o)


def knife_flat(s, x0, x1, cy, o):
    """The knife of the item bar lying flat: pink handle at the left, steel blade to the right."""
    hw = (x1 - x0) * 0.34
    s.fill(el((x0 + x1) / 2 + 6, cy + 22, (x1 - x0) * 0.5, 8), SHADOW, op=0.15)
    blade = f"M{fm(x0 + hw)},{fm(cy - 16)} L{fm(x1 - 30)},{fm(cy - 16)} C{fm(x1 - 4)},{fm(cy - 16)} {fm(x1)},{fm(cy + 4)} {fm(x1 - 14)},{fm(cy + 12)} L{fm(x0 + hw)},{fm(cy + 16)} Z"
    s.solid(blade, TONES["steel"], TONES["steel_dk"], at=0.6, x2=0, y2=1, sw=o)
    s.line([(x0 + hw + 10, cy + 8), (x1 - 30, cy + 6)], c=TONES["steel_dk"], sw=o * 0.6)
    s.shine(f"M{fm(x0 + hw + 10)},{fm(cy - 8)} L{fm(x1 - 40)},{fm(cy - 8)}", sw=o, op=0.8)
    s.solid(rr(x0, cy - 17, hw + 4, 34, 14), TONES["pink"], TONES["pink_dk"], x2=0, y2=1, sw=o)
    for dx in (0.3, 0.7):
        s.shape(el(x0 + hw * dx, cy, 4.5), TONES["steel"], sw=o * 0.5)


def gift_open(s, o):
    x0, top, w, h = GIFT
    cx = x0 + w / 2
    # the lid leant against the box's left side
    s.g(f"rotate(-7 {fm(x0 - 14)} {fm(top + h)})")
    s.shape(rr(x0 - 36, top - 14, 44, h + 14, 6), s.two(lt(PINKBOX, 0.15), PINKBOX, x0 - 36, 0, x0 + 8, 0, 0.6), sw=o)
    s.shape(rect(x0 - 36, top + h * 0.45, x0 + 8, top + h * 0.45 + 26), RIBBON, sw=o * 0.8)
    s.end()
    # the box's inside and the tissue paper puffing up over its rim
    s.shape(poly((x0 + w * 0.04, top), (x0 + w * 0.1, top - 40), (x0 + w * 0.9, top - 40), (x0 + w * 0.96, top)), PINKBOX_DK, sw=o)
    for i in range(6):
        tx = x0 + 50 + i * (w - 100) / 5
        s.shape(el(tx, top - 26 + (i % 2) * 8, 46, 26), "#fff7fb", sw=o * 0.7)
    gift_box(s, x0, top, w, h, o, lid=False)


def pinkgift():
    s = Svg()
    roompinkgift_bg(s, O)
    save(s, "roompinkgift", "Roompinkgift")
    v = "Roompinkgift"
    sprite("pinkgift_wrapped", v, box("pinkgift1"), lambda m: gift_box(m, *GIFT, O))
    sprite("pinkgift_open", v, GIFT_OPEN, lambda m: gift_open(m, O))
    sprite("pinkgift_knife", v, KNIFE, lambda m: knife_flat(m, KNIFE[0] + 10, KNIFE[0] + KNIFE[2] - 10, KNIFE[1] + KNIFE[3] / 2, O))
    b = GIFTLOCK
    sprite("giftlock", v, b, lambda m: padlock(m, b[0] + b[2] / 2, b[1] + 68, 1.05, O, windows=("#fffaf0",) * 3))

    def dropped(m):
        # the lock fallen open on the table beside the gift
        c = GIFTLOCK_OPEN
        m.g(f"rotate(-18 {fm(c[0] + c[2] / 2)} {fm(c[1] + 80)})")
        padlock(m, c[0] + c[2] / 2, c[1] + 68, 1.05, O, open_=True)
        m.end()
    sprite("giftlock_open", v, GIFTLOCK_OPEN, dropped)


# --- the happy art -----------------------------------------------------------------------------------
ART_FRAME = (80, 100, 560, 640)
FACES = (("Hred", 250, 270), ("Hblu", 470, 270), ("Hpink", 250, 520), ("Hcon", 470, 520))


def happy_frame(s, o):
    x0, y0, w, h = ART_FRAME
    wall_shadow(s, rr(x0, y0, w, h, 10), dx=12, dy=10)
    s.shape(rr(x0, y0, w, h, 10), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=o)
    s.path(rr(x0 + 14, y0 + 14, w - 28, h - 28, 6), stroke=lt(BRASS, 0.4), sw=o)
    s.shape(rr(x0 + 30, y0 + 30, w - 60, h - 60, 4), "#fffaf0", sw=o * 0.8)
    for i in range(6):
        s.line([(x0 + 70 + i * 80, y0 + h - 80), (x0 + 100 + i * 80, y0 + h - 110)], c=PAPER_DK, sw=3, op=0.6)


def happy_painting(s, o):
    """The four happy faces around a cake under a rainbow, with balloons and confetti."""
    cx = W / 2
    for i, c in enumerate((TONES["red"], TONES["orange"], TONES["butter"], TONES["green"], TONES["sky"], TONES["lilac"])):
        r = 190 - i * 16
        s.path(f"M{fm(cx - r)},{fm(420)} A{fm(r)},{fm(r)} 0 0 1 {fm(cx + r)},{fm(420)}", stroke=c, sw=16, cap="butt")
    for (bx, by, c) in ((190, 200, TONES["pink"]), (530, 190, TONES["sky"])):
        balloon(s, bx, by, 30, 36, c, o * 0.8, string=60)
    cake(s, cx, 470, 120, o * 0.8, candles=True, lit=True)
    for name, x, y in FACES:
        item_picture(s, name, x, y if y > 400 else y + 10, 130, o)
    confetti_dots(s, [(200, 620), (300, 600), (420, 612), (520, 598), (350, 180), (260, 380), (460, 380), (560, 440)])


def happyart():
    s = Svg()
    party_closeup(s, 2.0, dado=700)
    happy_frame(s, O)
    save(s, "roomhappyart", "Roomhappyart")
    sprite("happyart_painting", "Roomhappyart", box("happyAnim"), lambda m: happy_painting(m, O))


def happyart_small(s, b, o):
    """The happy art hung small: its frame and painting fitted into box b."""
    k = min(b[2] / ART_FRAME[2], b[3] / ART_FRAME[3])
    ox = b[0] + b[2] / 2 - (ART_FRAME[0] + ART_FRAME[2] / 2) * k
    oy = b[1] + b[3] / 2 - (ART_FRAME[1] + ART_FRAME[3] / 2) * k
    at(s, ox, oy, k)
    happy_frame(s, o / k)
    happy_painting(s, o / k)
    s.end()


# --- the snack table ------------------------------------------------------------------------------------
SNACK_TABLE_Y = 670
TIER_Y = 498
MIMOSA_Y = 30                      # the glasses' scene row: they stand on the tier


def snack_box(name):
    b = box(name)
    if name.startswith("mimosa"):
        pos, size = LAYOUT[name][:2]
        b = sbox((pos[0], MIMOSA_Y), size)
    return b


def snack_table(s, o):
    """The snack table and its tier, the balloons' strings tied to the tier."""
    cloth_table(s, SNACK_TABLE_Y, (lt(TONES["butter"], 0.35), lt(TONES["butter"], 0.1)), TONES["orange"], o, checked=TONES["orange"])
    for px in (26, W - 26):
        s.shape(rect(px - 9, TIER_Y + 10, px + 9, SNACK_TABLE_Y - 6), s.two(WHITE, "#e8dcd0", px - 9, 0, px + 9, 0, 0.5), sw=o * 0.8)
    s.shape(rr(6, TIER_Y, W - 12, 16, 5), s.two(WHITE, "#efe4da", 0, TIER_Y, 0, TIER_Y + 16, 0.5), sw=o)
    for i in range(8):
        s.fill(heart_path(60 + i * 86, TIER_Y + 8, 5), TONES["pink"])
    for name in ("poo1Anim", "poo2Anim"):
        b = box(name)
        cx = b[0] + b[2] / 2
        s.curve(f"M{fm(cx)},{fm(b[1] + b[3] - 12)} Q{fm(cx + 14)},{fm((b[1] + b[3] + TIER_Y) / 2)} {fm(cx - 4)},{fm(TIER_Y)}", c=OL, sw=o * 0.6)


def poo_balloon(s, b, o):
    x, y, w, h = b
    cx = x + w / 2
    bot = y + h - 14
    for i, (rw, rh) in enumerate(((0.48, 0.26), (0.38, 0.22), (0.26, 0.2))):
        cy = bot - h * (0.18 + i * 0.22)
        s.shape(el(cx, cy, w * rw, h * rh), s.two(POO, POO_DK, cx - w * rw, cy - h * rh, cx + w * rw, cy + h * rh, 0.64), sw=o)
    s.shape(f"M{fm(cx - 6)},{fm(y + 34)} C{fm(cx - 4)},{fm(y + 14)} {fm(cx + 8)},{fm(y + 10)} {fm(cx + 12)},{fm(y + 4)} C{fm(cx + 16)},{fm(y + 20)} {fm(cx + 10)},{fm(y + 34)} {fm(cx - 6)},{fm(y + 34)} Z",
            POO, sw=o)
    s.shape(poly((cx - 8, bot + 10), (cx + 8, bot + 10), (cx, bot)), POO_DK, sw=o * 0.7)
    face(s, cx, bot - h * 0.2, w * 0.26, o)
    s.curve(f"M{fm(cx - w * 0.3)},{fm(bot - h * 0.3)} A{fm(w * 0.3)},{fm(h * 0.2)} 0 0 1 {fm(cx - w * 0.05)},{fm(bot - h * 0.42)}", c=WHITE, sw=o * 1.2, op=0.6)


def snack_things(s, o, names=None):
    """The food, the glasses and the balloons in their first states (names: only these)."""
    def want(n):
        return names is None or n in names
    for i in range(1, 8):
        if want(f"eg{i}"):
            b = box(f"eg{i}")
            bite(s, b[0] + b[2] / 2, b[1] + b[3] / 2 + 4, 34, o, "eg")
    for i in range(1, 4):
        if want(f"or{i}"):
            b = box(f"or{i}")
            bite(s, b[0] + b[2] / 2, b[1] + b[3] / 2 + 4, 38, o, "or")
    for i in range(1, 4):
        if want(f"mimosa{i}"):
            b = snack_box(f"mimosa{i}")
            flute(s, b[0] + b[2] / 2, b[1] + 6, 0.94, o, full=True)
    for n in ("poo1Anim", "poo2Anim"):
        if want(n):
            poo_balloon(s, box(n), o)


def roomsnack_bg(s, o):
    party_closeup(s, 2.0, dado=620)
    bunting(s, -20, W + 20, 20, 24, 8, k=1.1, o=o)
    snack_table(s, o)


def snack():
    s = Svg()
    roomsnack_bg(s, O)
    save(s, "roomsnack", "Roomsnack")
    # one picture for each kind of bite, set at each bite's place
    v = "Roomsnack"
    for name, first in (("snack_sandwich", "eg1"), ("snack_orange", "or1")):
        sprite(name, v, box(first), lambda m, f=first: snack_things(m, O, {f}))
    b = snack_box("mimosa1")
    for name, full in (("snack_mimosa", True), ("snack_mimosa_empty", False)):
        sprite(name, v, b, lambda m, f=full: flute(m, b[0] + b[2] / 2, b[1] + 6, 0.94, O, full=f))

    def left(m, c):
        shreds(m, c[0] + c[2] / 2, c[1] + c[3] / 2 - 6, POO, O)
        confetti_dots(m, [(c[0] + 14, c[1] + 60), (c[0] + c[2] - 16, c[1] + 56), (c[0] + c[2] / 2, c[1] + 10)])
    for i in (1, 2):
        sprite(f"snack_poo{i}", v, box(f"poo{i}Anim"), lambda m, i=i: poo_balloon(m, box(f"poo{i}Anim"), O))
        sprite(f"snack_shreds{i}", v, box(f"cas{i}"), lambda m, i=i: left(m, box(f"cas{i}")))


# --- the green card ---------------------------------------------------------------------------------------
GREENCARD = sbox((0, 40), (560, 420))


def green_card(s, b, o, k=1.0):
    """A green greeting card: what the knife is for, drawn: a balloon popped, a cake cut."""
    x, y, w, h = b
    s.shape(rr(x + 4, y + 4, w - 8, h - 8, 16 * k), s.two(TONES["green"], TONES["green_dk"], x, y, x + w, y + h, 0.8), sw=o)
    s.path(rr(x + 18 * k, y + 18 * k, w - 36 * k, h - 36 * k, 10 * k), stroke=WHITE, sw=o * 0.8)
    s.shape(rr(x + 34 * k, y + 34 * k, w - 68 * k, h - 68 * k, 8 * k), "#fffaf0", sw=o * 0.6)
    cy = y + h / 2
    q = w / 4
    # left half: knife to balloon, the balloon bursting
    item_picture(s, "knife", x + q * 0.62, cy, 100 * k, o)
    balloon(s, x + q * 1.45, cy - 10 * k, 44 * k, 52 * k, WHITE, o, string=50 * k)
    for a in range(0, 360, 45):
        t = math.radians(a)
        s.line([(x + q * 1.45 + 60 * k * math.cos(t), cy - 10 * k + 66 * k * math.sin(t)),
                (x + q * 1.45 + 78 * k * math.cos(t), cy - 10 * k + 86 * k * math.sin(t))], c=TONES["red"], sw=o)
    # right half: the cake, its slice cut out beside it
    cake(s, x + q * 2.6, cy + 40 * k, 120 * k, o * 0.8, candles=False, cut=True)
    item_picture(s, "piece", x + q * 3.4, cy + 10 * k, 90 * k, o)
    s.line([(x + w / 2, y + 60 * k), (x + w / 2, y + h - 60 * k)], c=PAPER_DK, sw=3)


def greencard():
    sprite("greencard_big", None, GREENCARD, lambda m: green_card(m, GREENCARD, O))


def build():
    pinkgift()
    happyart()
    snack()
    greencard()


def wiring():
    w = {"Roompinkgift": {"sprite": "roompinkgift"}, "Roomhappyart": {"sprite": "roomhappyart"},
         "Roomsnack": {"sprite": "roomsnack"}}
    w["pinkgift1"] = drawn("pinkgift_wrapped")
    w["pinkgift2"] = drawn("pinkgift_open")
    kp, ks = scene_of(KNIFE)
    gp = LAYOUT["pinkgift2"][0]
    w["getknife"] = {"sprite": "pinkgift_knife", "pos": (kp[0] - gp[0], kp[1] - gp[1]), "size": ks}
    w["giftlock"] = drawn("giftlock")
    w["unlock14"] = drawn("giftlock_open")
    w["Roompinkgift_toRoompt1"] = arrow_at("back")
    w["happyAnim"] = drawn("happyart_painting")
    for n in [f"eg{i}" for i in range(1, 8)] + [f"or{i}" for i in range(1, 4)]:
        pos, size = LAYOUT[n][:2]
        w[n] = {"sprite": "snack_sandwich" if n.startswith("eg") else "snack_orange", "pos": pos, "size": size}
    for i in range(1, 4):
        pos, size = scene_of(snack_box(f"mimosa{i}"))
        w[f"mimosa{i}"] = {"sprite": "snack_mimosa", "pos": pos, "size": size}
        w[f"mimosa{i}b"] = {"sprite": "snack_mimosa_empty", "pos": pos, "size": size}
    for i in (1, 2):
        w[f"poo{i}Anim"] = drawn(f"snack_poo{i}")
        w[f"cas{i}"] = drawn(f"snack_shreds{i}")
    w["greencardBig"] = {"sprite": "panel_dim"}
    w["greencardBigcard"] = drawn("greencard_big")
    return w


LEFTOVERS = ["Roompinkgift_table", "Roomhappyart_frame", "Roomhappyart_canvas", "Roomsnack_table"]
