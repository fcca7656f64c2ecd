"""The cabin's shared pieces, each drawn in its own units at a scale, so that the path, the
cabin's front and the rooms inside show the same cabin, the same candles and the same desk:
the cabin's front, the candle with its flame, the two shelves of seven, the desk with its
screen and keyboard, and the log wall inside.

The candle set is read from scenes/MAPLEATTIC/22_puzzles.json, so that the painting's lit
candles are the ones the game checks."""
from art.kit import *  # noqa: F401,F403
from art.areas.kitchen import letter

C = ACCENTS["cabin"]
O = 4

# --- the candles -----------------------------------------------------------------------------------
# Seven candles to a shelf, numbered left to right from the top shelf; each its own height, the
# same in the candle view, on the painting wall's shelf and in the painting.
ROWS = 2
PER_ROW = 7
HEIGHTS = [[120, 96, 132, 104, 116, 90, 126], [104, 128, 92, 120, 100, 134, 110]]
CANDLE_W = 46
# In the candle view (scale 1): the candles' x and each shelf's top (the candles' foot).
CANDLE_X = [90 + 90 * i for i in range(PER_ROW)]
SHELF_TOP = [330, 590]
FIRE = 88                     # a flame's sprite: the tap that blows it out


def candle_set():
    """The candles (1 to 14) that must burn, from the puzzle data."""
    return {i + 1 for i, on in enumerate(puzzle_data("CandleSets")["sets"]["candles"]) if on}


def candle_place(i):
    """Candle i (1 to 14): its row, its x, its foot and its height in the candle view."""
    r, c = divmod(i - 1, PER_ROW)
    return r, CANDLE_X[c], SHELF_TOP[r], HEIGHTS[r][c]


def fire_box(i, k=1.0, at=(0, 0)):
    """The flame's sprite box of candle i, in a view that draws the candles at scale k from
    origin `at` (the candle view is k 1 at (0, 0))."""
    _, x, foot, h = candle_place(i)
    cx, cy = at[0] + x * k, at[1] + (foot - h - 26) * k
    return (cx - FIRE / 2 * k, cy - FIRE / 2 * k, FIRE * k, FIRE * k)


def candle(s, x, foot, h, o, k=1.0):
    """A beeswax candle in a little brass dish, its wick dark: foot at (x, foot)."""
    w = CANDLE_W * k
    s.shape(el(x, foot - 4 * k, w * 0.85, 8 * k), s.two(BRASS, BRASS_DK, x - w, 0, x + w, 0, 0.6), sw=o * 0.8)
    top = foot - h * k
    body = (f"M{fm(x - w / 2)},{fm(foot - 6 * k)} L{fm(x - w / 2)},{fm(top + 6 * k)} "
            f"Q{fm(x)},{fm(top - 4 * k)} {fm(x + w / 2)},{fm(top + 6 * k)} L{fm(x + w / 2)},{fm(foot - 6 * k)} Z")
    s.shape(body, s.two(C["wax"], C["wax_dk"], x - w / 2, 0, x + w / 2, 0, 0.62), sw=o)
    # a drip of wax down the lit side
    s.fill(f"M{fm(x - w / 2 + 4 * k)},{fm(top + 8 * k)} L{fm(x - w / 2 + 4 * k)},{fm(top + 26 * k)} "
           f"Q{fm(x - w / 2 + 9 * k)},{fm(top + 32 * k)} {fm(x - w / 2 + 12 * k)},{fm(top + 24 * k)} L{fm(x - w / 2 + 12 * k)},{fm(top + 8 * k)} Z",
           WHITE, op=0.55)
    s.line([(x, top + 2 * k), (x + 1.5 * k, top - 9 * k)], c=INK, sw=max(2.0, 3 * k))


