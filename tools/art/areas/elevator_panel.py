"""The car's button panel: the brass plate with its floor indicator, the floor buttons, the
empty places the lunch is laid on, the pink door leaves over the buttons and their opener,
and the shaking picture of a ride.

The panel is drawn once, in the coordinates of its close-up (the plate from (140, 80) to
(580, 800)); the car views draw the same drawing scaled down on their side wall, so the
close-up and the car show one panel. Every floor button carries its floor's picture and
its number: 1 the living floor (a standing lamp), 2 the bed floor (a bed), 3 the lunch
floor (the lunch box), 4 the party floor (the cake).
"""
from art.kit import *  # noqa: F401,F403
from art.screens import items

EA = ACCENTS["elevator"]
CAR, CAR_ST, CAR_DK, TRIM = EA["car"], EA["car_st"], EA["car_dk"], EA["trim"]
SCREEN, LAMP_ON, LAMP_OFF = EA["screen"], EA["lamp_on"], EA["lamp_off"]
FLOORS = ["living", "bed", "lunch", "party"]
BADGE = {f: EA[f] for f in FLOORS}

# The close-up's layout (view units, y down): the plate, the indicator window, the three
# button slots from the top (lunch or party, bed, living), the pink doors' frame.
PLATE = (140, 80, 440, 720)
PLATE_C = (360, 440)
INDICATOR = (260, 115, 200, 70)
SLOT_Y = {"lunch": 380, "party": 380, "bed": 520, "living": 660}
SLOT_X = 360
BTN = 120
KEY = BTN - 12                      # the key inside its 120 box, its shadow beside it
DOORS = (249, 300, 222, 440)        # the closed leaves' box
LEAF = (110.8, 440)
# Where the doors' clip leaves each leaf's middle, either side of the seam: its outer edge stops
# just inside the plate's brass rim.
OPEN_AT = 146
OPENER = (260, 194, 200, 96)        # the doors' latch, on the plate above them (a finger's height)


# --- numbers and the floors' pictures -------------------------------------------------------------

def lamp_picture(s, cx, cy, r, o):
    """The living room's standing lamp: a cream shade on a wooden pole."""
    s.line([(cx, cy - r * 0.2), (cx, cy + r * 0.85)], c=OL, sw=o + r * 0.14)
    s.line([(cx, cy - r * 0.2), (cx, cy + r * 0.85)], c=WOOD, sw=r * 0.14)
    s.shape(el(cx, cy + r * 0.9, r * 0.38, r * 0.1), WOOD_DK, sw=o * 0.8)
    shade = poly((cx - r * 0.32, cy - r * 0.85), (cx + r * 0.32, cy - r * 0.85), (cx + r * 0.62, cy - r * 0.12),
                 (cx - r * 0.62, cy - r * 0.12))
    s.path(shade, fill=s.two(SHADE_CREAM, SHADE_CREAM_DK, cx - r * 0.6, 0, cx + r * 0.6, 0, 0.6))
    s.outline(shade, sw=o)
    s.line([(cx - r * 0.6, cy - r * 0.12), (cx + r * 0.6, cy - r * 0.12)], c=BRASS_DK, sw=o)


def bed_picture(s, cx, cy, r, o):
    """A little bed: wooden head, pillow and a rose quilt, a moon over it."""
    s.shape(rr(cx - r * 0.85, cy - r * 0.45, r * 0.22, r * 1.15, r * 0.08), WOOD, sw=o)
    s.shape(rr(cx - r * 0.7, cy + r * 0.05, r * 1.55, r * 0.4, r * 0.1), CREAM, sw=o)
    s.shape(rr(cx - r * 0.25, cy - r * 0.12, r * 1.1, r * 0.5, r * 0.14),
            s.two(EA["bed"], dk(EA["bed"], 0.2), cx, cy - r * 0.1, cx, cy + r * 0.4, 0.6), sw=o)
    s.shape(rr(cx - r * 0.64, cy - r * 0.18, r * 0.42, r * 0.28, r * 0.12), WHITE, sw=o * 0.9)
    s.line([(cx - r * 0.72, cy + r * 0.45), (cx - r * 0.72, cy + r * 0.7)], sw=o * 1.2)
    s.line([(cx + r * 0.82, cy + r * 0.45), (cx + r * 0.82, cy + r * 0.7)], sw=o * 1.2)
    s.shape(crescent(cx + r * 0.45, cy - r * 0.6, r * 0.26, -r * 0.12, -r * 0.06), BRASS, sw=o * 0.8)


