"""The living room's third wall (the fur bag and the elevator's front) and fourth wall (the
kitchen and bathroom doors, the Monday art and the two little tables), and their close-ups."""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.living.first_wall import *  # noqa: F401,F403
from art.areas.living.second_wall import *  # noqa: F401,F403

save = saver("living")


# --- third wall: the fur bag and the elevator -------------------------------------------------------
FUR2 = (80, 590, 1.0)          # the bag on the third wall: unit origin and scale
FURK = 2.0
FUR_C = (140, 350)             # the bag's unit origin in its close-up


def fluffy(pts, bump):
    """A closed outline with soft fur tufts along it."""
    d = f"M{fm(pts[0][0])},{fm(pts[0][1])} "
    n = len(pts)
    for i in range(n):
        a = pts[i]
        b = pts[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = dy / ln, -dx / ln
        d += f"Q{fm(mx + nx * bump)},{fm(my + ny * bump)} {fm(b[0])},{fm(b[1])} "
    return d + "Z"


def bag_outline(n=26):
    pts = []
    for i in range(n):
        t = i / n * 2 * math.pi
        x = 110 + math.cos(t) * 98
        y = 118 + math.sin(t) * (58 if math.sin(t) > 0 else 52)
        pts.append((x, y))
    return pts


def furbag_unit(s, o, open_=False):
    """The fur bag, in a 220 x 180 box: a round fluffy pouch with a wooden frame and handle."""
    s.fill(el(118, 176, 96, 9), SHADOW, op=0.22)
    if not open_:
        s.curve("M58,72 C54,6 166,6 162,72", c=OL, sw=14 + 2 * o)
        s.curve("M58,72 C54,6 166,6 162,72", c=WOOD, sw=14)
        s.curve("M64,60 C62,20 100,12 120,13", c=WOOD_LT, sw=4)
    else:
        s.curve("M58,66 C40,10 120,-6 150,40", c=OL, sw=14 + 2 * o)
        s.curve("M58,66 C40,10 120,-6 150,40", c=WOOD, sw=14)
    body = fluffy(bag_outline(), 9)
    s.path(body, fill=s.two(FUR, FUR_DK, 10, 60, 210, 176, 0.62), stroke=OL, sw=o)
    for (x, y) in ((60, 120), (90, 148), (130, 140), (160, 112), (110, 100), (70, 90), (150, 150), (40, 140)):
        s.curve(f"M{fm(x)},{fm(y)} q6,-8 12,0", c=FUR_DK, sw=o * 0.7)
    if not open_:
        s.shape("M30,76 C60,58 160,58 190,76 L186,84 C160,70 60,70 34,84 Z", s.two(BRASS, BRASS_DK, 30, 60, 190, 84, 0.6), sw=o)
        s.shape(el(104, 62, 7), BRASS, sw=o * 0.8)
        s.shape(el(116, 62, 7), BRASS, sw=o * 0.8)
    else:
        s.shape(el(110, 70, 80, 20), "#5a3a3a", sw=o)
        s.fill(el(110, 74, 66, 13), "#3f2828")
        s.shape("M28,66 C60,36 160,36 192,66 L188,72 C160,46 60,46 32,72 Z", s.two(BRASS, BRASS_DK, 28, 36, 192, 72, 0.6), sw=o)
        s.shape("M30,78 C60,96 160,96 190,78 L186,86 C160,104 60,104 34,86 Z", s.two(BRASS, BRASS_DK, 30, 78, 190, 104, 0.6), sw=o)
        s.shape(el(110, 42, 6), BRASS, sw=o * 0.8)
        s.shape(el(110, 99, 6), BRASS, sw=o * 0.8)
    # a pink bow on the side
    bx, by = 42, 112
    s.shape(poly((bx, by), (bx - 20, by - 12), (bx - 18, by + 12)), PINK, sw=o * 0.8)
    s.shape(poly((bx, by), (bx + 18, by - 14), (bx + 20, by + 10)), PINK, sw=o * 0.8)
    s.shape(el(bx, by, 5), PINK_DK, sw=o * 0.7)


def eyeliner(s, x0, y0, x1, y1, wd, o=4):
    """The eyeliner pencil from (x0, y0) (its tip) to (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    ln = math.hypot(x1 - x0, y1 - y0)
    s.g(f"translate({fm(x0)},{fm(y0)}) rotate({fm(math.degrees(ang))})")
    h = wd / 2
    s.fill(rr(10, h - 2, ln, 10, 4), SHADOW, op=0.25)
    s.shape(poly((0, 0), (ln * 0.12, -h * 0.75), (ln * 0.12, h * 0.75)), "#f6d5ae", sw=o)
    s.shape(poly((0, 0), (ln * 0.05, -h * 0.35), (ln * 0.05, h * 0.35)), "#33272a", sw=o * 0.6)
    s.shape(rr(ln * 0.12, -h, ln * 0.62, wd, h * 0.5), s.two("#8f6aa3", "#6f4d84", 0, -h, 0, h, 0.55), sw=o)
    s.shape(rr(ln * 0.72, -h * 1.05, ln * 0.1, wd * 1.05, 3), s.two(BRASS, BRASS_DK, 0, -h, 0, h, 0.55), sw=o)
    s.shape(rr(ln * 0.8, -h * 0.95, ln * 0.2, wd * 0.95, h * 0.6), "#8f6aa3", sw=o)
    s.curve(f"M{fm(ln * 0.16)},{fm(-h * 0.45)} L{fm(ln * 0.68)},{fm(-h * 0.45)}", c="#ffffff", sw=o * 0.9, op=0.5)
    s.end()




def elevator_front(s, fx0, fy0, fx1, fy1, dx0, dy0, dx1, dy1, o, dial=True):
    """The elevator seen from the living room: stone frame, brass trim, pink doors, a dial."""
    wall_shadow(s, poly((fx0, fy0), (fx1, fy0), (fx1, fy1), (fx0, fy1)), dx=12, dy=0)
    s.shape(poly((fx0, fy1), (fx0, fy0), (fx1, fy0), (fx1, fy1)), s.two(FRAME, FRAME_DK, fx0, 0, fx1, 0, 0.78), sw=o)
    s.path(poly((fx0 + 9, fy1), (fx0 + 9, fy0 + 9), (fx1 - 9, fy0 + 9), (fx1 - 9, fy1), close=False), stroke=BRASS_DK, sw=o * 0.8)
    s.fill(poly((dx0, dy0), (dx1, dy0), (dx1, dy1), (dx0, dy1)), "#4a3326")
    elevator_doors(s, dx0, dy0, dx1, dy1, o)
    if dial:
        cx, cy, r = (fx0 + fx1) / 2, fy0 - 8, (fx1 - fx0) * 0.16
        s.shape(f"M{fm(cx - r)},{fm(cy)} A{fm(r)},{fm(r)} 0 0 1 {fm(cx + r)},{fm(cy)} Z", s.two(BRASS, BRASS_DK, cx - r, cy - r, cx + r, cy, 0.6), sw=o)
        s.shape(f"M{fm(cx - r * 0.78)},{fm(cy)} A{fm(r * 0.78)},{fm(r * 0.78)} 0 0 1 {fm(cx + r * 0.78)},{fm(cy)} Z", CREAM, sw=o * 0.6)
        for i in range(4):
            a = math.radians(180 + 22 + i * 45.3)
            s.fill(el(cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6, r * 0.07), [MAPLE, PINK_DK, "#93b874", "#7aa6dc"][i])
        s.line([(cx, cy - 2), (cx - r * 0.5, cy - r * 0.35)], sw=o * 0.8)
        s.fill(el(cx, cy - 2, r * 0.08), OL)


def elevator_doors(s, dx0, dy0, dx1, dy1, o):
    mid = (dx0 + dx1) / 2
    for a, b in ((dx0, mid), (mid, dx1)):
        s.shape(poly((a, dy0), (b, dy0), (b, dy1), (a, dy1)), s.two(ELE, ELE_DK, a, dy0, b, dy1, 0.66), sw=o)
        w = b - a
        s.path(rr(a + w * 0.18, dy0 + (dy1 - dy0) * 0.1, w * 0.64, (dy1 - dy0) * 0.78, w * 0.1), stroke=dk(ELE, 0.22), sw=o * 0.7)
        s.shape(el(a + w * 0.5, dy0 + (dy1 - dy0) * 0.42, w * 0.16), lt(ELE, 0.35), sw=o * 0.6)
        s.shape(heart_path(a + w * 0.5, dy0 + (dy1 - dy0) * 0.42, w * 0.09), "#e8748f", sw=o * 0.5)
    s.line([(mid, dy0), (mid, dy1)], sw=o)


def heart_path(cx, cy, r):
    return (f"M{fm(cx)},{fm(cy + r * 0.9)} C{fm(cx - r * 1.4)},{fm(cy - r * 0.1)} {fm(cx - r * 0.7)},{fm(cy - r * 1.1)} {fm(cx)},{fm(cy - r * 0.45)} "
            f"C{fm(cx + r * 0.7)},{fm(cy - r * 1.1)} {fm(cx + r * 1.4)},{fm(cy - r * 0.1)} {fm(cx)},{fm(cy + r * 0.9)} Z")


def call_plate(s, x0, y0, w, h, ys, r, o):
    s.fill(rr(x0 + 8, y0 + 8, w, h, 14), SHADOW, op=0.15)
    s.shape(rr(x0, y0, w, h, 14), s.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.65), sw=o)
    s.path(rr(x0 + 8, y0 + 8, w - 16, h - 16, 10), stroke=lt(BRASS, 0.3), sw=o * 0.6)
    for i, y in enumerate(ys):
        s.shape(el(x0 + w / 2, y, r), s.two(CREAM, "#e6d5bf", x0 + w / 2 - r, y - r, x0 + w / 2 + r, y + r, 0.6), sw=o)
        for j in range(i + 1):
            s.fill(el(x0 + w / 2 + (j - i / 2) * r * 0.38, y, r * 0.12), OL)


def shelf_with_plants(s, x0, x1, y, o=3.5):
    s.fill(rr(x0 + 8, y + 6, x1 - x0, 12, 3), SHADOW, op=0.15)
    for bx in (x0 + 20, x1 - 30):
        s.shape(poly((bx, y + 12), (bx + 10, y + 12), (bx + 10, y + 30), (bx, y + 18)), WOOD_DK, sw=o * 0.8)
    plant_pot(s, x0 + 40, y, 0.8, o)
    # a small framed photo leaning on the shelf
    s.shape(poly((x0 + 80, y), (x0 + 86, y - 58), (x0 + 136, y - 56), (x0 + 134, y)), WOOD, sw=o)
    s.shape(poly((x0 + 89, y - 8), (x0 + 93, y - 48), (x0 + 128, y - 47), (x0 + 127, y - 8)), "#cfe6ee", sw=o * 0.7)
    s.fill(el(x0 + 110, y - 30, 8), "#f8cfae")
    s.fill(poly((x0 + 98, y - 9), (x0 + 122, y - 9), (x0 + 118, y - 20), (x0 + 102, y - 20)), "#e27c8e")
    plant_pot(s, x1 - 40, y, 0.7, o)
    s.shape(rr(x0, y, x1 - x0, 12, 3), s.two(WOOD, WOOD_DK, 0, y, 0, y + 12, 0.5), sw=o)


def room3():
    s = Svg()
    room_shell(s)
    shelf_with_plants(s, 60, 290, 360)
    # a round mirror over the bag
    s.fill(el(186, 208, 62), SHADOW, op=0.12)
    s.shape(el(176, 200, 62), s.two(WOOD, WOOD_DK, 114, 138, 238, 262, 0.6), sw=4)
    s.shape(el(176, 200, 48), s.lin([(0, "#e8f4f6", 1), (1, "#c2dde4", 1)], 128, 152, 224, 248), sw=3)
    s.curve("M146,196 A30,30 0 0 1 168,164", c="#ffffff", sw=6, op=0.8)
    s.curve("M152,212 L160,204", c="#ffffff", sw=5, op=0.7)
    elevator_front(s, 340, 270, 660, FLOOR_Y, 370, 290, 630, FLOOR_Y - 4, 4)
    call_plate(s, 676, 460, 30, 110, [480, 500, 520, 540], 6, 2.5)
    x, y, k = FUR2
    unit(s, x, y, k)
    furbag_unit(s, 3.5)
    s.end()
    save(s, "room3", "Room3")


def furbag_closeup():
    s = Svg()
    closeup_shell(s, k=2.0, wain_y=300, floor_y=600)
    save(s, "roomfurbag", "Roomfurbag")
    b = Svg(box=(140, 350, 440, 380))
    unit(b, FUR_C[0], FUR_C[1], FURK)
    furbag_unit(b, 4.5 / FURK)
    b.end()
    save(b, "furbag_closed", "Roomfurbag")
    b = Svg(box=(120, 320, 480, 420))
    unit(b, FUR_C[0], FUR_C[1], FURK)
    furbag_unit(b, 4.5 / FURK, open_=True)
    b.end()
    save(b, "furbag_open", "Roomfurbag")
    e = Svg(box=(270, 436, 180, 88))
    eyeliner(e, 290, 508, 440, 456, 24, o=3.5)
    save(e, "eyeliner_inbag", "Roomfurbag")


def elewall_closeup():
    s = Svg()
    closeup_shell(s, k=2.0, wain_y=620, floor_y=812)
    elevator_front(s, 60, 80, 500, 812, 90, 130, 470, 810, 5, dial=False)
    # the floor dial over the doors
    cx, cy, r = 280, 74, 56
    s.shape(f"M{fm(cx - r)},{fm(cy)} A{fm(r)},{fm(r)} 0 0 1 {fm(cx + r)},{fm(cy)} Z", s.two(BRASS, BRASS_DK, cx - r, cy - r, cx + r, cy, 0.6), sw=5)
    s.shape(f"M{fm(cx - r * 0.78)},{fm(cy)} A{fm(r * 0.78)},{fm(r * 0.78)} 0 0 1 {fm(cx + r * 0.78)},{fm(cy)} Z", CREAM, sw=3)
    for i in range(4):
        a = math.radians(180 + 22 + i * 45.3)
        s.fill(el(cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6, 5), [MAPLE, PINK_DK, "#93b874", "#7aa6dc"][i])
    s.line([(cx, cy - 2), (cx - r * 0.5, cy - r * 0.35)], sw=5)
    s.fill(el(cx, cy - 2, 6), OL)
    call_plate(s, 545, 240, 130, 440, [310, 410, 510, 610], 38, 4.5)
    save(s, "roomelewall", "Roomelewall")


# --- fourth wall: the doors, the Monday art, the two little tables -----------------------------------
def monday_art(s, x0, y0, w, h, o, version=1):
    """The Monday art: a calendar page and a clock. Version 1 is the grey Monday, its word on the
    page and rain on the window; version 2, once the word is deleted, a sunny free day."""
    if version == 1:
        bg = s.lin([(0, "#9bb0c8", 1), (1, "#c3cfdc", 1)], 0, y0, 0, y0 + h)
    else:
        bg = s.lin([(0, "#f9d7a8", 1), (1, "#fbe9c8", 1)], 0, y0, 0, y0 + h)
    s.fill(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), bg)
    # the sky in the corner: a rain cloud, or the sun
    if version == 1:
        cx, cy = x0 + w * 0.78, y0 + h * 0.2
        s.shape(rain_cloud(cx, cy + 0.08 * h, w), s.two("#eef1f5", "#cfd7e1", 0, cy - 0.1 * h, 0, cy + 0.08 * h, 0.7), sw=o * 0.6)
        for i in range(5):
            rx_ = cx + (-0.08 + i * 0.05) * w
            s.line([(rx_, cy + h * 0.12), (rx_ - w * 0.012, cy + h * 0.19)], c="#6f8fb8", sw=o * 0.8)
    else:
        cx, cy = x0 + w * 0.8, y0 + h * 0.2
        for i in range(10):
            a = math.radians(i * 36)
            s.line([(cx + math.cos(a) * w * 0.07, cy + math.sin(a) * w * 0.07), (cx + math.cos(a) * w * 0.1, cy + math.sin(a) * w * 0.1)],
                   c="#f0a830", sw=o * 0.9)
        s.shape(el(cx, cy, w * 0.055), "#f7d774", sw=o * 0.7)
        s.fill(el(cx - w * 0.018, cy - w * 0.008, w * 0.006), OL)
        s.fill(el(cx + w * 0.018, cy - w * 0.008, w * 0.006), OL)
        s.curve(f"M{fm(cx - w * 0.02)},{fm(cy + w * 0.015)} Q{fm(cx)},{fm(cy + w * 0.035)} {fm(cx + w * 0.02)},{fm(cy + w * 0.015)}", sw=o * 0.6)
    # the calendar page, with rings at the top
    px0, py0, pw, ph = x0 + w * 0.08, y0 + h * 0.14, w * 0.44, h * 0.74
    s.fill(rr(px0 + 6, py0 + 6, pw, ph, 6), SHADOW, op=0.2)
    s.shape(rr(px0, py0, pw, ph, 6), "#fffaf2", sw=o)
    head = MAPLE if version == 1 else "#93b874"
    s.shape(rr(px0, py0, pw, ph * 0.26, 6), head, sw=o)
    s.fill(poly((px0 + o / 2, py0 + ph * 0.18), (px0 + pw - o / 2, py0 + ph * 0.18), (px0 + pw - o / 2, py0 + ph * 0.26), (px0 + o / 2, py0 + ph * 0.26)), head)
    s.line([(px0, py0 + ph * 0.26), (px0 + pw, py0 + ph * 0.26)], sw=o * 0.8)
    if version == 1:
        k = pw * 0.82 / 140.0
        word(s, "MONDAY", px0 + pw * 0.09, py0 + ph * 0.06, k, "#fffaf2", o * 1.1)
    else:
        s.shape(heart_path(px0 + pw / 2, py0 + ph * 0.13, ph * 0.07), "#fffaf2", sw=o * 0.7)
    for i in range(3):
        rx_ = px0 + pw * (0.25 + i * 0.25)
        s.shape(rr(rx_ - pw * 0.02, py0 - ph * 0.05, pw * 0.04, ph * 0.1, pw * 0.02), STEEL, sw=o * 0.6)
    # the week's little grid, with one day ringed
    for r_ in range(3):
        for c_ in range(4):
            gx = px0 + pw * (0.14 + c_ * 0.24)
            gy = py0 + ph * (0.4 + r_ * 0.18)
            s.fill(rr(gx - pw * 0.07, gy - ph * 0.05, pw * 0.14, ph * 0.1, 3), "#efe2cf")
    rg = (px0 + pw * 0.14, py0 + ph * 0.4)
    s.path(el(rg[0], rg[1], pw * 0.1, ph * 0.075), stroke=MAPLE if version == 1 else "#e27c8e", sw=o * 0.8)
    # the clock
    clock_face(s, x0 + w * 0.74, y0 + h * 0.62, h * 0.24, MONDAY_CLOCK[0], MONDAY_CLOCK[1], o,
               rim="#7aa6dc" if version == 1 else MAPLE)


def rain_cloud(cx, base, w):
    """A cloud of three puffs over one flat base, as one outline; (cx, base) is the base's middle."""
    x0, x1 = cx - 0.12 * w, cx + 0.16 * w
    r1, r2, r3 = 0.045 * w, 0.08 * w, 0.058 * w
    return (f"M{fm(x0)},{fm(base)} A{fm(r1)},{fm(r1)} 0 0 1 {fm(x0 + 0.05 * w)},{fm(base - 0.06 * w)} "
            f"A{fm(r2)},{fm(r2)} 0 0 1 {fm(cx + 0.08 * w)},{fm(base - 0.075 * w)} "
            f"A{fm(r3)},{fm(r3)} 0 0 1 {fm(x1)},{fm(base)} Z")


def monday_frame(s, x0, y0, w, h, o, version=1, t=None):
    t = t if t is not None else w * 0.05
    wall_shadow(s, rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), dx=t * 0.6, dy=t * 0.5)
    s.shape(rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), s.two(WOOD, WOOD_DK, x0 - t, y0 - t, x0 + w + t, y0 + h + t, 0.72), sw=o)
    s.path(rr(x0 - t * 0.5, y0 - t * 0.5, w + t, h + t, 3), stroke=WOOD_LT, sw=o * 0.6)
    monday_art(s, x0, y0, w, h, o, version)
    s.path(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=o)