def flame(s, x, tip_y, k, o, glow=True):
    """A candle flame whose foot sits on the wick's top; tip_y is the wick's top."""
    fy = tip_y - 4 * k
    if glow:
        s.fill(el(x, fy - 22 * k, 42 * k), s.rad(x, fy - 22 * k, 42 * k, [(0, C["glow"], 0.75), (1, C["glow"], 0)]))
    d = (f"M{fm(x)},{fm(fy - 50 * k)} C{fm(x + 6 * k)},{fm(fy - 34 * k)} {fm(x + 16 * k)},{fm(fy - 24 * k)} {fm(x + 13 * k)},{fm(fy - 11 * k)} "
         f"C{fm(x + 11 * k)},{fm(fy - 1 * k)} {fm(x - 11 * k)},{fm(fy - 1 * k)} {fm(x - 13 * k)},{fm(fy - 11 * k)} "
         f"C{fm(x - 15 * k)},{fm(fy - 24 * k)} {fm(x - 4 * k)},{fm(fy - 32 * k)} {fm(x)},{fm(fy - 50 * k)} Z")
    s.shape(d, s.two(C["flame"], C["flame_dk"], x - 13 * k, 0, x + 13 * k, 0, 0.6), sw=o * 0.8)
    s.fill(f"M{fm(x)},{fm(fy - 30 * k)} C{fm(x + 7 * k)},{fm(fy - 18 * k)} {fm(x + 6 * k)},{fm(fy - 6 * k)} {fm(x)},{fm(fy - 6 * k)} "
           f"C{fm(x - 6 * k)},{fm(fy - 6 * k)} {fm(x - 7 * k)},{fm(fy - 18 * k)} {fm(x)},{fm(fy - 30 * k)} Z", C["flame_in"])


def shelf(s, y, x0, x1, o, k=1.0):
    """A wall shelf: its board with the candles' foot on its top, on two brackets."""
    t = 30 * k
    for bx in (x0 + 40 * k, x1 - 40 * k):
        s.shape(poly((bx - 8 * k, y + t), (bx + 8 * k, y + t), (bx + 8 * k, y + t + 34 * k), (bx - 8 * k, y + t + 10 * k)), WOOD_DK, sw=o * 0.8)
    s.fill(rr(x0 + 10 * k, y + t, x1 - x0, 12 * k, 2), SHADOW, op=0.25)
    s.shape(rr(x0, y, x1 - x0, t, 4 * k), s.two(WOOD_LT, WOOD, 0, y, 0, y + t, 0.45), sw=o)


def candle_shelves(s, o, k=1.0, at=(0, 0), lit=()):
    """Both shelves with their fourteen candles at scale k from origin `at`; the candles in
    `lit` burn (the painting's)."""
    for r in range(ROWS):
        shelf(s, at[1] + SHELF_TOP[r] * k, at[0] + 30 * k, at[0] + 690 * k, o, k)
    for i in range(1, ROWS * PER_ROW + 1):
        _, x, foot, h = candle_place(i)
        candle(s, at[0] + x * k, at[1] + foot * k, h, o, k)
        if i in lit:
            flame(s, at[0] + x * k, at[1] + (foot - h) * k, k, o)


# --- the cabin's front ------------------------------------------------------------------------------
# As the wide view shows it: plank walls under a maple roof, the door at the left, one window
# at the right, the chimney at the right end. In its own units: walls 0..600 wide, eaves at 0,
# the floor at 433, the roof's peak 300 above the eaves and 100 out at either side.
CAB_W, CAB_H, CAB_PEAK, CAB_EAVE = 600, 433, 300, 100
DOOR = (67, 167, 166, 266)     # x, y, w, h in the cabin's units: the doorway
WINDOWS = [(333, 100, 134, 134)]


