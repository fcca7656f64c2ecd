"""The perfumes and the garage: the perfume shelf of the bed floor's bell wall (`Roomperfume`:
four perfumes, each its own bottle shape, the orange on the top shelf, the drawer over the
screwdriver and the matches), the car's front with its crank held by a screw (`Roomfront`), the
car's closed trunk (`Roomtrunk`), the wide view towards the cabin
(`Roomwide`), the wheel with its play control and the night it brings, and the healing
corner's teddy once the bandage is on."""
from art.kit import *  # noqa: F401,F403
from art.areas.lunch.pieces import *  # noqa: F401,F403
from art.areas.bedroom.pieces import at, bed_closeup, bed_wall, teddy, DADO as BED_DADO
from art.areas.bedroom.walls import SHELF as BELL_SHELF, wide_way
from art.areas.cabin.pieces import cabin_front, CAB_W
from art.areas.bedroom import closeups as bed_closeups

save = saver("lunch")
O = 4


def sprite(name, view, box, draw):
    m = Svg(box=box)
    draw(m)
    save(m, name, view)


# --- the perfume shelf ---------------------------------------------------------------------------

PF_SHELF_Y = 494                # the perfumes' shelf top
PF_X = (120, 280, 440, 600)     # the perfumes' middles, red green blue purple
PF_BOX = (120, 150)
PF_DRAWER = sbox((0, -150), (420, 160))
PF_DRIVER = sbox((-70, -150), (170, 96))
PF_MATCH = sbox((110, -150), (130, 96))
# the small drawer box hung under the shelf, around the drawer: x0, y0, x1, y1
PF_CASE = (PF_DRAWER[0] - 16, PF_SHELF_Y + 20, PF_DRAWER[0] + PF_DRAWER[2] + 16, PF_DRAWER[1] + PF_DRAWER[3] + 16)
PF_BOARD_Y = PF_SHELF_Y - 158   # the top of the shelf's back board, where the orange rolls
ORANGE = (96, 88)


def shelf(s, x0, x1, y, o, depth=16):
    s.fill(rr(x0 + 8, y + 6, x1 - x0, depth, 3), SHADOW, op=0.15)
    for bx in (x0 + 30, x1 - 42):
        s.shape(poly((bx, y + depth), (bx + 12, y + depth), (bx + 12, y + depth + 30), (bx, y + depth + 14)), WOOD_DK, sw=o * 0.8)
    s.shape(rr(x0, y, x1 - x0, depth, 3), s.two(WOOD, WOOD_DK, 0, y, 0, y + depth, 0.5), sw=o)


def bell_to_closeup():
    """The bell wall's perfume shelf as the close-up sees it: (x, y, k) that put close-up
    point (X, Y) on the wall at (x + X k, y + Y k); the drawer box's top lands under the
    wall's shelf board."""
    x0, x1, y = BELL_SHELF
    k = (x1 - x0) / 640.0
    return x0 - 40 * k, y + 12 - PF_CASE[1] * k, k


def drawer_case(s, o):
    """The drawer box hung from the shelf's underside, its slot dark behind the drawer."""
    x0, y0, x1, y1 = PF_CASE
    s.fill(rr(x0 + 10, y0 + 8, x1 - x0, y1 - y0, 8), SHADOW, op=0.16)
    s.shape(rr(x0, y0 - 4, x1 - x0, y1 - y0 + 4, 8), s.two(WALNUT, WALNUT_DK, x0, y0, x1, y1, 0.72), sw=o)
    dx, dy, dw, dh = PF_DRAWER
    s.shape(rr(dx + 6, dy + 6, dw - 12, dh - 12, 6), "#4a3326", sw=o)
    s.fill(rr(dx + 14, dy + 14, dw - 28, 20, 4), "#3a2216")


