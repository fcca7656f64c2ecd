"""The end of the house: the curtain room behind the happy door (`Roomcurt`) with the velvet
curtain in its two halves, the gold cord and the three tassels, and behind the curtain the
sunlit doorway out; the final view (`Roomcongrats`): the house's friends in a ring of daisies
on a hill at sunset, its banner, the daisies and confetti the view
animates and the last card; and the two cards read large: the thank-you card and the postcard
whose six tassels give the curtain's order (read from scenes/MAPLEATTIC/22_puzzles.json)."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom import box_figures as bf
from art.areas.bedroom.pieces import rect, letter
from art.areas.space.common import SP, O, TASSELS, tassel, daisy, rng, inside

save = saver("space")

BACK = sbox((0, 60), (640, 740))
HALF_W = 340
HALVES = {"left": (-160, 0), "right": (160, 0)}   # each half's place in the curtain (local)
# the cord runs just under the pelmet, so that its tassels hang above the doorway out and clear
# of the way back at the foot of the view
CORD = sbox((0, 380), (560, 24))
TASSEL_AT = {"tasselOR": (-170, 317), "tasselYEL": (0, 317), "tasselPUR": (170, 317)}
TASSEL_SIZE = (100, 150)
EXIT = sbox((0, 0), (220, 540))        # the doorway behind the curtain (scene units)
BANNER = sbox((0, 330), (600, 160))
WREATH = sbox((0, -40), (520, 520))
LASTCARD = (200, -250)
DAISIES = sbox((0, -40), (500, 480))
BALLOON = sbox((-160, 200), (110, 150))
TOTITLE = sbox((0, -390), (320, 96))
CARD_BIG = sbox((0, 40), (520, 640))
POSTCARD_BIG = sbox((0, 40), (600, 400))
WALL, WALL_ST = ACCENTS["elevator"]["party_wall"], ACCENTS["elevator"]["party_st"]


def tassel_order():
    return puzzle_data("PressOrders")["orders"]["curtain"]


# --- the curtain room ---------------------------------------------------------------------------

def roomcurt():
    s = Svg()
    s.fill(rect(0, 0, W, H), WALL)
    for x in range(0, W, 60):
        s.fill(rect(x, 0, x + 22, H), WALL_ST)
    floor(s, FLOOR_Y)
    baseboard(s, FLOOR_Y)
    x, y, w, h = BACK
    s.fill(rect(x - 16, y - 8, x + w + 16, y + h + 6), SHADOW, op=0.16)
    # the rod and the pelmet the curtain hangs from
    s.shape(rect(x - 20, y - 24, x + w + 20, y + 28), s.two(SP["velvet_dk"], dk(SP["velvet_dk"], 0.2), 0, y - 24, 0, y + 28, 0.6), sw=O)
    s.line([(x - 10, y - 14), (x + w + 10, y - 14)], c=SP["cord"], sw=5)
    save(s, "roomcurt", "Roomcurt")


def curtback():
    """What stands behind the curtain: a deep plum alcove round the doorway out."""
    s = Svg(box=BACK)
    x, y, w, h = BACK
    s.fill(rect(x, y, x + w, y + h), s.lin([(0, "#5a3048", 1), (1, "#3e2233", 1)], 0, y, 0, y + h))
    for i in range(8):
        s.fill(star(x + 40 + i * 80, y + 60 + (i % 3) * 30, 8, 3, 4), GLOW, op=0.7)
    ex, ey, ew, eh = EXIT
    s.shape(rr(ex - 20, ey - 20, ew + 40, eh + 20, 40), PAPER, sw=O)
    s.fill(rect(x, y + h - 50, x + w, y + h), "#2e1a26")
    save(s, "curtback", "Roomcurt")


def exit_door():
    """The doorway out, once the curtain has opened: sunshine, a hill and its daisies."""
    s = Svg(box=EXIT)
    x, y, w, h = EXIT
    d = rr(x, y, w, h, 30)
    s.fill(d, s.lin([(0, "#fde3a6", 1), (1, "#f7c46a", 1)], 0, y, 0, y + h))
    s.fill(el(x + w / 2, y + h * 0.42, 60), s.rad(x + w / 2, y + h * 0.42, 120, [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    s.shape(el(x + w / 2, y + h * 0.42, 40), SP["sun_lt"], stroke=SP["sun"], sw=3)
    s.fill(f"M{fm(x)},{fm(y + h * 0.72)} C{fm(x + 80)},{fm(y + h * 0.62)} {fm(x + 180)},{fm(y + h * 0.64)} {fm(x + w)},{fm(y + h * 0.7)} L{fm(x + w)},{fm(y + h)} L{fm(x)},{fm(y + h)} Z",
           TONES["green"])
    r = rng(31)
    for i in range(12):
        daisy(s, x + 20 + r() * (w - 40), y + h * 0.76 + r() * (h * 0.2), 8)
    s.outline(d, sw=O)
    save(s, "curt_exit", "Roomcurt")


def half(side):
    """One half of the curtain: velvet in deep folds, gathered by nothing until it opens."""
    bx, by, bw, bh = BACK
    cx = bx + bw / 2 + HALVES[side][0]
    box = (cx - HALF_W / 2, by, HALF_W, bh)
    s = Svg(box=box)
    x, y, w, h = box
    body = rect(x, y, x + w, y + h)
    s.shape(body, SP["velvet"], sw=O)
    for i in range(6):
        fx = x + 14 + i * (w - 28) / 5
        s.fill(rect(fx - 12, y, fx + 12, y + h), SP["velvet_dk"], op=0.8)
        s.line([(fx - 22, y + 10), (fx - 22, y + h - 10)], c=SP["velvet_lt"], sw=6, op=0.7)
    s.shape(rect(x, y + h - 24, x + w, y + h), SP["velvet_dk"], sw=O * 0.6)
    s.line([(x + 4, y + h - 14), (x + w - 4, y + h - 14)], c=SP["cord"], sw=4)
    s.outline(body, sw=O)
    save(s, f"curt_{side}", "Roomcurt")


def cord():
    s = Svg(box=CORD)
    x, y, w, h = CORD
    s.tube(f"M{fm(x + 6)},{fm(y + h / 2)} L{fm(x + w - 6)},{fm(y + h / 2)}", 8, SP["cord"], sw=3)
    for i in range(0, int(w), 18):
        s.line([(x + 8 + i, y + h / 2 - 4), (x + 16 + i, y + h / 2 + 4)], c=SP["cord_dk"], sw=2)
    for ex in (x + 10, x + w - 10):
        s.shape(el(ex, y + h / 2, 9), BRASS, sw=2.5)
    save(s, "curt_cord", "Roomcurt")


def tassels():
    for key, pos in TASSEL_AT.items():
        box = sbox(pos, TASSEL_SIZE)
        s = Svg(box=box)
        x, y, w, h = box
        tassel(s, key, x + w / 2, y, h - 4)
        save(s, f"curt_{key}", "Roomcurt")


# --- the final view ----------------------------------------------------------------------------

def firework(s, cx, cy, r, c):
    """A burst of light over the party: rays with a spark at each end."""
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = cx + r * 0.35 * math.cos(a), cy + r * 0.35 * math.sin(a)
        x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
        s.line([(x0, y0), (x1, y1)], c=c, sw=4)
        s.fill(el(x1, y1, 3.5), WHITE)
    s.fill(star(cx, cy, 8, 3, 4), WHITE)


def roomcongrats():
    s = Svg()
    s.fill(rect(0, 0, W, H), s.lin([(0, "#f7b77a", 1), (0.45, "#fbd9a2", 1), (1, "#fff1d4", 1)], 0, 0, 0, 600))
    s.fill(el(360, 560, 180), s.rad(360, 560, 300, [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
    s.shape(el(360, 560, 90), SP["sun_lt"], stroke=SP["sun"], sw=O)
    for cx, cy, r in ((120, 300, 40), (600, 240, 34), (250, 200, 24)):
        s.fill(el(cx, cy, r * 1.8, r * 0.6), WHITE, op=0.8)
    for bx, by, br, c in ((66, 250, 46, TONES["pink"]), (656, 340, 40, TONES["gold"]), (40, 420, 26, TONES["mint"])):
        firework(s, bx, by, br, c)
    s.shape(f"M-10,600 C150,540 300,560 400,580 C520,560 640,540 730,580 L730,930 L-10,930 Z", s.two("#a6d58f", "#8cc37f", 0, 560, 0, 930, 0.5), sw=O)
    for tx, base, k in ((90, 640, 1.0), (640, 650, 1.1)):
        s.shape(rect(tx - 8 * k, base - 120 * k, tx + 8 * k, base), WALNUT, sw=O * 0.7)
        for lx, ly, lr in ((-30, -130, 44), (30, -140, 40), (0, -180, 46)):
            s.shape(leaf_path(tx + lx * k, base + ly * k, lr * k, rot=lx), s.two(MAPLE, MAPLE_DK, tx - 60, 0, tx + 60, 0, 0.55), sw=O * 0.7)
    s.shape(f"M-10,760 C200,720 520,720 730,760 L730,930 L-10,930 Z", "#8cc37f", sw=O)
    r = rng(91)
    for i in range(26):
        daisy(s, r() * W, 780 + r() * 130, 9 + r() * 5)
    save(s, "roomcongrats", "Roomcongrats")


def banner():
    """The ribbon the words are written on: a cream band between two rose tails."""
    s = Svg(box=BANNER)
    x, y, w, h = BANNER
    for sx in (-1, 1):
        ex = x + w / 2 + sx * (w / 2 - 50)
        s.shape(poly((ex, y + 50), (ex + sx * 46, y + 54), (ex + sx * 26, y + 104), (ex + sx * 46, y + 156), (ex, y + 152)), TONES["rose_dk"], sw=O)
    band = (f"M{fm(x + 40)},{fm(y + 12)} C{fm(x + 200)},{fm(y - 2)} {fm(x + w - 200)},{fm(y - 2)} {fm(x + w - 40)},{fm(y + 12)} "
            f"L{fm(x + w - 40)},{fm(y + 156)} C{fm(x + w - 200)},{fm(y + 150)} {fm(x + 200)},{fm(y + 150)} {fm(x + 40)},{fm(y + 156)} Z")
    s.shape(band, s.two(CREAM, PAPER, 0, y + 10, 0, y + 130, 0.75), sw=O)
    for yy, bow in ((20, 12), (150, 4)):
        s.curve(f"M{fm(x + 56)},{fm(y + yy)} C{fm(x + 200)},{fm(y + yy - bow)} {fm(x + w - 200)},{fm(y + yy - bow)} {fm(x + w - 56)},{fm(y + yy)}", c=TONES["rose"], sw=4)
    for sx in (-1, 1):
        s.shape(leaf_path(x + w / 2 + sx * 250, y + 68, 16, rot=sx * 20), MAPLE, sw=2)
    save(s, "congrats_banner", "Roomcongrats")


def wreath():
    """The ring of leaves and daisies that opens round the house's friends."""
    s = Svg(box=WREATH)
    x, y, w, h = WREATH
    cx, cy = x + w / 2, y + h / 2
    s.fill(el(cx, cy, 236), s.rad(cx, cy, 236, [(0, "#fffbea", 0.95), (1, "#fff1c8", 0.75)]))
    s.path(el(cx, cy, 236), stroke=TONES["green_dk"], sw=16)
    s.path(el(cx, cy, 236), stroke=TONES["green"], sw=10)
    for i in range(28):
        a = i * 360 / 28
        lx, ly = cx + 236 * math.cos(math.radians(a)), cy + 236 * math.sin(math.radians(a))
        s.shape(leaf_path(lx, ly, 13, rot=a + 90), (TONES["green"], MAPLE, TONES["gold"])[i % 3], sw=1.8)
    for i in range(14):
        a = math.radians(i * 360 / 14 + 12)
        daisy(s, cx + 236 * math.cos(a), cy + 236 * math.sin(a), 22)
    save(s, "congrats_wreath", "Roomcongrats")


