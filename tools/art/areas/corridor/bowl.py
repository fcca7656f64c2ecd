"""The corridor's recipe in the pantry's bowl view: the recipe card and the wine on the shelf,
the whisk in its crock beside the bowl; the three ingredients as they lie in the bowl once put
in (the kindness's pink heart jelly in its syrup, a heap of the jar's orange spice with its
chilli, the round smile), the finished bowl of whipped pink cream with the record standing in
it, and the recipe card read large (its words are the panel's texts, in the player's language).
"""
from art.kit import *  # noqa: F401,F403
from art.areas.pantry import WHISK_AT
from art.areas.corridor.ending import placed_svg

save_bowl = saver("pantry")
save = saver("corridor")
O = 4
# Where they stand in the bowl view (scene position, size): the card and the bottle on the
# shelf (its top at view y 202), the crock on the counter (its top at view y 660).
BOWL_RECIPE = ((-220, 333), (170, 150))
BOWL_WINE = ((230, 345), (88, 180))
BOWL_WHISK = WHISK_AT
# The opening inside the pantry's bowl in this view (its middle and radii): what lies in the
# bowl is drawn down to its near edge.
INNER = (360, 476, 202, 30)
# Each ingredient's place (scene position, size), side by side in the bowl; the finished bowl
# and the record in it.
KINDNESS_AT = ((-92, 12), (150, 100))
SPICE_AT = ((0, 20), (150, 100))
SMILE_AT = ((92, 12), (150, 100))
FINISHED_AT = ((0, -40), (480, 260))
RECORD_AT = ((0, 20), (190, 190))       # in the finished bowl: 60 above its middle
RECIPE_CARD = (520, 640)
RECORD_PINK, RECORD_GROOVE = "#e58fb0", "#f4b3cb"


def front_y(x):
    """The near edge of the bowl's opening at x: what lies in the bowl is hidden below it."""
    cx, cy, rx, ry = INNER
    t = max(0.0, 1 - ((x - cx) / rx) ** 2)
    return cy + ry * math.sqrt(t)


def in_bowl(x0, x1, top):
    """A heap in the bowl from x0 to x1: its top drawn by TOP (an SVG path from (x0, front) to
    (x1, front)), its foot along the bowl's near edge."""
    foot = " ".join(f"L{fm(x)},{fm(front_y(x))}" for x in [x1 - (x1 - x0) * i / 12 for i in range(13)])
    return f"M{fm(x0)},{fm(front_y(x0))} {top} {foot} Z"