def side_table(s, cx, top, k, by, o=3.5):
    """A round café table: top, one turned leg and a foot; `top` is the top's middle."""
    rx, ry = 60 * k, 12 * k
    cast_shadow(s, cx, by, 40 * k, 6 * k, op=0.2)
    s.shape(poly((cx - 5 * k, top + ry), (cx + 5 * k, top + ry), (cx + 5 * k, by - 8 * k), (cx - 5 * k, by - 8 * k)),
            s.two(WOOD, WOOD_DK, cx - 5 * k, 0, cx + 5 * k, 0, 0.5), sw=o)
    s.shape(el(cx, (top + by) / 2 + 10 * k, 9 * k, 6 * k), WOOD, sw=o * 0.8)
    s.shape(f"M{fm(cx - 32 * k)},{fm(by)} Q{fm(cx)},{fm(by - 22 * k)} {fm(cx + 32 * k)},{fm(by)} Z", WOOD_DK, sw=o)
    s.shape(f"M{fm(cx - rx)},{fm(top)} L{fm(cx - rx)},{fm(top + 7 * k)} A{fm(rx)},{fm(ry)} 0 0 0 {fm(cx + rx)},{fm(top + 7 * k)} L{fm(cx + rx)},{fm(top)} Z",
            WOOD_DK, sw=o)
    s.shape(el(cx, top, rx, ry), s.two(WOOD_LT, WOOD, cx - rx, top - ry, cx + rx, top + ry, 0.6), sw=o)