def friends():
    """The house's friends inside the ring: the bunny, the alien and the bear on a bank of
    daisies, the sunny and the moon over them."""
    s = Svg(box=DAISIES)
    x, y, w, h = DAISIES
    cx, cy = x + w / 2, y + h / 2
    s.shape(f"M{fm(x + 30)},{fm(y + h - 100)} C{fm(cx - 120)},{fm(y + h - 150)} {fm(cx + 120)},{fm(y + h - 150)} {fm(x + w - 30)},{fm(y + h - 100)} "
            f"C{fm(x + w - 60)},{fm(y + h - 30)} {fm(x + 60)},{fm(y + h - 30)} {fm(x + 30)},{fm(y + h - 100)} Z", s.two("#a6d58f", "#8cc37f", 0, y + h - 150, 0, y + h - 30, 0.5), sw=O)
    for name, fx in (("bunny", -120), ("alien", 0), ("bear", 120)):
        k = 1.3
        s.g(f"translate({fm(cx + fx - 45 * k)},{fm(y + h - 96 - 198 * k)}) scale({fm(k)})")
        bf.DRAW[name](s, O / k)
        s.end()
    r = rng(77)
    for i in range(11):
        daisy(s, x + 70 + i * (w - 140) / 10, y + h - 82 + r() * 26, 11 + r() * 4)
    sun = (cx - 150, y + 100)
    for i in range(12):
        a = math.radians(i * 30)
        s.line([(sun[0] + 40 * math.cos(a), sun[1] + 40 * math.sin(a)), (sun[0] + 54 * math.cos(a), sun[1] + 54 * math.sin(a))], c=SP["sun_dk"], sw=5)
    s.shape(el(*sun, 34), SP["sun"], sw=O * 0.8)
    for ex in (-10, 10):
        s.fill(el(sun[0] + ex, sun[1] - 6, 3.5), INK)
    s.curve(f"M{fm(sun[0] - 12)},{fm(sun[1] + 8)} C{fm(sun[0] - 6)},{fm(sun[1] + 18)} {fm(sun[0] + 6)},{fm(sun[1] + 18)} {fm(sun[0] + 12)},{fm(sun[1] + 8)}", c=INK, sw=3)
    s.shape(crescent(cx + 150, y + 100, 34, -16, -8), SP["moon"], sw=O * 0.8)
    for px, py in ((cx - 60, y + 70), (cx + 60, y + 50), (cx, y + 130)):
        s.fill(star(px, py, 12, 4, 4), STAR)
    save(s, "congrats_friends", "Roomcongrats")