def bowl_things():
    box = sbox(*BOWL_RECIPE)
    x0, y0, w, h = box
    r = Svg(box=box)
    # a recipe card in a little wooden stand, leaning back against the planks
    r.fill(rr(x0 + 16, y0 + 12, w - 24, h - 22, 8), SHADOW, op=0.2)
    r.shape(rr(x0 + 8, y0 + 4, w - 24, h - 22, 8), r.two("#fffaf0", "#efe3c8", x0, y0, x0 + w, y0 + h, 0.7), sw=4)
    r.fill(rr(x0 + 10, y0 + 6, w - 28, 26, 6), "#e0796b")
    r.path(rr(x0 + 8, y0 + 4, w - 24, h - 22, 8), stroke=OL, sw=4)
    for i in range(4):
        yy = y0 + 48 + i * 18
        r.line([(x0 + 24, yy), (x0 + w - (44 if i % 2 else 60), yy)], c="#b9a68a", sw=3.5)
    r.shape(heart_path(x0 + w - 38, y0 + 58, 9), "#e27c8e", sw=2)
    r.shape(rr(x0, y0 + h - 24, w, 22, 5), r.two(WOOD_LT, WOOD, 0, y0 + h - 24, 0, y0 + h, 0.5), sw=4)
    save_bowl(r, "bowl_recipe", "Roombowl")
    box = sbox(*BOWL_WINE)
    x0, y0, w, h = box
    cx = x0 + w / 2
    b = Svg(box=box)
    b.fill(el(cx + 4, y0 + h - 4, w * 0.42, 5), SHADOW, op=0.25)
    bottle = (f"M{fm(cx - 11)},{fm(y0 + 6)} L{fm(cx + 11)},{fm(y0 + 6)} L{fm(cx + 11)},{fm(y0 + 58)} "
              f"C{fm(cx + 11)},{fm(y0 + 74)} {fm(cx + 36)},{fm(y0 + 78)} {fm(cx + 36)},{fm(y0 + 100)} L{fm(cx + 36)},{fm(y0 + h - 10)} "
              f"Q{fm(cx + 36)},{fm(y0 + h - 4)} {fm(cx + 30)},{fm(y0 + h - 4)} L{fm(cx - 30)},{fm(y0 + h - 4)} "
              f"Q{fm(cx - 36)},{fm(y0 + h - 4)} {fm(cx - 36)},{fm(y0 + h - 10)} L{fm(cx - 36)},{fm(y0 + 100)} "
              f"C{fm(cx - 36)},{fm(y0 + 78)} {fm(cx - 11)},{fm(y0 + 74)} {fm(cx - 11)},{fm(y0 + 58)} Z")
    b.shape(bottle, b.two("#8a3b4b", "#5e2632", cx - 36, 0, cx + 36, 0, 0.6), sw=4)
    b.shape(rr(cx - 13, y0 + 2, 26, 18, 4), "#c9a25a", sw=3)
    b.shape(rr(cx - 30, y0 + 108, 60, 42, 5), "#fff3dc", sw=3)
    # grapes on the label, as the item bar draws the wine
    for gx, gy in ((-8, 122), (0, 122), (8, 122), (-4, 130), (4, 130), (0, 138)):
        b.shape(el(cx + gx, y0 + gy, 4.2), TONES["plum"], sw=1.5)
    b.curve(f"M{fm(cx)},{fm(y0 + 118)} C{fm(cx + 4)},{fm(y0 + 112)} {fm(cx + 10)},{fm(y0 + 112)} {fm(cx + 14)},{fm(y0 + 114)}", c=TONES["green_dk"], sw=2.5)
    b.curve(f"M{fm(cx - 26)},{fm(y0 + 100)} L{fm(cx - 26)},{fm(y0 + h - 16)}", c="#ffffff", sw=4, op=0.3)
    save_bowl(b, "bowl_wine", "Roombowl")
    box = sbox(*BOWL_WHISK)
    k = Svg(box=box)
    whisk(k, box)
    save_bowl(k, "bowl_whisk", "Roombowl")
    # the same whisk turned wires down, as the whisking clip holds it in the bowl
    d = Svg(box=box)
    d.g(f"translate(0,{fm(2 * box[1] + box[3])}) scale(1,-1)")
    whisk(d, box)
    d.end()
    save_bowl(d, "bowl_whisk_down", "Roombowl")


def whisk(k, box):
    """The whisk standing handle down in the crock (the view's own picture), its wires up: its
    handle ends at the crock's rim, so lifted out it is the whole whisk that moves."""
    x0, y0, w, h = box
    cx = x0 + w / 2
    k.tube(f"M{fm(cx)},{fm(y0 + h - 104)} L{fm(cx)},{fm(y0 + 120)}", 11, WOOD, sw=3.5)
    for dx in (-30, -15, 0, 15, 30):
        k.curve(f"M{fm(cx - 5)},{fm(y0 + 124)} C{fm(cx + dx * 1.6)},{fm(y0 + 80)} {fm(cx + dx * 1.4)},{fm(y0 + 8)} {fm(cx)},{fm(y0 + 8)}",
                c=STEEL_DK, sw=3.2)
    k.shape(rr(cx - 8, y0 + 112, 16, 20, 4), STEEL, sw=3)


def kindness_in_bowl():
    s, (x0, y0, w, h) = placed_svg(KINDNESS_AT)
    cx = x0 + w / 2
    # the heart jelly out of the can, sunk a little into its own pink syrup
    s.shape(heart_path(cx, y0 + 50, 42), s.two(TONES["pink"], TONES["pink_dk"], cx - 42, y0 + 10, cx + 42, y0 + 90, 0.58), sw=O)
    s.curve(f"M{fm(cx - 28)},{fm(y0 + 30)} C{fm(cx - 30)},{fm(y0 + 20)} {fm(cx - 22)},{fm(y0 + 14)} {fm(cx - 12)},{fm(y0 + 16)}", c="#ffffff", sw=4, op=0.75)
    a, b = x0 + 8, x0 + w - 8
    syrup = in_bowl(a, b, f"C{fm(a + 20)},{fm(y0 + 62)} {fm(cx - 30)},{fm(y0 + 70)} {fm(cx)},{fm(y0 + 70)} C{fm(cx + 30)},{fm(y0 + 70)} {fm(b - 20)},{fm(y0 + 62)} {fm(b)},{fm(front_y(b))}")
    s.shape(syrup, s.two("#f7b9c8", TONES["pink"], 0, y0 + 60, 0, y0 + h, 0.5), sw=O * 0.8)
    for dx in (-34, 22):
        s.fill(el(cx + dx, y0 + 78, 7, 3), "#ffffff", op=0.6)
    save(s, "bowl_kindness", "Roombowl")


