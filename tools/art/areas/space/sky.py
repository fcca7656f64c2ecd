"""The way out into space: the alien's cabin behind the third party wall's poster (`Roomalien`,
the alien the player can drag about and the open hatch), the view out of its window in three
stages with the moon coming nearer and a ship for each stage (`Roomspace`), the moon with its
little dome, its door shut and open and the satellite above (`Roommoon`), and the sunny, whole
and cut open on the pink happy piece (`Roomsunny`)."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom import box_figures as bf
from art.areas.bedroom.pieces import rect
from art.areas.space.happy import bricks
from art.areas.space.common import SP, O, space_sky, stars, moon_disc, piece, rng, inside

save = saver("space")

ALIEN = sbox((-150, -120), (200, 300))
HATCH = sbox((140, 60), (260, 320))
STAGE = sbox((0, 40), (660, 780))
# Each stage's moon, nearer at every stage, and the fly-on badge of the first two.
# (scene units of the view; the stage itself sits 40 units above the view's middle)
STAGE_Y = 40
MOONS = {1: ((220, 320), 130), 2: ((170, 270), 220), 3: ((0, 180), 360)}
FLY = (-170, 100)
SHIP_Y = -210
SHIPS = {1: (130, 130), 2: (170, 120), 3: (150, 150)}
DOOR = sbox((0, -40), (200, 340))
SAT = sbox((0, 180), (150, 100))
POSTCARD = sbox((0, -60), (140, 100))
SUN = sbox((0, 60), (380, 380))
PINK = sbox((0, 60), (110, 110))
GROUND_Y = 610     # the moon's horizon in the moon view


# --- the alien's cabin ------------------------------------------------------------------------

def porthole(s, cx, cy, r, seed):
    s.shape(el(cx, cy, r + 14), s.two(SP["hull_lt"], SP["hull_dk"], cx - r, cy - r, cx + r, cy + r, 0.6), sw=O)
    s.shape(el(cx, cy, r), SP["deep"], sw=O)
    stars(s, (cx - r * 0.7, cy - r * 0.7, r * 1.4, r * 1.4), 8, seed, big=0.25)
    s.curve(f"M{fm(cx - r * 0.7)},{fm(cy - r * 0.2)} A{fm(r * 0.75)},{fm(r * 0.75)} 0 0 1 {fm(cx - r * 0.15)},{fm(cy - r * 0.72)}",
            c="#ffffff", sw=4, op=0.5)
    for a in range(0, 360, 45):
        s.fill(el(cx + (r + 7) * math.cos(math.radians(a)), cy + (r + 7) * math.sin(math.radians(a)), 2.6), SP["hull_dk"])


def console(s):
    """The alien's desk of buttons at the left, under the portholes."""
    s.shape("M20,560 L300,560 L320,640 L0,640 L0,572 Z", s.two(SP["panel"], SP["panel_dk"], 0, 560, 0, 640, 0.55), sw=O)
    s.shape(rr(0, 636, 330, 110, 8), s.two(SP["hull"], SP["hull_dk"], 0, 636, 330, 746, 0.65), sw=O)
    for i, c in enumerate((TONES["red"], TONES["gold"], TONES["green"], TONES["blue"], TONES["pink"])):
        s.shape(el(48 + i * 52, 598, 13, 8), c, sw=O * 0.7)
        s.fill(el(44 + i * 52, 595, 4, 2.5), "#ffffff", op=0.7)
    s.shape(rr(60, 660, 200, 60, 10), "#36434c", sw=O)
    s.curve("M76,696 C100,670 120,712 146,690 C170,668 190,712 214,690 C228,680 236,684 244,690", c="#9fe0c8", sw=3.5)