CONFETTI = (TONES["red"], TONES["blue"], TONES["gold"], TONES["pink"])


def confetti():
    for n, c in enumerate(CONFETTI, 1):
        box = sbox((0, -200 - n * 20), (36, 18))
        s = Svg(box=box)
        x, y, w, h = box
        s.shape(rr(x + 1.5, y + 1.5, w - 3, h - 3, 3), c, sw=1.5)
        save(s, f"congrats_confetti{n}", "Roomcongrats")


def balloon():
    s = Svg(box=BALLOON)
    x, y, w, h = BALLOON
    cx = x + w / 2
    s.curve(f"M{fm(cx)},{fm(y + 96)} C{fm(cx - 12)},{fm(y + 116)} {fm(cx + 12)},{fm(y + 130)} {fm(cx)},{fm(y + h - 2)}", sw=2.5)
    s.shape(f"M{fm(cx)},{fm(y + 98)} C{fm(cx - 58)},{fm(y + 70)} {fm(cx - 44)},{fm(y + 4)} {fm(cx)},{fm(y + 4)} "
            f"C{fm(cx + 44)},{fm(y + 4)} {fm(cx + 58)},{fm(y + 70)} {fm(cx)},{fm(y + 98)} Z", s.two(TONES["pink"], TONES["pink_dk"], cx - 44, y, cx + 44, y + 98, 0.62), sw=O)
    s.shape(poly((cx, y + 96), (cx - 7, y + 106), (cx + 7, y + 106)), TONES["pink_dk"], sw=2)
    s.shine(f"M{fm(cx - 26)},{fm(y + 40)} C{fm(cx - 24)},{fm(y + 26)} {fm(cx - 16)},{fm(y + 18)} {fm(cx - 6)},{fm(y + 16)}", sw=5)
    save(s, "congrats_balloon", "Roomcongrats")


