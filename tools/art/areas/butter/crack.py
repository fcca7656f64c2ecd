"""The crack behind the buttered wall (`Roomcrack`): the buttered plaster close up with the hole
in it, the three stages of broken plaster over the hole and the key lying in it; the crack
the butter shows on the bed floor's butter side (`tocrack`); the knife that spreads the
butter."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import rect, BUTTER, BUTTER_DK
from art.areas.bedroom import walls

save = saver("butter")
O = 4
HOLE = "M228,352 L300,334 L372,346 L446,330 L496,372 L508,452 L488,530 L430,580 L352,572 L276,586 L226,532 L214,446 Z"
CR3 = sbox((0, 0), (320, 280))
CR2 = sbox((-40, 30), (220, 200))
CR1 = sbox((50, -30), (240, 180))
KEY = sbox((0, 0), (130, 90))
TOCRACK = sbox((180, 40), (120, 120))


def crack_lines(s, pts_list, k=1.0):
    for pts in pts_list:
        s.line(pts, c=dk(BUTTER_DK, 0.45), sw=5 * k)
        s.line([(x + 1.5, y + 1.5) for x, y in pts], c="#fff0b0", sw=1.6 * k, op=0.8)


def roomcrack():
    s = Svg()
    s.fill(rect(0, 0, W, H), s.two(WOOD, WOOD_DK, 0, 0, W, H, 0.7))
    walls.buttered(s, (50, 70, 620, 780), O, 2.0)
    # the hole's dark inside, the wall's lath showing at its back
    s.shape(HOLE, s.two("#5b4334", INK, 214, 330, 508, 586, 0.5), sw=O)
    for y in (390, 450, 510):
        s.fill(rr(232, y, 256, 26, 4), "#6e513c", op=0.9)
    s.fill(HOLE, s.lin([(0, INK, 0.5), (1, INK, 0)], 0, 330, 0, 420))
    for cx, cy, r in ((160, 300, 10), (560, 620, 12), (600, 330, 8), (150, 650, 9)):
        s.fill(el(cx, cy, r, r * 0.6), dk(BUTTER_DK, 0.2), op=0.7)
    save(s, "roomcrack", "Roomcrack")


def stages():
    # cr3: the whole patch of buttered plaster over the hole, one hairline crack across it
    s = Svg(box=CR3)
    x, y, w, h = CR3
    # shaded as the wall around it, so only its broken edge shows
    patch = poly((x + 8, y + 40), (x + 90, y + 8), (x + 180, y + 20), (x + 270, y + 4), (x + 314, y + 60), (x + 310, y + 170),
                 (x + 290, y + 262), (x + 170, y + 274), (x + 60, y + 270), (x + 6, y + 200))
    s.shape(patch, s.two(BUTTER, BUTTER_DK, 50, 70, 670, 850, 0.7), stroke=dk(BUTTER_DK, 0.3), sw=O * 0.6)
    for i in range(4):
        yy = y + 50 + i * 56
        s.curve(f"M{fm(x + 40)},{fm(yy)} C{fm(x + 110)},{fm(yy - 20)} {fm(x + 200)},{fm(yy + 20)} {fm(x + 280)},{fm(yy)}", c="#fff0b0", sw=9, op=0.75)
    crack_lines(s, [[(x + 150, y + 40), (x + 140, y + 100), (x + 172, y + 140), (x + 150, y + 200), (x + 166, y + 240)]])
    save(s, "crack_cr3", "Roomcrack")
    # cr2: the crack opened: a star of cracks from a chipped middle
    s = Svg(box=CR2)
    x, y, w, h = CR2
    cx, cy = x + w * 0.55, y + h * 0.5
    s.shape(poly((cx - 26, cy - 14), (cx + 4, cy - 30), (cx + 28, cy - 6), (cx + 14, cy + 24), (cx - 20, cy + 20)), "#8a6a4c", sw=O * 0.8)
    crack_lines(s, [[(cx - 26, cy - 14), (x + 40, y + 30), (x + 12, y + 20)], [(cx + 4, cy - 30), (cx + 10, y + 12)],
                    [(cx + 28, cy - 6), (x + w - 14, cy - 20)], [(cx + 14, cy + 24), (x + w - 40, y + h - 14)],
                    [(cx - 20, cy + 20), (x + 30, y + h - 30), (x + 14, y + h - 20)]], 1.2)
    save(s, "crack_cr2", "Roomcrack")
    # cr1: the plaster about to fall: loose pieces lifting at the edges, dust in the cracks
    s = Svg(box=CR1)
    x, y, w, h = CR1
    for d in (poly((x + 20, y + 24), (x + 110, y + 12), (x + 120, y + 80), (x + 36, y + 96)),
              poly((x + 130, y + 30), (x + 220, y + 40), (x + 210, y + 120), (x + 126, y + 96)),
              poly((x + 44, y + 110), (x + 120, y + 100), (x + 150, y + 168), (x + 60, y + 164))):
        s.shape(d, s.two(lt(BUTTER, 0.1), BUTTER_DK, x, y, x + w, y + h, 0.6), sw=O)
    for px, py in ((x + 124, y + 90), (x + 60, y + 104), (x + 200, y + 130)):
        s.fill(el(px, py, 6, 4), dk(BUTTER_DK, 0.4), op=0.8)
    save(s, "crack_cr1", "Roomcrack")


def key_drawing(s, x, y, k, o):
    """A brass key lying on its side: ring on the left, bit on the right, 120 x 50 units."""
    s.shape(el(x + 26 * k, y + 26 * k, 22 * k), BRASS, sw=o)
    s.shape(el(x + 26 * k, y + 26 * k, 9 * k), "#5b4334", sw=o * 0.7)
    s.shape(rr(x + 44 * k, y + 20 * k, 72 * k, 12 * k, 4 * k), BRASS, sw=o)
    s.shape(poly((x + 92 * k, y + 30 * k), (x + 92 * k, y + 46 * k), (x + 102 * k, y + 46 * k), (x + 102 * k, y + 38 * k),
                 (x + 110 * k, y + 38 * k), (x + 110 * k, y + 30 * k)), BRASS, sw=o)
    s.shine(f"M{fm(x + 50 * k)},{fm(y + 24 * k)} L{fm(x + 86 * k)},{fm(y + 24 * k)}", sw=o * 0.8)


def getkey():
    s = Svg(box=KEY)
    x, y, w, h = KEY
    s.fill(el(x + w / 2, y + h - 18, 56, 10), INK, op=0.35)
    key_drawing(s, x + 6, y + 16, 1.0, O * 0.8)
    save(s, "crack_key", "Roomcrack")


def tocrack():
    """The spot on the buttered wall, seen from the bed's side, where the plaster gives."""
    s = Svg(box=TOCRACK)
    x, y, w, h = TOCRACK
    cx, cy = x + w / 2, y + h / 2
    s.shape(poly((cx - 16, cy - 8), (cx + 2, cy - 20), (cx + 18, cy - 4), (cx + 8, cy + 16), (cx - 12, cy + 12)), "#6e513c", sw=3)
    crack_lines(s, [[(cx - 16, cy - 8), (x + 22, y + 30), (x + 12, y + 24)], [(cx + 2, cy - 20), (cx + 8, y + 10)],
                    [(cx + 18, cy - 4), (x + w - 12, cy - 12)], [(cx + 8, cy + 16), (x + w - 26, y + h - 12)],
                    [(cx - 12, cy + 12), (x + 18, y + h - 24)]], 0.7)
    save(s, "tocrack", "Roombutter")