def roomalien():
    s = Svg()
    # the cabin's curved hull: lilac panels under a rounded ceiling
    s.fill(rect(0, 0, W, H), SP["hull"])
    for i in range(6):
        x = i * 130 - 20
        s.shape(rr(x + 8, 40, 116, 650, 18), s.two(SP["hull_lt"], SP["hull"], x, 0, x + 124, 0, 0.7), stroke=SP["hull_dk"], sw=2.5)
        for y in (60, 670):
            s.fill(el(x + 30, y, 3), SP["hull_dk"])
            s.fill(el(x + 102, y, 3), SP["hull_dk"])
    s.shape("M-10,-10 L730,-10 L730,40 C540,80 180,80 -10,40 Z", s.two(SP["panel"], SP["panel_dk"], 0, 0, 0, 70, 0.6), sw=O)
    for x in (140, 360, 580):
        s.shape(el(x, 52, 26, 9), GLOW, sw=O * 0.7)
        s.fill(el(x, 80, 70, 20), GLOW, op=0.18)
    porthole(s, 110, 230, 62, 3)
    porthole(s, 270, 170, 44, 5)
    console(s)
    # the floor: a grid of metal plates, darker far away
    s.shape(rect(-10, 700, W + 10, H + 10), s.lin([(0, SP["hull_dk"], 1), (1, SP["panel"], 1)], 0, 700, 0, H), sw=O)
    for i in range(-6, 12):
        s.line([(360 + i * 70, 700), (360 + i * 140, H)], c=SP["panel_dk"], sw=2.5, op=0.6)
    for y in (740, 800, 880):
        s.line([(0, y), (W, y)], c=SP["panel_dk"], sw=2.5, op=0.6)
    # the steps up to the hatch in the right wall
    x, y, w, h = HATCH
    s.fill(rr(x + 14, y + 10, w, h, 120), SHADOW, op=0.14)
    for i in range(3):
        sy = y + h + 8 + i * 46
        s.shape(rr(x + 20 - i * 14, sy, w - 40 + i * 28, 40, 6), s.two(SP["hull_lt"], SP["hull_dk"], 0, sy, 0, sy + 40, 0.45), sw=O)
        s.line([(x + 36 - i * 14, sy + 12), (x + w - 36 + i * 14, sy + 12)], c=SP["hull_dk"], sw=2.5)
    cast_shadow(s, ALIEN[0] + ALIEN[2] / 2, ALIEN[1] + ALIEN[3] - 6, 70)
    save(s, "roomalien", "Roomalien")


def alien():
    s = Svg(box=ALIEN)
    x, y, w, h = ALIEN
    fx0, fy0, fx1, fy1 = 14, 24, 76, 198
    k = min(w / (fx1 - fx0), h / (fy1 - fy0))
    s.g(f"translate({fm(x + w / 2 - 45 * k)},{fm(y + h - fy1 * k)}) scale({fm(k)})")
    bf.DRAW["alien"](s, O / k)
    s.end()
    save(s, "alien_figure", "Roomalien")


def hatch():
    """The open hatch: its thick round frame, space and the moon beyond it."""
    s = Svg(box=HATCH)
    x, y, w, h = HATCH
    cx = x + w / 2
    inner = f"M{fm(x + 30)},{fm(y + h - 20)} L{fm(x + 30)},{fm(y + 120)} A{fm(w / 2 - 30)},{fm(w / 2 - 30)} 0 0 1 {fm(x + w - 30)},{fm(y + 120)} L{fm(x + w - 30)},{fm(y + h - 20)} Z"
    outer = f"M{fm(x + 4)},{fm(y + h - 4)} L{fm(x + 4)},{fm(y + 126)} A{fm(w / 2 - 4)},{fm(w / 2 - 4)} 0 0 1 {fm(x + w - 4)},{fm(y + 126)} L{fm(x + w - 4)},{fm(y + h - 4)} Z"
    s.shape(outer, s.two(SP["hull_lt"], SP["hull_dk"], x, y, x + w, y + h, 0.6), sw=O)
    s.fill(inner, s.lin([(0, SP["deep_dk"], 1), (1, SP["night"], 1)], 0, y, 0, y + h))
    stars(s, (x + 36, y + 40, w - 72, h - 70), 16, 11, big=0.2)
    moon_disc(s, cx + 40, y + 140, 34, o=O * 0.8)
    s.outline(inner, sw=O)
    for i in range(7):
        a = math.radians(180 + i * 30)
        s.fill(el(cx + (w / 2 - 17) * math.cos(a), y + 124 + (w / 2 - 17) * math.sin(a), 4), SP["hull_dk"])
    s.shape(rr(x + 14, y + h - 22, w - 28, 18, 6), SP["panel"], sw=O * 0.8)
    save(s, "alien_hatch", "Roomalien")