def totitle():
    """The wooden button back to the title; its words are the game's."""
    s = Svg(box=TOTITLE)
    x, y, w, h = TOTITLE
    s.fill(rr(x + 8, y + 10, w - 10, h - 10, 40), SHADOW, op=0.3)
    s.shape(rr(x + 4, y + 4, w - 10, h - 12, 40), s.two(WOOD, WOOD_DK, 0, y, 0, y + h, 0.62), sw=O)
    s.curve(f"M{fm(x + 40)},{fm(y + 16)} L{fm(x + w - 40)},{fm(y + 16)}", c=WOOD_LT, sw=4, op=0.8)
    save(s, "congrats_totitle", "Roomcongrats")


def lastcard_small():
    box = sbox(LASTCARD, (150, 110))
    s = Svg(box=box)
    x, y, w, h = box
    s.g(f"rotate(8,{fm(x + w / 2)},{fm(y + h / 2)})")
    s.fill(rr(x + 22, y + 22, w - 36, h - 34, 6), SHADOW, op=0.25)
    s.shape(rr(x + 16, y + 16, w - 36, h - 34, 6), CREAM, sw=O * 0.8)
    s.path(rr(x + 24, y + 24, w - 52, h - 50, 4), stroke=TONES["rose"], sw=2)
    s.shape(heart_path(x + w / 2 - 2, y + h / 2 - 2, 16), TONES["rose"], sw=2.5)
    s.end()
    save(s, "congrats_lastcard", "Roomcongrats")


