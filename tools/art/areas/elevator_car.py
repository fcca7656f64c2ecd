"""The inside of the car at each of its four floors: the rose car, its door open on the left
onto the floor it stands at (that floor's own colours and one thing of it: the living room's
lamp, the bed, the lunch table, the party's bunting and balloons), the floor indicator over
the door and the button panel on the right, the close-up's drawing made small."""
from art.kit import *  # noqa: F401,F403
from art.areas.elevator_panel import (EA, CAR_DK, TRIM, FLOORS, PLATE_C, SLOT_X, SLOT_Y, BTN, KEY, car_wall,
                                      panel_unit, indicator, button, lamp_picture, INDICATOR)

DOOR = (110, 150, 380, 662)          # the open doorway (view units), its sill on the car's floor
CAR_FLOOR_Y = 812
PANEL_K = 0.32                       # the panel's small copy on the side wall
PANEL_C = (610, 430)


def panel_box():
    """The small panel's box in the car view (what a tap on the side wall opens)."""
    w, h = 440 * PANEL_K + 8, 720 * PANEL_K + 8
    return (PANEL_C[0] - w / 2, PANEL_C[1] - h / 2, w, h)


def small(s, o):
    """Starts drawing in the close-up's units, placed on the car's side wall; o is the outline
    wanted in the car view."""
    k = PANEL_K
    s.g(f"translate({fm(PANEL_C[0] - PLATE_C[0] * k)},{fm(PANEL_C[1] - PLATE_C[1] * k)}) scale({fm(k)})")
    return o / k


def small_slot(slot):
    """The view box of a button slot of the small panel."""
    k = PANEL_K
    cx = PANEL_C[0] + (SLOT_X - PLATE_C[0]) * k
    cy = PANEL_C[1] + (SLOT_Y[slot] - PLATE_C[1]) * k
    return (cx - BTN * k / 2, cy - BTN * k / 2, BTN * k, BTN * k)


# --- the floors seen through the door --------------------------------------------------------------

def striped(s, x0, y0, x1, y1, base, stripe, motif=None, k=0.8):
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), base)
    step, sw = 64 * k, 22 * k
    x = x0 - (x0 % step)
    while x < x1:
        s.fill(poly((max(x0, x), y0), (min(x1, x + sw), y0), (min(x1, x + sw), y1), (max(x0, x), y1)), stripe)
        cx = x + sw + (step - sw) / 2
        if motif and x0 + 10 < cx < x1 - 10:
            for i, yy in enumerate(range(int(y0 + 40 * k), int(y1 - 10), int(step * 1.1))):
                motif(cx, yy + (step * 0.5 if i % 2 else 0))
        x += step


def glimpse_floor(s, x0, x1, y0, y1, colour=FLOOR, dark=FLOOR_DK):
    """Planks running away from the door, kept inside the doorway."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), colour)
    vx = (x0 + x1) / 2
    for i in range(-6, 7):
        xt, xb, yb = vx + i * 34, vx + i * 34 * 1.9, y1
        if not x0 < xt < x1:
            continue
        for bound in (x0, x1):
            if (xb - bound) * (xt - bound) < 0:
                t = (bound - xt) / (xb - xt)
                xb, yb = bound, y0 + (y1 - y0) * t
        s.line([(xt, y0), (xb, yb)], c=dark, sw=3)
    for t in (0.3, 0.65):
        y = y0 + (y1 - y0) * t
        s.line([(x0, y), (x1, y)], c=dark, sw=2.5, op=0.7)
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#fff1c8", 0.15), (1, "#3a2216", 0.16)], x0, y0, x0, y1))
    s.line([(x0, y0), (x1, y0)], sw=3)


def glimpse_living(s, x0, y0, x1, y1):
    wallpaper(s, y0, 560, k=0.8, x0=x0, x1=x1)
    wainscot(s, 560, 676, k=0.8, x0=x0, x1=x1)
    baseboard(s, 690, k=0.8, x0=x0 + 4, x1=x1 - 4)
    glimpse_floor(s, x0, x1, 690, y1)
    small_frame(s, 170, 260, 84, 100, "leaf")
    # the living room's standing lamp, and the edge of its rug
    s.fill(el(368, 700, 46, 8), SHADOW, op=0.2)
    lamp_picture(s, 360, 540, 170, 4)
    s.fill(el(360, 420, 90), s.rad(360, 420, 90, [(0, GLOW, 0.55), (1, GLOW, 0)]))
    s.shape(el(300, 790, 166, 34), "#e9a9a0", sw=3.5)
    s.path(el(300, 790, 148, 24), stroke="#fbe6d8", sw=3)


def floor_wall(s, x0, y0, x1, y1, floor, dado, motif, band):
    """A floor's wall through the doorway: its striped paper down to the dado rail, the dado
    band (band(low) draws it) under its rail, and the floor."""
    low = EA[floor + "_low"]
    striped(s, x0, y0, x1, dado, EA[floor + "_wall"], EA[floor + "_st"], motif=motif)
    rail = band(low)
    s.shape(poly((x0 - 4, dado - 8), (x1 + 4, dado - 8), (x1 + 4, dado + 4), (x0 - 4, dado + 4)), rail, sw=3)
    glimpse_floor(s, x0, x1, 690, y1)


def star_motif(s, floor):
    return lambda cx, cy: s.fill(star(cx, cy, 6, 2.6), dk(EA[floor + "_st"], 0.12))


def washed_band(s, x0, x1, dado, wash):
    """A plain dado in the floor's low colour, lightened; its rail is that colour."""
    def band(low):
        s.fill(poly((x0, dado), (x1, dado), (x1, 690), (x0, 690)), lt(low, wash))
        return low
    return band