def drawer_front(m, o):
    dx, dy, dw, dh = PF_DRAWER
    m.shape(rr(dx, dy, dw, dh, 8), m.two(WALNUT_LT, WALNUT, dx, dy, dx + dw, dy + dh, 0.66), sw=o)
    m.path(rr(dx + 16, dy + 14, dw - 32, dh - 28, 6), stroke=WALNUT_DK, sw=o * 0.7)
    m.shape(rr(dx + dw / 2 - 40, dy + dh / 2 - 9, 80, 18, 9), m.two(BRASS, BRASS_DK, 0, dy + dh / 2 - 9, 0, dy + dh / 2 + 9, 0.5), sw=o * 0.8)
    m.shine(f"M{fm(dx + 20)},{fm(dy + 10)} L{fm(dx + 120)},{fm(dy + 10)}", sw=o, op=0.5)


def roomperfume():
    s = Svg()
    # the paper only: the shelf hangs high on the wall, over the open way towards the cabin,
    # whose arch shows under the drawer box as the wall has it
    bed_closeup(s, 2.4)
    wx, wy, k = bell_to_closeup()
    at(s, -wx / k, -wy / k, 1 / k)
    wide_way(s, O * k)
    s.end()
    # the shelf's back board, the orange rolling along its top
    s.fill(rr(48, PF_BOARD_Y + 8, 640, PF_SHELF_Y - PF_BOARD_Y, 10), SHADOW, op=0.14)
    s.shape(rr(40, PF_BOARD_Y, 640, PF_SHELF_Y - PF_BOARD_Y + 6, 10), s.two(WOOD_LT, WOOD, 40, PF_BOARD_Y, 680, PF_SHELF_Y, 0.7), sw=O)
    s.path(rr(64, PF_BOARD_Y + 22, 592, PF_SHELF_Y - PF_BOARD_Y - 30, 8), stroke=WOOD_DK, sw=O * 0.6)
    s.fill(rr(44, PF_BOARD_Y + 4, 632, 8, 4), WOOD_LT, op=0.8)
    drawer_case(s, O)
    shelf(s, 20, 700, PF_SHELF_Y, O, depth=20)
    save(s, "roomperfume", "Roomperfume")
    for kind, cx in zip(PERFUMES, PF_X):
        box = (cx - PF_BOX[0] / 2, PF_SHELF_Y - PF_BOX[1], PF_BOX[0], PF_BOX[1])
        sprite(f"perfume_{kind}", "Roomperfume", box, lambda m, kind=kind, cx=cx: perfume(m, kind, cx - 10, PF_SHELF_Y - 2, 140, O))
    # the orange's box is its own: the handler slides it along the board
    m = Svg(box=(0, 0) + ORANGE)
    orange(m, ORANGE[0] / 2, ORANGE[1] - 34, 30, O)
    save(m, "perfume_orange", "Roomperfume")
    sprite("perfume_drawer", "Roomperfume", PF_DRAWER, lambda m: drawer_front(m, O))
    sprite("perfume_driver", "Roomperfume", PF_DRIVER,
           lambda m: item_picture(m, "driver", PF_DRIVER[0] + 85, PF_DRIVER[1] + 48, 110, O))
    sprite("perfume_match", "Roomperfume", PF_MATCH,
           lambda m: item_picture(m, "match", PF_MATCH[0] + 65, PF_MATCH[1] + 48, 100, O))