def fried_shrimp(s, cx, cy, k, rot=0, o=3.5):
    """A fried shrimp: a curved golden body with crumbs and a red tail."""
    s.g(f"translate({fm(cx)},{fm(cy)}) rotate({fm(rot)}) scale({fm(k)})")
    oo = o / k
    s.fill(el(4, 16, 46, 9), SHADOW, op=0.18)
    s.shape("M26,-10 L44,-24 L50,-8 L46,6 L30,4 Z", "#e8623a", sw=oo)
    s.line([(30, -4), (46, -16)], c="#c4532f", sw=oo * 0.7)
    s.shape("M-44,8 C-52,-10 -36,-22 -12,-20 C10,-18 28,-14 32,-4 C34,6 28,10 18,10 C0,8 -20,14 -34,16 C-40,16 -43,12 -44,8 Z",
            "#e9a94a", sw=oo)
    for (x, y) in ((-34, -6), (-22, -12), (-10, -6), (2, -12), (14, -6), (24, -4), (-28, 4), (-14, 4), (0, 0), (10, 4)):
        s.shape(el(x, y, 3.2, 2.6), "#f7cf7a", sw=oo * 0.45)
    s.curve("M-36,-8 C-30,-16 -16,-18 -2,-16", c="#fff3c8", sw=oo * 1.2, op=0.7)
    s.end()


