"""The way to the cabin (`Roomdark`): the path at dusk, the cabin ahead under its night in small,
the long art on its rail and the post that carries the wheel; and the cabin's front
(`Roomdarkcabin`) with its door shut and open, the glimpse inside, and the dark pictures that
the letters' deletion takes away: the night over the cabin, the clouds over the sun and the
brambles over the flower bed."""
from art.kit import *  # noqa: F401,F403
from art.areas.cabin.pieces import *  # noqa: F401,F403

save = saver("cabin")

# --- the way to the cabin --------------------------------------------------------------------------
HORIZON = 520
SMALL_K = 0.3
SMALL_AT = (360 - CAB_W / 2 * SMALL_K, 550 + CAB_PEAK * SMALL_K)   # the small cabin's top left of wall
SMALL_BOX = (200, 540, 320, 240)
LONGART = sbox((0, -0.561), (640, 150))
RAIL_Y = 372
POST_X = (24, 610)


def dusk_sky(s, y1):
    s.fill(poly((0, 0), (W, 0), (W, y1), (0, y1)),
           s.lin([(0, "#a9b9dc", 1), (0.6, C["sky_lo"], 1), (1, C["dusk"], 1)], 0, 0, 0, y1))


def roomdark():
    s = Svg()
    dusk_sky(s, HORIZON + 20)
    for cx, cy, r in ((130, 110, 38), (430, 70, 26)):
        s.fill(el(cx, cy, r * 1.7, r * 0.55), WHITE, op=0.7)
    s.fill("M0,480 C150,430 300,450 420,470 C540,440 640,450 720,470 L720,560 L0,560 Z", "#b9c9a4")
    s.fill(f"M0,{HORIZON} C200,500 480,505 720,{HORIZON} L720,920 L0,920 Z", C["grass"])
    s.fill("M0,700 C240,660 480,670 720,690 L720,920 L0,920 Z", C["grass_dk"])
    for x, foot, h in ((60, 560, 230), (150, 540, 180), (680, 570, 240), (540, 540, 150)):
        pine(s, x, foot, h, O)
    # the path up to the cabin's door
    door_x = SMALL_AT[0] + (DOOR[0] + DOOR[2] / 2) * SMALL_K
    foot = SMALL_AT[1] + CAB_H * SMALL_K
    s.fill(f"M230,920 C290,850 330,820 {fm(door_x - 40)},{fm(foot)} L{fm(door_x + 40)},{fm(foot)} C390,820 430,850 490,920 Z", C["path"])
    s.path(f"M230,920 C290,850 330,820 {fm(door_x - 40)},{fm(foot)} M{fm(door_x + 40)},{fm(foot)} C390,820 430,850 490,920",
           stroke=dk(C["path"], 0.2), sw=O * 0.7)
    for fx, fy in ((110, 760), (600, 740), (170, 860), (590, 860)):
        for a in range(0, 360, 60):
            s.fill(el(fx + 8 * math.cos(math.radians(a)), fy + 8 * math.sin(math.radians(a)), 5), WHITE)
        s.fill(el(fx, fy, 4), TONES["gold"])
    cabin_front(s, SMALL_AT[0], SMALL_AT[1], SMALL_K, 2.6)
    # the rail the long art runs along, on a post at either end; the right post carries the
    # wheel's axle at its top
    for x, top in ((POST_X[0], RAIL_Y - 10), (POST_X[1], 200)):
        s.fill(el(x + 8, 606, 26, 6), SHADOW, op=0.2)
        s.shape(rr(x - 13, top, 26, 606 - top, 5), s.two(WALNUT_LT, WALNUT_DK, x - 13, 0, x + 13, 0, 0.55), sw=O)
    s.shape(rr(-10, RAIL_Y, W + 20, 14, 5), s.two(STEEL, STEEL_DK, 0, RAIL_Y, 0, RAIL_Y + 14, 0.5), sw=O)
    for x in range(60, W, 130):
        s.shape(el(x, RAIL_Y + 7, 4), STEEL_DK, sw=2)
    save(s, "roomdark", "Roomdark")
    minidark()
    longart()


def minidark():
    m = Svg(box=SMALL_BOX)
    night_over_cabin(m, SMALL_AT[0], SMALL_AT[1], SMALL_K)
    save(m, "minidark", "Roomdark")