def cabin_front(s, ox, oy, k, o, door=True):
    """The cabin's front with its top left corner of wall at (ox, oy), k view units per cabin
    unit. door: its door drawn shut (the small copies); else the doorway is left for the
    view's own door and inside."""
    def p(x, y):
        return (ox + x * k, oy + y * k)
    s.fill(el(*p(CAB_W / 2 + 60, CAB_H + 10), CAB_W * 0.7 * k, 40 * k), SHADOW, op=0.2)
    # the chimney behind the roof
    s.shape(poly(p(573, -233), p(660, -233), p(660, 40), p(573, 40)), s.two(WALNUT_DK, INK, ox + 573 * k, 0, ox + 660 * k, 0, 0.6), sw=o)
    s.shape(poly(p(563, -250), p(670, -250), p(670, -226), p(563, -226)), WALNUT_DK, sw=o * 0.8)
    # the plank walls
    s.shape(poly(p(0, 0), p(CAB_W, 0), p(CAB_W, CAB_H), p(0, CAB_H)), s.two(WALNUT, WALNUT_DK, ox, oy, ox + CAB_W * k, oy + CAB_H * k, 0.7), sw=o)
    for j in range(1, 5):
        y = j * CAB_H / 5
        s.line([p(0, y), p(CAB_W, y)], c=WALNUT_DK, sw=o * 0.6)
    s.shape(poly(p(-CAB_EAVE, 20), p(CAB_W / 2, -CAB_PEAK), p(CAB_W + CAB_EAVE, 20)),
            s.two(C["roof"], C["roof_dk"], ox, 0, ox + CAB_W * k, 0, 0.6), sw=o)
    for x, y, w, h in WINDOWS:
        window(s, p, x, y, w, h, k, o)
    # the doorway's casing
    dx, dy, dw, dh = DOOR
    s.shape(poly(p(dx - 12, dy + dh), p(dx - 12, dy - 12), p(dx + dw + 12, dy - 12), p(dx + dw + 12, dy + dh)),
            s.two(WALNUT_LT, WALNUT, ox + (dx - 12) * k, 0, ox + (dx + dw + 12) * k, 0, 0.7), sw=o)
    if door:
        cabin_door(s, p, k, o)


def window(s, p, x, y, w, h, k, o):
    s.shape(poly(p(x - 10, y - 10), p(x + w + 10, y - 10), p(x + w + 10, y + h + 10), p(x - 10, y + h + 10)), WALNUT_LT, sw=o)
    s.shape(poly(p(x, y), p(x + w, y), p(x + w, y + h), p(x, y + h)), C["inside_dk"], sw=o * 0.8)
    s.line([p(x + w / 2, y), p(x + w / 2, y + h)], c=WALNUT_LT, sw=7 * k + 1)
    s.line([p(x, y + h / 2), p(x + w, y + h / 2)], c=WALNUT_LT, sw=7 * k + 1)
    a, b = p(x + 14, y + 50), p(x + 44, y + 16)
    s.curve(f"M{fm(a[0])},{fm(a[1])} L{fm(b[0])},{fm(b[1])}", c=WHITE, sw=4 * k + 1, op=0.45)


def cabin_door(s, p, k, o):
    """The door shut in its doorway."""
    dx, dy, dw, dh = DOOR
    s.shape(poly(p(dx, dy), p(dx + dw, dy), p(dx + dw, dy + dh), p(dx, dy + dh)),
            s.two(WALNUT_DK, dk(WALNUT_DK, 0.2), p(dx, 0)[0], 0, p(dx + dw, 0)[0], 0, 0.65), sw=o)
    for j in range(1, 4):
        s.line([p(dx + dw * j / 4, dy + 6), p(dx + dw * j / 4, dy + dh - 6)], c=dk(WALNUT_DK, 0.3), sw=o * 0.6)
    for y in (dy + 40, dy + dh - 60):
        s.shape(poly(p(dx + 8, y), p(dx + dw - 8, y), p(dx + dw - 8, y + 20), p(dx + 8, y + 20)), WALNUT, sw=o * 0.7)
    kx, ky = p(dx + dw - 28, dy + dh * 0.52)
    s.shape(el(kx, ky, 10 * k + 1), s.two(BRASS, BRASS_DK, kx - 10 * k, 0, kx + 10 * k, 0, 0.55), sw=o * 0.8)


def night_over_cabin(s, ox, oy, k, op=0.55):
    """The night that lies over the cabin's front until the letters are deleted: the walls and
    roof darkened, the window black."""
    def p(x, y):
        return (ox + x * k, oy + y * k)
    s.fill(poly(p(-CAB_EAVE, 20), p(CAB_W / 2, -CAB_PEAK), p(CAB_W + CAB_EAVE, 20), p(CAB_W, 20),
                p(CAB_W, CAB_H + 6), p(0, CAB_H + 6), p(0, 20)), C["night_dk"], op=op)
    # the chimney, only where it stands above the roof's slope
    s.fill(poly(p(563, -250), p(670, -250), p(670, -4), p(573, -82), p(563, -82)), C["night_dk"], op=op)
    for x, y, w, h in WINDOWS:
        s.fill(poly(p(x, y), p(x + w, y), p(x + w, y + h), p(x, y + h)), INK, op=0.6)