def plate(s, cx, cy, rx, ry, o=4):
    s.fill(el(cx + rx * 0.05, cy + ry * 0.2, rx, ry), SHADOW, op=0.2)
    s.shape(el(cx, cy, rx, ry), "#fffaf2", sw=o)
    s.path(el(cx, cy, rx * 0.78, ry * 0.72), stroke="#e9dccb", sw=o * 0.8)
    s.path(el(cx, cy, rx * 0.9, ry * 0.86), stroke="#a6d5ea", sw=o * 0.6)


def lettuce(s, cx, cy, k, o=3):
    for dx, r in ((-30, 22), (0, 26), (30, 22)):
        s.shape(el(cx + dx * k, cy, r * k, r * 0.55 * k), "#a9d98a", sw=o)
        s.curve(f"M{fm(cx + dx * k - r * 0.6 * k)},{fm(cy)} L{fm(cx + dx * k + r * 0.6 * k)},{fm(cy - 2 * k)}", c="#7fb866", sw=o * 0.6)


def egg_cup(s, cx, rim_y, k, o=4):
    """An egg cup; rim_y is the middle of its rim."""
    s.fill(el(cx + 6 * k, rim_y + 72 * k, 54 * k, 9 * k), SHADOW, op=0.22)
    s.shape(el(cx, rim_y + 70 * k, 50 * k, 10 * k), s.two(MAPLE, MAPLE_DK, cx - 50 * k, 0, cx + 50 * k, 0, 0.6), sw=o)
    s.shape(poly((cx - 14 * k, rim_y + 40 * k), (cx + 14 * k, rim_y + 40 * k), (cx + 18 * k, rim_y + 68 * k), (cx - 18 * k, rim_y + 68 * k)), MAPLE, sw=o)
    s.shape(f"M{fm(cx - 62 * k)},{fm(rim_y)} C{fm(cx - 60 * k)},{fm(rim_y + 44 * k)} {fm(cx + 60 * k)},{fm(rim_y + 44 * k)} {fm(cx + 62 * k)},{fm(rim_y)} Z",
            s.two(MAPLE, MAPLE_DK, cx - 62 * k, rim_y, cx + 62 * k, rim_y + 40 * k, 0.62), sw=o)
    for i in range(5):
        s.fill(el(cx - 36 * k + i * 18 * k, rim_y + 18 * k, 4 * k), "#fff4e2")
    s.shape(el(cx, rim_y, 62 * k, 14 * k), "#a4432a", sw=o)


