"""The living room's first wall: the two lamps, the rail of four hooks over the locked door,
the letter and the chocolate on the rug, and the close-ups of the lamps and the hooks."""
import math

from art.kit import *  # noqa: F401,F403

save = saver("living")


# --- small pictograms (unit box -1..1), drawn in dark brown on brass --------------------------

def icon(s, kind, cx, cy, r, c=OL, sw=3):
    def pt(x, y):
        return (cx + x * r, cy + y * r)

    def pd(pts, close=False):
        return poly(*[pt(x, y) for x, y in pts], close=close)

    if kind == "lips":
        up = (f"M{fm(pt(-0.8, 0)[0])},{fm(pt(-0.8, 0)[1])} Q{fm(pt(-0.4, -0.55)[0])},{fm(pt(-0.4, -0.55)[1])} "
              f"{fm(pt(0, -0.25)[0])},{fm(pt(0, -0.25)[1])} Q{fm(pt(0.4, -0.55)[0])},{fm(pt(0.4, -0.55)[1])} "
              f"{fm(pt(0.8, 0)[0])},{fm(pt(0.8, 0)[1])} Q{fm(pt(0, 0.7)[0])},{fm(pt(0, 0.7)[1])} "
              f"{fm(pt(-0.8, 0)[0])},{fm(pt(-0.8, 0)[1])} Z")
        s.path(up, fill=c)
        s.line([pt(-0.7, 0.02), pt(0.7, 0.02)], c=BRASS, sw=sw * 0.6)
    elif kind == "hand":
        palm = pd([(-0.45, 0.85), (-0.5, 0.05), (-0.85, -0.3), (-0.7, -0.45), (-0.4, -0.2), (-0.4, -0.8), (-0.22, -0.8),
                   (-0.2, -0.3), (-0.12, -0.95), (0.06, -0.95), (0.07, -0.3), (0.15, -0.85), (0.32, -0.82), (0.3, -0.25),
                   (0.4, -0.65), (0.56, -0.6), (0.5, 0.1), (0.42, 0.85)], close=True)
        s.path(palm, fill=c)
    elif kind == "ear":
        d = (f"M{fm(pt(0.1, 0.85)[0])},{fm(pt(0.1, 0.85)[1])} C{fm(pt(-0.55, 0.9)[0])},{fm(pt(-0.55, 0.9)[1])} "
             f"{fm(pt(-0.7, -0.9)[0])},{fm(pt(-0.7, -0.9)[1])} {fm(pt(0.05, -0.88)[0])},{fm(pt(0.05, -0.88)[1])} "
             f"C{fm(pt(0.75, -0.85)[0])},{fm(pt(0.75, -0.85)[1])} {fm(pt(0.7, 0.05)[0])},{fm(pt(0.7, 0.05)[1])} "
             f"{fm(pt(0.35, 0.3)[0])},{fm(pt(0.35, 0.3)[1])}")
        s.curve(d, c=c, sw=sw * 1.4)
        inner = (f"M{fm(pt(-0.15, 0.35)[0])},{fm(pt(-0.15, 0.35)[1])} C{fm(pt(-0.35, -0.1)[0])},{fm(pt(-0.35, -0.1)[1])} "
                 f"{fm(pt(-0.05, -0.5)[0])},{fm(pt(-0.05, -0.5)[1])} {fm(pt(0.3, -0.3)[0])},{fm(pt(0.3, -0.3)[1])}")
        s.curve(inner, c=c, sw=sw)
    elif kind == "eye":
        d = (f"M{fm(pt(-0.9, 0)[0])},{fm(pt(-0.9, 0)[1])} Q{fm(pt(0, -0.85)[0])},{fm(pt(0, -0.85)[1])} "
             f"{fm(pt(0.9, 0)[0])},{fm(pt(0.9, 0)[1])} Q{fm(pt(0, 0.85)[0])},{fm(pt(0, 0.85)[1])} "
             f"{fm(pt(-0.9, 0)[0])},{fm(pt(-0.9, 0)[1])} Z")
        s.path(d, stroke=c, sw=sw * 1.2)
        s.path(el(cx, cy, r * 0.3), fill=c)


HANG_PARTS = ["lips", "hand", "ear", "eye"]