def bell_perfumes():
    """The perfumes small on the bell wall's shelf, over the wall's own shelf: the same back
    board and the same four bottles as the close-up, on the wall's own paper; and the same
    drawer box under the shelf, shut."""
    x0, x1, y = BELL_SHELF
    k = (x1 - x0) / 640.0
    box = (x0, y - 136, x1 - x0, 136)
    m = Svg(box=box)
    bed_wall(m, 30, BED_DADO)
    top = y - (PF_SHELF_Y - PF_BOARD_Y) * k
    m.fill(rr(x0 + 6, top + 4, x1 - x0 - 4, y - top, 4), SHADOW, op=0.14)
    m.shape(rr(x0 + 2, top, x1 - x0 - 4, y - top + 2, 4), m.two(WOOD_LT, WOOD, x0, top, x1, y, 0.7), sw=O * 0.8)
    for kind, cx in zip(PERFUMES, PF_X):
        perfume(m, kind, x0 + (cx - 40 - 10) * k, y - 1, 140 * k, O * 0.6)
    save(m, "bell_perfumes", "Roombell")
    wx, wy, k = bell_to_closeup()
    cx0, cy0, cx1, cy1 = PF_CASE
    m = Svg(box=(wx + cx0 * k - 4, wy + (cy0 - 4) * k - 2, (cx1 - cx0 + 10) * k + 8, (cy1 - cy0 + 12) * k + 6))
    at(m, wx, wy, k)
    drawer_case(m, O * 0.6 / k)
    drawer_front(m, O * 0.6 / k)
    m.end()
    save(m, "bell_perfume_drawer", "Roombell")


def orange(s, cx, cy, r, o):
    s.fill(el(cx + r * 0.1, cy + r * 0.98, r * 0.9, r * 0.16), SHADOW, op=0.18)
    s.solid(el(cx, cy, r, r * 0.96), TONES["orange"], TONES["orange_dk"], at=0.62, sw=o)
    for sx, sy in ((-0.4, -0.2), (0.1, 0.3), (0.4, -0.3), (-0.1, 0.55)):
        s.fill(el(cx + sx * r, cy + sy * r, r * 0.05), dk(TONES["orange"], 0.2))
    s.shape(leaf_path(cx + r * 0.3, cy - r * 1.02, r * 0.34, rot=70), TONES["green"], sw=o * 0.6)
    s.shine(f"M{fm(cx - r * 0.6)},{fm(cy - r * 0.2)} A{fm(r * 0.66)},{fm(r * 0.66)} 0 0 1 {fm(cx - r * 0.2)},{fm(cy - r * 0.62)}", sw=o, op=0.7)


# --- the car's front and its trunk -------------------------------------------------------------------

FR_FLOOR = 850
FR_HANDLE = (190, 380, 470, 452)        # the crank across the grille: grip at the left, hub at the right
FR_SCREW = (446, 392, 494, 440)


def car_face(s, o, back=False):
    """The little car seen from its front (or its back): rounded body, wings, lamps, bumper, wheels."""
    s.fill(el(380, FR_FLOOR - 4, 330, 20), SHADOW, op=0.2)
    for wx in (120, 600):
        s.shape(rr(wx - 56, 640, 112, FR_FLOOR - 640, 28), TYRE, sw=o)
    body = "M60,720 L52,420 C52,330 110,300 200,296 L520,296 C610,300 668,330 668,420 L660,720 C560,760 160,760 60,720 Z"
    s.solid(body, CAR, CAR_DK, at=0.66, x2=1, y2=0.4, sw=o)
    s.shape("M170,296 C190,170 240,120 300,116 L420,116 C480,120 530,170 550,296 Z", CAR_LT, sw=o)
    s.shape("M196,290 C214,190 256,146 306,142 L414,142 C464,146 506,190 524,290 Z", s.lin([(0, GLASS, 1), (1, "#bfe0e6", 1)], 0, 142, 0, 290), sw=o * 0.8)
    s.fill("M230,280 C242,210 266,176 300,164 L280,280 Z", WHITE, op=0.45)
    # the cream stripe that runs along the car's sides, across its face under the glass
    s.fill("M56,520 L664,520 L663,540 L57,540 Z", CREAM)
    s.path("M56,520 L664,520 M57,540 L663,540", stroke=OL, sw=o * 0.5)
    if back:
        # the trunk's lid area is the sprite; the body shows two red lamps and the plate
        for lx in (104, 616):
            s.shape(rr(lx - 26, 400, 52, 90, 18), TONES["red"], sw=o)
            s.fill(rr(lx - 18, 410, 18, 30, 8), "#f7a39c")
        # the same number plate as on the car's front
        s.shape(rr(300, 690, 120, 36, 6), CREAM, sw=o * 0.8)
        for i in range(3):
            s.line([(326 + i * 34, 700), (326 + i * 34, 716)], c=INK, sw=4)
    else:
        for lx in (120, 600):
            s.shape(el(lx, 440, 52), CHROME, sw=o)
            s.shape(el(lx, 440, 38), "#fff3c8", sw=o * 0.8)
            s.curve(f"M{fm(lx - 24)},{fm(424)} A28,28 0 0 1 {fm(lx - 6)},{fm(410)}", c=WHITE, sw=o, op=0.9)
        s.shape(rr(200, 340, 320, 200, 40), CHROME, sw=o)
        for i in range(7):
            x = 236 + i * 42
            s.line([(x, 360), (x, 520)], c=STEEL_DK, sw=o * 1.4)
        s.shape(rr(300, 560, 120, 36, 6), CREAM, sw=o * 0.8)
        for i in range(3):
            s.line([(326 + i * 34, 570), (326 + i * 34, 586)], c=INK, sw=4)
    s.shape(rr(20, 600, 680, 50, 24), s.two(CHROME, STEEL_DK, 0, 600, 0, 650, 0.55), sw=o)
    s.shine("M70,410 C72,360 100,330 150,318", sw=o * 1.2, op=0.6)