def egg_in_cup(s, cx, rim_y, k, bitten=False, o=4):
    """The egg sitting in the cup, cut off by the cup's front rim."""
    rx = 58 * k
    bottom = f"A{fm(62 * k)},{fm(14 * k)} 0 0 1 {fm(cx - 62 * k)},{fm(rim_y)}"
    if not bitten:
        d = (f"M{fm(cx - 60 * k)},{fm(rim_y)} C{fm(cx - 70 * k)},{fm(rim_y - 70 * k)} {fm(cx - 52 * k)},{fm(rim_y - 138 * k)} {fm(cx)},{fm(rim_y - 138 * k)} "
             f"C{fm(cx + 52 * k)},{fm(rim_y - 138 * k)} {fm(cx + 70 * k)},{fm(rim_y - 70 * k)} {fm(cx + 60 * k)},{fm(rim_y)} "
             f"A{fm(62 * k)},{fm(14 * k)} 0 0 1 {fm(cx - 60 * k)},{fm(rim_y)} Z")
        s.shape(d, s.two("#fff8ec", "#efdcc4", cx - rx, rim_y - 142 * k, cx + rx, rim_y, 0.64), sw=o)
        s.curve(f"M{fm(cx - 38 * k)},{fm(rim_y - 60 * k)} C{fm(cx - 40 * k)},{fm(rim_y - 100 * k)} {fm(cx - 24 * k)},{fm(rim_y - 122 * k)} {fm(cx - 8 * k)},{fm(rim_y - 126 * k)}",
                c="#ffffff", sw=o * 1.5, op=0.9)
    else:
        top = rim_y - 72 * k
        zig = ""
        n = 7
        for i in range(n + 1):
            x = cx + 60 * k - i * 120 * k / n
            y = top + (10 * k if i % 2 else -4 * k)
            zig += f"L{fm(x)},{fm(y)} "
        d = (f"M{fm(cx - 60 * k)},{fm(rim_y)} C{fm(cx - 62 * k)},{fm(rim_y - 30 * k)} {fm(cx - 61 * k)},{fm(top + 10 * k)} {fm(cx - 60 * k)},{fm(top)} "
             f"L{fm(cx + 60 * k)},{fm(top)} C{fm(cx + 61 * k)},{fm(top + 10 * k)} {fm(cx + 62 * k)},{fm(rim_y - 30 * k)} {fm(cx + 60 * k)},{fm(rim_y)} "
             f"A{fm(62 * k)},{fm(14 * k)} 0 0 1 {fm(cx - 60 * k)},{fm(rim_y)} Z")
        s.shape(d, s.two("#fff8ec", "#efdcc4", cx - rx, top, cx + rx, rim_y, 0.64), sw=o)
        s.shape(el(cx, top + 4 * k, 56 * k, 14 * k), "#fffdf6", sw=o)
        s.shape(el(cx + 2 * k, top + 6 * k, 30 * k, 8 * k), "#f7c34a", sw=o * 0.8)
        s.fill(el(cx - 8 * k, top + 3 * k, 9 * k, 2.5 * k), "#fde08a")
        # bite marks along the white
        for i in range(4):
            bx = cx - 40 * k + i * 27 * k
            s.path(f"M{fm(bx - 10 * k)},{fm(top - 6 * k)} A{fm(10 * k)},{fm(8 * k)} 0 0 0 {fm(bx + 10 * k)},{fm(top - 6 * k)}", fill="#fffdf6", stroke=OL, sw=o * 0.7)
    s.curve(f"M{fm(cx - 62 * k)},{fm(rim_y)} A{fm(62 * k)},{fm(14 * k)} 0 0 0 {fm(cx + 62 * k)},{fm(rim_y)}", sw=o)