def plaque(s, cx, cy, r, kind, o):
    s.fill(el(cx + r * 0.12, cy + r * 0.15, r), SHADOW, op=0.15)
    s.shape(el(cx, cy, r), s.two(BRASS, BRASS_DK, cx - r, cy - r, cx + r, cy + r, 0.62), sw=o)
    s.path(el(cx, cy, r * 0.8), stroke=lt(BRASS, 0.35), sw=o * 0.5)
    icon(s, kind, cx, cy, r * 0.55, sw=o * 0.7)
    s.curve(f"M{fm(cx - r * 0.62)},{fm(cy - r * 0.25)} A{fm(r * 0.7)},{fm(r * 0.7)} 0 0 1 {fm(cx - r * 0.2)},{fm(cy - r * 0.66)}",
            c="#fff3c8", sw=o * 0.6, op=0.8)


def hook_rail(s, x0, x1, y, k, hooks, o=None, plaques=True):
    """The wooden rail with brass hooks; y is the rail's middle."""
    o = o or 3.5
    h = 14 * k
    wall_shadow(s, rr(x0, y - h / 2, x1 - x0, h, 4 * k), dx=8 * k, dy=6 * k)
    for i, hx in enumerate(hooks):
        # the hook: a brass J under the rail
        d = (f"M{fm(hx)},{fm(y)} L{fm(hx)},{fm(y + 22 * k)} "
             f"A{fm(7 * k)},{fm(7 * k)} 0 0 0 {fm(hx + 14 * k)},{fm(y + 22 * k)} L{fm(hx + 14 * k)},{fm(y + 17 * k)}")
        s.curve(d, c=OL, sw=7 * k + 2 * o)
        s.curve(d, c=BRASS, sw=7 * k)
        s.curve(f"M{fm(hx - 1.5 * k)},{fm(y + 2 * k)} L{fm(hx - 1.5 * k)},{fm(y + 20 * k)}", c="#fff3c8", sw=2 * k, op=0.7)
    s.shape(rr(x0, y - h / 2, x1 - x0, h, 4 * k), s.two(WOOD, WOOD_DK, 0, y - h / 2, 0, y + h / 2, 0.55), sw=o)
    s.line([(x0 + 6 * k, y - h / 2 + 3.5 * k), (x1 - 6 * k, y - h / 2 + 3.5 * k)], c=WOOD_LT, sw=2.5 * k)
    for hx in hooks:
        s.shape(el(hx, y, 4 * k), BRASS, sw=o * 0.6)
    if plaques:
        for i, hx in enumerate(hooks):
            plaque(s, hx, y - 27 * k, 13 * k, HANG_PARTS[i], o * 0.8)


# --- the lamps ------------------------------------------------------------------------------------
# Lamp 1 (left): a pleated drum shade on a wooden pole with three legs.
# Lamp 2 (right): a scalloped tulip shade on a brass pole with a round foot.
# Each is drawn around its shade's middle (cx, cy) at scale k (k = 1 on the wall).

def shade1_path(cx, cy, k):
    return poly((cx - 50 * k, cy - 46 * k), (cx + 50 * k, cy - 46 * k), (cx + 66 * k, cy + 46 * k), (cx - 66 * k, cy + 46 * k))


def shade2_path(cx, cy, k):
    top = cy - 50 * k
    d = (f"M{fm(cx - 16 * k)},{fm(top)} L{fm(cx + 16 * k)},{fm(top)} "
         f"C{fm(cx + 40 * k)},{fm(top + 6 * k)} {fm(cx + 66 * k)},{fm(cy + 6 * k)} {fm(cx + 66 * k)},{fm(cy + 40 * k)} ")
    n = 5
    for i in range(n):
        xa = cx + 66 * k - (i + 1) * 132 * k / n
        xm = cx + 66 * k - (i + 0.5) * 132 * k / n
        d += f"Q{fm(xm)},{fm(cy + 58 * k)} {fm(xa)},{fm(cy + 40 * k)} "
    d += f"C{fm(cx - 66 * k)},{fm(cy + 6 * k)} {fm(cx - 40 * k)},{fm(top + 6 * k)} {fm(cx - 16 * k)},{fm(top)} Z"
    return d




