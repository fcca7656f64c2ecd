"""The happy lock and its clue: the brick wall on the moon with its six painted bricks, the
happy lock's order read from scenes/MAPLEATTIC/22_puzzles.json (`Roombrick`, the gap through it
back to the party floor); the lock's plate large with its four places, the dots beside each and
the pieces set on them (`happylockBig`); and on the second party wall the happy door shut and
open, the padlock on it shut and open, the small plate of pieces under it and the doorway onto
the curtain."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import rect, letter
from art.areas.space.common import SP, O, PIECES, space_sky, piece, dots, tassel

save = saver("space")

PLATE = sbox((0, 0), (560, 560))
PLACE = {f"H{i}": pos for i, pos in zip(range(1, 5), ((-120, 120), (120, 120), (-120, -120), (120, -120)))}
GAP = sbox((0, -60), (200, 320))
# The happy door on the second party wall, standing on the wall's floor line, in its casing.
CASING = sbox((0, -6), (340, 572))
LEAF_OPEN = sbox((-192, -6), (76, 572))
HAPPYART = (-40, 104)      # where the small happy art hangs on the door (scene units)
LOCK = (160, -20)
# The pieces' colours on the moon view's small copy of the wall.
ITEM_TONE = {"H1": TONES["red"], "H2": TONES["blue"], "H3": TONES["pink"], "H4": TONES["cream"]}
MINIS = {"H1": (65, -100), "H2": (115, -100), "H3": (65, -150), "H4": (115, -150)}


def happy_order():
    return puzzle_data("PressOrders")["orders"]["happy"]


# --- the brick wall -----------------------------------------------------------------------------

def brick_rows(s, x0, y0, w, h, bw, bh, o):
    s.fill(rect(x0, y0, x0 + w, y0 + h), SP["mortar"])
    row = 0
    y = y0
    while y < y0 + h:
        x = x0 - (bw / 2 if row % 2 else 0)
        while x < x0 + w:
            bx0, bx1 = max(x0, x + 3), min(x0 + w, x + bw - 3)
            if bx1 > bx0 + 4:
                tone = SP["brick"] if (int(x / bw) + row) % 3 else dk(SP["brick"], 0.08)
                s.shape(rect(bx0, y + 3, bx1, min(y0 + h, y + bh - 3)), tone, stroke=SP["brick_dk"], sw=o * 0.5)
            x += bw
        y += bh
        row += 1


def painted_brick(s, n, name, cx, cy, w, h, o):
    """Brick n of the clue: its number in a disc, the piece's face, and the piece's dots."""
    key, count = PIECES[name]
    s.shape(rr(cx - w / 2, cy - h / 2, w, h, 6), CREAM, sw=o)
    s.path(rr(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 4), stroke=PAPER_DK, sw=o * 0.5)
    r = h * 0.3
    piece(s, key, cx + w * 0.08, cy - h * 0.08, r)
    dots(s, count, cx + w * 0.08, cy + h * 0.36, h * 0.058, gap=2.5)
    nx, ny, nr = cx - w / 2 + h * 0.2, cy - h / 2 + h * 0.2, h * 0.16
    s.shape(el(nx, ny, nr), MAPLE, sw=o * 0.6)
    letter(s, str(n), nx, ny, nr * 1.2, c=WHITE, sw=nr * 0.26)


def bricks(s, x0, y0, w, h, o, small=False):
    """The wall: plain bricks, the six painted ones in two rows, the gap at the bottom."""
    k = w / 680.0
    brick_rows(s, x0, y0, w, h, 90 * k if not small else 34, 44 * k if not small else 16, o * (k if not small else 0.6))
    s.outline(rect(x0, y0, x0 + w, y0 + h), sw=o)
    order = happy_order()
    kv = h / 720.0
    pw, ph = 200 * k, 120 * kv
    for i, name in enumerate(order):
        col, row = i % 3, i // 3
        cx = x0 + w / 2 + (col - 1) * (pw + 14 * k)
        cy = y0 + (40 + row * 136) * kv + ph / 2
        if small:
            s.shape(rr(cx - pw / 2, cy - ph / 2, pw, ph, 2), CREAM, sw=1.6)
            s.shape(el(cx, cy, ph * 0.3), ITEM_TONE[name], sw=1.2)
            if name == "H4":
                for dx, dy, c in ((-4, -3, TONES["red"]), (3, -4, TONES["blue"]), (0, 4, TONES["green"])):
                    s.fill(el(cx + dx, cy + dy, 1.6), c)
        else:
            painted_brick(s, i + 1, name, cx, cy, pw, ph, o)
    if small:
        gw, gh = w * 0.36, h * 0.34
        gx, gy = x0 + (w - gw) / 2, y0 + h - gh
        s.shape(f"M{fm(gx)},{fm(gy + gh)} L{fm(gx)},{fm(gy + gw / 2)} A{fm(gw / 2)},{fm(gw / 2)} 0 0 1 {fm(gx + gw)},{fm(gy + gw / 2)} "
                f"L{fm(gx + gw)},{fm(gy + gh)} Z", ACCENTS["elevator"]["party_wall"], sw=o * 0.7)


def roombrick():
    s = Svg()
    space_sky(s, (0, 0, W, H), 50, n=40)
    s.shape(f"M-10,760 C200,740 520,744 730,764 L730,930 L-10,930 Z", s.lin([(0, SP["moon"], 1), (1, SP["moon_dk"], 1)], 0, 740, 0, H), sw=O)
    x0, y0, w, h = 20, 40, 680, 720
    s.fill(rect(x0 + 14, y0 + 10, x0 + w + 14, y0 + h + 6), SHADOW, op=0.2)
    bricks(s, x0, y0, w, h, O)
    # the gap through the wall: the party floor's lilac wall and its garland beyond
    gx, gy, gw, gh = GAP
    d = (f"M{fm(gx)},{fm(gy + gh)} L{fm(gx)},{fm(gy + 90)} A{fm(gw / 2)},{fm(gw / 2)} 0 0 1 {fm(gx + gw)},{fm(gy + 90)} "
         f"L{fm(gx + gw)},{fm(gy + gh)} Z")
    s.fill(d, ACCENTS["elevator"]["party_wall"])
    for i in range(5):
        s.fill(rect(gx + 10 + i * 44, gy, gx + 28 + i * 44, gy + gh), ACCENTS["elevator"]["party_st"])
    s.curve(f"M{fm(gx)},{fm(gy + 110)} C{fm(gx + 60)},{fm(gy + 150)} {fm(gx + 140)},{fm(gy + 150)} {fm(gx + gw)},{fm(gy + 110)}", c=OL, sw=2.5)
    for i, c in enumerate((TONES["pink"], TONES["gold"], TONES["mint"], TONES["lilac"])):
        fx = gx + 30 + i * 46
        s.shape(poly((fx - 12, gy + 126 + (i % 3) * 4), (fx + 12, gy + 126 + (i % 3) * 4), (fx, gy + 156)), c, sw=2)
    s.fill(rect(gx, gy + gh - 60, gx + gw, gy + gh), ACCENTS["elevator"]["party_low"])
    s.outline(d, sw=O)
    s.fill(el(gx + gw / 2, gy + gh - 4, gw * 0.6, 8), SHADOW, op=0.2)
    save(s, "roombrick", "Roombrick")


# --- the happy lock large ---------------------------------------------------------------------

def plate():
    s = Svg(box=PLATE)
    x, y, w, h = PLATE
    s.fill(rr(x + 14, y + 16, w - 16, h - 16, 40), SHADOW, op=0.3)
    s.shape(rr(x + 4, y + 4, w - 12, h - 12, 40), s.two(BRASS, BRASS_DK, x, y, x + w, y + h, 0.64), sw=O * 1.2)
    s.path(rr(x + 22, y + 22, w - 48, h - 48, 28), stroke="#fff3c8", sw=3, op=0.6)
    for sx, sy in ((30, 30), (w - 40, 30), (30, h - 40), (w - 40, h - 40)):
        s.shape(el(x + sx, y + sy, 8), BRASS_DK, sw=2)
        s.line([(x + sx - 5, y + sy), (x + sx + 5, y + sy)], c=OL, sw=2)
    for name, pos in PLACE.items():
        (vx, vy) = (pos[0] + W / 2, H / 2 - pos[1])
        s.shape(el(vx, vy, 80), s.two(BRASS_DK, dk(BRASS_DK, 0.2), vx - 80, vy - 80, vx + 80, vy + 80, 0.4), sw=O)
        s.fill(el(vx + 4, vy + 4, 70), SHADOW, op=0.35)
        n = PIECES[name][1]
        dy = -104 if pos[1] > 0 else 104
        s.fill(rr(vx - 60, vy + dy - 16, 120, 32, 16), "#fff3c8", op=0.85)
        dots(s, n, vx, vy + dy, 8, gap=2.8)
    # the happy face in the middle that holds the places together
    cx, cy = x + w / 2, y + h / 2
    s.shape(el(cx, cy, 34), CREAM, sw=O)
    s.curve(f"M{fm(cx - 16)},{fm(cy - 4)} C{fm(cx - 14)},{fm(cy - 12)} {fm(cx - 8)},{fm(cy - 12)} {fm(cx - 6)},{fm(cy - 4)}", c=INK, sw=3)
    s.curve(f"M{fm(cx + 6)},{fm(cy - 4)} C{fm(cx + 8)},{fm(cy - 12)} {fm(cx + 14)},{fm(cy - 12)} {fm(cx + 16)},{fm(cy - 4)}", c=INK, sw=3)
    s.curve(f"M{fm(cx - 14)},{fm(cy + 8)} C{fm(cx - 8)},{fm(cy + 18)} {fm(cx + 8)},{fm(cy + 18)} {fm(cx + 14)},{fm(cy + 8)}", c=INK, sw=3)
    save(s, "happylock_plate", None)


def places():
    for name, pos in PLACE.items():
        box = sbox(pos, (180, 180))
        s = Svg(box=box)
        x, y, w, h = box
        cx, cy = x + w / 2, y + h / 2
        s.fill(el(cx, cy, 68), dk(BRASS_DK, 0.35))
        for i in range(16):
            a0, a1 = math.radians(i * 22.5), math.radians(i * 22.5 + 12)
            s.curve(f"M{fm(cx + 58 * math.cos(a0))},{fm(cy + 58 * math.sin(a0))} A58,58 0 0 1 {fm(cx + 58 * math.cos(a1))},{fm(cy + 58 * math.sin(a1))}",
                    c="#fff3c8", sw=4, op=0.7)
        save(s, f"happy_place{name[1]}", None)
        s = Svg(box=box)
        s.fill(el(cx + 5, cy + 7, 72), SHADOW, op=0.35)
        piece(s, PIECES[name][0], cx, cy, 72)
        save(s, f"happy_set{name[1]}", None)


# --- the happy door on the second party wall -----------------------------------------------------

def casing(s):
    x, y, w, h = CASING
    s.fill(rect(x + w, y + 10, x + w + 14, y + h), SHADOW, op=0.14)
    s.shape(rect(x, y, x + w, y + h), s.two(CREAM, PAPER_DK, x, 0, x + w, 0, 0.86), sw=O)
    s.shape(rect(x + 16, y + 16, x + w - 16, y + h), SP["party_dk"], sw=O * 0.8)


def happydoor_shut():
    s = Svg(box=CASING)
    casing(s)
    x, y, w, h = CASING
    lx0, ly0, lx1, ly1 = x + 16, y + 16, x + w - 16, y + h
    c, d = TONES["lilac"], TONES["lilac_dk"]
    s.shape(rect(lx0, ly0, lx1, ly1), s.two(c, d, lx0, ly0, lx1, ly1, 0.64), sw=O)
    for py0, py1 in ((ly0 + 30, ly0 + 250), (ly0 + 290, ly1 - 30)):
        d_ = rr(lx0 + 26, py0, lx1 - lx0 - 52, py1 - py0, 8)
        s.fill(d_, dk(c, 0.18))
        s.fill(rr(lx0 + 31, py0 + 5, lx1 - lx0 - 57, py1 - py0 - 5, 6), lt(c, 0.18))
        s.path(d_, stroke=OL, sw=O * 0.6)
    # balloons painted on the lower panel
    for bx, by, bc in ((lx0 + 56, ly0 + 400, TONES["pink"]), (lx0 + 100, ly0 + 370, TONES["gold"]), (lx0 + 144, ly0 + 410, TONES["mint"])):
        s.curve(f"M{fm(bx)},{fm(by + 22)} C{fm(bx - 6)},{fm(by + 50)} {fm(bx + 6)},{fm(by + 70)} {fm(bx)},{fm(by + 90)}", sw=2)
        s.shape(el(bx, by, 18, 22), bc, sw=2.5)
    # the small plate under the lock that shows which pieces are set
    mx, my = W / 2 + 90, H / 2 + 125
    s.shape(rr(mx - 56, my - 56, 112, 112, 12), s.two(BRASS, BRASS_DK, mx - 56, my - 56, mx + 56, my + 56, 0.64), sw=O * 0.8)
    for name, (px, py) in MINIS.items():
        vx, vy = px + W / 2, H / 2 - py
        s.fill(el(vx, vy, 19), dk(BRASS_DK, 0.35))
        n = PIECES[name][1]
        dots(s, n, vx, vy + (-26 if py > -125 else 26), 2.2, c=INK, gap=2.6)
    # the hasp over the jamb that the padlock closes
    hx, hy = LOCK[0] + W / 2, H / 2 - LOCK[1]
    s.shape(rr(hx - 50, hy - 66, 52, 26, 6), STEEL, sw=O * 0.8)
    staple(s)
    save(s, "happydoor_shut", None)


def staple(s):
    """The staple on the right jamb that the padlock hangs from, open or shut."""
    hx, hy = LOCK[0] + W / 2, H / 2 - LOCK[1]
    s.shape(rr(hx - 8, hy - 76, 18, 44, 5), STEEL_DK, sw=O * 0.7)


def happydoor_open():
    s = Svg(box=LEAF_OPEN)
    x, y, w, h = LEAF_OPEN
    c, d = TONES["lilac"], TONES["lilac_dk"]
    s.shape(poly((x + w - 2, y + 16), (x + 4, y - 20), (x + 4, y + h + 24), (x + w - 2, y + h)), s.two(lt(c, 0.1), d, x, 0, x + w, 0, 0.5), sw=O)
    s.line([(x + 22, y + 20), (x + 22, y + h - 10)], c=dk(c, 0.3), sw=3)
    s.shape(el(x + 30, y + h / 2 + 6, 8, 12), BRASS, sw=O * 0.7)
    save(s, "happydoor_open", None)


def doorway():
    """The open door's frame and, through it, the closed curtain with its tassels."""
    s = Svg(box=CASING)
    casing(s)
    x, y, w, h = CASING
    lx0, ly0, lx1, ly1 = x + 16, y + 16, x + w - 16, y + h
    s.fill(rect(lx0, ly0, lx1, ly1), "#4a2f3e")
    for i in range(6):
        fx = lx0 + 10 + i * (lx1 - lx0 - 20) / 5
        s.line([(fx, ly0 + 40), (fx + (i - 2.5) * 4, ly1 - 20)], c=SP["velvet_dk"], sw=18)
        s.line([(fx + 9, ly0 + 40), (fx + 9 + (i - 2.5) * 4, ly1 - 20)], c=SP["velvet"], sw=14)
    s.shape(rect(lx0, ly0, lx1, ly0 + 50), SP["velvet_dk"], sw=O * 0.7)
    for i in range(6):
        s.shape(f"M{fm(lx0 + i * 46)},{fm(ly0 + 50)} A23,16 0 0 0 {fm(lx0 + i * 46 + 46)},{fm(ly0 + 50)} Z", SP["velvet_lt"], sw=2)
    s.line([(lx0 + 10, ly1 - 170), (lx1 - 10, ly1 - 170)], c=SP["cord"], sw=6)
    for i, key in enumerate(("tasselOR", "tasselYEL", "tasselPUR")):
        tassel(s, key, lx0 + 60 + i * 94, ly1 - 170, 110, o=2.4)
    s.fill(rect(lx0, ly1 - 30, lx1, ly1), "#3a2230")
    s.outline(rect(lx0, ly0, lx1, ly1), sw=O * 0.8)
    staple(s)
    save(s, "happydoor_doorway", None)