# --- the cards large ---------------------------------------------------------------------------

def card_big():
    """The thank-you card, its words written by the game over the space in its middle."""
    s = Svg(box=CARD_BIG)
    x, y, w, h = CARD_BIG
    s.fill(rr(x + 14, y + 14, w - 14, h - 14, 18), SHADOW, op=0.3)
    s.shape(rr(x + 4, y + 4, w - 14, h - 14, 18), CREAM, sw=O)
    s.path(rr(x + 24, y + 24, w - 54, h - 54, 10), stroke=TONES["rose"], sw=3)
    for i in range(6):
        lx = x + 50 + i * (w - 110) / 5
        s.shape(leaf_path(lx, y + 60, 18, rot=i * 23 - 40), (MAPLE, TONES["gold"], TONES["orange"])[i % 3], sw=2)
        s.shape(leaf_path(lx, y + h - 74, 18, rot=i * 31 - 60), (TONES["gold"], TONES["orange"], MAPLE)[i % 3], sw=2)
    s.shape(heart_path(x + w / 2 - 5, y + 150, 44), TONES["rose"], sw=O)
    s.shine(f"M{fm(x + w / 2 - 40)},{fm(y + 130)} C{fm(x + w / 2 - 36)},{fm(y + 116)} {fm(x + w / 2 - 26)},{fm(y + 110)} {fm(x + w / 2 - 16)},{fm(y + 112)}", sw=4)
    for i in range(5):
        daisy(s, x + 90 + i * (w - 190) / 4, y + h - 150, 16)
    save(s, "lastcard_big", None)