def item_picture(s, draw, cx, cy, r, o):
    """An item of the bar's drawing (its 100 x 100 box) inside a button."""
    k = r * 2 / 100
    ow, big = s.ow, getattr(s, "big", False)
    s.ow, s.big = o / k, False
    s.g(f"translate({fm(cx - 50 * k)},{fm(cy - 50 * k)}) scale({fm(k)})")
    draw(s)
    s.end()
    s.ow, s.big = ow, big


def floor_picture(s, floor, cx, cy, r, o):
    if floor == "living":
        lamp_picture(s, cx, cy, r, o)
    elif floor == "bed":
        bed_picture(s, cx, cy, r, o)
    elif floor == "lunch":
        item_picture(s, items.lunch, cx, cy + r * 0.05, r * 1.05, o)
    else:
        item_picture(s, items.cake, cx, cy - r * 0.05, r * 1.05, o)


# --- the buttons ---------------------------------------------------------------------------------

def button(s, floor, cx, cy, size, o, lit=False):
    """A floor button: a brass-rimmed cream key with the floor's picture and its number on a
    round badge in the floor's colour. A lit button is the floor the car stands at."""
    h = size / 2
    s.fill(rr(cx - h + size * 0.05, cy - h + size * 0.06, size, size, size * 0.24), SHADOW, op=0.22)
    s.shape(rr(cx - h, cy - h, size, size, size * 0.24), s.two(BRASS, BRASS_DK, cx - h, cy - h, cx + h, cy + h, 0.62), sw=o)
    fh = h - size * 0.09
    face = rr(cx - fh, cy - fh, fh * 2, fh * 2, size * 0.18)
    if lit:
        s.fill(el(cx, cy, fh * 1.25), s.rad(cx, cy, fh * 1.25, [(0, GLOW, 0.9), (1, GLOW, 0)]))
        s.shape(face, s.two("#fff6c8", LAMP_ON, cx - fh, cy - fh, cx + fh, cy + fh, 0.7), sw=o * 0.8)
    else:
        s.shape(face, s.two(CREAM, "#efdcc4", cx - fh, cy - fh, cx + fh, cy + fh, 0.65), sw=o * 0.8)
    floor_picture(s, floor, cx + size * 0.08, cy + size * 0.08, size * 0.33, o * 0.8)
    badge(s, FLOORS.index(floor) + 1, cx - h + size * 0.21, cy - h + size * 0.21, size, o)
    s.curve(f"M{fm(cx - fh + size * 0.06)},{fm(cy + size * 0.1)} L{fm(cx - fh + size * 0.06)},{fm(cy - size * 0.02)}",
            c="#ffffff", sw=o * 0.9, op=0.7)


def badge(s, n, cx, cy, size, o):
    """A button's number on a round badge in its floor's colour."""
    r = size * 0.18
    s.shape(el(cx, cy, r), BADGE[FLOORS[n - 1]], sw=o * 0.8)
    numeral(s, n, cx, cy, r * 0.042, WHITE, o * 0.95)