def padlocks():
    for open_ in (False, True):
        box = sbox(LOCK, (88, 120))
        s = Svg(box=box)
        x, y, w, h = box
        padlock(s, x + w / 2, y + h / 2 + 20, 1.2, O, open_=open_, windows=(TONES["red"], TONES["blue"]))
        s.fill(el(x + w / 2, y + h / 2 + 48, 10), CREAM)
        s.curve(f"M{fm(x + w / 2 - 6)},{fm(y + h / 2 + 48)} C{fm(x + w / 2 - 3)},{fm(y + h / 2 + 54)} {fm(x + w / 2 + 3)},{fm(y + h / 2 + 54)} {fm(x + w / 2 + 6)},{fm(y + h / 2 + 48)}",
                c=INK, sw=2)
        save(s, "happylock_open" if open_ else "happylock_shut", None)


def minis():
    for name, pos in MINIS.items():
        box = sbox(pos, (44, 44))
        s = Svg(box=box)
        x, y, w, h = box
        piece(s, PIECES[name][0], x + w / 2, y + h / 2, 18)
        save(s, f"happy_mini{name[1]}", None)


def build():
    roombrick()
    plate()
    places()
    happydoor_shut()
    happydoor_open()
    doorway()
    padlocks()
    minis()


def wiring():
    # the panels' dim is the pantry's, one drawing for every panel of the house
    SPRITES.setdefault("panel_dim", "art/pantry/panel_dim.svg")
    w = {"Roombrick": {"sprite": "roombrick"}, "happylockBig": full("panel_dim"), "happylockBigplate": drawn("happylock_plate"),
         "happydoor1": drawn("happydoor_shut"), "happydoor2": drawn("happydoor_open"), "tocurtain": drawn("happydoor_doorway"),
         "tohappyart": {"sprite": None, "pos": HAPPYART, "size": (190, 170)},
         "happylock": drawn("happylock_shut"), "unlock15": drawn("happylock_open")}
    for i in range(1, 5):
        w[f"setH{i}"] = drawn(f"happy_place{i}")
        w[f"H{i}"] = drawn(f"happy_set{i}")
        w[f"mH{i}"] = drawn(f"happy_mini{i}")
    return w


LEFTOVERS = ["Roombrick_wall", "Roombrick_gap"]