def postcard_big():
    """The postcard: six tassels numbered in the order of the curtain's pulls on the left, the
    stamp and the postmark on the right."""
    s = Svg(box=POSTCARD_BIG)
    x, y, w, h = POSTCARD_BIG
    s.fill(rr(x + 14, y + 14, w - 14, h - 14, 12), SHADOW, op=0.3)
    s.shape(rr(x + 4, y + 4, w - 14, h - 14, 12), CREAM, sw=O)
    pic = (x + 24, y + 24, 380, h - 58)
    s.shape(rr(*pic, 8), s.lin([(0, "#f3dbe6", 1), (1, "#e8c9dc", 1)], 0, pic[1], 0, pic[1] + pic[3]), sw=O * 0.8)
    s.line([(pic[0] + 10, pic[1] + 70), (pic[0] + pic[2] - 10, pic[1] + 70)], c=SP["cord"], sw=6)
    order = tassel_order()
    step = (pic[2] - 30) / len(order)
    for i, key in enumerate(order):
        tx = pic[0] + 15 + step * (i + 0.5)
        nx, ny = tx, pic[1] + 36
        s.shape(el(nx, ny, 20), MAPLE, sw=2.5)
        letter(s, str(i + 1), nx, ny, 22, c=WHITE, sw=4)
        tassel(s, key, tx, pic[1] + 70, 230, o=2.6)
    sx0 = x + w - 150
    s.shape(rr(sx0 + 24, y + 30, 96, 110, 4), WHITE, sw=2.5)
    s.fill(rr(sx0 + 32, y + 38, 80, 94, 3), SP["night"])
    s.fill(el(sx0 + 72, y + 86, 24), SP["moon"])
    s.fill(el(sx0 + 64, y + 80, 5), SP["crater"])
    for i in range(3):
        s.curve(f"M{fm(sx0 - 10)},{fm(y + 60 + i * 14)} C{fm(sx0 + 4)},{fm(y + 52 + i * 14)} {fm(sx0 + 18)},{fm(y + 68 + i * 14)} {fm(sx0 + 32)},{fm(y + 60 + i * 14)}", c=SP["panel"], sw=2.5)
    s.path(el(sx0 - 24, y + 80, 34), stroke=SP["panel"], sw=3)
    s.line([(x + 420, y + 30), (x + 420, y + h - 40)], c=PAPER_DK, sw=3)
    for i in range(4):
        s.line([(x + 440, y + 190 + i * 44), (x + w - 36, y + 190 + i * 44)], c=PAPER_DK, sw=3)
    save(s, "postcard_big", None)


def build():
    roomcurt()
    curtback()
    exit_door()
    for side in HALVES:
        half(side)
    cord()
    tassels()
    roomcongrats()
    banner()
    wreath()
    friends()
    confetti()
    balloon()
    totitle()
    lastcard_small()
    card_big()
    postcard_big()


def wiring():
    w = {"Roomcurt": {"sprite": "roomcurt"}, "curtback": drawn("curtback"), "tocongrats": inside("curt_exit", (0, 60)),
         "tasselsAnim": drawn("curt_cord"),
         "Roomcongrats": {"sprite": "roomcongrats"}, "Roomcongrats_banner": drawn("congrats_banner"),
         "daisymask": drawn("congrats_wreath"), "daisymask_daisies": inside("congrats_friends", (0, -40)),
         "Roomcongrats_balloon": drawn("congrats_balloon"), "Roomcongrats_totitle": drawn("congrats_totitle"),
         "lastcard": drawn("congrats_lastcard"),
         "lastcardBig": full("panel_dim"), "lastcardBigcard": drawn("lastcard_big"),
         "postcardBig": full("panel_dim"), "postcardBigcard": drawn("postcard_big")}
    for side in HALVES:
        w[f"curtAnim_{side}"] = inside(f"curt_{side}", (0, 60))
    for n in range(1, 5):
        w[f"Roomcongrats_confetti{n}"] = {"sprite": f"congrats_confetti{n}", "size": (36, 18)}
    for key in TASSELS:
        w[key] = drawn(f"curt_{key}")
    return w