# --- the window out into space -------------------------------------------------------------------

def roomspace():
    """The window's frame: the ship's hull round the stages, the dashboard below."""
    s = Svg()
    s.fill(rect(0, 0, W, H), s.two(SP["panel"], SP["panel_dk"], 0, 0, W, H, 0.6))
    x, y, w, h = STAGE
    s.shape(rr(x - 14, y - 14, w + 28, h + 28, 46), SP["hull"], sw=O)
    s.fill(rr(x, y, w, h, 36), SP["deep"])
    for i in range(10):
        s.fill(el(x - 2 + i * (w + 4) / 9, y - 7, 3), SP["hull_dk"])
    s.shape("M-10,850 L730,850 L730,930 L-10,930 Z", s.two(SP["hull"], SP["hull_dk"], 0, 850, 0, 930, 0.5), sw=O)
    for i, c in enumerate((TONES["red"], TONES["gold"], TONES["green"], TONES["gold"], TONES["blue"], TONES["red"])):
        bx = 40 + i * 40 if i < 3 else 560 + (i - 3) * 40
        s.shape(el(bx, 884, 10, 7), c, sw=O * 0.6)
    save(s, "roomspace", "Roomspace")


def earth_planet(s, cx, cy, r):
    """Home seen from space: a green and blue planet with the maple house's roof on top."""
    s.shape(el(cx, cy, r), s.two(TONES["sky"], TONES["sky_dk"], cx - r, cy - r, cx + r, cy + r, 0.62), sw=O)
    for dx, dy, rx, ry in ((-0.35, -0.2, 0.34, 0.22), (0.3, 0.3, 0.4, 0.2), (0.1, -0.6, 0.26, 0.12)):
        s.shape(el(cx + dx * r, cy + dy * r, rx * r, ry * r), TONES["green"], stroke=TONES["green_dk"], sw=O * 0.6)
    hx, hy = cx - 10, cy - r + 4
    s.shape(rect(hx - 20, hy - 26, hx + 20, hy + 4), CREAM, sw=O * 0.7)
    s.shape(poly((hx - 28, hy - 24), (hx, hy - 48), (hx + 28, hy - 24)), MAPLE, sw=O * 0.7)
    s.shape(rr(hx - 6, hy - 40, 12, 10, 2), GLOW, sw=O * 0.5)


def ringed(s, cx, cy, r, c, dark, ring):
    back = f"M{fm(cx - r * 1.8)},{fm(cy)} A{fm(r * 1.8)},{fm(r * 0.45)} 0 0 1 {fm(cx + r * 1.8)},{fm(cy)}"
    s.curve(back, c=OL, sw=16)
    s.curve(back, c=ring, sw=10)
    s.shape(el(cx, cy, r), s.two(c, dark, cx - r, cy - r, cx + r, cy + r, 0.6), sw=O)
    s.line([(cx - r * 0.9, cy - r * 0.3), (cx + r * 0.9, cy - r * 0.3)], c=dark, sw=5, op=0.6)
    front = f"M{fm(cx - r * 1.8)},{fm(cy)} A{fm(r * 1.8)},{fm(r * 0.45)} 0 0 0 {fm(cx + r * 1.8)},{fm(cy)}"
    s.curve(front, c=OL, sw=16)
    s.curve(front, c=ring, sw=10)


def comet(s, x, y, ang, length):
    a = math.radians(ang)
    tx, ty = x - length * math.cos(a), y - length * math.sin(a)
    s.fill(poly((x + 8 * math.sin(a), y - 8 * math.cos(a)), (tx, ty), (x - 8 * math.sin(a), y + 8 * math.cos(a))), GLOW, op=0.7)
    s.shape(el(x, y, 11), STAR, sw=O * 0.7)