def longart():
    """The long art that hangs from the rail: a long painting of the hills by day in a
    wooden frame, with the rings it runs on."""
    x0, y0, w, h = LONGART
    m = Svg(box=LONGART)
    for x in range(int(x0 + 40), int(x0 + w), 140):
        m.shape(el(x, y0 + 8, 8, 10), "none", sw=O)
    y0, h = y0 + 14, h - 14
    m.fill(rr(x0 + 8, y0 + 6, w - 10, h - 8, 6), SHADOW, op=0.25)
    m.shape(rr(x0 + 3, y0 + 2, w - 10, h - 8, 6), s_frame(m, x0, y0, h), sw=O)
    ix, iy, iw, ih = x0 + 18, y0 + 14, w - 42, h - 34
    m.shape(rr(ix, iy, iw, ih, 2), m.lin([(0, C["sky"], 1), (1, C["sky_lo"], 1)], 0, iy, 0, iy + ih), sw=O * 0.7)
    m.fill(el(ix + iw - 70, iy + 28, 16), TONES["butter"])
    m.fill(f"M{fm(ix)},{fm(iy + ih * 0.7)} C{fm(ix + 120)},{fm(iy + ih * 0.4)} {fm(ix + 260)},{fm(iy + ih * 0.5)} {fm(ix + 330)},{fm(iy + ih * 0.62)} "
           f"C{fm(ix + 420)},{fm(iy + ih * 0.42)} {fm(ix + 520)},{fm(iy + ih * 0.5)} {fm(ix + iw)},{fm(iy + ih * 0.6)} L{fm(ix + iw)},{fm(iy + ih)} L{fm(ix)},{fm(iy + ih)} Z",
           C["grass"])
    for tx in (70, 190, 430, 520):
        m.line([(ix + tx, iy + ih * 0.72), (ix + tx, iy + ih * 0.52)], c=WALNUT_DK, sw=3)
        m.shape(leaf_path(ix + tx, iy + ih * 0.42, 14), MAPLE, sw=2)
    m.path(rr(ix, iy, iw, ih, 2), stroke=OL, sw=O * 0.7)
    save(m, "longart", "Roomdark")


def s_frame(m, x0, y0, h):
    return m.two(WOOD_LT, WOOD, 0, y0, 0, y0 + h, 0.5)


# --- the cabin's front -------------------------------------------------------------------------
FRONT_K = 1.08
# the doorway in the view, at the left of the front as the wide view has it: the door, the
# glimpse inside and the ways to the paintings are placed on it
DOORWAY = (96, 800 - DOOR[3] * FRONT_K, DOOR[2] * FRONT_K, DOOR[3] * FRONT_K)
FRONT_AT = (DOORWAY[0] - DOOR[0] * FRONT_K, DOORWAY[1] - DOOR[1] * FRONT_K)
SUN = (96, 92, 38)
CLOUDS = (0, 0, W, 250)
FRONT1 = (0, 740, W, 180)


def roomdarkcabin():
    s = Svg()
    s.fill(poly((0, 0), (W, 0), (W, 820), (0, 820)), s.lin([(0, "#9fd3ee", 1), (1, C["sky_lo"], 1)], 0, 0, 0, 420))
    cx, cy, r = SUN
    s.fill(el(cx, cy, r * 1.8), s.rad(cx, cy, r * 1.8, [(0, "#fff1b8", 0.9), (1, "#fff1b8", 0)]))
    s.shape(el(cx, cy, r), s.two(TONES["butter"], TONES["butter_dk"], cx - r, cy - r, cx + r, cy + r, 0.65), sw=O)
    for x, foot, h in ((0, 800, 600), (720, 800, 600)):
        pine(s, x, foot, h, O)
    s.fill("M0,690 L720,690 L720,920 L0,920 Z", C["grass"])
    cabin_front(s, FRONT_AT[0], FRONT_AT[1], FRONT_K, O, door=False)
    inside(s)
    # the door, swung in against the left jamb: what shows once the shut door is opened
    x0, y0, w, h = DOORWAY
    s.shape(poly((x0, y0), (x0 + 52, y0 + 26), (x0 + 52, y0 + h - 10), (x0, y0 + h)),
            s.two(WALNUT, WALNUT_DK, x0, 0, x0 + 52, 0, 0.5), sw=O)
    s.shape(el(x0 + 40, y0 + h * 0.52, 7, 9), BRASS, sw=O * 0.6)
    # the flower bed and the stepping stones to the door
    s.fill("M0,800 C200,780 520,780 720,800 L720,920 L0,920 Z", C["grass_dk"])
    for sx, sy, rx in ((190, 828, 64), (230, 876, 80), (290, 918, 92)):
        s.shape(el(sx, sy, rx, rx * 0.24), s.two(STEEL, STEEL_DK, 0, sy - 20, 0, sy + 20, 0.5), sw=O * 0.8)
    for i, (fx, fy) in enumerate(((40, 840), (70, 895), (480, 820), (450, 880), (540, 830), (610, 850), (670, 826), (640, 895), (560, 905), (500, 905))):
        petal = (TONES["pink"], TONES["butter"], WHITE, TONES["lilac"])[i % 4]
        s.line([(fx, fy + 8), (fx + 2, fy + 40)], c=TONES["green_dk"], sw=4)
        for a in range(0, 360, 72):
            s.shape(el(fx + 11 * math.cos(math.radians(a)), fy + 11 * math.sin(math.radians(a)), 7), petal, sw=2)
        s.fill(el(fx, fy, 5), TONES["gold_dk"])
    save(s, "roomdarkcabin", "Roomdarkcabin")
    door_sprite()
    dark_pictures()