def pine(s, x, foot, h, o, c=None):
    c = c or C["pine"]
    s.line([(x, foot - 20), (x, foot)], c=WALNUT_DK, sw=o * 2.2)
    for j, (w, y) in enumerate(((0.5, 0.0), (0.42, 0.32), (0.32, 0.6))):
        top = foot - h + y * h * 0.55
        s.shape(poly((x, top), (x + h * w * 0.6, top + h * 0.5), (x - h * w * 0.6, top + h * 0.5)),
                s.two(c, dk(c, 0.22), x - h * w * 0.6, 0, x + h * w * 0.6, 0, 0.55), sw=o * 0.8)


# --- the log wall inside -------------------------------------------------------------------------

def log_wall(s, o, top=0, bottom=H, tone=None):
    tone = tone or C["log_lt"]
    s.fill(poly((0, top), (W, top), (W, bottom), (0, bottom)), tone)
    y = top + 46
    while y < bottom:
        s.fill(poly((0, y - 8), (W, y - 8), (W, y), (0, y)), dk(tone, 0.12))
        s.line([(0, y), (W, y)], c=dk(tone, 0.35), sw=o * 0.6)
        y += 58
    s.fill(poly((0, top), (W, top), (W, bottom), (0, bottom)),
           s.lin([(0, "#fff1c8", 0.25), (0.6, "#fff1c8", 0), (1, INK, 0.22)], 0, top, W, bottom))


def plank_floor(s, y0, o):
    s.fill(poly((0, y0), (W, y0), (W, H), (0, H)), FLOOR)
    for i in range(-6, 16):
        s.line([(360 + (i - 5) * 70, y0), (360 + (i - 5) * 120, H)], c=FLOOR_DK, sw=o * 0.7)
    s.fill(poly((0, y0), (W, y0), (W, H), (0, H)), s.lin([(0, INK, 0.05), (1, INK, 0.25)], 0, y0, 0, H))
    s.line([(0, y0), (W, y0)], sw=o)


# --- the desk: its screen and keyboard ------------------------------------------------------------
# In the side view's units (scale 1): the screen's box, the six letters' centres on it, the
# keyboard's box and the delete key's place at its top right.
SCREEN = (130, 140, 460, 300)
WORD = "MONDAY"
LETTER_AT = [(210 + 60 * i, 290) for i in range(len(WORD))]
LETTER_BOX = (56, 80)
KEYBOARD = (140, 535, 440, 110)
DEL_PLACE = (472, 546, 96, 88)
DESK_TOP = 650


def desk(s, o, k=1.0, at=(0, 0), letters=False):
    """The desk with its screen on a stand and its keyboard, at scale k from origin `at`. The
    screen's letters are their own sprites in the side view; the small copies draw them
    (`letters`) only where the view has no letter objects."""
    def p(x, y):
        return (at[0] + x * k, at[1] + y * k)

    def box(x, y, w, h, r=0):
        a = p(x, y)
        return rr(a[0], a[1], w * k, h * k, r * k)
    # the desk's top and its front edge, legs down to the floor
    s.fill(box(60, DESK_TOP + 60, 620, 14, 4), SHADOW, op=0.2)
    for lx in (70, 630):
        s.shape(box(lx, DESK_TOP + 40, 40, 230), s.two(WOOD, WOOD_DK, p(lx, 0)[0], 0, p(lx + 40, 0)[0], 0, 0.55), sw=o)
    s.shape(box(20, DESK_TOP - 130, 680, 130, 6), s.two(WOOD_LT, WOOD, 0, p(0, DESK_TOP - 130)[1], 0, p(0, DESK_TOP)[1], 0.7), sw=o)
    s.shape(box(20, DESK_TOP, 680, 44, 6), s.two(WOOD, WOOD_DK, 0, p(0, DESK_TOP)[1], 0, p(0, DESK_TOP + 44)[1], 0.5), sw=o)
    # the screen on its stand
    x, y, w, h = SCREEN
    s.shape(box(x + w / 2 - 30, y + h, 60, 70), s.two(STEEL, STEEL_DK, p(x + w / 2 - 30, 0)[0], 0, p(x + w / 2 + 30, 0)[0], 0, 0.5), sw=o)
    s.shape(box(x + w / 2 - 90, y + h + 66, 180, 20, 8), STEEL_DK, sw=o)
    s.shape(box(x - 18, y - 18, w + 36, h + 36, 18), s.two(TONES["black"], TONES["black_dk"], 0, p(0, y)[1], 0, p(0, y + h)[1], 0.7), sw=o)
    s.shape(box(x, y, w, h, 8), C["screen"], sw=o * 0.8)
    s.fill(box(x + 10, y + 10, w * 0.5, 10, 4), WHITE, op=0.12)
    # an underline slot for every letter, left when its letter is deleted
    for (lx, ly) in LETTER_AT:
        a, b = p(lx - 20, ly + 48), p(lx + 20, ly + 48)
        s.line([a, b], c=C["screen_lt"], sw=max(2, 5 * k), op=0.45)
    s.fill(el(*p(x + w - 18, y + h + 8), 4 * k + 1), C["screen_lt"])
    if letters:
        for ch, (lx, ly) in zip(WORD, LETTER_AT):
            screen_letter(s, ch, *p(lx, ly), k)
    keyboard(s, o, k, at)