def stage(n):
    s = Svg(box=STAGE)
    x, y, w, h = STAGE
    tops = {1: (SP["deep_dk"], SP["night"]), 2: (SP["deep_dk"], "#5a4a85"), 3: ("#2a2250", SP["nebula"])}[n]
    s.fill(rr(x, y, w, h, 36), s.lin([(0, tops[0], 1), (1, tops[1], 1)], 0, y, 0, y + h))
    stars(s, (x + 10, y + 10, w - 20, h - 20), 60 + n * 10, 20 + n)
    if n == 1:
        earth_planet(s, x + 150, y + h + 40, 190)
        comet(s, x + 520, y + 520, 200, 110)
        s.shape(el(x + 110, y + 120, 24), s.two(TONES["orange"], TONES["orange_dk"], x + 86, y + 96, x + 134, y + 144), sw=O)
    elif n == 2:
        ringed(s, x + 150, y + 560, 70, TONES["lilac"], TONES["lilac_dk"], TONES["gold"])
        s.shape(el(x + 560, y + 560, 30), s.two(TONES["mint"], TONES["mint_dk"], x + 530, y + 530, x + 590, y + 590), sw=O)
        for ax, ay, ar in ((420, 640, 18), (470, 690, 11), (380, 700, 9), (300, 660, 13)):
            s.shape(el(x + ax, y + ay, ar, ar * 0.8), SP["moon_dk"], sw=O * 0.7)
        comet(s, x + 110, y + 140, 30, 90)
    else:
        for cx, cy, r, op in ((200, 260, 230, 0.28), (480, 560, 260, 0.22)):
            s.fill(el(x + cx, y + cy, r, r * 0.7), s.rad(x + cx, y + cy, r, [(0, SP["nebula_lt"], op), (1, SP["nebula_lt"], 0)]))
        ringed(s, x + 540, y + 660, 46, TONES["pink"], TONES["pink_dk"], TONES["mint"])
        earth_planet(s, x + 110, y + 640, 42)
    # the window's rounded corners, in the hull's colour round them
    r = 36
    for cx, cy, dx, dy in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        sweep = 1 if dx * dy < 0 else 0
        s.fill(f"M{fm(cx)},{fm(cy + dy * r)} L{fm(cx)},{fm(cy)} L{fm(cx + dx * r)},{fm(cy)} "
               f"A{r},{r} 0 0 {sweep} {fm(cx)},{fm(cy + dy * r)} Z", SP["hull"])
    s.path(rr(x, y, w, h, 36), stroke=OL, sw=O)
    save(s, f"space_stage{n}", "Roomspace")


def moons():
    for n, (pos, size) in MOONS.items():
        box = sbox(pos, (size, size))
        s = Svg(box=box)
        x, y, w, h = box
        s.fill(el(x + w / 2, y + h / 2, w / 2), GLOW, op=0.25)
        moon_disc(s, x + w / 2, y + h / 2, w / 2 - 10, face=n == 3)
        if n == 3:
            # the little dome of the moon view, its door shut, on the moon's top
            s.shape(f"M{fm(x + w / 2 - 40)},{fm(y + 60)} A40,40 0 0 1 {fm(x + w / 2 + 40)},{fm(y + 60)} Z", SP["hull"], sw=O * 0.7)
            s.shape(rr(x + w / 2 - 10, y + 36, 20, 24, 8), SP["panel"], sw=O * 0.6)
        save(s, f"space_moon{n}", "Roomspace")


def fly():
    """The fly-on badge: the house's round button with a rocket and two chevrons."""
    box = sbox(FLY, (140, 140))
    s = Svg(box=box)
    x, y = box[0], box[1]
    cx, cy = x + 70, y + 70
    s.fill(el(cx + 4, cy + 6, 52), SHADOW, op=0.22)
    s.shape(el(cx, cy, 52), s.two(CREAM, "#f1dfc2", cx - 52, cy - 52, cx + 52, cy + 52, 0.62), sw=4)
    s.path(el(cx, cy, 44), stroke="#ecd6b4", sw=2.5)
    for dx in (-14, 10):
        pts = [(cx + dx - 8, cy - 22), (cx + dx + 12, cy), (cx + dx - 8, cy + 22)]
        s.line(pts, c=OL, sw=15)
        s.line(pts, c=MAPLE, sw=8)
    s.curve(f"M{fm(cx - 42)},{fm(cy - 10)} A44,44 0 0 1 {fm(cx - 14)},{fm(cy - 42)}", c="#ffffff", sw=4, op=0.8)
    save(s, "space_fly", "Roomspace")