def glimpse_bed(s, x0, y0, x1, y1):
    floor_wall(s, x0, y0, x1, y1, "bed", 600, star_motif(s, "bed"), washed_band(s, x0, x1, 600, 0.35))
    # the bed's corner: a wooden head, a pillow and the rose quilt
    s.fill(el(330, 770, 170, 14), SHADOW, op=0.18)
    s.shape(rr(200, 470, 40, 300, 10), s.two(WOOD, WOOD_DK, 200, 0, 240, 0, 0.6), sw=4)
    s.shape(el(220, 470, 26), WOOD, sw=4)
    s.shape(rr(236, 610, 260, 120, 18), CREAM, sw=4)
    s.shape(rr(240, 560, 100, 60, 26), WHITE, sw=4)
    s.shape(f"M330,600 C380,586 440,588 500,600 L500,700 C440,716 380,716 330,704 Z",
            s.two(EA["bed"], dk(EA["bed"], 0.2), 330, 600, 500, 716, 0.62), sw=4)
    for hx, hy in ((380, 650), (430, 664), (470, 640)):
        s.fill(heart_path(hx, hy, 9), lt(EA["bed"], 0.45))
    # a moon lamp on the wall
    s.shape(crescent(420, 300, 40, -18, -10), BRASS, sw=4)
    s.fill(el(404, 292, 60), s.rad(404, 292, 60, [(0, GLOW, 0.5), (1, GLOW, 0)]))


def gingham(s, x0, y0, x1, y1, c, size=22):
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), WHITE)
    x = x0
    while x < x1:
        s.fill(poly((x, y0), (min(x1, x + size / 2), y0), (min(x1, x + size / 2), y1), (x, y1)), c, op=0.45)
        x += size
    y = y0
    while y < y1:
        s.fill(poly((x0, y), (x1, y), (x1, min(y1, y + size / 2)), (x0, min(y1, y + size / 2))), c, op=0.45)
        y += size