def lunch_place(s, cx, cy, size, o):
    """The empty place the lunch is laid on: a sunken tray with the lunch box's outline in
    dashes, and the lunch floor's number, waiting for its picture."""
    h = size / 2
    s.shape(rr(cx - h, cy - h, size, size, size * 0.24), s.two(BRASS, BRASS_DK, cx - h, cy - h, cx + h, cy + h, 0.62), sw=o)
    fh = h - size * 0.09
    s.shape(rr(cx - fh, cy - fh, fh * 2, fh * 2, size * 0.18), s.two(dk(CREAM, 0.3), dk(CREAM, 0.18), cx, cy - fh, cx, cy + fh, 0.3), sw=o * 0.8)
    bw, bh = size * 0.56, size * 0.36
    x0, y0 = cx - bw / 2 + size * 0.05, cy - bh / 2 + size * 0.08
    pts = [(x0, y0), (x0 + bw, y0), (x0 + bw, y0 + bh), (x0, y0 + bh)]
    for i in range(4):
        a, b = pts[i], pts[(i + 1) % 4]
        n = 5 if i % 2 == 0 else 3
        for j in range(n):
            t0, t1 = (j + 0.2) / n, (j + 0.75) / n
            s.line([(a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                    (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)], c=OL, sw=o * 0.8, op=0.7)
    badge(s, 3, cx - h + size * 0.21, cy - h + size * 0.21, size, o)


def slot_recess(s, cy, size, o):
    """The socket a button sits in, so an empty slot still reads as part of the panel."""
    h = size / 2 + 8
    s.shape(rr(SLOT_X - h, cy - h, h * 2, h * 2, size * 0.3), dk(CREAM, 0.12), sw=o * 0.7)


# --- the plate -------------------------------------------------------------------------------------

def indicator(s, floor_no, o, moving=False):
    """The window over the buttons: four numbered lamps, the car's floor lit; while the car
    moves, all four dim and the arrows between them glow."""
    x0, y0, w, h = INDICATOR
    s.shape(rr(x0 - 8, y0 - 8, w + 16, h + 16, 18), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.6), sw=o)
    s.shape(rr(x0, y0, w, h, 12), SCREEN, sw=o * 0.8)
    for i in range(4):
        cx, cy = x0 + 31 + i * 46, y0 + h / 2
        on = (i + 1 == floor_no) and not moving
        if on:
            s.fill(el(cx, cy, 26), s.rad(cx, cy, 26, [(0, LAMP_ON, 0.8), (1, LAMP_ON, 0)]))
        s.shape(el(cx, cy, 18), LAMP_ON if on else LAMP_OFF, sw=o * 0.6)
        numeral(s, i + 1, cx, cy, 0.8, SCREEN if on else dk(LAMP_OFF, 0.3), o * 0.9)
    if moving:
        for i in range(3):
            cx, cy = x0 + 54 + i * 46, y0 + h / 2
            s.shape(poly((cx - 7, cy - 4), (cx, cy - 13), (cx + 7, cy - 4)), LAMP_ON, sw=o * 0.4)
            s.shape(poly((cx - 7, cy + 4), (cx, cy + 13), (cx + 7, cy + 4)), LAMP_ON, sw=o * 0.4)


def door_rails(s, o):
    """The rails the pink leaves slide on, across the plate above and below the buttons."""
    x0, y0, w, h = DOORS
    for y in (y0 - 10, y0 + h + 2):
        s.shape(rr(PLATE[0] + 6, y, PLATE[2] - 12, 8, 4), BRASS_DK, sw=o * 0.6)


def plate(s, o):
    x0, y0, w, h = PLATE
    s.fill(rr(x0 + 14, y0 + 14, w, h, 34), SHADOW, op=0.2)
    s.shape(rr(x0, y0, w, h, 34), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.66), sw=o)
    s.shape(rr(x0 + 16, y0 + 16, w - 32, h - 32, 24), s.two(CREAM, "#f1dfc8", x0, y0, x0 + w, y0 + h, 0.62), sw=o * 0.7)
    s.curve(f"M{fm(x0 + 10)},{fm(y0 + h - 60)} L{fm(x0 + 10)},{fm(y0 + 60)}", c="#fff3c8", sw=o, op=0.7)
    for sx, sy in ((x0 + 36, y0 + 36), (x0 + w - 36, y0 + 36), (x0 + 36, y0 + h - 36), (x0 + w - 36, y0 + h - 36)):
        s.shape(el(sx, sy, 7), BRASS, sw=o * 0.5)
        s.line([(sx - 4, sy), (sx + 4, sy)], sw=o * 0.4)