def lamp_shade(s, which, cx, cy, k, o, glow=None, halo=True):
    d = shade1_path(cx, cy, k) if which == 1 else shade2_path(cx, cy, k)
    if glow:
        light, deep = LAMP[glow]
        if halo:
            hr = 140 * k
            s.fill(el(cx, cy + 6 * k, hr, hr * 0.95),
                   s.rad(cx, cy + 6 * k, hr, [(0, light, 0.9), (0.35, light, 0.62), (0.7, light, 0.25), (1, light, 0)]))
            # the pool of light thrown down under the shade
            s.fill(poly((cx - 62 * k, cy + 46 * k), (cx + 62 * k, cy + 46 * k), (cx + 120 * k, cy + 250 * k), (cx - 120 * k, cy + 250 * k)),
                   s.lin([(0, light, 0.45), (1, light, 0)], 0, cy + 46 * k, 0, cy + 250 * k))
        s.path(d, fill=s.lin([(0, "#ffffff", 1), (0.25, lt(light, 0.5), 1), (0.7, light, 1), (1, deep, 1)],
                             cx - 40 * k, cy - 50 * k, cx + 50 * k, cy + 50 * k))
        s.fill(el(cx - 8 * k, cy + 4 * k, 40 * k, 30 * k), s.rad(cx - 8 * k, cy + 4 * k, 40 * k,
                                                                  [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
        seam = deep
    else:
        s.path(d, fill=s.two(SHADE_CREAM, SHADE_CREAM_DK, cx - 66 * k, cy, cx + 66 * k, cy, 0.62))
        seam = dk(SHADE_CREAM_DK, 0.12)
    if which == 1:
        for i in range(1, 8):
            t = i / 8.0
            s.line([(cx - 50 * k + 100 * k * t, cy - 44 * k), (cx - 66 * k + 132 * k * t, cy + 44 * k)], c=seam, sw=o * 0.55, op=0.55)
        # wooden trims top and bottom
        s.path(d, stroke=OL, sw=o)
        s.shape(rr(cx - 53 * k, cy - 50 * k, 106 * k, 8 * k, 3 * k), WOOD, sw=o * 0.8)
        s.shape(rr(cx - 69 * k, cy + 42 * k, 138 * k, 9 * k, 3 * k), WOOD, sw=o * 0.8)
    else:
        for i in (-2, -1, 0, 1, 2):
            s.curve(f"M{fm(cx + i * 6 * k)},{fm(cy - 46 * k)} Q{fm(cx + i * 22 * k)},{fm(cy)} {fm(cx + i * 27 * k)},{fm(cy + 44 * k)}",
                    c=seam, sw=o * 0.55, op=0.55)
        s.path(d, stroke=OL, sw=o)
        s.shape(rr(cx - 18 * k, cy - 56 * k, 36 * k, 9 * k, 4 * k), BRASS, sw=o * 0.8)
    if not glow:
        s.curve(f"M{fm(cx - 38 * k)},{fm(cy - 34 * k)} L{fm(cx - 50 * k)},{fm(cy + 30 * k)}", c="#ffffff", sw=o * 1.1, op=0.5)


def lamp_pole(s, which, cx, cy, k, o, foot_y, legs=True):
    top = cy - 50 * k
    if which == 1:
        # finial, pole and three legs, in wood
        s.shape(el(cx, top - 9 * k, 6 * k), WOOD, sw=o * 0.8)
        pw = 9 * k
        s.shape(poly((cx - pw / 2, cy + 40 * k), (cx + pw / 2, cy + 40 * k), (cx + pw / 2, foot_y - 40 * k), (cx - pw / 2, foot_y - 40 * k)),
                s.two(WOOD, WOOD_DK, cx - pw / 2, 0, cx + pw / 2, 0, 0.55), sw=o)
        mid = (cy + foot_y) / 2
        s.shape(rr(cx - 9 * k, mid - 6 * k, 18 * k, 12 * k, 5 * k), WOOD_LT, sw=o * 0.8)
        if legs:
            for lx in (-34, 0, 34):
                s.line([(cx, foot_y - 44 * k), (cx + lx * k, foot_y)], c=OL, sw=7 * k + 2 * o)
                s.line([(cx, foot_y - 44 * k), (cx + lx * k, foot_y)], c=WOOD_DK if lx else WOOD, sw=7 * k)
            s.shape(el(cx, foot_y - 44 * k, 8 * k, 6 * k), WOOD, sw=o * 0.8)
    else:
        pw = 7 * k
        s.shape(poly((cx - pw / 2, cy + 30 * k), (cx + pw / 2, cy + 30 * k), (cx + pw / 2, foot_y - 8 * k), (cx - pw / 2, foot_y - 8 * k)),
                s.two(BRASS, BRASS_DK, cx - pw / 2, 0, cx + pw / 2, 0, 0.5), sw=o)
        for yy in (cy + 120 * k, foot_y - 70 * k):
            if cy + 50 * k < yy < foot_y - 20 * k:
                s.shape(el(cx, yy, 8 * k, 5 * k), BRASS, sw=o * 0.7)
        if legs:
            s.shape(f"M{fm(cx - 36 * k)},{fm(foot_y)} Q{fm(cx)},{fm(foot_y - 26 * k)} {fm(cx + 36 * k)},{fm(foot_y)} Z",
                    s.two(BRASS, BRASS_DK, cx - 36 * k, 0, cx + 36 * k, 0, 0.6), sw=o)


def lamp(s, which, cx, cy, k, foot_y, o=3.5, legs=True):
    if legs:
        cast_shadow(s, cx, foot_y, 46 * k, 8 * k, op=0.2)
    lamp_pole(s, which, cx, cy, k, o, foot_y, legs)
    lamp_shade(s, which, cx, cy, k, o)


def cord_stub(s, which, cx, cy, k, o, x):
    """The pull cord's top, from under the shade to where the cord button begins."""
    y0 = cy + (30 if which == 1 else 36) * k
    s.line([(x, y0), (x, cy + 52 * k)], c=OL, sw=o * 1.2)


# --- first wall ---------------------------------------------------------------------------------------
HOOKS = [195, 305, 415, 525]
RAIL_Y = 198
L1 = (130, 420)   # lamp 1's shade on the wall
L2 = (590, 420)
LAMP_FOOT = 800


def lamp_mini_box(which):
    cx, cy = L1 if which == 1 else L2
    x0 = max(0, cx - 150)
    x1 = min(W, cx + 150)
    return (x0, cy - 140, x1 - x0, 400)


def letter_drawing(s, cx, cy, k=1.0, o=3.5):
    w, h = 86 * k, 56 * k
    s.fill(el(cx + 6 * k, cy + h / 2 + 2 * k, w * 0.55, 7 * k), SHADOW, op=0.18)
    s.g(f"rotate(-8 {fm(cx)} {fm(cy)})")
    s.shape(rr(cx - w / 2, cy - h / 2, w, h, 4 * k), s.two(CREAM, PAPER_DK, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.7), sw=o)
    s.line([(cx - w / 2 + 3 * k, cy - h / 2 + 3 * k), (cx, cy + 4 * k), (cx + w / 2 - 3 * k, cy - h / 2 + 3 * k)], c=OL, sw=o * 0.7)
    s.line([(cx - w / 2 + 3 * k, cy + h / 2 - 3 * k), (cx - 10 * k, cy - 2 * k)], c=PAPER_DK, sw=o * 0.6)
    s.line([(cx + w / 2 - 3 * k, cy + h / 2 - 3 * k), (cx + 10 * k, cy - 2 * k)], c=PAPER_DK, sw=o * 0.6)
    s.shape(leaf_path(cx, cy + 4 * k, 11 * k, rot=8), MAPLE, sw=o * 0.6)
    s.end()


def chocolate_drawing(s, cx, cy, k=1.0, o=3.5):
    w, h = 84 * k, 40 * k
    s.fill(el(cx + 6 * k, cy + h / 2 + 3 * k, w * 0.55, 6 * k), SHADOW, op=0.2)
    s.g(f"rotate(6 {fm(cx)} {fm(cy)})")
    s.shape(rr(cx - w / 2, cy - h / 2, w, h, 5 * k), s.two("#86553a", "#663d28", cx, cy - h / 2, cx, cy + h / 2, 0.55), sw=o)
    for i in range(1, 4):
        s.line([(cx - w / 2 + w * i / 4, cy - h / 2 + 4 * k), (cx - w / 2 + w * i / 4, cy + h / 2 - 4 * k)], c="#5a321f", sw=o * 0.6)
    s.shape(rr(cx - w * 0.22, cy - h / 2 - 2 * k, w * 0.62, h + 4 * k, 3 * k), MAPLE, sw=o)
    s.shape(rr(cx - w * 0.22, cy - h * 0.12, w * 0.62, h * 0.24, 1 * k), BRASS, sw=o * 0.5)
    s.curve(f"M{fm(cx - w / 2 + 6 * k)},{fm(cy - h / 2 + 6 * k)} L{fm(cx - w * 0.28)},{fm(cy - h / 2 + 6 * k)}", c="#c08a6a", sw=o)
    s.end()


def garland(s, x0, x1, y, sag, k=1.0, o=3.5, lights=True):
    """A string of maple leaves and little lights: the solved first wall."""
    d = f"M{fm(x0)},{fm(y)} Q{fm((x0 + x1) / 2)},{fm(y + sag * 2)} {fm(x1)},{fm(y)}"
    s.curve(d, c=OL, sw=2.5 * k)
    n = 11
    cols = [MAPLE, "#f4be4a", "#e8623a", "#f19a3e"]
    for i in range(n):
        t = (i + 0.5) / n
        xx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        if i % 2 == 0:
            s.shape(leaf_path(xx, yy + 12 * k, 13 * k, rot=180 + (i * 23) % 40 - 20), cols[i % 4], sw=o * 0.7)
        elif lights:
            s.fill(el(xx, yy + 12 * k, 14 * k), s.rad(xx, yy + 12 * k, 14 * k, [(0, "#fff3b0", 0.9), (1, "#fff3b0", 0)]))
            s.shape(rr(xx - 3 * k, yy, 6 * k, 6 * k, 1), BRASS_DK, sw=o * 0.4)
            s.shape(el(xx, yy + 12 * k, 5 * k, 7 * k), "#ffe27a", sw=o * 0.5)


def room1():
    s = Svg()
    room_shell(s)
    rug(s, 360, 830, 230, 48)
    door(s, 270, 414, 180, 338, base=WALNUT)
    # a little wreath of leaves on the locked door
    for i in range(10):
        a = math.radians(i * 36)
        s.shape(leaf_path(360 + 26 * math.cos(a), 470 + 26 * math.sin(a), 10, rot=i * 36 + 90),
                ["#e8623a", "#f19a3e", "#f4be4a", "#93b874"][i % 4], sw=2.2)
    hook_rail(s, 140, 580, RAIL_Y, 1.0, HOOKS, o=3.5)
    small_frame(s, 36, 150, 72, 88, "leaf")
    small_frame(s, 612, 150, 72, 88, "cat")
    for which, (cx, cy) in ((1, L1), (2, L2)):
        lamp(s, which, cx, cy, 1.0, LAMP_FOOT)
    save(s, "room1", "Room1")
    for which in (1, 2):
        cx, cy = L1 if which == 1 else L2
        for c in LAMP_ORDER:
            m = Svg(box=lamp_mini_box(which))
            lamp_shade(m, which, cx, cy, 1.0, 3.5, glow=c)
            save(m, f"lamp{which}{c}mini", "Room1")
    s = Svg(box=sbox((110, -345), (110, 90)))
    letter_drawing(s, 470, 805)
    save(s, "letter_floor", "Room1")
    s = Svg(box=sbox((-120, -345), (110, 90)))
    chocolate_drawing(s, 240, 805)
    save(s, "chocolate_floor", "Room1")
    s = Svg(box=sbox((0, 330), (480, 80)))
    garland(s, 130, 590, 100, 22)
    save(s, "allset_garland", "Room1")
    floor_frames()


def floor_frames():
    box = sbox((0, -330), (560, 140))
    cx, cy = 360, 790
    s = Svg(box=box)
    s.fill(el(cx, cy, 278, 68), s.rad(cx, cy, 278, [(0, "#fff2b8", 0.85), (0.6, "#ffd98a", 0.4), (1, "#ffd98a", 0)]))
    s.path(el(cx, cy, 220, 46), stroke="#fff6cf", sw=4, op=0.85)
    s.path(el(cx, cy, 150, 30), stroke="#ffe9a0", sw=3, op=0.75)
    for i in range(10):
        ang = math.radians(i * 36 + 10)
        px = cx + math.cos(ang) * (180 + 40 * (i % 2))
        py = cy + math.sin(ang) * (36 + 10 * (i % 2))
        r = 8 + 5 * (i % 3)
        s.shape(star(px, py, r, r * 0.42, 4), "#fff7d6", sw=2, stroke="#e2b64a")
    for i in range(5):
        s.shape(leaf_path(cx - 180 + i * 90, cy - 8 - (i * 13) % 22, 11, rot=i * 50), ["#e8623a", "#f19a3e", "#f4be4a"][i % 3], sw=2.2)
    save(s, "floor_glow", "Room1")
    g = Svg(52, 52)
    g.fill(el(26, 26, 25), g.rad(26, 26, 25, [(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]))
    g.shape(star(26, 26, 20, 7, 4), "#fffbe8", sw=2.5, stroke="#e2b64a")
    save(g, "sparkle", "Room1")


# --- lamp and hanger close-ups --------------------------------------------------------------------
LK = 3.0                      # the lamps' close-up scale
LC = (360, 290)               # the shade's middle in the close-up
CORD_X = {1: 510, 2: 210}     # the pull cord under the shade
CORD_TOP = 440
CORD_NAMES = {1: "lamp1btn", 2: "lamp2btn"}
CORD_STATES = [("off", None), ("A", "blue"), ("B", "grn"), ("C", "pink"), ("D", "purp"), ("E", "yellow")]


def lamp_closeup(which):
    s = Svg()
    closeup_shell(s, k=2.0, wain_y=720)
    cx, cy = LC
    lamp_pole(s, which, cx, cy, LK, 4.5, H + 200, legs=False)
    cord_stub(s, which, cx, cy, LK, 4, CORD_X[which])
    lamp_shade(s, which, cx, cy, LK, 4.5)
    save(s, f"roomlamp{which}", f"Roomlamp{which}")
    for c in LAMP_ORDER:
        g = Svg()
        lamp_shade(g, which, cx, cy, LK, 4.5, glow=c)
        save(g, f"lamp{which}{c}", f"Roomlamp{which}")


def cord_button(state, colour):
    s = Svg(96, 150)
    s.line([(48, -2), (48, 96)], c=OL, sw=5)
    s.line([(48, -2), (48, 96)], c="#efe2c8", sw=2)
    if colour:
        light, deep = LAMP[colour]
        s.fill(el(48, 112, 40), s.rad(48, 112, 40, [(0, light, 0.7), (1, light, 0)]))
        base, shadec = light, deep
    else:
        base, shadec = WOOD, WOOD_DK
    # the tassel under the bead
    for dx in (-9, -3, 3, 9):
        s.line([(48, 128), (48 + dx * 1.2, 146)], c=OL, sw=5)
        s.line([(48, 128), (48 + dx * 1.2, 146)], c=shadec, sw=2.5)
    s.shape(el(48, 110, 21), s.two(base, shadec, 27, 89, 69, 131, 0.58), sw=4)
    s.curve("M36,104 A13,13 0 0 1 46,94", c="#ffffff", sw=4, op=0.75)
    s.shape(rr(42, 86, 12, 7, 2), BRASS, sw=2.5)
    save(s, f"cord_{state}", "Roomlamp")


HK = 4.0          # the hangers' close-up scale: one hook fills the view, its neighbours out of it
HANG_RAIL = 196
HANG_BOX = (196, 290, 330, 330)   # where a part hangs under the close-up's hook


def hang_closeup(n):
    s = Svg()
    closeup_shell(s, k=2.6, wain_y=720)
    hx = HOOKS[n - 1]
    # the rail runs on out of the view on both sides, except past the first and last hooks
    rx0 = max(-20, 360 + (140 - hx) * HK)
    rx1 = min(740, 360 + (580 - hx) * HK)
    # where the hung part will sit: a soft round of light on the wallpaper
    s.fill(el(372, 470, 210, 230), s.rad(372, 470, 230, [(0, "#fff6e0", 0.75), (0.6, "#fff6e0", 0.35), (1, "#fff6e0", 0)]))
    hook_rail(s, rx0, rx1, HANG_RAIL, HK, [360], o=5, plaques=False)
    plaque(s, 360, HANG_RAIL - 27 * HK, 13 * HK, HANG_PARTS[n - 1], 5)
    # the rail's screws, where the wall's rail has its ends
    ends = ([rx0 + 30] if rx0 > -20 else []) + ([rx1 - 30] if rx1 < 740 else [])
    for x in ends:
        s.shape(el(x, HANG_RAIL, 9), BRASS_DK, sw=3)
        s.line([(x - 5, HANG_RAIL - 5), (x + 5, HANG_RAIL + 5)], sw=2.5)
    save(s, f"roomhang{n}", f"Roomhang{n}")