def knife():
    s = Svg(box=(0, 0, 160, 60))
    s.shape(rr(8, 22, 62, 18, 8), s.two(WOOD_LT, WOOD_DK, 8, 22, 70, 40, 0.6), sw=3)
    for rx in (24, 50):
        s.fill(el(rx, 31, 2.4), BRASS_DK)
    s.shape("M70,24 L138,20 C154,20 156,38 140,40 L70,38 Z", s.two(STEEL, STEEL_DK, 70, 20, 150, 40, 0.6), sw=3)
    s.fill("M112,34 C124,33 138,33 146,36 C140,42 118,44 108,40 Z", BUTTER)
    s.shine("M78,26 L128,24", sw=2.5)
    save(s, "butter_knife", "Roombutterwall")


def build():
    roomcrack()
    stages()
    getkey()
    tocrack()
    knife()


def wiring():
    w = {"Roomcrack": {"sprite": "roomcrack"}}
    for n in ("cr3", "cr2", "cr1"):
        w[n] = drawn(f"crack_{n}")
    w["getkey"] = drawn("crack_key")
    w["Roomcrack_toRoombutter"] = arrow_at("back")
    w["tocrack"] = drawn("tocrack")
    w["butterAnim_knife"] = {"sprite": "butter_knife", "pos": (-150, 250), "size": (160, 60)}
    return w


LEFTOVERS = ["Roomcrack_wall"]