def rocket(s, cx, cy, k, body, fin):
    s.fill(poly((cx - 12 * k, cy + 40 * k), (cx, cy + 70 * k), (cx + 12 * k, cy + 40 * k)), TONES["orange"])
    s.fill(poly((cx - 6 * k, cy + 40 * k), (cx, cy + 58 * k), (cx + 6 * k, cy + 40 * k)), GLOW)
    for sx in (-1, 1):
        s.shape(poly((cx + sx * 18 * k, cy + 10 * k), (cx + sx * 36 * k, cy + 44 * k), (cx + sx * 14 * k, cy + 40 * k)), fin, sw=O * 0.8)
    s.shape(f"M{fm(cx)},{fm(cy - 52 * k)} C{fm(cx + 30 * k)},{fm(cy - 28 * k)} {fm(cx + 24 * k)},{fm(cy + 20 * k)} {fm(cx + 16 * k)},{fm(cy + 42 * k)} "
            f"L{fm(cx - 16 * k)},{fm(cy + 42 * k)} C{fm(cx - 24 * k)},{fm(cy + 20 * k)} {fm(cx - 30 * k)},{fm(cy - 28 * k)} {fm(cx)},{fm(cy - 52 * k)} Z",
            s.two(body, dk(body, 0.2), cx - 24 * k, 0, cx + 24 * k, 0, 0.6), sw=O * 0.9)
    s.shape(el(cx, cy - 8 * k, 10 * k), SKY, sw=O * 0.7)
    s.fill(el(cx - 3 * k, cy - 11 * k, 3 * k), "#ffffff", op=0.8)


def ships():
    for n, size in SHIPS.items():
        box = sbox((0, SHIP_Y), size)
        s = Svg(box=box)
        x, y, w, h = box
        cx, cy = x + w / 2, y + h / 2
        if n == 1:
            s.g(f"rotate(60,{fm(cx)},{fm(cy)})")
            rocket(s, cx, cy, 0.85, CREAM, MAPLE)
            s.end()
        elif n == 2:
            # the alien's saucer, its dome lit, the alien at the wheel
            s.fill(el(cx, cy + 34, 50, 10), GLOW, op=0.35)
            s.shape(f"M{fm(cx - 40)},{fm(cy)} A40,38 0 0 1 {fm(cx + 40)},{fm(cy)} Z", lt(SKY, 0.3), sw=O * 0.8)
            s.shape(el(cx, cy - 12, 12, 13), TONES["green"], sw=O * 0.6)
            s.fill(el(cx - 4, cy - 14, 3, 4), INK)
            s.fill(el(cx + 5, cy - 14, 3, 4), INK)
            s.shape(el(cx, cy + 8, 80, 20), s.two(SP["hull_lt"], SP["hull_dk"], 0, cy - 12, 0, cy + 28, 0.5), sw=O)
            for i in range(5):
                s.shape(el(cx - 52 + i * 26, cy + 10, 6), (TONES["gold"], TONES["pink"])[i % 2], sw=O * 0.5)
        else:
            s.g(f"rotate(-70,{fm(cx)},{fm(cy)})")
            rocket(s, cx, cy, 1.0, TONES["sky"], TONES["red"])
            s.end()
        save(s, f"space_ship{n}", "Roomspace")


# --- the moon -------------------------------------------------------------------------------------