def inside(s):
    """What the open doorway shows: the log wall inside, the painting's frame and the candle
    shelf, dim while nothing burns."""
    x0, y0, w, h = DOORWAY
    s.shape(rr(x0, y0, w, h, 0), C["inside"], sw=O)
    y = y0 + 30
    while y < y0 + h - 50:
        s.line([(x0, y), (x0 + w, y)], c=C["inside_dk"], sw=O * 0.6)
        y += 40
    s.shape(rr(x0 + 40, y0 + 30, w - 50, 110, 4), WOOD_DK, sw=O * 0.8)
    s.fill(rr(x0 + 50, y0 + 40, w - 70, 90, 2), NIGHT)
    # the candle shelf, running on past the doorway at both sides
    s.shape(rr(x0, y0 + 200, w, 14, 3), WOOD_DK, sw=O * 0.7)
    for i in range(7):
        hh = HEIGHTS[0][i] * 0.25
        s.shape(rr(x0 + 12 + i * (w - 24) / 7, y0 + 200 - hh, 12, hh, 3), C["wax_dk"], sw=O * 0.5)
    s.fill(poly((x0, y0 + h - 40), (x0 + w, y0 + h - 40), (x0 + w, y0 + h), (x0, y0 + h)), FLOOR_DK)
    s.fill(rr(x0, y0, w, h, 0), INK, op=0.25)


def door_sprite():
    m = Svg(box=DOORWAY)

    def p(x, y):
        return (FRONT_AT[0] + x * FRONT_K, FRONT_AT[1] + y * FRONT_K)
    cabin_door(m, p, FRONT_K, O)
    save(m, "cabindoor", "Roomdarkcabin")


def dark_pictures():
    # the night over the whole front, the windows and doorway darkest
    m = Svg()
    m.fill(poly((0, 0), (W, 0), (W, H), (0, H)), m.lin([(0, C["night_dk"], 0.6), (1, C["night"], 0.45)], 0, 0, 0, H))
    for x, y, w, h in WINDOWS:
        px, py = FRONT_AT[0] + x * FRONT_K, FRONT_AT[1] + y * FRONT_K
        m.fill(rr(px, py, w * FRONT_K, h * FRONT_K, 0), INK, op=0.55)
    save(m, "dark1", "Roomdarkcabin")
    # heavy clouds across the sky, over the sun
    m = Svg(box=CLOUDS)
    for cx, cy, rx, ry in ((80, 70, 130, 56), (260, 40, 150, 48), (470, 60, 150, 60), (640, 90, 130, 70),
                           (600, 40, 110, 44), (160, 150, 90, 40), (700, 190, 60, 40)):
        m.shape(el(cx, cy + 10, rx, ry), C["cloud_dk"], sw=O)
        m.fill(el(cx - rx * 0.15, cy, rx * 0.8, ry * 0.75), C["cloud"])
    save(m, "cloudmask", "Roomdarkcabin")
    # brambles over the flower bed and the stones
    m = Svg(box=FRONT1)
    m.fill(f"M0,{FRONT1[1] + 60} C120,{FRONT1[1] + 10} 260,{FRONT1[1] + 70} 360,{FRONT1[1] + 40} C470,{FRONT1[1] + 10} 600,{FRONT1[1] + 60} 720,{FRONT1[1] + 30} L720,920 L0,920 Z",
           C["bramble"])
    for i in range(16):
        bx = 20 + i * 46
        by = FRONT1[1] + 60 + (i % 3) * 22
        m.curve(f"M{bx},{920} C{bx - 30},{by + 60} {bx + 30},{by + 20} {bx + 6},{by - 30}", c=C["bramble_dk"], sw=7)
        for t in (0.35, 0.7):
            tx, ty = bx + (t - 0.5) * 20, by + (1 - t) * 90
            m.line([(tx, ty), (tx + 10, ty - 8)], c=C["bramble_dk"], sw=4)
    for lx, ly in ((80, 760), (220, 790), (400, 770), (560, 800), (660, 760), (300, 860), (500, 880)):
        m.shape(leaf_path(lx, ly, 18, rot=lx % 60 - 30), C["bramble_dk"], sw=2.5)
    save(m, "front1", "Roomdarkcabin")


def build():
    roomdark()
    roomdarkcabin()


def wiring():
    w = {}
    w["Roomdark"] = {"sprite": "roomdark"}
    w["minidark"] = drawn("minidark")
    w["longart1"] = {"sprite": "longart", "size": LONGART[2:]}
    w["Roomdark_toRoomwide"] = arrow_at("back")
    w["Roomdarkcabin"] = {"sprite": "roomdarkcabin"}
    w["cabindoor"] = drawn("cabindoor")
    w["topaint"] = at_box(None, DOORWAY)
    w["topaint2"] = at_box(None, DOORWAY)
    w["dark1"] = full("dark1")
    w["cloudmask"] = drawn("cloudmask")
    w["front1"] = drawn("front1")
    w["Roomdarkcabin_toRoomdark"] = arrow_at("back")
    return w


LEFTOVERS = ["Roomdark_ground", "Roomdark_cabin", "Roomdarkcabin_wall", "Roomdarkcabin_inside"]