def spice_in_bowl():
    s, (x0, y0, w, h) = placed_svg(SPICE_AT)
    cx = x0 + w / 2
    a, b = x0 + 4, x0 + w - 4
    heap = in_bowl(a, b, f"C{fm(a + 24)},{fm(y0 + 50)} {fm(cx - 40)},{fm(y0 + 30)} {fm(cx)},{fm(y0 + 30)} C{fm(cx + 40)},{fm(y0 + 30)} {fm(b - 24)},{fm(y0 + 50)} {fm(b)},{fm(front_y(b))}")
    s.shape(heap, s.two(TONES["orange"], TONES["orange_dk"], cx - 60, y0 + 20, cx + 60, y0 + h, 0.55), sw=O)
    for i, (dx, dy) in enumerate(((-30, 50), (-12, 36), (8, 56), (26, 44), (-2, 70), (34, 66), (-40, 68), (16, 30))):
        s.fill(el(cx + dx, y0 + dy, 3, 2), TONES["red_dk"] if i % 2 else "#fbd08a")
    # the chilli from the jar's label, laid on top
    s.shape(f"M{fm(cx - 22)},{fm(y0 + 40)} C{fm(cx - 8)},{fm(y0 + 30)} {fm(cx + 10)},{fm(y0 + 28)} {fm(cx + 22)},{fm(y0 + 32)} "
            f"C{fm(cx + 10)},{fm(y0 + 38)} {fm(cx - 6)},{fm(y0 + 42)} {fm(cx - 22)},{fm(y0 + 40)} Z", TONES["red"], sw=O * 0.7)
    s.curve(f"M{fm(cx + 22)},{fm(y0 + 32)} C{fm(cx + 28)},{fm(y0 + 30)} {fm(cx + 30)},{fm(y0 + 26)} {fm(cx + 28)},{fm(y0 + 22)}", c=TONES["green_dk"], sw=3.5)
    save(s, "bowl_spice", "Roombowl")


def smile_in_bowl():
    s, (x0, y0, w, h) = placed_svg(SMILE_AT)
    cx, cy = x0 + w / 2, y0 + 58
    # the smile out of its jar: a round sunny face half down in the bowl
    a, b = cx - 44, cx + 44
    ball = in_bowl(a, b, f"C{fm(a)},{fm(cy - 56)} {fm(b)},{fm(cy - 56)} {fm(b)},{fm(front_y(b))}")
    s.shape(ball, s.two(TONES["butter"], TONES["butter_dk"], a, cy - 44, b, cy + 30, 0.6), sw=O)
    for ex in (-14, 14):
        s.fill(el(cx + ex, cy - 10, 4, 5.5), INK)
        s.fill(el(cx + ex * 1.9, cy + 2, 7, 4), "#f3a0a6", op=0.8)
    s.curve(f"M{fm(cx - 16)},{fm(cy + 2)} C{fm(cx - 8)},{fm(cy + 14)} {fm(cx + 8)},{fm(cy + 14)} {fm(cx + 16)},{fm(cy + 2)}", c=INK, sw=3.5)
    s.curve(f"M{fm(cx - 32)},{fm(cy - 14)} C{fm(cx - 30)},{fm(cy - 28)} {fm(cx - 20)},{fm(cy - 36)} {fm(cx - 8)},{fm(cy - 38)}", c="#ffffff", sw=4, op=0.7)
    save(s, "bowl_smile", "Roombowl")