def roomfront():
    s = Svg()
    lunch_closeup(s, 2.4, dado=330, floor_y=FR_FLOOR - 40)
    car_face(s, O)
    # the crank's hub in the grille's middle, where the handle fits
    s.shape(el(470, 416, 30), STEEL_DK, sw=O)
    s.fill(el(470, 416, 14), "#3a2216")
    save(s, "roomfront", "Roomfront")
    sprite("front_handle", "Roomfront", (FR_HANDLE[0] - 6, FR_HANDLE[1] - 6, FR_HANDLE[2] - FR_HANDLE[0] + 12, FR_HANDLE[3] - FR_HANDLE[1] + 12),
           lambda m: front_crank(m, O))
    x0, y0, x1, y1 = FR_SCREW
    sprite("front_screw", "Roomfront", (x0, y0, x1 - x0, y1 - y0), lambda m: screw(m, (x0 + x1) / 2, (y0 + y1) / 2, 20, O))


def front_crank(s, o):
    x0, y0, x1, y1 = FR_HANDLE
    cy = (y0 + y1) / 2
    s.tube(f"M{fm(x0 + 60)},{fm(cy)} L{fm(x1 - 20)},{fm(cy)}", 24, STEEL, sw=o)
    s.shine(f"M{fm(x0 + 70)},{fm(cy - 6)} L{fm(x1 - 40)},{fm(cy - 6)}", sw=o, op=0.6)
    s.shape(rr(x0, y0, 72, y1 - y0, 30), s.two(WOOD, WOOD_DK, x0, y0, x0, y1, 0.55), sw=o)
    s.shape(el(x1 - 24, cy, 30), s.two(STEEL, STEEL_DK, x1 - 54, cy - 30, x1 + 6, cy + 30, 0.6), sw=o)


def screw(s, cx, cy, r, o):
    s.shape(el(cx, cy, r), s.two(CHROME, STEEL_DK, cx - r, cy - r, cx + r, cy + r, 0.55), sw=o)
    s.line([(cx - r * 0.6, cy + r * 0.3), (cx + r * 0.6, cy - r * 0.3)], c=INK, sw=o * 1.2)
    s.line([(cx - r * 0.3, cy - r * 0.6), (cx + r * 0.3, cy + r * 0.6)], c=INK, sw=o * 1.2)


TR_LID = sbox((0, -20), (440, 300))
TR_KEY = sbox((0, -160), (96, 96))