def leaf(s, x0, y0, w, h, o, left):
    """One pink door leaf in its box, its heart window on the side of the seam."""
    s.shape(rr(x0, y0, w, h, 6), s.two(ELE, ELE_DK, x0, y0, x0 + w, y0 + h, 0.66), sw=o)
    s.path(rr(x0 + w * 0.18, y0 + h * 0.08, w * 0.64, h * 0.84, w * 0.12), stroke=dk(ELE, 0.22), sw=o * 0.7)
    hx = x0 + w * (0.62 if left else 0.38)
    s.shape(el(hx, y0 + h * 0.5, w * 0.2), lt(ELE, 0.35), sw=o * 0.6)
    s.shape(heart_path(hx, y0 + h * 0.5, w * 0.11), "#e8748f", sw=o * 0.5)
    s.curve(f"M{fm(x0 + 8)},{fm(y0 + h - 30)} L{fm(x0 + 8)},{fm(y0 + 30)}", c="#ffffff", sw=o * 0.8, op=0.5)


def open_leaves(s, o):
    """The two leaves slid aside, where the doors' clip leaves them."""
    x0, y0, w, h = DOORS
    cx = x0 + w / 2
    for dx, left in ((-OPEN_AT, True), (OPEN_AT, False)):
        leaf(s, cx + dx - LEAF[0] / 2, y0, LEAF[0], h, o, left)


def panel_unit(s, floor_no, o, small=False):
    """The whole panel of one floor as its close-up draws it. Buttons that are their own
    objects in the close-up are drawn here only for the car's small copy (small), where the
    leaves also stand open."""
    plate(s, o)
    indicator(s, floor_no, o)
    door_rails(s, o)
    own = FLOORS[floor_no - 1]
    for f in ("living", "bed", "lunch"):
        slot_recess(s, SLOT_Y[f], BTN, o)
    if floor_no in (1, 2):
        button(s, own, SLOT_X, SLOT_Y[own], KEY, o, lit=True)
    if small:
        for f in ("living", "bed"):
            if f != own:
                button(s, f, SLOT_X, SLOT_Y[f], KEY, o)
        if floor_no in (1, 2):
            lunch_place(s, SLOT_X, SLOT_Y["lunch"], KEY, o)
        elif floor_no == 3:
            button(s, "lunch", SLOT_X, SLOT_Y["lunch"], KEY, o, lit=True)
        else:
            button(s, "party", SLOT_X, SLOT_Y["party"], KEY, o, lit=True)
        open_leaves(s, o)


# --- the close-up views --------------------------------------------------------------------------