def screen_letter(s, ch, cx, cy, k):
    letter(s, ch, cx, cy, 2.4 * k, C["screen_lt"], 9 * k + 0.5)


def keyboard(s, o, k=1.0, at=(0, 0)):
    def p(x, y):
        return (at[0] + x * k, at[1] + y * k)
    x, y, w, h = KEYBOARD
    a = p(x, y)
    s.fill(rr(a[0] + 8 * k, a[1] + 10 * k, w * k, h * k, 12 * k), SHADOW, op=0.25)
    s.shape(rr(a[0], a[1], w * k, h * k, 12 * k), s.two(C["board"], C["board_dk"], 0, a[1], 0, a[1] + h * k, 0.7), sw=o)
    # three rows of keys; the top right corner is the delete key's place
    for row in range(3):
        for col in range(11 - row):
            kx = x + 16 + col * 36 + row * 14
            ky = y + 14 + row * 30
            if kx + 34 > DEL_PLACE[0] and ky < DEL_PLACE[1] + DEL_PLACE[3]:
                continue
            if row == 2 and 3 <= col <= 6:
                continue
            b = p(kx, ky)
            s.shape(rr(b[0], b[1], 30 * k, 24 * k, 5 * k), C["key"], sw=o * 0.6)
    b = p(x + 16 + 3 * 36 + 28, y + 14 + 60)
    s.shape(rr(b[0], b[1], 4 * 36 * k - 6 * k, 24 * k, 5 * k), C["key"], sw=o * 0.6)


def delete_cap(s, x, y, w, h, o):
    """The delete key as it sits on the keyboard: the white cap with the maple arrow."""
    s.solid(rr(x, y + h * 0.12, w, h * 0.88, h * 0.16), TONES["grey"], TONES["grey_dk"], at=0.55, x2=0, y2=1, sw=o)
    s.solid(rr(x + w * 0.09, y, w * 0.82, h * 0.72, h * 0.14), TONES["white"], "#efe7dc", at=0.7, x2=0, y2=1, sw=o)
    cx, cy = x + w / 2, y + h * 0.36
    sym = poly((cx - w * 0.3, cy), (cx - w * 0.12, cy - h * 0.2), (cx + w * 0.3, cy - h * 0.2), (cx + w * 0.3, cy + h * 0.2), (cx - w * 0.12, cy + h * 0.2))
    s.solid(sym, TONES["maple"], TONES["maple_dk"], at=0.6, sw=o * 0.8)
    s.path(f"M{fm(cx - 2)},{fm(cy - h * 0.09)} L{fm(cx + w * 0.16)},{fm(cy + h * 0.09)} M{fm(cx + w * 0.16)},{fm(cy - h * 0.09)} L{fm(cx - 2)},{fm(cy + h * 0.09)}",
           stroke=TONES["cream"], sw=o * 0.9)