def bath_door_leaf(s, x0, y0, w, h, o, k=1.0, knob=True):
    door(s, x0, y0, w, h, o=o, base=BATH, kind="bath", k=k, knob=knob)
    # a little plaque of bubbles and a duck
    cx, cy = x0 + w / 2, y0 + h * 0.05 + 4 * k
    s.shape(rr(cx - 34 * k, cy - 14 * k, 68 * k, 28 * k, 12 * k), CREAM, sw=o * 0.7)
    s.shape(el(cx - 4 * k, cy + 2 * k, 12 * k, 8 * k), "#f7d774", sw=o * 0.5)
    s.shape(el(cx + 8 * k, cy - 6 * k, 6 * k), "#f7d774", sw=o * 0.5)
    s.fill(poly((cx + 13 * k, cy - 6 * k), (cx + 19 * k, cy - 4 * k), (cx + 13 * k, cy - 2 * k)), MAPLE)
    for (dx, dy, r) in ((-24, -4, 4), (-18, 6, 3), (22, 6, 3.5)):
        s.path(el(cx + dx * k, cy + dy * k, r * k), stroke=SKY_DK, sw=o * 0.4)


def room4():
    s = Svg()
    room_shell(s)
    door(s, 59, 400, 142, 352, base=WALNUT, kind="kitchen")
    # a fork and spoon plaque on the kitchen door
    s.shape(rr(96, 520, 68, 30, 12), CREAM, sw=3)
    s.line([(116, 527), (116, 543)], sw=3)
    s.line([(112, 527), (112, 533), (120, 533), (120, 527)], sw=2)
    s.shape(el(144, 531, 4, 5), STEEL_DK, sw=2)
    s.line([(144, 536), (144, 543)], sw=3)
    bath_door_leaf(s, 519, 400, 142, 352, 4)
    monday_frame(s, 265, 175, 190, 130, 3.5, 1, t=15)
    side_table(s, 285, 616, 1.0, 770)
    side_table(s, 435, 616, 1.0, 770)
    save(s, "room4", "Room4")
    for v in (1, 2):
        m = Svg(box=(265, 175, 190, 130))
        monday_art(m, 265, 175, 190, 130, 3.5 * 0.6, v)
        m.path(poly((265, 175), (455, 175), (455, 305), (265, 305)), stroke=OL, sw=3.5)
        save(m, f"monart{v}mini", "Room4")
    m = Svg(box=(240, 586, 90, 34))
    plate(m, 285, 606, 42, 9, o=2.5)
    lettuce(m, 268, 600, 0.35, o=1.5)
    for i, (dx, rot) in enumerate(((-16, -12), (2, -6), (20, 4))):
        fried_shrimp(m, 285 + dx, 598, 0.32, rot=rot, o=2)
    save(m, "shrimp_mini", "Room4")
    m = Svg(box=(413, 580, 44, 40))
    egg_cup(m, 435, 604, 0.17, o=2)
    egg_in_cup(m, 435, 604, 0.17, o=2)
    save(m, "egg_mini", "Room4")