def car_wall(s, x0, y0, x1, y1, k=1.0):
    """The car's rose wall: soft stripes with little hearts, a wash of light from the top left.
    Stripes and hearts keep one grid across the view, so pieces of wall drawn apart meet."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), CAR)
    step, sw = 56 * k, 20 * k
    x = x0 - (x0 % step)
    while x < x1:
        s.fill(poly((max(x0, x), y0), (min(x1, x + sw), y0), (min(x1, x + sw), y1), (max(x0, x), y1)), CAR_ST)
        cx = x + sw + (step - sw) / 2
        col = int(round(x / step))
        for row in range(int(H / (step * 1.1)) + 2):
            yy = 36 * k + row * step * 1.1 + (step * 0.5 if col % 2 else 0)
            if y0 + 6 * k < yy < y1 - 6 * k and x0 + 6 * k < cx < x1 - 6 * k:
                s.fill(heart_path(cx, yy, 5 * k), CAR_DK, op=0.7)
        x += step
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#fff6ee", 0.5), (0.55, "#fff6ee", 0), (1, "#b9727f", 0.14)], 0, 0, W, H))


def panel_view(floor_no, save):
    s = Svg()
    car_wall(s, 0, 0, W, H, k=1.6)
    # the handrail along the wall, below the panel
    s.tube(f"M-10,{fm(842)} L730,{fm(842)}", 16, BRASS)
    s.line([(-10, 838), (730, 838)], c="#fff3c8", sw=3, op=0.7)
    panel_unit(s, floor_no, 4.5)
    save(s, f"roomelepanel{floor_no}", f"Roomelepanel{floor_no}")


def buttons(save):
    for floor in FLOORS:
        for lit in (False, True):
            b = Svg(BTN, BTN)
            button(b, floor, BTN / 2, BTN / 2, KEY, 4.5, lit=lit)
            save(b, f"elebtn_{floor}" + ("_lit" if lit else ""), "Roomelepanel1")
    b = Svg(BTN, BTN)
    lunch_place(b, BTN / 2, BTN / 2, KEY, 4.5)
    save(b, "elebtn_lunchplace", "Roomelepanel1")


def doors(save):
    for left in (True, False):
        d = Svg(LEAF[0], LEAF[1])
        leaf(d, 2, 2, LEAF[0] - 4, LEAF[1] - 4, 4.5, left)
        save(d, "pinkleaf_" + ("left" if left else "right"), "Roomelepanel1")
    # the opener: a brass latch over the doors, a heart between two arrows that point apart
    d = Svg(box=OPENER)
    x0, y0, w, h = OPENER[0], OPENER[1] + 13, OPENER[2], OPENER[3] - 26
    cx, cy = x0 + w / 2, y0 + h / 2
    d.fill(rr(x0 + 7, y0 + 7, w - 8, h - 8, (h - 8) / 2), SHADOW, op=0.2)
    d.shape(rr(x0 + 3, y0 + 3, w - 8, h - 8, (h - 8) / 2), d.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.6), sw=4.5)
    d.shape(rr(x0 + 13, y0 + 12, w - 28, h - 26, (h - 26) / 2), lt(ELE, 0.45), sw=3)
    d.shape(heart_path(cx - 2, cy - 1, 17), "#e8748f", sw=3.5)
    for side in (-1, 1):
        ax = cx - 2 + side * 44
        d.shape(poly((ax, cy - 12), (ax + side * 20, cy - 1), (ax, cy + 10)), ELE_DK, sw=3)
    d.curve(f"M{fm(x0 + 22)},{fm(y0 + 14)} L{fm(x0 + 60)},{fm(y0 + 12)}", c="#ffffff", sw=3, op=0.7)
    save(d, "pink_opener", "Roomelepanel1")


def shake(save):
    """The ride's picture over the panel: the plate's edges doubled as it rattles, speed lines
    either side and the indicator between floors. The clips shake it."""
    s = Svg()
    s.fill(poly((0, 0), (W, 0), (W, H), (0, H)), INK, op=0.16)
    x0, y0, w, h = PLATE
    for dx, op in ((-12, 0.45), (12, 0.3)):
        s.path(rr(x0 + dx, y0 + (4 if dx > 0 else -4), w, h, 34), stroke=OL, sw=5, op=op)
    for x in (40, 78, 100, 620, 642, 680):
        for y in range(70 + (x * 7) % 90, 880, 190):
            s.line([(x, y), (x, y + 90)], c=WHITE, sw=6, op=0.75)
            s.line([(x, y), (x, y + 90)], c=OL, sw=2, op=0.35)
    for (cx, cy, turn) in ((x0 - 6, y0 + 40, -1), (x0 + w + 6, y0 + 40, 1), (x0 - 6, y0 + h - 40, -1), (x0 + w + 6, y0 + h - 40, 1)):
        for r in (14, 26):
            s.curve(f"M{fm(cx + turn * r * 0.3)},{fm(cy - r)} Q{fm(cx + turn * r)},{fm(cy)} {fm(cx + turn * r * 0.3)},{fm(cy + r)}",
                    c=OL, sw=4, op=0.6)
    indicator(s, 0, 5, moving=True)
    save(s, "ele_shake", "Roomelepanel1")


def build(save):
    for n in range(1, 5):
        panel_view(n, save)
    buttons(save)
    doors(save)
    shake(save)