def glimpse_lunch(s, x0, y0, x1, y1):
    low = EA["lunch_low"]

    def checked(low):  # a gingham dado under a wooden rail
        gingham(s, x0, 600, x1, 690, low)
        return WOOD
    floor_wall(s, x0, y0, x1, y1, "lunch", 600, lambda cx, cy: s.fill(el(cx, cy, 4), dk(EA["lunch_st"], 0.1)), checked)
    # a window with a blue sky, and the lunch table under its checked cloth
    s.shape(rr(180, 230, 220, 170, 10), s.two(WOOD_LT, WOOD, 180, 0, 400, 0, 0.8), sw=4)
    s.shape(rr(196, 246, 188, 138, 6), s.lin([(0, "#d9f0f8", 1), (1, SKY, 1)], 0, 246, 0, 384), sw=3)
    s.line([(290, 246), (290, 384)], c=WOOD, sw=8)
    s.fill(el(250, 300, 24, 12), WHITE, op=0.9)
    s.fill(el(340, 340, 18, 9), WHITE, op=0.9)
    s.fill(el(330, 792, 160, 14), SHADOW, op=0.18)
    for lx in (190, 430):
        s.shape(rr(lx - 8, 620, 16, 170, 5), WOOD_DK, sw=3.5)
    s.shape(rr(150, 560, 320, 24, 6), WOOD, sw=4)
    cloth = "M140,566 L480,566 L490,660 L130,660 Z"
    s.path(cloth, fill=WHITE)
    for i in range(8):
        xa = 140 + i * 42
        d = (xa + 10 - 330) * 0.09
        s.fill(poly((xa, 566), (xa + 21, 566), (xa + 21 + d, 660), (xa + d, 660)), low, op=0.5)
    s.outline(cloth, sw=4)
    s.shape(el(300, 562, 58, 14), WHITE, sw=3.5)
    s.shape(el(300, 560, 40, 9), lt(low, 0.5), sw=2.5)
    s.shape("M276,556 L300,520 L324,556 Z", WHITE, sw=3.5)
    s.fill(rr(292, 538, 16, 18, 3), INK)
    s.shape(rr(396, 520, 34, 44, 6), lt(SKY, 0.4), sw=3.5)


def glimpse_party(s, x0, y0, x1, y1):
    floor_wall(s, x0, y0, x1, y1, "party", 620, star_motif(s, "party"), washed_band(s, x0, x1, 620, 0.3))
    # bunting across the top, balloons, confetti
    flags = [TONES["pink"], TONES["butter"], TONES["mint"], TONES["sky"], TONES["lilac"], TONES["orange"]]
    s.curve(f"M{x0},200 Q300,260 {x1},200", c=OL, sw=3)
    for i in range(7):
        t = (i + 0.5) / 7
        fx = x0 + (x1 - x0) * t
        fy = 200 + 60 * 2 * t * (1 - t)
        s.shape(poly((fx - 20, fy - 2), (fx + 20, fy - 2), (fx, fy + 34)), flags[i % len(flags)], sw=3)
    for (bx, by, c) in ((210, 420, TONES["pink"]), (270, 380, TONES["sky"]), (420, 440, TONES["butter"])):
        s.curve(f"M{bx},{by + 48} Q{bx + 14},{by + 130} {bx - 6},{by + 230}", c=OL, sw=2.5)
        s.shape(el(bx, by, 38, 46), s.two(c, dk(c, 0.18), bx - 38, by - 46, bx + 38, by + 46, 0.62), sw=4)
        s.shape(poly((bx - 7, by + 52), (bx + 7, by + 52), (bx, by + 44)), c, sw=3)
        s.curve(f"M{bx - 20},{by - 20} A24,28 0 0 1 {bx - 4},{by - 36}", c=WHITE, sw=5, op=0.7)
    for i, (cx, cy) in enumerate(((160, 320), (350, 300), (450, 360), (320, 520), (180, 600), (470, 560), (380, 640))):
        s.fill(rr(cx, cy, 10, 6, 2), flags[i % len(flags)])


GLIMPSES = {"living": glimpse_living, "bed": glimpse_bed, "lunch": glimpse_lunch, "party": glimpse_party}


# --- the car ---------------------------------------------------------------------------------------

def car_floor(s):
    y0 = CAR_FLOOR_Y
    s.fill(poly((0, y0), (W, y0), (W, H), (0, H)), EA["carfloor"])
    vx = 300
    for i in range(-10, 11):
        s.line([(vx + i * 60, y0), (vx + i * 60 * 2.2, H)], c=EA["carfloor_dk"], sw=3)
    for t in (0.35, 0.75):
        y = y0 + (H - y0) * t
        s.line([(0, y), (W, y)], c=EA["carfloor_dk"], sw=3)
    s.fill(poly((0, y0), (W, y0), (W, H), (0, H)), s.lin([(0, "#fff1e0", 0.2), (1, "#3a2216", 0.14)], 0, y0, 0, H))
    s.line([(-4, y0), (W + 4, y0)], sw=3.5)