def roomtrunk():
    s = Svg()
    lunch_closeup(s, 2.4, dado=330, floor_y=FR_FLOOR - 40)
    car_face(s, O, back=True)
    # the trunk's inside, shown when its lid lifts
    x, y, w, h = TR_LID
    s.shape(rr(x + 14, y + 14, w - 28, h - 28, 24), "#3d4a4e", sw=O)
    s.fill(rr(x + 40, y + h - 120, w - 80, 80, 12), "#2f3a3d")
    save(s, "roomtrunk", "Roomtrunk")

    def lid(m):
        m.shape(rr(x, y, w, h, 30), m.two(CAR_LT, CAR, x, y, x + w, y + h, 0.6), sw=O)
        m.path(rr(x + 24, y + 24, w - 48, h - 48, 20), stroke=CAR_DK, sw=O * 0.8)
        m.shape(rr(x + w / 2 - 100, y + 40, 200, 24, 12), CHROME, sw=O * 0.8)
        m.shine(f"M{fm(x + 40)},{fm(y + 30)} L{fm(x + 200)},{fm(y + 24)}", sw=O * 1.2, op=0.6)
    sprite("trunk_lid", "Roomtrunk", TR_LID, lid)

    def keyhole(m):
        kx, ky = TR_KEY[0] + 48, TR_KEY[1] + 48
        m.shape(el(kx, ky, 36), m.two(CHROME, STEEL_DK, kx - 36, ky - 36, kx + 36, ky + 36, 0.55), sw=O)
        m.fill(el(kx, ky - 8, 10), INK)
        m.fill(poly((kx - 7, ky - 4), (kx + 7, ky - 4), (kx + 10, ky + 20), (kx - 10, ky + 20)), INK)
    sprite("trunk_keyhole", "Roomtrunk", TR_KEY, keyhole)


# --- the wide view towards the cabin ----------------------------------------------------------------

CABIN = (290, 300, 470, 430)        # the cabin's walls: x0, y0, x1, y1
WHEEL_MINI = (448, 330, 60, 60)


def wide(s, o):
    s.fill(rect(0, 0, W, H), s.lin([(0, "#bfe3f2", 1), (1, "#eaf6ee", 1)], 0, 0, 0, 520))
    for cx, cy, r in ((150, 120, 40), (560, 180, 34), (420, 90, 24)):
        s.fill(el(cx, cy, r * 1.6, r * 0.6), WHITE, op=0.9)
    s.fill("M0,420 C160,340 360,360 720,400 L720,920 L0,920 Z", "#a6d08f")
    s.fill("M0,520 C200,470 480,480 720,500 L720,920 L0,920 Z", "#8cc37f")
    for px, py, h in ((70, 470, 160), (150, 440, 200), (610, 470, 170), (670, 500, 140), (220, 460, 120)):
        s.shape(poly((px, py - h), (px + 44, py), (px - 44, py)), "#5f9a5a", sw=o * 0.8)
        s.shape(poly((px, py - h * 0.7), (px + 52, py + 30), (px - 52, py + 30)), "#5f9a5a", sw=o * 0.8)
        s.line([(px, py + 30), (px, py + 50)], sw=o * 1.6)
    # the cabin as its own views draw it, in small: its window dark while no candle burns
    x0, y0, x1, y1 = CABIN
    cabin_front(s, x0, y0, (x1 - x0) / CAB_W, o)
    # the path winding up to the cabin's door
    s.fill(f"M250,920 C300,760 330,600 {x0 + 30},{y1} L{x0 + 60},{y1} C380,600 470,760 470,920 Z", "#e9d7a8")
    s.path(f"M250,920 C300,760 330,600 {x0 + 30},{y1} M{x0 + 60},{y1} C380,600 470,760 470,920", stroke=dk("#e9d7a8", 0.2), sw=o * 0.7)
    for fx, fy in ((120, 640), (560, 620), (200, 760), (600, 780), (520, 700)):
        for a in range(0, 360, 60):
            s.fill(el(fx + 8 * math.cos(math.radians(a)), fy + 8 * math.sin(math.radians(a)), 5), WHITE)
        s.fill(el(fx, fy, 4), TONES["gold"])