def finished_bowl():
    s, (x0, y0, w, h) = placed_svg(FINISHED_AT)
    cx = x0 + w / 2
    a, b = INNER[0] - INNER[2] - 6, INNER[0] + INNER[2] + 6
    # whipped pink cream heaped over the rim, swirled by the whisk, with sprinkles
    cream = in_bowl(a, b, f"C{fm(a + 20)},{fm(y0 + 40)} {fm(cx - 120)},{fm(y0 + 10)} {fm(cx)},{fm(y0 + 10)} "
                          f"C{fm(cx + 120)},{fm(y0 + 10)} {fm(b - 20)},{fm(y0 + 40)} {fm(b)},{fm(front_y(b))}")
    s.shape(cream, s.two("#fbd9e2", "#f2b6c6", a, y0, b, y0 + 150, 0.62), sw=O)
    for i in range(3):
        yy = y0 + 44 + i * 30
        half = 150 - i * 10
        s.curve(f"M{fm(cx - half)},{fm(yy + 18)} C{fm(cx - half / 2)},{fm(yy)} {fm(cx + half / 2)},{fm(yy)} {fm(cx + half)},{fm(yy + 18)}", c="#e79ab0", sw=3)
    for i, (dx, dy) in enumerate(((-150, 70), (-110, 40), (-60, 100), (70, 36), (120, 70), (150, 96), (-20, 30), (40, 110), (-130, 100), (96, 110))):
        c = (TONES["sky"], TONES["gold"], TONES["mint"], MAPLE)[i % 4]
        s.line([(cx + dx, y0 + dy), (cx + dx + 8, y0 + dy - 4)], c=c, sw=4)
    s.curve(f"M{fm(cx - 170)},{fm(y0 + 80)} C{fm(cx - 160)},{fm(y0 + 50)} {fm(cx - 120)},{fm(y0 + 28)} {fm(cx - 80)},{fm(y0 + 20)}", c="#ffffff", sw=5, op=0.7)
    save(s, "bowl_finished", "Roombowl")


def record_in_bowl():
    """The pink record standing in the cream, its foot sunk in it."""
    s, (x0, y0, w, h) = placed_svg(RECORD_AT)
    cx, cy = x0 + w / 2, y0 + 70
    s.g(f"rotate(-10 {fm(cx)} {fm(cy)})")
    s.shape(el(cx, cy, 62, 70), RECORD_PINK, sw=O)
    for k_ in (0.84, 0.68, 0.52):
        s.path(el(cx, cy, 62 * k_, 70 * k_), stroke=RECORD_GROOVE, sw=2.5)
    s.shape(el(cx, cy, 20, 22), "#fffaf2", sw=3)
    s.shape(heart_path(cx, cy, 10), ROSE, sw=2)
    s.curve(f"M{fm(cx - 50)},{fm(cy - 24)} A56,62 0 0 1 {fm(cx - 14)},{fm(cy - 64)}", c="#ffffff", sw=6, op=0.45)
    s.end()
    # the cream's lip over its foot, the cream's own colours
    lip = (f"M{fm(cx - 92)},{fm(cy + 58)} C{fm(cx - 70)},{fm(cy + 30)} {fm(cx - 40)},{fm(cy + 22)} {fm(cx - 14)},{fm(cy + 34)} "
           f"C{fm(cx + 10)},{fm(cy + 18)} {fm(cx + 56)},{fm(cy + 26)} {fm(cx + 92)},{fm(cy + 60)} "
           f"C{fm(cx + 60)},{fm(cy + 84)} {fm(cx - 60)},{fm(cy + 84)} {fm(cx - 92)},{fm(cy + 58)} Z")
    s.shape(lip, s.two("#fbd9e2", "#f2b6c6", cx - 92, 0, cx + 92, 0, 0.62), sw=O * 0.8)
    s.curve(f"M{fm(cx - 56)},{fm(cy + 58)} C{fm(cx - 24)},{fm(cy + 46)} {fm(cx + 24)},{fm(cy + 48)} {fm(cx + 58)},{fm(cy + 62)}", c="#e79ab0", sw=3)
    save(s, "bowl_record", "Roombowl")


def recipe_card():
    """The recipe card read large: a cream card with a tomato band, a drawing of each thing it
    asks for beside its line, then the whisk; the words lie over it as texts."""
    cw, ch = RECIPE_CARD
    s = Svg(box=(0, 0, cw, ch))
    s.fill(rr(14, 16, cw - 20, ch - 20, 20), SHADOW, op=0.3)
    s.shape(rr(6, 6, cw - 20, ch - 20, 20), s.two("#fffaf0", "#f1e6cc", 0, 0, cw, ch, 0.72), sw=5)
    s.fill(rr(10, 10, cw - 28, 86, 16), "#e0796b")
    s.fill(poly((10, 80), (cw - 18, 80), (cw - 18, 96), (10, 96)), "#e0796b")
    s.path(rr(6, 6, cw - 20, ch - 20, 20), stroke=OL, sw=5)
    s.line([(10, 96), (cw - 18, 96)], sw=4)
    for x in range(30, cw - 30, 40):
        s.fill(el(x, 52, 4), "#f4a596")
    # the ingredients, one to a line, each drawn at the line's start
    for i, draw in enumerate((card_can, card_spice, card_smile)):
        cy = 170 + i * 96
        draw(s, 70, cy)
        s.line([(128, cy + 34), (cw - 50, cy + 34)], c="#dccbaa", sw=2.5)
    s.line([(40, 456), (cw - 50, 456)], c="#c9b48e", sw=3)
    card_whisk(s, 70, 530)
    s.line([(128, 574), (cw - 50, 574)], c="#dccbaa", sw=2.5)
    s.shape(heart_path(cw - 50, 600, 10), ROSE, sw=2.5)
    save(s, "recipe_card", None)