def sunny_face(s, cx, cy, r, o=O, corona=True):
    """The sunny: a scalloped gold ring round a smiling face."""
    if corona:
        pts = []
        for i in range(32):
            a = math.radians(i * 360 / 32)
            rr_ = r * (1.0 if i % 2 == 0 else 0.86)
            pts.append((cx + rr_ * math.cos(a), cy + rr_ * math.sin(a)))
        s.shape(poly(*pts), s.two(SP["corona"], TONES["orange_dk"], cx - r, cy - r, cx + r, cy + r, 0.62), sw=o)
    rf = r * 0.78
    s.shape(el(cx, cy, rf), s.two(SP["sun"], SP["sun_dk"], cx - rf, cy - rf, cx + rf, cy + rf, 0.66), sw=o)
    for ex in (-0.32, 0.32):
        s.curve(f"M{fm(cx + ex * rf - rf * 0.14)},{fm(cy - rf * 0.12)} C{fm(cx + ex * rf - rf * 0.06)},{fm(cy - rf * 0.26)} "
                f"{fm(cx + ex * rf + rf * 0.06)},{fm(cy - rf * 0.26)} {fm(cx + ex * rf + rf * 0.14)},{fm(cy - rf * 0.12)}", c=INK, sw=max(2.5, rf * 0.06))
        s.fill(el(cx + ex * rf * 1.3, cy + rf * 0.16, rf * 0.13, rf * 0.08), TONES["pink"], op=0.8)
    s.shape(f"M{fm(cx - rf * 0.34)},{fm(cy + rf * 0.16)} C{fm(cx - rf * 0.28)},{fm(cy + rf * 0.58)} {fm(cx + rf * 0.28)},{fm(cy + rf * 0.58)} "
            f"{fm(cx + rf * 0.34)},{fm(cy + rf * 0.16)} Z", "#a8483a", sw=max(2.5, rf * 0.05))
    s.curve(f"M{fm(cx - rf * 0.7)},{fm(cy - rf * 0.3)} A{fm(rf * 0.8)},{fm(rf * 0.8)} 0 0 1 {fm(cx - rf * 0.25)},{fm(cy - rf * 0.72)}",
            c="#ffffff", sw=max(3, rf * 0.07), op=0.6)


def roommoon():
    s = Svg()
    space_sky(s, (0, 0, W, H), 40, n=60)
    earth_planet(s, 560, 150, 46)
    sunny_face(s, 140, 140, 70)
    # the ground: pale stone with craters
    s.shape(f"M-10,{GROUND_Y} C180,{GROUND_Y - 30} 520,{GROUND_Y - 26} 730,{GROUND_Y + 6} L730,930 L-10,930 Z",
            s.lin([(0, SP["moon"], 1), (1, SP["moon_dk"], 1)], 0, GROUND_Y, 0, H), sw=O)
    r = rng(7)
    for i in range(9):
        cx, cy, rad = 40 + r() * 640, GROUND_Y + 60 + r() * 230, 16 + r() * 30
        if 250 < cx < 470 and cy < 720:
            continue
        s.shape(el(cx, cy, rad, rad * 0.36), SP["crater"], stroke=SP["moon_dk"], sw=O * 0.7)
        s.curve(f"M{fm(cx - rad * 0.8)},{fm(cy - rad * 0.12)} A{fm(rad)},{fm(rad * 0.36)} 0 0 1 {fm(cx + rad * 0.8)},{fm(cy - rad * 0.12)}", c="#ffffff", sw=2, op=0.5)
    # the dome round the door
    x, y, w, h = DOOR
    cx = x + w / 2
    s.fill(el(cx + 30, y + h + 6, 200, 20), SHADOW, op=0.2)
    s.shape(f"M{fm(cx - 190)},{fm(y + h)} C{fm(cx - 190)},{fm(y - 70)} {fm(cx + 190)},{fm(y - 70)} {fm(cx + 190)},{fm(y + h)} Z",
            s.two(SP["hull_lt"], SP["hull_dk"], cx - 190, y, cx + 190, y + h, 0.62), sw=O)
    for i in range(1, 4):
        s.curve(f"M{fm(cx - 190 + i * 10)},{fm(y + h - i * 70)} C{fm(cx - 100)},{fm(y + h - i * 86)} {fm(cx + 100)},{fm(y + h - i * 86)} {fm(cx + 190 - i * 10)},{fm(y + h - i * 70)}",
                c=SP["hull_dk"], sw=2.5)
    s.shape(rr(x - 14, y - 14, w + 28, h + 16, 90), SP["panel"], sw=O)
    for px in (cx - 150, cx + 150):
        s.shape(rr(px - 14, y + h - 60, 28, 60, 6), SP["panel"], sw=O * 0.7)
        s.fill(el(px, y + h - 44, 5), GLOW)
    # the brick wall, its painted bricks small, as the brick view shows it near
    bricks(s, 530, 410, 160, 300, O, small=True)
    s.fill(el(620, 712, 90, 12), SHADOW, op=0.2)
    save(s, "roommoon", "Roommoon")