def doorway(s, floor):
    x0, y0, w, h = DOOR
    x1, y1 = x0 + w, y0 + h
    GLIMPSES[floor](s, x0, y0, x1, y1)
    # the car's door leaves slid into the wall: their pink edges in the opening
    for a, b in ((x0, x0 + 18), (x1 - 18, x1)):
        s.shape(poly((a, y0), (b, y0), (b, y1), (a, y1)), s.two(ELE, ELE_DK, a, 0, b, 0, 0.6), sw=3)
    # the brass jamb and the sill
    s.path(poly((x0 - 6, y1), (x0 - 6, y0 - 6), (x1 + 6, y0 - 6), (x1 + 6, y1), close=False), stroke=OL, sw=22)
    s.path(poly((x0 - 6, y1), (x0 - 6, y0 - 6), (x1 + 6, y0 - 6), (x1 + 6, y1), close=False), stroke=BRASS, sw=14, cap="butt")
    s.path(poly((x0 - 10, y1), (x0 - 10, y0 - 10), (x1 + 2, y0 - 10), close=False), stroke="#fff3c8", sw=3, op=0.7)
    s.shape(rr(x0 - 18, y1 - 4, w + 36, 16, 5), s.two(BRASS, BRASS_DK, 0, y1 - 4, 0, y1 + 12, 0.5), sw=3.5)


def ceiling(s):
    s.fill(poly((0, 0), (W, 0), (W, 72), (0, 72)), EA["ceiling"])
    s.shape(poly((-4, 64), (W + 4, 64), (W + 4, 80), (-4, 80)), s.two(TRIM, dk(TRIM, 0.2), 0, 64, 0, 80, 0.5), sw=3.5)
    for lx in (150, 360, 570):
        s.fill(el(lx, 40, 70, 26), s.rad(lx, 40, 70, [(0, GLOW, 0.9), (1, GLOW, 0)]))
        s.shape(el(lx, 34, 40, 14), "#fff8dc", sw=3.5)


def handrail(s, x0, x1, y):
    s.fill(rr(x0, y + 10, x1 - x0, 10, 5), SHADOW, op=0.15)
    s.tube(f"M{fm(x0)},{fm(y)} L{fm(x1)},{fm(y)}", 14, BRASS)
    s.line([(x0, y - 3), (x1, y - 3)], c="#fff3c8", sw=3, op=0.7)
    for bx in (x0 + 24, x1 - 24):
        s.shape(rr(bx - 6, y, 12, 22, 4), BRASS_DK, sw=3)


def small_indicator(s, floor_no):
    """The indicator over the door: the panel's own window, smaller."""
    x0, y0, w, h = INDICATOR
    k = 0.6
    cx, cy = DOOR[0] + DOOR[2] / 2, 106
    s.g(f"translate({fm(cx - (x0 + w / 2) * k)},{fm(cy - (y0 + h / 2) * k)}) scale({fm(k)})")
    indicator(s, floor_no, 3.5 / k)
    s.end()


def car_view(floor_no, save):
    floor = FLOORS[floor_no - 1]
    s = Svg()
    car_wall(s, 0, 0, W, CAR_FLOOR_Y)
    ceiling(s)
    s.fill(poly((DOOR[0] - 20, DOOR[1] - 20), (DOOR[0] + DOOR[2] + 34, DOOR[1] - 20),
                (DOOR[0] + DOOR[2] + 34, CAR_FLOOR_Y), (DOOR[0] - 20, CAR_FLOOR_Y)), SHADOW, op=0.1)
    handrail(s, -10, DOOR[0] - 30, 630)
    handrail(s, DOOR[0] + DOOR[2] + 30, W + 10, 630)
    car_floor(s)
    doorway(s, floor)
    small_indicator(s, floor_no)
    o = small(s, 2.4)
    panel_unit(s, floor_no, o, small=True)
    s.end()
    save(s, f"roomelevator{floor_no}", f"Roomelevator{'' if floor_no == 1 else floor_no}")


def minis(save):
    """The lunch buttons' small copies on the car's panel (floors 1 and 2; the lunch floor's
    own, lit), and the party buttons' that take their place (lit on no floor of the three)."""
    for floor, name, lit in (("lunch", "miclunch", False), ("lunch", "miclunch_lit", True), ("party", "micparty", False)):
        d = Svg(box=small_slot(floor))
        o = small(d, 2.4)
        button(d, floor, SLOT_X, SLOT_Y[floor], KEY, o, lit=lit)
        d.end()
        save(d, name, "Roomelevator")


def build(save):
    for n in range(1, 5):
        car_view(n, save)
    minis(save)
