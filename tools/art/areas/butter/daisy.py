"""The daisy bed behind the cart (`Roomdaisy`), as the cart wall's window shows it: the tree at
the left, the lawn and its post at the right, the daisies in front. Each of the pink box's
figures stands here in its slot's place, drawn as the box draws it; the squirrel's way down
to the dollar, the bird, the balloon and its burst, the car key, and the card the pink man
and the bunny raise once they have had the wine (the spice lock's shapes, read from
scenes/MAPLEATTIC/22_puzzles.json)."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import rect
from art.areas.bedroom import box_figures as bf
from art.screens import dials

save = saver("butter")
O = 3.2
LAWN_Y = 430          # the lawn's far edge at the right, where slot 4's things stand
BED_Y = 500           # the daisy bed's front
LEAF, LEAF_DK = "#7fbf6e", "#5e9c52"
# What each figure's drawing takes of its 90 x 220 frame, so it fills the place it stands in.
FRAME = {"lamp": (18, 56, 72, 198), "tire": (10, 104, 80, 196), "birdhouse": (12, 54, 78, 198),
         "mailbox": (16, 62, 86, 198), "clock": (16, 78, 74, 198), "balloon": (18, 58, 72, 198), "flag": (20, 40, 82, 198)}
PERSON = (14, 24, 76, 198)
# Each figure's scene place in the bed (slots 1 and 2) and on the tree and lawn (3 and 4).
PLACE = {**{n: ((-150, -170), (120, 220)) for n in bf.SLOTS[0]},
         **{n: ((60, -190), (130, 180)) for n in bf.SLOTS[1]},
         "lamp": ((-250, 150), (100, 200)), "tire": ((-250, 120), (150, 150)),
         "mailbox": ((220, 130), (110, 200)), "clock": ((220, 150), (130, 130)), "flag": ((220, 150), (120, 200))}
BALLOON = sbox((220, 200), (130, 170))
# The squirrel's way down: half way down the trunk, then by the mailbox's post, where the
# dollar lies that came out of it.
SQ3, SQ4, DOLLAR = (-196, 50), (140, 0), (232, -40)
SP_SHAPES = [dials.LOCKS["SP"][v][1] for v in puzzle_target("SP")]


def fit(s, name, box, frame=None):
    """Figure NAME drawn to fill BOX, standing on its bottom edge."""
    fx0, fy0, fx1, fy1 = frame or FRAME.get(name, PERSON)
    x, y, w, h = box
    k = min(w / (fx1 - fx0), h / (fy1 - fy0))
    ox = x + w / 2 - (fx0 + fx1) / 2 * k
    oy = y + h - fy1 * k
    s.g(f"translate({fm(ox)},{fm(oy)}) scale({fm(k)})")
    bf.DRAW[name](s, O / k)
    s.end()


def daisy(s, x, y, r=7):
    for a in range(0, 360, 45):
        s.fill(el(x + r * math.cos(math.radians(a)), y + r * 0.7 * math.sin(math.radians(a)), r * 0.62, r * 0.42), WHITE)
    s.fill(el(x, y, r * 0.45), TONES["gold"])


def tree(s):
    s.shape("M86,600 C96,480 94,300 100,120 L138,120 C142,300 140,480 156,600 Z", s.two(WALNUT_LT, WALNUT, 86, 0, 156, 0, 0.55), sw=O)
    s.shape("M40,252 C80,244 140,246 210,236 L212,250 C150,262 90,262 42,266 Z", WALNUT, sw=O)
    for cx, cy, rx, ry in ((120, 90, 150, 90), (40, 150, 70, 60), (210, 140, 80, 56), (120, 30, 110, 60)):
        s.shape(el(cx, cy, rx, ry), s.two(LEAF, LEAF_DK, cx - rx, cy - ry, cx + rx, cy + ry, 0.6), sw=O)
    for cx, cy in ((60, 110), (160, 60), (230, 150), (100, 170)):
        s.fill(el(cx, cy, 14, 7), LEAF_DK, op=0.6)


def roomdaisy():
    s = Svg()
    s.fill(rect(0, 0, W, H), s.lin([(0, "#d9f0f8", 1), (1, SKY, 1)], 0, 0, 0, LAWN_Y))
    for cx, cy, r in ((430, 60, 40), (620, 110, 30)):
        s.fill(el(cx, cy, r * 1.8, r * 0.7), WHITE, op=0.85)
    # a low hedge along the far side, then the lawn
    s.shape(f"M0,{LAWN_Y - 40} C120,{LAWN_Y - 70} 260,{LAWN_Y - 60} 380,{LAWN_Y - 50} C520,{LAWN_Y - 80} 640,{LAWN_Y - 60} {W},{LAWN_Y - 50} "
            f"L{W},{LAWN_Y} L0,{LAWN_Y} Z", LEAF_DK, sw=O)
    s.shape(rect(0, LAWN_Y, W, H), s.lin([(0, "#a6d58f", 1), (1, "#8cc37f", 1)], 0, LAWN_Y, 0, H), sw=O)
    # the post slot 4's things stand by; the balloon's string is tied to it
    s.shape(rr(561, 340, 20, 110, 4), s.two(WOOD_LT, WOOD_DK, 561, 0, 581, 0, 0.5), sw=O)
    s.fill(el(571, 452, 30, 6), SHADOW, op=0.2)
    tree(s)
    # the bed: dark soil edged with stones, daisies all along it
    s.shape(f"M-10,{BED_Y + 40} C200,{BED_Y} 520,{BED_Y} 730,{BED_Y + 40} L730,{H + 10} L-10,{H + 10} Z", s.two("#8a6247", "#6e4c36", 0, BED_Y, 0, H, 0.5), sw=O)
    for i in range(13):
        x = -10 + i * 62
        s.shape(el(x, BED_Y + 30 + abs(6 - i) * 3, 24, 12), "#c9bfae", sw=O * 0.7)
    for i in range(16):
        daisy(s, 30 + i * 44, 780 + (i % 3) * 26, 9)
        daisy(s, 52 + i * 44, 600 + (i % 2) * 20, 7)
    s.fill(el(210, 742, 70, 10), SHADOW, op=0.2)
    s.fill(el(420, 742, 70, 10), SHADOW, op=0.2)
    save(s, "roomdaisy", "Roomdaisy")


def figures():
    for name, (pos, size) in PLACE.items():
        box = sbox(pos, size)
        s = Svg(box=box)
        if name == "tire":
            x, y, w, h = box
            # the swing's rope, up to the branch
            s.line([(x + w / 2, y), (x + w / 2, y + 44)], c=OL, sw=7)
            s.line([(x + w / 2, y), (x + w / 2, y + 44)], c="#ecd9a8", sw=3.5)
            fit(s, name, (x, y + 30, w, h - 30))
        elif name == "lamp":
            x, y, w, h = box
            s.line([(x + w / 2, y), (x + w / 2, y + 30)], c=INK, sw=2.5)
            fit(s, name, (x, y + 24, w, h - 24))
        else:
            fit(s, name, box)
        save(s, f"daisy_{name}", "Roomdaisy")
    s = Svg(box=BALLOON)
    fit(s, "balloon", BALLOON)
    save(s, "daisy_balloon", "Roomdaisy")
    # the burst: the string still tied, rags of the balloon at its top
    s = Svg(box=BALLOON)
    x, y, w, h = BALLOON
    s.curve(f"M{fm(x + w / 2)},{fm(y + 76)} C{fm(x + w / 2 - 12)},{fm(y + 120)} {fm(x + w / 2 + 12)},{fm(y + 140)} {fm(x + w / 2)},{fm(y + h)}", sw=O * 0.8)
    cx = x + w / 2
    for dx, dy, sx in ((-18, 66, -1), (16, 64, 1), (0, 56, 1)):
        s.shape(poly((cx, y + 76), (cx + dx - 8 * sx, y + dy - 14), (cx + dx + 6 * sx, y + dy - 4), (cx + dx * 0.4, y + dy + 4)),
                TONES["rose"], sw=O * 0.6)
    save(s, "daisy_burst", "Roomdaisy")


def birdhouse_and_bird():
    box = sbox((-290, 150), (140, 160))
    s = Svg(box=box)
    # nailed to the trunk: its post is the tree
    fit(s, "birdhouse", box, (12, 54, 78, 142))
    save(s, "daisy_birdhouse", "Roomdaisy")
    box = sbox((-293.6, 232.7), (90, 88))
    s = Svg(box=box)
    x, y = box[0], box[1]
    s.solid(f"M{fm(x + 14)},{fm(y + 52)} C{fm(x + 14)},{fm(y + 26)} {fm(x + 52)},{fm(y + 20)} {fm(x + 66)},{fm(y + 40)} "
            f"C{fm(x + 76)},{fm(y + 56)} {fm(x + 60)},{fm(y + 74)} {fm(x + 36)},{fm(y + 72)} Z", SKY, SKY_DK, sw=O)
    s.shape(f"M{fm(x + 18)},{fm(y + 50)} L{fm(x + 2)},{fm(y + 40)} L{fm(x + 6)},{fm(y + 60)} Z", SKY_DK, sw=O * 0.8)
    s.shape(f"M{fm(x + 30)},{fm(y + 46)} C{fm(x + 40)},{fm(y + 34)} {fm(x + 54)},{fm(y + 40)} {fm(x + 50)},{fm(y + 54)} Z", lt(SKY, 0.4), sw=O * 0.7)
    s.fill(el(x + 58, y + 38, 3), INK)
    s.shape(poly((x + 68, y + 40), (x + 82, y + 44), (x + 68, y + 48)), BRASS, sw=O * 0.6)
    for fx in (34, 44):
        s.line([(x + fx, y + 72), (x + fx, y + 82)], c=BRASS_DK, sw=2.5)
    save(s, "daisy_bird", "Roomdaisy")


def squirrel_at(s, box, turn=0, mirror=False):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    t = f"rotate({turn},{fm(cx)},{fm(cy)})"
    if mirror:
        t += f" translate({fm(2 * cx)},0) scale(-1,1)"
    s.g(t)
    fit(s, "squirrel", box, (18, 86, 90, 198))
    s.end()


def squirrel():
    body = sbox((-250, 130), (100, 140))
    s = Svg(box=body)
    x, y, w, h = body
    s.shape(el(x + w / 2, y + h / 2, 26, 36), s.two("#4a3020", INK, x, y, x + w, y + h, 0.5), stroke=WALNUT_DK, sw=O * 1.4)
    for ax, ay in ((x + 36, y + 104), (x + 60, y + 108)):
        s.shape(el(ax, ay, 9, 11), WALNUT, sw=O * 0.6)
        s.shape(rr(ax - 9, ay - 14, 18, 8, 4), WALNUT_DK, sw=O * 0.6)
    save(s, "daisy_squirrel_home", "Roomdaisy")
    for name, pos, turn, mirror in (("sq1", (-256, 245), 0, False), ("sq3", SQ3, 60, False), ("sq4", SQ4, 0, True)):
        box = sbox(pos, (70, 70))
        s = Svg(box=box)
        squirrel_at(s, box, turn, mirror)
        save(s, f"daisy_{name}", "Roomdaisy")
    box = sbox(DOLLAR, (110, 60))
    s = Svg(box=box)
    x, y, w, h = box
    s.shape(rr(x + 6, y + 10, w - 12, h - 20, 4), s.two("#b9dca0", "#8fbf78", x, y, x + w, y + h, 0.6), sw=O * 0.8)
    s.path(rr(x + 12, y + 15, w - 24, h - 30, 3), stroke="#5e8c4e", sw=1.6)
    s.shape(el(x + w / 2, y + h / 2, 11), "#d8ecc8", stroke="#5e8c4e", sw=1.6)
    s.line([(x + w / 2, y + h / 2 - 7), (x + w / 2, y + h / 2 + 7)], c="#4a7a3e", sw=2.4)
    s.curve(f"M{fm(x + w / 2 + 4)},{fm(y + h / 2 - 4)} C{fm(x + w / 2 - 6)},{fm(y + h / 2 - 6)} {fm(x + w / 2 - 6)},{fm(y + h / 2)} {fm(x + w / 2)},{fm(y + h / 2)} "
            f"C{fm(x + w / 2 + 6)},{fm(y + h / 2)} {fm(x + w / 2 + 6)},{fm(y + h / 2 + 5)} {fm(x + w / 2 - 4)},{fm(y + h / 2 + 4)}", c="#4a7a3e", sw=2)
    save(s, "daisy_dollar", "Roomdaisy")


def carkey():
    box = sbox((220, 30), (90, 40))
    s = Svg(box=box)
    x, y = box[0], box[1]
    s.shape(rr(x + 4, y + 6, 38, 28, 10), TONES["black"], sw=O * 0.8)
    s.fill(el(x + 23, y + 20, 5), TONES["red"])
    s.shape(rr(x + 40, y + 14, 34, 12, 3), STEEL, sw=O * 0.7)
    s.shape(poly((x + 74, y + 14), (x + 86, y + 16), (x + 86, y + 24), (x + 74, y + 26)), STEEL_DK, sw=O * 0.7)
    s.shine(f"M{fm(x + 10)},{fm(y + 12)} L{fm(x + 22)},{fm(y + 10)}", sw=2)
    save(s, "daisy_carkey", "Roomdaisy")


def card():
    box = sbox((-10, 340), (300, 110))
    s = Svg(box=box)
    x, y, w, h = box
    for sx in (x + 40, x + w - 40):
        s.shape(rr(sx - 5, y + 70, 10, 40, 3), WOOD, sw=O * 0.7)
    s.shape(rr(x + 4, y + 4, w - 8, 84, 10), CREAM, sw=O)
    n = len(SP_SHAPES)
    step = (w - 24) / n
    for i, name in enumerate(SP_SHAPES):
        k = step * 1.35 / 120
        ox, oy = x + 12 + i * step + step / 2 - 60 * k, y + 46 - 59 * k
        s.raw(f'<g transform="translate({fm(ox)},{fm(oy)}) scale({fm(k)})">')
        s.raw(dials.shape(name).strip())
        s.raw("</g>")
    save(s, "drinkcard", "Roomdaisy")


def cover():
    s = Svg()
    s.fill(rect(0, 0, W, H), s.rad(330, 620, 520, [(0, INK, 0.0), (0.55, INK, 0.12), (1, INK, 0.38)]))
    for cx, cy, r in ((250, 500, 12), (330, 470, 9), (400, 520, 14), (300, 560, 7), (460, 470, 8)):
        s.fill(star(cx, cy, r, r * 0.4, 4), GLOW, op=0.9)
    save(s, "drinkcover", "Roomdaisy")


def build():
    roomdaisy()
    figures()
    birdhouse_and_bird()
    squirrel()
    carkey()
    card()
    cover()


def wiring():
    w = {"Roomdaisy": {"sprite": "roomdaisy"}}
    for name in PLACE:
        w[name + "f"] = drawn(f"daisy_{name}")
    w["balloonf"] = drawn("daisy_burst")
    w["balloonf_balloon"] = {"sprite": "daisy_balloon", "size": (130, 170)}
    w["carkey"] = {"sprite": "daisy_carkey", "pos": (0, -170), "size": (90, 40)}
    w["birdhousef_house"] = drawn("daisy_birdhouse")
    w["birdy"] = drawn("daisy_bird")
    w["squirrelf_body"] = drawn("daisy_squirrel_home")
    for n in ("sq1", "sq3", "sq4"):
        w[n] = drawn(f"daisy_{n}")
    w["dollar"] = drawn("daisy_dollar")
    w["getdollar"] = {"sprite": None, "pos": DOLLAR, "size": (130, 90)}
    w["drinkcard"] = drawn("drinkcard")
    w["drinkcover"] = full("drinkcover")
    return w


LEFTOVERS = ["Roomdaisy_bed", "Roomdaisy_tree"]