def monday_closeup():
    s = Svg()
    closeup_shell(s, k=2.6, wain_y=760)
    x0, y0, w, h = 105, 205, 510, 390
    monday_frame(s, x0, y0, w, h, 5, 1, t=26)
    save(s, "roommonday", "Roommonday")
    for v in (1, 2):
        m = Svg(box=(x0, y0, w, h))
        monday_art(m, x0, y0, w, h, 5, v)
        m.path(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=5)
        save(m, f"monart{v}", "Roommonday")


def table_closeup_shell(s):
    closeup_shell(s, k=2.5, wain_y=300, floor_y=760)
    # the table's top across the view, seen a little from above
    s.fill(el(380, 600, 350, 90), SHADOW, op=0.15)
    s.shape(f"M-20,560 L-20,600 A380,76 0 0 0 740,600 L740,560 Z", WOOD_DK, sw=5)
    s.shape(el(360, 560, 380, 76), s.two(WOOD_LT, WOOD, 0, 484, 720, 636, 0.62), sw=5)
    s.curve("M60,520 Q200,494 360,490", c="#fff3c8", sw=6, op=0.5)
    s.shape(poly((330, 640), (390, 640), (384, 760), (336, 760)), s.two(WOOD, WOOD_DK, 330, 0, 390, 0, 0.5), sw=5)