def card_can(s, cx, cy):
    s.shape(rr(cx - 22, cy - 32, 44, 64, 8), s.two(TONES["pink"], TONES["pink_dk"], cx - 22, 0, cx + 22, 0, 0.6), sw=3.5)
    s.shape(rr(cx - 22, cy - 32, 44, 10, 4), STEEL, sw=3)
    s.shape(heart_path(cx, cy + 4, 12), "#fff3f5", sw=2)


def card_spice(s, cx, cy):
    s.shape(rr(cx - 20, cy - 20, 40, 50, 8), s.two(lt(SKY, 0.5), SKY, cx - 20, 0, cx + 20, 0, 0.6), sw=3.5)
    s.fill(rr(cx - 16, cy - 2, 32, 28, 6), TONES["orange"])
    s.shape(rr(cx - 24, cy - 34, 48, 16, 5), WOOD, sw=3.5)
    s.shape(f"M{cx - 10},{cy + 12} C{cx - 4},{cy + 4} {cx + 6},{cy + 2} {cx + 12},{cy + 6} C{cx + 6},{cy + 10} {cx - 2},{cy + 14} {cx - 10},{cy + 12} Z", TONES["red"], sw=2)
    s.path(rr(cx - 20, cy - 20, 40, 50, 8), stroke=OL, sw=3.5)


def card_smile(s, cx, cy):
    s.shape(el(cx, cy, 28), s.two(TONES["butter"], TONES["butter_dk"], cx - 28, cy - 28, cx + 28, cy + 28, 0.6), sw=3.5)
    for ex in (-9, 9):
        s.fill(el(cx + ex, cy - 6, 3, 4), INK)
    s.curve(f"M{cx - 12},{cy + 4} C{cx - 6},{cy + 14} {cx + 6},{cy + 14} {cx + 12},{cy + 4}", c=INK, sw=3)


def card_whisk(s, cx, cy):
    s.tube(f"M{cx - 26},{cy + 30} L{cx - 4},{cy + 8}", 8, WOOD, sw=3)
    for d in (-12, 0, 12):
        s.curve(f"M{cx - 4},{cy + 8} C{cx + 6 + d},{cy - 6 - d} {cx + 26},{cy - 30} {cx + 26},{cy - 30}", c=STEEL_DK, sw=3)
    s.path(f"M{cx - 4},{cy + 8} C{cx + 14},{cy - 4} {cx + 28},{cy - 20} {cx + 26},{cy - 30} C{cx + 16},{cy - 30} {cx},{cy - 12} {cx - 4},{cy + 8} Z", stroke=STEEL_DK, sw=3)


def build():
    bowl_things()
    kindness_in_bowl()
    spice_in_bowl()
    smile_in_bowl()
    finished_bowl()
    record_in_bowl()
    recipe_card()


LEFTOVERS = ["Roombowl_shelf"]


def wiring():
    w = {}
    for name, drawing, (pos, size) in (("Roombowl_recipe", "bowl_recipe", BOWL_RECIPE), ("getwine", "bowl_wine", BOWL_WINE),
                                       ("whiskAnim", "bowl_whisk", BOWL_WHISK)):
        w[name] = {"sprite": drawing, "pos": pos, "size": size}
    # each ingredient lies in the bowl from the start, unseen until its clip pours it in
    for name, drawing in (("kindnessAnim", "bowl_kindness"), ("spiceAnim", "bowl_spice"), ("smileAnim", "bowl_smile")):
        w[name] = {**drawn(drawing), "alpha": 0}
    w["bowlAnim"] = drawn("bowl_finished")
    # the record and its tap area are the finished bowl's children, placed from its middle
    local = (RECORD_AT[0][0] - FINISHED_AT[0][0], RECORD_AT[0][1] - FINISHED_AT[0][1])
    w["rec6"] = {"sprite": "bowl_record", "pos": local, "size": RECORD_AT[1]}
    w["getrecord"] = {"sprite": None, "pos": local, "size": (210, 210)}
    w["simplyBig"] = {"sprite": "panel_dim"}
    w["simplyBigcard"] = {"sprite": "recipe_card", "size": RECIPE_CARD}
    return w