def moondoor(open_):
    s = Svg(box=DOOR)
    x, y, w, h = DOOR
    d = rr(x + 2, y + 2, w - 4, h - 4, 80)
    if not open_:
        s.shape(d, s.two(SP["hull"], SP["hull_dk"], x, y, x + w, y + h, 0.62), sw=O)
        s.path(rr(x + 20, y + 20, w - 40, h - 40, 64), stroke=SP["hull_dk"], sw=3)
        s.shape(el(x + w / 2, y + 100, 40), SP["deep"], sw=O)
        s.fill(el(x + w / 2 - 12, y + 88, 9), "#ffffff", op=0.4)
        s.shape(rr(x + w - 44, y + 180, 20, 60, 8), BRASS, sw=O * 0.8)
        for yy in (250, 290):
            s.line([(x + 40, y + yy), (x + w - 40, y + yy)], c=SP["hull_dk"], sw=3)
    else:
        s.shape(d, s.lin([(0, "#4a3f6b", 1), (1, "#2b2447", 1)], 0, y, 0, y + h), sw=O)
        s.fill(el(x + w / 2, y + h - 30, 70, 16), GLOW, op=0.35)
        # a shelf inside the doorway, for what lies on it
        s.shape(rr(x + 24, y + 250, w - 48, 14, 4), WOOD, sw=O * 0.7)
        s.fill(el(x + w / 2, y + 120, 60, 80), s.rad(x + w / 2, y + 120, 80, [(0, GLOW, 0.35), (1, GLOW, 0)]))
        # the door swung in against the left jamb, seen on its edge
        s.shape(rr(x + 2, y + 8, 26, h - 14, 10), SP["hull_dk"], sw=O)
    save(s, "moondoor_open" if open_ else "moondoor_shut", "Roommoon")


def satellite():
    s = Svg(box=SAT)
    x, y, w, h = SAT
    cx, cy = x + w / 2, y + h / 2
    for sx in (-1, 1):
        px = cx + sx * 44
        s.shape(rr(px - 26, cy - 18, 52, 36, 4), TONES["blue"], sw=O * 0.8)
        for i in range(1, 3):
            s.line([(px - 26 + i * 17, cy - 18), (px - 26 + i * 17, cy + 18)], c=TONES["blue_dk"], sw=2)
        s.line([(px - 26, cy), (px + 26, cy)], c=TONES["blue_dk"], sw=2)
    s.shape(rr(cx - 18, cy - 20, 36, 40, 6), s.two(BRASS, BRASS_DK, cx - 18, 0, cx + 18, 0, 0.55), sw=O)
    s.line([(cx, cy - 20), (cx, cy - 40)], sw=3)
    s.shape(el(cx, cy - 42, 5), TONES["red"], sw=2)
    save(s, "moon_satellite", "Roommoon")


def postcard_small():
    s = Svg(box=POSTCARD)
    x, y, w, h = POSTCARD
    s.g(f"rotate(-6,{fm(x + w / 2)},{fm(y + h / 2)})")
    s.shape(rr(x + 8, y + 14, w - 16, h - 24, 5), CREAM, sw=O * 0.8)
    s.shape(rr(x + w - 36, y + 20, 20, 22, 2), TONES["pink"], sw=2)
    for i, c in enumerate((SP["tassel"]["YEL"][0], SP["tassel"]["OR"][0], SP["tassel"]["PUR"][0])):
        s.line([(x + 22 + i * 14, y + 26), (x + 22 + i * 14, y + 48)], c=c, sw=6)
    s.end()
    save(s, "moon_postcard", "Roommoon")


# --- the sunny --------------------------------------------------------------------------------