def wheel(s, cx, cy, r, o, turned=0):
    """The wooden wheel with six spokes and the fitted handle on its rim."""
    s.g(f"rotate({fm(turned)} {fm(cx)} {fm(cy)})")
    s.shape(el(cx, cy, r), s.two(WOOD, WOOD_DK, cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.shape(el(cx, cy, r * 0.8), "none", sw=o * 0.8)
    for i in range(6):
        a = math.radians(i * 60)
        s.tube(f"M{fm(cx)},{fm(cy)} L{fm(cx + math.cos(a) * r * 0.8)},{fm(cy + math.sin(a) * r * 0.8)}", r * 0.08, WOOD_LT, sw=o * 0.7)
    s.shape(el(cx, cy, r * 0.2), s.two(STEEL, STEEL_DK, cx - r * 0.2, cy - r * 0.2, cx + r * 0.2, cy + r * 0.2, 0.6), sw=o)
    s.shape(rr(cx + r * 0.5, cy - r * 0.14, r * 0.44, r * 0.28, r * 0.14), WOOD_DK, sw=o * 0.8)
    s.end()


def roomwide():
    s = Svg()
    wide(s, O)
    save(s, "roomwide", "Roomwide")
    x, y, w, h = WHEEL_MINI
    sprite("wide_wheelmini", "Roomwide", WHEEL_MINI, lambda m: wheel(m, x + w / 2, y + h / 2, w / 2 - 4, 2.5))


# --- the wheel by the cabin and the night it brings ---------------------------------------------------

WH_SET = sbox((250, 240), (140, 140))
WH_WHEEL = sbox((250, 240), (170, 170))
WH_PLAY = sbox((250, 110), (96, 96))


def wheel_sprites():
    x, y, w, h = WH_SET
    sprite("wheel_axle", "Roomdark", WH_SET, lambda m: (
        m.shape(el(x + w / 2, y + h / 2, 44), m.two(STEEL, STEEL_DK, x, y, x + w, y + h, 0.6), sw=O),
        m.shape(rr(x + w / 2 - 14, y + h / 2 - 14, 28, 28, 4), INK, sw=O * 0.6)))
    x, y, w, h = WH_WHEEL
    sprite("wheel", "Roomdark", WH_WHEEL, lambda m: wheel(m, x + w / 2, y + h / 2, w / 2 - 6, O))
    x, y, w, h = WH_PLAY

    def play(m):
        cx, cy = x + w / 2, y + h / 2
        m.fill(el(cx + 3, cy + 5, 42), SHADOW, op=0.22)
        m.shape(el(cx, cy, 42), m.two(lt(TONES["green"], 0.2), TONES["green_dk"], cx - 42, cy - 42, cx + 42, cy + 42, 0.62), sw=O)
        arc = f"M{fm(cx - 20)},{fm(cy + 8)} A22,22 0 1 0 {fm(cx - 8)},{fm(cy - 20)}"
        m.curve(arc, c=OL, sw=13)
        m.curve(arc, c=WHITE_T, sw=7)
        m.shape(poly((cx - 22, cy - 32), (cx - 22, cy - 8), (cx - 2, cy - 20)), WHITE_T, sw=O * 0.6)
    sprite("wheel_play", "Roomdark", WH_PLAY, play)

    def reverse(m):
        cx, cy = 48, 48
        m.fill(el(cx + 3, cy + 5, 42), SHADOW, op=0.22)
        m.shape(el(cx, cy, 42), m.two(lt(TONES["orange"], 0.2), TONES["orange_dk"], cx - 42, cy - 42, cx + 42, cy + 42, 0.62), sw=O)
        arc = f"M{fm(cx + 20)},{fm(cy + 8)} A22,22 0 1 1 {fm(cx + 8)},{fm(cy - 20)}"
        m.curve(arc, c=OL, sw=13)
        m.curve(arc, c=WHITE_T, sw=7)
        m.shape(poly((cx + 22, cy - 32), (cx + 22, cy - 8), (cx + 2, cy - 20)), WHITE_T, sw=O * 0.6)
    rv = Svg(box=(0, 0, 96, 96))
    reverse(rv)
    save(rv, "wheel_reverse", "Roomdark")
    m = Svg(box=(0, 0, W, H))
    m.fill(rect(0, 0, W, H), s_night(m))
    for sx, sy, r in ((90, 80, 6), (240, 140, 4), (420, 60, 5), (600, 120, 6), (520, 220, 3)):
        m.fill(star(sx, sy, r, r * 0.45), STAR, op=0.9)
    save(m, "wheel_dark", "Roomdark")


def s_night(m):
    return m.lin([(0, NIGHT_DK, 0.62), (1, NIGHT, 0.4)], 0, 0, 0, H)


# --- the healing corner once the bandage is on ----------------------------------------------------

def heal_sprites():
    box = bed_closeups.HE_TEDDY
    sprite("heal_teddy_healed", "Roomheal", box, lambda m: bed_closeups.piece(m, teddy, bed_closeups.HE_AT, bed_closeups.HE_K, healed=True))


def build():
    roomperfume()
    bell_perfumes()
    roomfront()
    roomtrunk()
    roomwide()
    wheel_sprites()
    heal_sprites()


def wiring():
    w = {}
    w["Roomperfume"] = {"sprite": "roomperfume"}
    w["perfumesmini"] = drawn("bell_perfumes")
    w["Roombell_perfumedrawer"] = drawn("bell_perfume_drawer")
    # the perfumes hop in their clips from where the scene puts them: only picture and size
    for kind, obj in zip(PERFUMES, ("redper", "greenper", "blueper", "purper")):
        w[obj] = {"sprite": f"perfume_{kind}", "size": PF_BOX}
    w["orange"] = {"sprite": "perfume_orange", "size": ORANGE}
    w["hikimask"] = {"sprite": "perfume_drawer", "size": PF_DRAWER[2:]}
    w["getdriver"] = drawn("perfume_driver")
    w["getmatch"] = drawn("perfume_match")
    w["Roomperfume_toRoombell"] = arrow_at("back")
    w["Roomfront"] = {"sprite": "roomfront"}
    w["gethandle"] = drawn("front_handle")
    w["neji"] = drawn("front_screw")
    x0, y0, x1, y1 = FR_SCREW
    w["removenail"] = at_box(None, ((x0 + x1) / 2 - 60, (y0 + y1) / 2 - 60, 120, 120))
    w["Roomtrunk"] = {"sprite": "roomtrunk"}
    w["trunkAnim"] = {"sprite": "trunk_lid", "size": TR_LID[2:]}
    w["settrunkkey"] = drawn("trunk_keyhole")
    w["Roomwide"] = {"sprite": "roomwide"}
    w["wheelmini"] = drawn("wide_wheelmini")
    w["Roomwide_toRoomdark"] = at_box(None, (CABIN[0] - 40, CABIN[1] - 100, CABIN[2] - CABIN[0] + 80, CABIN[3] - CABIN[1] + 140))
    w["Roomwide_toRoombell"] = arrow_at("back")
    w["setwheel"] = drawn("wheel_axle")
    w["wheel"] = drawn("wheel")
    w["playbtn"] = drawn("wheel_play")
    w["reversebtn"] = {"sprite": "wheel_reverse", "size": (96, 96)}
    w["dark"] = {"sprite": "wheel_dark", "pos": (0, 0), "size": (W, H)}
    w["healedfigure"] = {"sprite": "heal_teddy_healed", "pos": (0, 0), "size": bed_closeups.HE_TEDDY[2:]}
    return w


LEFTOVERS = ["Roomperfume_shelf", "Roomperfume_cabinet", "Roomperfume_drawerinside", "Roomwide_sky", "Roomwide_path",
             "Roomwide_cabin", "Roomfront_bonnet", "Roomfront_grille", "Roomtrunk_body", "Roomtrunk_inside"]