def lefttable_closeup():
    s = Svg()
    table_closeup_shell(s)
    plate(s, 360, 520, 240, 60, o=5)
    lettuce(s, 250, 508, 1.4, o=3.5)
    s.shape(poly((520, 500), (580, 490), (560, 530)), "#f7d774", sw=4)
    s.fill(poly((530, 500), (568, 494), (556, 518)), "#fff3b0")
    # a fork beside the plate
    s.shape(rr(640, 470, 16, 120, 6), STEEL, sw=4)
    for i in range(3):
        s.line([(641 + i * 7, 470), (641 + i * 7, 440)], sw=6)
        s.line([(641 + i * 7, 470), (641 + i * 7, 442)], c=STEEL, sw=3)
    save(s, "roomlefttable", "Roomlefttable")
    for i, (x, rot) in enumerate(((220, -10), (360, -4), (500, 6))):
        m = Svg(box=(x - 60, 466, 120, 88))
        fried_shrimp(m, x, 510, 1.25, rot=rot, o=4)
        save(m, f"shrimp{i + 1}", "Roomlefttable")


def righttable_closeup():
    s = Svg()
    table_closeup_shell(s)
    egg_cup(s, 360, 506, 1.0, o=4.5)
    # a spoon and a little salt pot
    s.shape(el(560, 520, 22, 14), STEEL, sw=4)
    s.line([(578, 528), (640, 560)], sw=12)
    s.line([(578, 528), (640, 560)], c=STEEL, sw=6)
    s.shape(rr(150, 440, 56, 80, 16), "#fffaf2", sw=4)
    s.shape(rr(154, 428, 48, 20, 8), STEEL, sw=4)
    for (x, y) in ((170, 436), (184, 434), (178, 441)):
        s.fill(el(x, y, 2), OL)
    save(s, "roomrighttable", "Roomrighttable")
    m = Svg(box=(290, 360, 140, 180))
    egg_in_cup(m, 360, 506, 1.0, o=4.5)
    save(m, "egg_whole", "Roomrighttable")
    m = Svg(box=(290, 405, 140, 130))
    egg_in_cup(m, 360, 506, 1.0, bitten=True, o=4.5)
    save(m, "egg_bitten", "Roomrighttable")


def bathdoor_closeup():
    s = Svg()
    closeup_shell(s, k=2.2, wain_y=640, floor_y=790)
    # the doorway's casing and the dark gap behind the door
    s.fill(rr(150, 70, 420, 720, 4), SHADOW, op=0.15)
    s.shape(poly((150, 790), (150, 70), (570, 70), (570, 790)), s.two(WOOD_LT, WOOD, 150, 0, 570, 0, 0.8), sw=5)
    s.shape(poly((170, 790), (170, 90), (550, 90), (550, 790)), "#3a2f33", sw=4)
    s.shape(rr(200, 28, 320, 34, 10), CREAM, sw=4)
    for i, c in enumerate(("#7aa6dc", "#a6d5ea", "#a9dcc0")):
        s.path(el(250 + i * 110, 45, 9), stroke=c, sw=4)
    save(s, "roombathdoor", "Roombathdoor")