def roomsunny():
    """The sunny near: a warm sky round it and, where it sits, the soft nest that holds the
    pink piece; the sunny whole (`sunnyAnim`) and its two cut halves are drawn over this."""
    s = Svg()
    s.fill(rect(0, 0, W, H), s.rad(360, 400, 620, [(0, "#fde3a6", 1), (0.45, "#f4a86a", 1), (1, "#8e5a86", 1)]))
    stars(s, (0, 0, W, 160), 14, 61, big=0.3, colours=("#ffffff", GLOW))
    stars(s, (0, 720, W, 200), 14, 62, big=0.3, colours=("#ffffff", GLOW))
    x, y, w, h = SUN
    cx, cy = x + w / 2, y + h / 2
    s.fill(el(cx, cy, 150), s.rad(cx, cy, 150, [(0, "#fff6dc", 0.9), (1, "#fff6dc", 0)]))
    s.shape(el(cx, cy + 44, 78, 30), s.two(TONES["pink_lt"], TONES["pink"], cx - 78, 0, cx + 78, 0, 0.6), sw=O)
    s.fill(el(cx, cy + 40, 52, 14), TONES["pink_dk"], op=0.4)
    for a in (20, 80, 140, 200, 260, 320):
        s.fill(star(cx + 100 * math.cos(math.radians(a)), cy - 20 + 90 * math.sin(math.radians(a)), 10, 3, 4), "#ffffff", op=0.9)
    save(s, "roomsunny", "Roomsunny")


def sunny_whole():
    s = Svg(box=SUN)
    x, y, w, h = SUN
    sunny_face(s, x + w / 2, y + h / 2, w / 2 - 6)
    save(s, "sunny_whole", "Roomsunny")


def sunny_halves():
    """The sunny cut in two down its middle, each half its own picture so it can slide aside."""
    x, y, w, h = SUN
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 6
    for side, sx in (("left", -1), ("right", 1)):
        box = (cx - w / 2 if sx < 0 else cx, y, w / 2, h)
        s = Svg(box=box)
        sunny_face(s, cx, cy, r)
        # the cut face: the sunny's gold inside along the cut
        cut = f"M{fm(cx)},{fm(cy - r)} A{fm(r * 0.22)},{fm(r)} 0 0 {1 if sx > 0 else 0} {fm(cx)},{fm(cy + r)} Z"
        s.shape(cut, SP["sun_lt"], sw=O)
        s.line([(cx, cy - r + 4), (cx, cy + r - 4)], c=SP["sun_dk"], sw=6)
        save(s, f"sunny_{side}", "Roomsunny")


def pink_piece():
    s = Svg(box=PINK)
    x, y, w, h = PINK
    piece(s, "Hpink", x + w / 2, y + h / 2, w / 2 - 6)
    save(s, "sunny_pink", "Roomsunny")


def build():
    roomalien()
    alien()
    hatch()
    roomspace()
    for n in (1, 2, 3):
        stage(n)
    moons()
    fly()
    ships()
    roommoon()
    moondoor(False)
    moondoor(True)
    satellite()
    postcard_small()
    roomsunny()
    sunny_whole()
    sunny_halves()
    pink_piece()


def wiring():
    w = {"Roomalien": {"sprite": "roomalien"}, "Roomalien_alien": drawn("alien_figure"), "Roomalien_hatch": drawn("alien_hatch"),
         "Roomspace": {"sprite": "roomspace"}, "Roommoon": {"sprite": "roommoon"}, "moonsat": drawn("moon_satellite"),
         "moondoor1": drawn("moondoor_shut"), "moondoor2": drawn("moondoor_open"), "getpostcard": inside("moon_postcard", (0, -40)),
         "Roomsunny": {"sprite": "roomsunny"}, "sunnyAnim": drawn("sunny_whole"), "getpinkbtn": drawn("sunny_pink")}
    for side in ("left", "right"):
        w[f"sunnyAnim_{side}"] = inside(f"sunny_{side}", (0, 60))
    stage_at = (0, STAGE_Y)
    for n in (1, 2, 3):
        w[f"space{n}"] = drawn(f"space_stage{n}")
        w[f"space{n}moon"] = inside(f"space_moon{n}", stage_at)
        w[f"space{n}ship"] = inside(f"space_ship{n}", stage_at)
    for n in (1, 2):
        w[f"space{n}fly"] = inside("space_fly", stage_at)
    return w


LEFTOVERS = ["Roommoon_ground", "Roommoon_sun", "Roommoon_brickwall"]
