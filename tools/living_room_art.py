#!/usr/bin/env python3
"""Draws the living room: its four walls, every close-up and every sprite that changes state.

Standard library only. Writes plain SVG (paths, basic shapes, fills, strokes, linear and radial
gradients) that the game's SVG loader draws, into assets/art/living/ and the shared arrows into
assets/art/ui/.

Every picture is drawn in the coordinates of the view it belongs to (720 x 920, y down); a
sprite is the same drawing cut to its own box, so a sprite always sits exactly where its
background expects it, and a wall's small copy of a piece of furniture is the close-up's drawing
scaled down. PLACES lists every sprite with its view box; the scene files use the same boxes
(pos = box centre in scene units, origin at the view centre, y up).

    python3 tools/living_room_art.py                    # write the art
    python3 tools/living_room_art.py --places           # print each sprite's scene pos and size
    python3 tools/living_room_art.py --wire             # set the living room's scene files to it
    python3 tools/living_room_art.py --wire-others      # the bathroom door, towel wall, veils,
                                                        # record start and Monday art
    python3 tools/living_room_art.py --wire-hangers     # the hung parts and their small copies
    python3 tools/living_room_art.py --wire-neighbours  # the elevator, the ending corridor's
                                                        # record things and the girl
    python3 tools/living_room_art.py --preview DIR BG SPRITE[@x,y,w,h]...   # a look-at scene

Wiring only touches the named objects' sprite (or makes them clear), position and size, and
drops their blockout mark; names, components and handlers stay as they are. Clue pictures
read their solutions from scenes/MAPLEATTIC/22_puzzles.json (the tulips: CA, the book: FR,
the magazine's clocks: G), so redrawing after a change there keeps art and data together.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "art", "living")
UI = os.path.join(ROOT, "assets", "art", "ui")

W, H = 720, 920

# --- the living room's palette -------------------------------------------------------------
OL = "#5a3826"          # the warm outline of everything
INK = "#3a2216"
WALL = "#f7e8d2"        # cream wallpaper
WALL_ST = "#f1dcc0"     # its stripes
WALL_DOT = "#e9c9a6"
WAIN = "#bfd3ae"        # sage wainscot
WAIN_DK = "#9fb98f"
WAIN_LT = "#d3e2c4"
RAIL = "#cf9562"
RAIL_DK = "#a86b42"
FLOOR = "#c78a58"
FLOOR_DK = "#9f6638"
FLOOR_LT = "#d79c66"
BEAM = "#d79c66"
BEAM_DK = "#a9713f"
WOOD = "#cf9562"
WOOD_DK = "#a86b42"
WOOD_LT = "#e4b887"
WALNUT = "#a86a44"
WALNUT_DK = "#7f4c2e"
WALNUT_LT = "#c48657"
CREAM = "#fff4e2"
PAPER = "#f7e6cb"
PAPER_DK = "#e6cca6"
BRASS = "#e7b955"
BRASS_DK = "#bf8f33"
MAPLE = "#e8714a"
MAPLE_DK = "#c4532f"
ROSE = "#e27c8e"
PINK = "#f4a9b8"
PINK_DK = "#dc8499"
MINT = "#a9dcc0"
SKY = "#a6d5ea"
SKY_DK = "#73b1cf"
STEEL = "#d9dde0"
STEEL_DK = "#aeb5bb"
SHADOW = "#5a3826"

# The lock's two swatches (as the dial pictures draw them) and the lamps' colours.
CA_RED = "#d9534f"
CA_BLUE = "#4a7fc1"
LAMP = {
    "blue":   ("#9fd0f5", "#5fa6e0"),
    "grn":    ("#a6e59a", "#5fbf5a"),
    "pink":   ("#fbb3cf", "#ee7aa8"),
    "purp":   ("#c8a3f0", "#9a6ad8"),
    "yellow": ("#fbe27a", "#eec23c"),
}
LAMP_ORDER = ["blue", "grn", "pink", "purp", "yellow"]



def puzzle_target(lock):
    """A dial lock's target from the house's puzzle data (comments allowed in the file)."""
    import json
    import re
    path = os.path.join(ROOT, "scenes", "MAPLEATTIC", "22_puzzles.json")
    text = open(path).read()
    text = re.sub(r"//[^\n]*", "", text)
    doc = json.loads(text)
    for o in doc["objects"]:
        for c in o.get("components", []):
            if c.get("type") == "DialLockTargets":
                return c["targets"][lock]
    raise KeyError(lock)


# The cabinet lock's target, value 0 the red picture, 1 the blue one, dial 1 first: the wall
# art's tulips show it.
CA_TARGET = puzzle_target("CA")

FLOOR_Y = 752  # the walls' floor line


def mix(a, b, t):
    a = a.lstrip("#")
    b = b.lstrip("#")
    ra, ga, ba = (int(a[i:i + 2], 16) for i in (0, 2, 4))
    rb, gb, bb = (int(b[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02x%02x%02x" % tuple(int(round(x + (y - x) * t)) for x, y in ((ra, rb), (ga, gb), (ba, bb)))


def dk(c, t=0.2):
    return mix(c, OL, t)


def lt(c, t=0.4):
    return mix(c, "#ffffff", t)


def fm(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def P(*pts, close=True):
    d = "M" + " L".join(f"{fm(x)},{fm(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def rr(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return P((x, y), (x + w, y), (x + w, y + h), (x, y + h))
    return (f"M{fm(x + r)},{fm(y)} L{fm(x + w - r)},{fm(y)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + w)},{fm(y + r)} "
            f"L{fm(x + w)},{fm(y + h - r)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + w - r)},{fm(y + h)} "
            f"L{fm(x + r)},{fm(y + h)} A{fm(r)},{fm(r)} 0 0 1 {fm(x)},{fm(y + h - r)} "
            f"L{fm(x)},{fm(y + r)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + r)},{fm(y)} Z")


def el(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return (f"M{fm(cx - rx)},{fm(cy)} A{fm(rx)},{fm(ry)} 0 1 0 {fm(cx + rx)},{fm(cy)} "
            f"A{fm(rx)},{fm(ry)} 0 1 0 {fm(cx - rx)},{fm(cy)} Z")


def star(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return P(*pts)


def leaf_path(cx, cy, r, rot=0):
    """A maple leaf of radius r, as the title draws them."""
    base = [(0, -50), (8, -34), (18, -38), (14, -14), (28, -26), (32, -18), (46, -22), (40, -6), (50, 0),
            (30, 12), (34, 22), (14, 18), (4, 24), (-4, 24), (-14, 18), (-34, 22), (-30, 12), (-50, 0),
            (-40, -6), (-46, -22), (-32, -18), (-28, -26), (-14, -14), (-18, -38), (-8, -34)]
    a = math.radians(rot)
    k = r / 50.0
    pts = [(cx + k * (x * math.cos(a) - y * math.sin(a)), cy + k * (x * math.sin(a) + y * math.cos(a))) for x, y in base]
    return P(*pts)


class Svg:
    def __init__(self, w=W, h=H, box=None):
        """box = (x0, y0, w, h) in view coordinates: the picture is that part of its view."""
        if box:
            self.w, self.h = box[2], box[3]
        else:
            self.w, self.h = w, h
        self.box = box
        self.defs, self.body, self.n = [], [], 0
        if box:
            self.body.append(f'<g transform="translate({fm(-box[0])},{fm(-box[1])})">')

    def uid(self):
        self.n += 1
        return f"g{self.n}"

    def lin(self, stops, x1, y1, x2, y2):
        gid = self.uid()
        st = "".join(f'<stop offset="{fm(o)}" stop-color="{c}"' + (f' stop-opacity="{fm(a)}"' if a < 1 else "") + "/>"
                     for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{fm(x1)}" y1="{fm(y1)}" x2="{fm(x2)}" y2="{fm(y2)}" '
                         f'gradientUnits="userSpaceOnUse">{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops):
        gid = self.uid()
        st = "".join(f'<stop offset="{fm(o)}" stop-color="{c}" stop-opacity="{fm(a)}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{fm(cx)}" cy="{fm(cy)}" r="{fm(r)}" '
                         f'gradientUnits="userSpaceOnUse">{st}</radialGradient>')
        return f"url(#{gid})"

    def two(self, base, dark, x1, y1, x2, y2, at=0.6):
        """Two flat tones split by a hard step: the lit and the shaded side."""
        return self.lin([(0, base, 1), (at, base, 1), (at, dark, 1), (1, dark, 1)], x1, y1, x2, y2)

    def path(self, d, fill="none", stroke=None, sw=4, op=None, cap="round", join="round"):
        a = f'<path d="{d}" fill="{fill}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{fm(sw)}" stroke-linecap="{cap}" stroke-linejoin="{join}"'
        if op is not None:
            a += f' opacity="{fm(op)}"'
        self.body.append(a + "/>")

    def fill(self, d, c, op=None):
        self.path(d, fill=c, op=op)

    def shape(self, d, c, sw=4, stroke=OL, op=None):
        self.path(d, fill=c, stroke=stroke, sw=sw, op=op)

    def line(self, pts, c=OL, sw=4, op=None, cap="round"):
        self.path(P(*pts, close=False), stroke=c, sw=sw, op=op, cap=cap)

    def curve(self, d, c=OL, sw=4, op=None):
        self.path(d, stroke=c, sw=sw, op=op)

    def g(self, t):
        self.body.append(f'<g transform="{t}">')

    def end(self):
        self.body.append("</g>")

    def text(self):
        body = list(self.body)
        if self.box:
            body.append("</g>")
        head = (f'<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" '
                f'width="{fm(self.w)}" height="{fm(self.h)}" viewBox="0 0 {fm(self.w)} {fm(self.h)}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(body) + "\n</svg>\n"


# Every written picture: name -> (view, box or None for a full view). Filled by save().
PLACES = {}


def save(s, name, view=None, folder=None):
    folder = folder or OUT
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as fh:
        fh.write(s.text())
    PLACES[name] = (view, s.box)


def scene_of(box):
    x0, y0, w, h = box
    return (x0 + w / 2 - W / 2, H / 2 - (y0 + h / 2)), (w, h)


def sbox(pos, size):
    """A view box from a scene position (centre, y up) and size."""
    return (pos[0] - size[0] / 2 + W / 2, H / 2 - pos[1] - size[1] / 2, size[0], size[1])


# --- the room's shell: wallpaper, wainscot, beam, floor -----------------------------------

def wallpaper(s, y0, y1, k=1.0, x0=0, x1=W):
    """Cream wallpaper with soft stripes and a small dotted leaf between them."""
    s.fill(P((x0, y0), (x1, y0), (x1, y1), (x0, y1)), WALL)
    step = 64 * k
    sw = 22 * k
    x = x0 - (x0 % step)
    while x < x1:
        s.fill(P((max(x0, x), y0), (min(x1, x + sw), y0), (min(x1, x + sw), y1), (max(x0, x), y1)), WALL_ST)
        cx = x + sw + (step - sw) / 2
        y = y0 + 40 * k
        row = 0
        while y < y1:
            yy = y + (step * 0.5 if row % 2 else 0)
            if y0 < yy < y1 and x0 < cx < x1:
                s.fill(leaf_path(cx, yy, 6 * k, rot=(row * 37) % 50 - 25), WALL_DOT)
            y += step * 1.1
            row += 1
        x += step
    # the light from the top left: a soft wash, warmer at the top left
    s.fill(P((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#fff6e4", 0.55), (0.55, "#fff6e4", 0), (1, "#b98c62", 0.14)], x0, y0, x1, y1))


def wainscot(s, y0, y1, k=1.0, x0=0, x1=W):
    """Sage panelling under a wooden chair rail."""
    s.fill(P((x0, y0), (x1, y0), (x1, y1), (x0, y1)), WAIN)
    pw = 150 * k
    x = x0 + 16 * k
    while x + pw * 0.4 < x1:
        px, pw2 = x, min(pw - 24 * k, x1 - x - 16 * k)
        if pw2 > 30 * k:
            d = rr(px, y0 + 26 * k, pw2, y1 - y0 - 52 * k, 6 * k)
            s.fill(d, WAIN_DK)
            d2 = rr(px + 5 * k, y0 + 26 * k, pw2 - 5 * k, y1 - y0 - 57 * k, 5 * k)
            s.fill(d2, WAIN_LT)
            s.path(d, stroke=dk(WAIN, 0.35), sw=2.5 * k)
        x += pw
    s.fill(P((x0, y1 - 6 * k), (x1, y1 - 6 * k), (x1, y1), (x0, y1)), WAIN_DK)
    rh = 14 * k
    s.shape(P((x0 - 4, y0 - rh), (x1 + 4, y0 - rh), (x1 + 4, y0 + 2 * k), (x0 - 4, y0 + 2 * k)),
            s.two(RAIL, RAIL_DK, 0, y0 - rh, 0, y0 + 2 * k, 0.55), sw=3 * min(k, 1.3))
    s.line([(x0, y0 - rh + 4 * k), (x1, y0 - rh + 4 * k)], c=WOOD_LT, sw=2.5 * k, op=0.8)


def baseboard(s, y, k=1.0, x0=0, x1=W):
    h = 18 * k
    s.shape(P((x0 - 4, y - h), (x1 + 4, y - h), (x1 + 4, y), (x0 - 4, y)),
            s.two(WOOD, WOOD_DK, 0, y - h, 0, y, 0.5), sw=3 * min(k, 1.3))


def beam(s, k=1.0, y=0):
    h = 34 * k
    s.shape(P((-4, y - 4), (W + 4, y - 4), (W + 4, y + h), (-4, y + h)), s.two(BEAM, BEAM_DK, 0, y, 0, y + h, 0.62), sw=4)
    s.line([(0, y + 8 * k), (W, y + 8 * k)], c="#e8b987", sw=3 * k)
    for bx in range(40, W, 160):
        s.shape(el(bx * 1.0, y + h * 0.55, 4 * k), BEAM_DK, sw=2)


def floor(s, y0, k=1.0, vx=360, y1=H):
    """Warm planks that run away from the viewer towards the wall's middle."""
    s.fill(P((0, y0), (W, y0), (W, y1), (0, y1)), FLOOR)
    n = 17
    for i in range(-2, n + 3):
        xt = vx + (i - n / 2) * 46 * k
        xb = vx + (i - n / 2) * 46 * k * (1 + (y1 - y0) / (260 * k))
        s.line([(xt, y0), (xb, y1)], c=FLOOR_DK, sw=3)
    rows = [0.18, 0.42, 0.72]
    for j, t in enumerate(rows):
        yy = y0 + (y1 - y0) * t
        for i in range(-2, n + 3):
            if (i + j) % 3:
                continue
            xa = vx + (i - n / 2) * 46 * k * (1 + (yy - y0) / (260 * k))
            xb = vx + (i + 1 - n / 2) * 46 * k * (1 + (yy - y0) / (260 * k))
            s.line([(xa, yy), (xb, yy)], c=FLOOR_DK, sw=3)
    s.fill(P((0, y0), (W, y0), (W, y1), (0, y1)),
           s.lin([(0, "#fff1c8", 0.18), (0.5, "#fff1c8", 0), (1, "#3a2216", 0.16)], 0, y0, W, y1))
    s.line([(-4, y0), (W + 4, y0)], sw=3.5)


def room_shell(s, wain=True):
    beam(s)
    wallpaper(s, 30, 570 if wain else FLOOR_Y)
    if wain:
        wainscot(s, 570, FLOOR_Y - 16)
    baseboard(s, FLOOR_Y)
    floor(s, FLOOR_Y)


def closeup_shell(s, k=2.0, wain_y=None, floor_y=None, beam_on=False, vx=360):
    top = 0
    if beam_on:
        beam(s, k=1.3)
        top = 40
    wallpaper(s, top, wain_y if wain_y else (floor_y if floor_y else H), k=k)
    if wain_y:
        wainscot(s, wain_y, (floor_y - 18 * k) if floor_y else H + 40, k=k)
    if floor_y:
        baseboard(s, floor_y, k=k)
        floor(s, floor_y, k=k, vx=vx)


def cast_shadow(s, cx, y, rx, ry=None, op=0.16):
    """The contact shadow on the floor, pushed right by the light from the top left."""
    ry = ry or rx * 0.16
    s.fill(el(cx + rx * 0.12, y, rx, ry), SHADOW, op=op)


def wall_shadow(s, d, dx=12, dy=8, op=0.12):
    s.g(f"translate({fm(dx)},{fm(dy)})")
    s.fill(d, SHADOW, op=op)
    s.end()


# --- small pictograms (unit box -1..1), drawn in dark brown on brass --------------------------

def icon(s, kind, cx, cy, r, c=OL, sw=3):
    def pt(x, y):
        return (cx + x * r, cy + y * r)

    def pd(pts, close=False):
        return P(*[pt(x, y) for x, y in pts], close=close)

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
    return P((cx - 50 * k, cy - 46 * k), (cx + 50 * k, cy - 46 * k), (cx + 66 * k, cy + 46 * k), (cx - 66 * k, cy + 46 * k))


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


SHADE_CREAM = "#f6e9cf"
SHADE_CREAM_DK = "#e2c9a3"


def lamp_shade(s, which, cx, cy, k, o, glow=None, halo=True):
    d = shade1_path(cx, cy, k) if which == 1 else shade2_path(cx, cy, k)
    if glow:
        light, deep = LAMP[glow]
        if halo:
            hr = 140 * k
            s.fill(el(cx, cy + 6 * k, hr, hr * 0.95),
                   s.rad(cx, cy + 6 * k, hr, [(0, light, 0.9), (0.35, light, 0.62), (0.7, light, 0.25), (1, light, 0)]))
            # the pool of light thrown down under the shade
            s.fill(P((cx - 62 * k, cy + 46 * k), (cx + 62 * k, cy + 46 * k), (cx + 120 * k, cy + 250 * k), (cx - 120 * k, cy + 250 * k)),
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
        s.shape(P((cx - pw / 2, cy + 40 * k), (cx + pw / 2, cy + 40 * k), (cx + pw / 2, foot_y - 40 * k), (cx - pw / 2, foot_y - 40 * k)),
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
        s.shape(P((cx - pw / 2, cy + 30 * k), (cx + pw / 2, cy + 30 * k), (cx + pw / 2, foot_y - 8 * k), (cx - pw / 2, foot_y - 8 * k)),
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


# --- doors ----------------------------------------------------------------------------------------

def door(s, x0, y0, w, h, o=4, base=WALNUT, kind="front", k=1.0, knob=True):
    """A panelled door in its casing; (x0, y0) is the door leaf's top left."""
    cw = 14 * k
    wall_shadow(s, P((x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h), (x0 - cw, y0 + h)), dx=10 * k, dy=0)
    s.shape(P((x0 - cw, y0 + h), (x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h)),
            s.two(WOOD_LT, WOOD, x0 - cw, 0, x0 + w + cw, 0, 0.8), sw=o)
    s.shape(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), s.two(base, dk(base, 0.18), x0, y0, x0 + w, y0 + h, 0.62), sw=o)
    if kind == "kitchen":
        # a round window high up, two panels below
        r = w * 0.26
        cx, cy = x0 + w / 2, y0 + h * 0.24
        s.shape(el(cx, cy, r + 8 * k), BRASS, sw=o)
        s.shape(el(cx, cy, r), s.lin([(0, "#fff6dc", 1), (1, "#f3d9a8", 1)], cx - r, cy - r, cx + r, cy + r), sw=o * 0.8)
        s.curve(f"M{fm(cx - r * 0.6)},{fm(cy - r * 0.1)} A{fm(r * 0.65)},{fm(r * 0.65)} 0 0 1 {fm(cx - r * 0.05)},{fm(cy - r * 0.62)}",
                c="#ffffff", sw=o * 1.2, op=0.8)
        panels = [(0.5, 0.48, 0.36)]
    elif kind == "bath":
        panels = [(0.1, 0.1, 0.36), (0.5, 0.52, 0.38)]
    else:
        panels = [(0.1, 0.09, 0.38), (0.55, 0.55, 0.36)]
    for (py, _, ph) in panels:
        for side in (0, 1):
            px = x0 + w * (0.12 + 0.42 * side)
            pw = w * 0.34
            d = rr(px, y0 + h * py, pw, h * ph, 5 * k)
            s.fill(d, dk(base, 0.25))
            s.fill(rr(px + 4 * k, y0 + h * py + 4 * k, pw - 4 * k, h * ph - 4 * k, 4 * k), lt(base, 0.12))
            s.path(d, stroke=OL, sw=o * 0.7)
    if not knob:
        return
    # knob and plate on the right
    kx, ky = x0 + w * 0.84, y0 + h * 0.53
    s.shape(rr(kx - 7 * k, ky - 22 * k, 14 * k, 46 * k, 6 * k), BRASS_DK, sw=o * 0.7)
    s.shape(el(kx, ky - 6 * k, 10 * k), s.two(BRASS, BRASS_DK, kx - 10 * k, ky - 16 * k, kx + 10 * k, ky + 4 * k, 0.55), sw=o * 0.8)
    s.shape(P((kx - 2.5 * k, ky + 8 * k), (kx + 2.5 * k, ky + 8 * k), (kx + 2.5 * k, ky + 17 * k), (kx - 2.5 * k, ky + 17 * k)), OL, sw=o * 0.3)
    s.fill(el(kx - 3 * k, ky - 10 * k, 3 * k), "#fff3c8", op=0.8)


# --- the arrows, one set for the whole house ------------------------------------------------------

def arrow(kind):
    s = Svg(96, 96)
    s.fill(el(50, 52, 42), SHADOW, op=0.22)
    s.shape(el(47, 46, 41), s.two(CREAM, "#f1dfc2", 6, 6, 88, 88, 0.62), sw=4)
    s.path(el(47, 46, 34), stroke="#ecd6b4", sw=2.5)
    if kind == "left":
        pts = [(55, 24), (31, 46), (55, 68)]
    elif kind == "right":
        pts = [(39, 24), (63, 46), (39, 68)]
    else:  # back: down and away
        pts = [(25, 36), (47, 60), (69, 36)]
    s.line(pts, c=OL, sw=17)
    s.line(pts, c=MAPLE, sw=10)
    s.line(pts[:2], c="#f9a27d", sw=3.5, op=0.9)
    s.curve("M17,38 A31,31 0 0 1 38,15", c="#ffffff", sw=4, op=0.8)
    save(s, "arrow_" + kind, folder=UI)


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


def rug(s, cx, cy, rx, ry, o=3.5):
    s.shape(el(cx, cy, rx, ry), "#e9a9a0", sw=o)
    s.path(el(cx, cy, rx - 12, ry - 7), stroke="#fbe6d8", sw=3)
    s.fill(el(cx, cy, rx - 24, ry - 14), "#dc8f87")
    s.fill(leaf_path(cx, cy, ry * 0.5, rot=0), "#f0b9ac")


def small_frame(s, x0, y0, w, h, motif, k=1.0):
    wall_shadow(s, rr(x0, y0, w, h, 5), dx=7, dy=6)
    s.shape(rr(x0, y0, w, h, 5), s.two(WOOD, WOOD_DK, x0, y0, x0 + w, y0 + h, 0.7), sw=3.5 / k)
    s.shape(rr(x0 + 9, y0 + 9, w - 18, h - 18, 2), "#fdf3e3" if motif == "leaf" else "#d8ecef", sw=2.5 / k)
    cx, cy = x0 + w / 2, y0 + h / 2
    if motif == "leaf":
        s.shape(leaf_path(cx, cy, 20, rot=-12), MAPLE, sw=2.5 / k)
        s.line([(cx + 2, cy + 10), (cx + 6, cy + 26)], sw=2.5 / k)
    else:
        s.shape(el(cx, cy + 6, 18, 15), "#f4be4a", sw=2.5 / k)
        s.shape(P((cx - 16, cy), (cx - 14, cy - 16), (cx - 4, cy - 8)), "#f4be4a", sw=2.2 / k)
        s.shape(P((cx + 16, cy), (cx + 14, cy - 16), (cx + 4, cy - 8)), "#f4be4a", sw=2.2 / k)
        s.fill(el(cx - 6, cy + 4, 2), OL)
        s.fill(el(cx + 6, cy + 4, 2), OL)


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
    # a small picture frame on the wall beside the lamp, for scale and warmth
    fx = 585 if which == 1 else 45
    s.shape(rr(fx, 520, 100, 120, 6), WOOD, sw=4)
    s.shape(rr(fx + 12, 532, 76, 96, 3), "#cfe6ee", sw=3)
    s.fill(P((fx + 13, 600), (fx + 40, 575), (fx + 62, 596), (fx + 87, 580), (fx + 87, 627), (fx + 13, 627)), "#93b874")
    s.fill(el(fx + 66, 556, 9), "#f4be4a")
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


HK = 2.5
HANG_RAIL = 110


def hang_closeup(n):
    s = Svg()
    closeup_shell(s, k=2.0, wain_y=690)
    hx = HOOKS[n - 1]
    rx0 = max(-20, 360 + (140 - hx) * HK)
    rx1 = min(740, 360 + (580 - hx) * HK)
    hook_rail(s, rx0, rx1, HANG_RAIL, HK, [360], o=4.5, plaques=False)
    plaque(s, 360, HANG_RAIL - 27 * HK, 13 * HK, HANG_PARTS[n - 1], 4.5)
    # where the hung part will sit: a soft round of light on the wallpaper
    s.fill(el(372, 336, 128, 140), s.rad(372, 336, 140, [(0, "#fff6e0", 0.7), (1, "#fff6e0", 0)]))
    # the first wall's little pictures, where they fall in this close-up
    hx = HOOKS[n - 1]
    s.g(f"translate({fm(360 - hx * HK)},{fm(HANG_RAIL - RAIL_Y * HK)}) scale({fm(HK)})")
    for (fx, motif) in ((36, "leaf"), (612, "cat")):
        if -80 < (fx - hx) * HK + 360 < W + 80:
            small_frame(s, fx, 150, 72, 88, motif, k=HK / 1.4)
    s.end()
    save(s, f"roomhang{n}", f"Roomhang{n}")


WIN2 = (110, 150, 1.0)        # the window on the second wall: unit origin and scale
ART2 = (415, 185, 1.0)
CAB2 = (390, 510, 1.0)
REC2 = (455, 450, 1.0)
OTT2 = (65, 650, 1.0)
TOWEL_HOOK = (55, 250)


def plant_pot(s, cx, by, k, o):
    s.fill(el(cx + 4 * k, by, 22 * k, 4 * k), SHADOW, op=0.2)
    for i, (dx, dy, r) in enumerate(((-14, -44, 12), (10, -50, 13), (-2, -62, 12), (18, -34, 10), (-22, -30, 10))):
        s.shape(el(cx + dx * k, by + dy * k, r * k, r * 0.7 * k), ["#93b874", "#7fa865", "#a9c98a"][i % 3], sw=o * 0.7)
    for dx in (-30, 28):
        s.curve(f"M{fm(cx + dx * 0.3 * k)},{fm(by - 26 * k)} Q{fm(cx + dx * k)},{fm(by - 10 * k)} {fm(cx + dx * 1.1 * k)},{fm(by + 20 * k)}",
                c="#7fa865", sw=4 * k)
    s.shape(P((cx - 20 * k, by - 28 * k), (cx + 20 * k, by - 28 * k), (cx + 15 * k, by), (cx - 15 * k, by)),
            s.two(MAPLE, MAPLE_DK, cx - 20 * k, 0, cx + 20 * k, 0, 0.6), sw=o)
    s.shape(rr(cx - 23 * k, by - 32 * k, 46 * k, 8 * k, 3 * k), MAPLE, sw=o * 0.8)


def towel_hook(s, cx, cy, k, o):
    s.shape(el(cx, cy, 9 * k), BRASS, sw=o * 0.8)
    d = f"M{fm(cx)},{fm(cy)} L{fm(cx)},{fm(cy + 16 * k)} A{fm(9 * k)},{fm(9 * k)} 0 0 0 {fm(cx + 18 * k)},{fm(cy + 16 * k)}"
    s.curve(d, c=OL, sw=7 * k + 2 * o)
    s.curve(d, c=BRASS, sw=7 * k)


def room2():
    s = Svg()
    room_shell(s)
    x, y, k = WIN2
    wall_shadow(s, rr(x - 10, y - 10, 240, 300, 6), dx=10, dy=6)
    unit(s, x, y, k)
    window_unit(s, 3.5)
    s.end()
    towel_hook(s, *TOWEL_HOOK, 1.0, 3.5)
    x, y, k = ART2
    s.line([(x + 60, y + 2), (x + 95, y - 34), (x + 130, y + 2)], c=OL, sw=2)
    s.shape(el(x + 95, y - 34, 4), BRASS_DK, sw=2)
    wall_shadow(s, rr(x, y, 190, 150, 5), dx=9, dy=7)
    unit(s, x, y, k)
    painting_unit(s, 3.5)
    s.end()
    x, y, k = CAB2
    unit(s, x, y, k)
    cabinet_unit(s, 3.5)
    s.end()
    padlock(s, CAB_LOCK2[0], CAB_LOCK2[1], 0.42, 2.5)
    plant_pot(s, 420, 510, 0.75, 3.5)
    x, y, k = REC2
    unit(s, x, y, k)
    record_player_unit(s, 3.5)
    s.end()
    x, y, k = OTT2
    unit(s, x, y, k)
    ottoman_unit(s, 3.5)
    s.end()
    unit(s, 122, 646, 0.9)
    magazine_closed_unit(s, 3.5 / 0.9)
    s.end()
    save(s, "room2", "Room2")
    # the dusky first layer and the two lights it keeps on
    v = Svg()
    v.fill(P((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 420, 620, [(0, "#3b3352", 0.1), (0.6, "#3b3352", 0.22), (1, "#2a2440", 0.42)]))
    save(v, "room2_dusk", "Room2")
    for name, pos, size in (("cabinet_light", (170, -110), (220, 110)), ("record_light", (170, 25), (200, 90))):
        g = Svg(box=sbox(pos, size))
        cx, cy = pos[0] + 360, 460 - pos[1]
        g.fill(el(cx, cy, size[0] / 2, size[1] / 2), g.rad(cx, cy, size[0] / 2, [(0, "#fff1b0", 0.6), (0.5, "#ffe08a", 0.28), (1, "#ffe08a", 0)]))
        save(g, name, "Room2")


# the cabinet lock's place on the second wall (hasp on the right of the door)
CAB_LOCK2 = (CAB2[0] + 262 * CAB2[2], CAB2[1] + 132 * CAB2[2])


# --- second wall: window, painting, cabinet, record player, ottoman ---------------------------------
# Each is drawn in its own unit box and placed with a scale, so the wall and the close-up share it.

def unit(s, x, y, k):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")


def outdoors(s, x0, y0, w, h, o):
    """The view through the window at dusk: the house across the street, whose window shows
    the same two lamps lit, the left one purple and the right one green."""
    s.fill(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)),
           s.lin([(0, "#a99bd2", 1), (0.45, "#e6b8c8", 1), (0.75, "#f8d0a8", 1), (1, "#fbe3c0", 1)], 0, y0, 0, y0 + h))
    s.fill(el(x0 + w * 0.2, y0 + h * 0.52, w * 0.1), "#ffe3a0")
    s.fill(el(x0 + w * 0.2, y0 + h * 0.52, w * 0.17), "#fff0c8", op=0.4)
    for i, (fx, fy) in enumerate(((0.12, 0.1), (0.34, 0.2), (0.62, 0.08), (0.86, 0.16), (0.5, 0.3))):
        s.fill(star(x0 + w * fx, y0 + h * fy, w * 0.018, w * 0.007, 4), "#fff8e0", op=0.85)
    s.fill(f"M{fm(x0)},{fm(y0 + h * 0.64)} C{fm(x0 + w * 0.3)},{fm(y0 + h * 0.54)} {fm(x0 + w * 0.6)},{fm(y0 + h * 0.66)} "
           f"{fm(x0 + w)},{fm(y0 + h * 0.58)} L{fm(x0 + w)},{fm(y0 + h)} L{fm(x0)},{fm(y0 + h)} Z", "#9db48e")
    # the maple tree behind the house
    tx, ty = x0 + w * 0.86, y0 + h * 0.7
    s.shape(P((tx - w * 0.02, ty), (tx + w * 0.02, ty), (tx + w * 0.014, ty - h * 0.16), (tx - w * 0.014, ty - h * 0.16)), "#7a4a2b", sw=o * 0.6)
    for dx, dy, r, c in ((0, -0.26, 0.13, "#e8623a"), (-0.07, -0.2, 0.09, "#f19a3e"), (0.06, -0.21, 0.08, "#f4be4a")):
        s.shape(el(tx + dx * w, ty + dy * h, r * w, r * w * 0.85), c, sw=o * 0.6)
    # the house across the street
    hx0, hx1 = x0 + w * 0.12, x0 + w * 0.76
    hy0, hy1 = y0 + h * 0.5, y0 + h * 0.84
    s.shape(P((hx0 - w * 0.04, hy0 + 2), (x0 + w * 0.44, y0 + h * 0.33), (hx1 + w * 0.04, hy0 + 2)), "#c4675a", sw=o * 0.7)
    s.shape(P((hx0, hy0), (hx1, hy0), (hx1, hy1), (hx0, hy1)), s.two("#f3e2c6", "#dcc4a0", hx0, 0, hx1, 0, 0.7), sw=o * 0.7)
    s.shape(rr(hx1 - w * 0.13, hy0 + h * 0.12, w * 0.09, hy1 - hy0 - h * 0.12, 1), "#8a5a44", sw=o * 0.5)
    # its window, lit from inside, with the two lamps
    wx0, wx1 = hx0 + w * 0.05, hx0 + w * 0.43
    wy0, wy1 = hy0 + h * 0.05, hy0 + h * 0.25
    s.shape(P((wx0, wy0), (wx1, wy0), (wx1, wy1), (wx0, wy1)), "#fbe4b0", sw=o * 0.6)
    kk = (wx1 - wx0) / 300.0
    for which, fx, colour in ((1, 0.26, "purp"), (2, 0.74, "grn")):
        light, deep = LAMP[colour]
        cx, cy = wx0 + (wx1 - wx0) * fx, wy0 + (wy1 - wy0) * 0.34
        s.fill(el(cx, cy + 10 * kk, 95 * kk, 80 * kk), s.rad(cx, cy + 10 * kk, 95 * kk, [(0, light, 1), (0.6, light, 0.6), (1, light, 0)]))
        lamp_pole(s, which, cx, cy, kk, o * 0.35, wy1 + 40 * kk)
        lamp_shade(s, which, cx, cy, kk, o * 0.4, glow=colour, halo=False)
    s.line([(x0 + (wx0 + wx1) / 2 - x0, wy0), ((wx0 + wx1) / 2, wy1)], c=OL, sw=o * 0.5)
    s.shape(P((wx0 - w * 0.015, wy1), (wx1 + w * 0.015, wy1), (wx1 + w * 0.015, wy1 + h * 0.02), (wx0 - w * 0.015, wy1 + h * 0.02)), "#8a5a44", sw=o * 0.4)
    # the street and a little fence in front
    s.fill(P((x0, y0 + h * 0.84), (x0 + w, y0 + h * 0.84), (x0 + w, y0 + h), (x0, y0 + h)), "#c9b7a6")
    s.line([(x0, y0 + h * 0.84), (x0 + w, y0 + h * 0.84)], c=OL, sw=o * 0.4, op=0.6)
    for i in range(9):
        fx = x0 + w * (0.04 + i * 0.12)
        s.shape(P((fx, y0 + h * 0.98), (fx, y0 + h * 0.9), (fx + w * 0.02, y0 + h * 0.88), (fx + w * 0.04, y0 + h * 0.9), (fx + w * 0.04, y0 + h * 0.98)),
                "#fff4e2", sw=o * 0.4)
    s.shape(P((x0, y0 + h * 0.92), (x0 + w, y0 + h * 0.92), (x0 + w, y0 + h * 0.935), (x0, y0 + h * 0.935)), "#fff4e2", sw=o * 0.35)


def window_unit(s, o):
    """The second wall's window, in a 220 x 280 box: one big pane under a small transom."""
    s.shape(rr(-10, -10, 240, 300, 6), s.two(WOOD_LT, WOOD, -10, -10, 230, 290, 0.75), sw=o)
    s.shape(rr(6, 6, 208, 262, 3), "#ffffff", sw=o * 0.8)
    outdoors(s, 8, 8, 204, 258, o)
    s.shape(rr(6, 62, 208, 10, 2), s.two(WOOD_LT, WOOD, 0, 62, 0, 72, 0.5), sw=o * 0.7)
    s.shape(rr(104, 6, 10, 58, 2), s.two(WOOD_LT, WOOD, 104, 0, 114, 0, 0.5), sw=o * 0.6)
    for x in (22, 150):
        s.curve(f"M{fm(x)},{fm(130)} L{fm(x + 26)},{fm(94)}", c="#ffffff", sw=o * 1.2, op=0.45)
        s.curve(f"M{fm(x)},{fm(150)} L{fm(x + 10)},{fm(136)}", c="#ffffff", sw=o * 1.0, op=0.35)
    # sill
    s.shape(rr(-22, 268, 264, 18, 4), s.two(WOOD_LT, WOOD_DK, 0, 268, 0, 286, 0.5), sw=o)
    # curtains, tied back
    for side in (0, 1):
        if side == 0:
            d = "M-30,-22 L24,-22 C20,60 6,110 0,150 C8,190 18,230 12,262 L-34,262 C-28,200 -36,120 -30,-22 Z"
        else:
            d = "M250,-22 L196,-22 C200,60 214,110 220,150 C212,190 202,230 208,262 L254,262 C248,200 256,120 250,-22 Z"
        s.shape(d, s.two("#f1b7aa", "#d9918a", -40 + side * 220, 0, 40 + side * 220, 0, 0.55), sw=o)
        for i in range(3):
            xx = (-18 + i * 13) if side == 0 else (238 - i * 13)
            s.curve(f"M{fm(xx)},-14 L{fm(xx + (4 if side == 0 else -4))},130", c="#d68c86", sw=o * 0.6, op=0.8)
        tx = 4 if side == 0 else 216
        s.shape(rr(tx - 14, 144, 28, 12, 5), BRASS, sw=o * 0.7)
    # curtain rod
    s.shape(rr(-44, -32, 308, 12, 6), s.two(WOOD, WOOD_DK, 0, -32, 0, -20, 0.5), sw=o)
    s.shape(el(-46, -26, 10), WOOD_DK, sw=o * 0.8)
    s.shape(el(266, -26, 10), WOOD_DK, sw=o * 0.8)


def tulip(s, cx, by, w, hgt, colour, o):
    """One tulip: stem, two leaves and the cup of its flower; (cx, by) is the stem's foot."""
    c = CA_RED if colour == 0 else CA_BLUE
    top = by - hgt
    s.curve(f"M{fm(cx)},{fm(by)} Q{fm(cx + w * 0.06)},{fm(by - hgt * 0.4)} {fm(cx)},{fm(top + hgt * 0.32)}", c=OL, sw=w * 0.14 + 2 * o)
    s.curve(f"M{fm(cx)},{fm(by)} Q{fm(cx + w * 0.06)},{fm(by - hgt * 0.4)} {fm(cx)},{fm(top + hgt * 0.32)}", c="#6fa85a", sw=w * 0.14)
    for side in (-1, 1):
        s.shape(f"M{fm(cx)},{fm(by)} Q{fm(cx + side * w * 0.5)},{fm(by - hgt * 0.2)} {fm(cx + side * w * 0.42)},{fm(by - hgt * 0.5)} "
                f"Q{fm(cx + side * w * 0.14)},{fm(by - hgt * 0.3)} {fm(cx)},{fm(by)} Z", "#86bd6c" if side < 0 else "#6fa85a", sw=o * 0.8)
    fw, fh = w * 0.46, hgt * 0.3
    fy = top + fh
    d = (f"M{fm(cx - fw)},{fm(fy - fh * 0.75)} L{fm(cx - fw * 0.45)},{fm(fy - fh * 0.45)} L{fm(cx)},{fm(fy - fh)} "
         f"L{fm(cx + fw * 0.45)},{fm(fy - fh * 0.45)} L{fm(cx + fw)},{fm(fy - fh * 0.75)} "
         f"C{fm(cx + fw)},{fm(fy - fh * 0.1)} {fm(cx + fw * 0.6)},{fm(fy + fh * 0.1)} {fm(cx)},{fm(fy + fh * 0.1)} "
         f"C{fm(cx - fw * 0.6)},{fm(fy + fh * 0.1)} {fm(cx - fw)},{fm(fy - fh * 0.1)} {fm(cx - fw)},{fm(fy - fh * 0.75)} Z")
    s.shape(d, s.two(c, dk(c, 0.25), cx - fw, fy - fh, cx + fw, fy, 0.6), sw=o)
    s.curve(f"M{fm(cx - fw * 0.55)},{fm(fy - fh * 0.5)} Q{fm(cx - fw * 0.5)},{fm(fy - fh * 0.1)} {fm(cx - fw * 0.1)},{fm(fy - fh * 0.05)}",
            c="#ffffff", sw=o * 0.9, op=0.55)


# the eight tulips of the wall art, as fractions of the painting (the close-up's tulip objects)
TULIP_FX = [0.063 + 0.1247 * i for i in range(8)]
TULIP_FOOT, TULIP_H, TULIP_W = 0.765, 0.353, 0.107


def painting_scene(s, x0, y0, w, h, o, tulips=True):
    """The wall art: a garden at dusk with a rose arch, and a row of eight tulips in front
    in the cabinet lock's colours."""
    s.fill(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)),
           s.lin([(0, "#8f86c4", 1), (0.5, "#d9a9c4", 1), (0.75, "#f5c9a6", 1)], 0, y0, 0, y0 + h * 0.6))
    s.fill(el(x0 + w * 0.82, y0 + h * 0.16, w * 0.05), "#fff4d0")
    s.fill(el(x0 + w * 0.84, y0 + h * 0.15, w * 0.045), "#a99ad0")
    for (fx, fy) in ((0.1, 0.1), (0.3, 0.18), (0.62, 0.08), (0.48, 0.22)):
        s.fill(star(x0 + w * fx, y0 + h * fy, w * 0.012, w * 0.005, 4), "#fff8e0", op=0.9)
    # the hedge with the arch in it
    s.fill(P((x0, y0 + h * 0.36), (x0 + w, y0 + h * 0.36), (x0 + w, y0 + h * 0.64), (x0, y0 + h * 0.64)), "#6f9a62")
    for i in range(12):
        s.fill(el(x0 + w * (i + 0.5) / 12, y0 + h * 0.37, w * 0.05, h * 0.05), "#7fa865")
    ax0, aw = x0 + w * 0.38, w * 0.24
    top = y0 + h * 0.3
    s.fill(f"M{fm(ax0)},{fm(y0 + h * 0.64)} L{fm(ax0)},{fm(top + aw / 2)} A{fm(aw / 2)},{fm(aw / 2)} 0 0 1 {fm(ax0 + aw)},{fm(top + aw / 2)} "
           f"L{fm(ax0 + aw)},{fm(y0 + h * 0.64)} Z", s.lin([(0, "#f8d8b8", 1), (1, "#f0c6a8", 1)], 0, top, 0, y0 + h * 0.64))
    s.fill(P((ax0 + aw * 0.3, y0 + h * 0.64), (ax0 + aw * 0.7, y0 + h * 0.64), (ax0 + aw * 0.56, y0 + h * 0.5), (ax0 + aw * 0.44, y0 + h * 0.5)), "#e2c6a0")
    arch = (f"M{fm(ax0)},{fm(y0 + h * 0.64)} L{fm(ax0)},{fm(top + aw / 2)} A{fm(aw / 2)},{fm(aw / 2)} 0 0 1 {fm(ax0 + aw)},{fm(top + aw / 2)} "
            f"L{fm(ax0 + aw)},{fm(y0 + h * 0.64)}")
    s.curve(arch, c=OL, sw=w * 0.03 + 2 * o * 0.6)
    s.curve(arch, c="#e8dcc8", sw=w * 0.03)
    for i in range(7):
        t = i / 6.0
        ang = math.pi * (1 - t)
        rx_ = ax0 + aw / 2 + math.cos(ang) * aw / 2
        ry_ = top + aw / 2 - math.sin(ang) * aw / 2
        s.shape(el(rx_, ry_, w * 0.016), ["#f4a9b8", "#fbd3dc", "#e27c8e"][i % 3], sw=o * 0.35)
    # the lawn and the tulips' bed
    s.fill(P((x0, y0 + h * 0.64), (x0 + w, y0 + h * 0.64), (x0 + w, y0 + h), (x0, y0 + h)), "#a9c98a")
    s.fill(P((x0, y0 + h * 0.73), (x0 + w, y0 + h * 0.73), (x0 + w, y0 + h * 0.81), (x0, y0 + h * 0.81)), "#9a6d4f")
    s.line([(x0, y0 + h * 0.73), (x0 + w, y0 + h * 0.73)], c=OL, sw=o * 0.4, op=0.5)
    s.line([(x0, y0 + h * 0.81), (x0 + w, y0 + h * 0.81)], c=OL, sw=o * 0.4, op=0.5)
    for i in range(14):
        fx = x0 + w * (0.04 + i * 0.07)
        fy = y0 + h * (0.88 + 0.05 * (i % 2))
        s.fill(el(fx, fy, w * 0.008), ["#fff4e2", "#f4be4a", "#fbd3dc"][i % 3])
    if tulips:
        for i, v in enumerate(CA_TARGET):
            tulip(s, x0 + w * TULIP_FX[i], y0 + h * TULIP_FOOT, w * TULIP_W, h * TULIP_H, v, o * 0.6)


def painting_unit(s, o, w=190, h=150, tulips=True):
    """The wall art in its frame, in a 190 x 150 box."""
    s.shape(rr(0, 0, w, h, 5), s.two(BRASS, BRASS_DK, 0, 0, w, h, 0.7), sw=o)
    s.path(rr(7, 7, w - 14, h - 14, 3), stroke=lt(BRASS, 0.3), sw=o * 0.6)
    s.shape(rr(13, 13, w - 26, h - 26, 2), "#4d4470", sw=o * 0.7)
    painting_scene(s, 13, 13, w - 26, h - 26, o, tulips=tulips)
    s.path(rr(13, 13, w - 26, h - 26, 2), stroke=OL, sw=o * 0.7)
    for (cx, cy) in ((6, 6), (w - 6, 6), (6, h - 6), (w - 6, h - 6)):
        s.shape(el(cx, cy, 5), BRASS_DK, sw=o * 0.4)


def record_player_unit(s, o, lid=True):
    """The record player, in a 150 x 60 box (seen from the front, a little from above)."""
    s.shape(rr(0, 18, 150, 42, 7), s.two("#c98f5e", "#a86b42", 0, 18, 150, 60, 0.65), sw=o)
    s.line([(6, 28), (144, 28)], c="#e0ab7a", sw=o * 0.6)
    s.shape(P((6, 20), (144, 20), (132, 0), (18, 0)), "#e6d5bf", sw=o)
    s.shape(el(66, 11, 44, 8), "#3b3436", sw=o * 0.8)
    s.path(el(66, 11, 30, 5.5), stroke="#5c5256", sw=o * 0.4)
    s.shape(el(66, 11, 10, 2.6), ROSE, sw=o * 0.4)
    s.line([(124, 4), (118, 10), (98, 13)], c=OL, sw=o * 1.4)
    s.line([(124, 4), (118, 10), (98, 13)], c=STEEL, sw=o * 0.6)
    s.shape(el(124, 5, 4), STEEL_DK, sw=o * 0.4)
    s.shape(el(20, 44, 7), BRASS, sw=o * 0.6)
    s.shape(el(40, 44, 5), STEEL, sw=o * 0.5)
    s.shape(rr(104, 38, 34, 12, 3), "#5c4a3d", sw=o * 0.5)
    for i in range(4):
        s.line([(108 + i * 8, 41), (108 + i * 8, 47)], c="#a89482", sw=o * 0.4)


CAB_W, CAB_H = 280, 240


def cabinet_unit(s, o, door=True, lock=True):
    """The cabinet: top slab, body, the one big door, feet; a 280 x 240 box."""
    s.fill(rr(12, 226, CAB_W - 10, 16, 6), SHADOW, op=0.18)
    for fx in (20, CAB_W - 34):
        s.shape(P((fx, 220), (fx + 14, 220), (fx + 11, 240), (fx + 3, 240)), WALNUT_DK, sw=o)
    s.shape(rr(4, 10, CAB_W - 8, 214, 6), s.two(WALNUT, WALNUT_DK, 0, 10, CAB_W, 224, 0.72), sw=o)
    s.shape(rr(-4, 0, CAB_W + 8, 16, 5), s.two(WALNUT_LT, WALNUT, 0, 0, 0, 16, 0.55), sw=o)
    s.line([(2, 4), (CAB_W - 2, 4)], c="#dba57a", sw=o * 0.6)
    # the opening, dark inside
    s.shape(rr(22, 26, 236, 190, 4), "#4a3326", sw=o)
    if door:
        cabinet_door_unit(s, o, lock=lock)


def cabinet_door_unit(s, o, lock=True):
    s.shape(rr(22, 26, 236, 190, 4), s.two("#c07a4e", "#a4643d", 22, 26, 258, 216, 0.66), sw=o)
    s.fill(rr(38, 40, 204, 162, 4), "#9c5e38")
    s.fill(rr(41, 43, 201, 159, 3), "#b87248")
    s.path(rr(38, 40, 204, 162, 4), stroke=OL, sw=o * 0.6)
    # a carved leaf in the panel
    s.shape(leaf_path(120, 118, 36, rot=-10), "#a4643d", sw=o * 0.5)
    s.path(P((120, 150), (118, 92), close=False), stroke=OL, sw=o * 0.4, op=0.6)
    # hinges on the left
    for hy in (52, 186):
        s.shape(rr(18, hy - 8, 10, 18, 2), BRASS, sw=o * 0.5)
    # the handle and the plate the lock hangs from
    s.shape(rr(224, 104, 14, 34, 5), BRASS, sw=o * 0.6)


def padlock(s, cx, cy, k, o, open_=False, dials=True):
    """The cabinet's dial padlock: a brass body with a red and a blue window."""
    bw, bh = 64 * k, 52 * k
    top = cy - bh / 2 + 12 * k
    if open_:
        d = (f"M{fm(cx - 18 * k)},{fm(top)} L{fm(cx - 18 * k)},{fm(top - 40 * k)} "
             f"A{fm(18 * k)},{fm(18 * k)} 0 0 1 {fm(cx + 18 * k)},{fm(top - 40 * k)} L{fm(cx + 18 * k)},{fm(top - 30 * k)}")
    else:
        d = (f"M{fm(cx - 18 * k)},{fm(top)} L{fm(cx - 18 * k)},{fm(top - 20 * k)} "
             f"A{fm(18 * k)},{fm(18 * k)} 0 0 1 {fm(cx + 18 * k)},{fm(top - 20 * k)} L{fm(cx + 18 * k)},{fm(top)}")
    s.curve(d, c=OL, sw=10 * k + 2 * o)
    s.curve(d, c=STEEL, sw=10 * k)
    s.curve(d, c="#ffffff", sw=3 * k, op=0.5)
    s.shape(rr(cx - bw / 2, top, bw, bh, 10 * k), s.two(BRASS, BRASS_DK, cx - bw / 2, top, cx + bw / 2, top + bh, 0.62), sw=o)
    if dials:
        for i, c in enumerate((CA_RED, CA_BLUE)):
            s.shape(rr(cx - 24 * k + i * 26 * k, top + 14 * k, 22 * k, 20 * k, 4 * k), c, sw=o * 0.6)
    s.curve(f"M{fm(cx - bw / 2 + 8 * k)},{fm(top + 10 * k)} L{fm(cx - bw / 2 + 8 * k)},{fm(top + bh - 12 * k)}",
            c="#fff3c8", sw=3 * k, op=0.7)


def ottoman_unit(s, o):
    """A round tufted pouf, in a 230 x 120 box."""
    s.fill(el(125, 112, 112, 12), SHADOW, op=0.2)
    for fx in (40, 180):
        s.shape(P((fx, 96), (fx + 14, 96), (fx + 11, 118), (fx + 3, 118)), WOOD_DK, sw=o)
    s.shape("M6,36 C6,4 224,4 224,36 L222,86 C222,118 8,118 8,86 Z",
            s.two("#e7a597", "#cc8477", 0, 0, 230, 120, 0.62), sw=o)
    s.shape(el(115, 30, 108, 24), s.two("#f0b8aa", "#dc9a8c", 7, 6, 223, 54, 0.7), sw=o)
    for (x, y) in ((60, 28), (115, 22), (170, 28), (88, 38), (142, 38)):
        s.shape(el(x, y, 4.5, 3), "#c27467", sw=o * 0.4)
    for x in (40, 80, 115, 150, 190):
        s.curve(f"M{fm(x)},58 Q{fm(x + (x - 115) * 0.05)},80 {fm(x)},104", c="#c27467", sw=o * 0.6, op=0.8)
    s.curve("M28,24 Q60,10 110,10", c="#ffffff", sw=o * 1.2, op=0.45)


MAG_PINK = "#f6c6d0"


def magazine_closed_unit(s, o):
    """The closed magazine, lying flat: a 100 x 60 box (seen from above at a slant)."""
    s.fill(P((6, 56), (100, 52), (94, 60), (2, 60)), SHADOW, op=0.2)
    s.shape(P((10, 6), (96, 2), (92, 52), (4, 56)), s.two(MAG_PINK, PINK_DK, 4, 2, 96, 56, 0.7), sw=o)
    s.line([(10, 6), (4, 56)], c=ROSE, sw=o * 1.4)
    # a cat face on the cover
    s.shape(el(50, 32, 18, 15), CREAM, sw=o * 0.6)
    s.shape(P((36, 24), (38, 12), (46, 19)), CREAM, sw=o * 0.5)
    s.shape(P((64, 24), (62, 12), (54, 19)), CREAM, sw=o * 0.5)
    s.fill(el(44, 31, 2), OL)
    s.fill(el(56, 31, 2), OL)
    s.fill(el(50, 36, 2, 1.5), ROSE)
    s.shape(rr(14, 8, 70, 7, 2), "#ffffff", sw=o * 0.4)


# --- second wall close-ups ------------------------------------------------------------------------
WINK = 500 / 220.0
ARTK = 520 / 190.0
CABK = 600 / 280.0
CAB_C = (60, 336)             # the cabinet's unit origin in its close-up
OTTK = 2.6
MAG_K = 2.4


def window_closeup():
    s = Svg()
    closeup_shell(s, k=WINK, wain_y=790)
    x0, y0 = 110, 60
    wall_shadow(s, rr(x0 - 10 * WINK, y0 - 10 * WINK, 240 * WINK, 300 * WINK, 12), dx=16, dy=10)
    unit(s, x0, y0, WINK)
    window_unit(s, 4.5 / WINK)
    s.end()
    save(s, "roomwindow", "Roomwindow")


def wallart_closeup():
    s = Svg()
    closeup_shell(s, k=ARTK, wain_y=800)
    x0, y0 = 100, 195
    s.line([(x0 + 60 * ARTK, y0 + 4), (360, 96), (x0 + 130 * ARTK, y0 + 4)], c=OL, sw=4)
    s.shape(el(360, 96, 10), BRASS_DK, sw=4)
    wall_shadow(s, rr(x0, y0, 190 * ARTK, 150 * ARTK, 12), dx=18, dy=14)
    unit(s, x0, y0, ARTK)
    painting_unit(s, 4.5 / ARTK, tulips=False)
    s.end()
    save(s, "roomwallart", "Roomwallart")
    # the tulips, one sprite per colour, each standing in its own 48 x 120 box
    for v, name in ((0, "tulip_red"), (1, "tulip_blue")):
        t = Svg(48, 120)
        tulip(t, 24, 117, 48 * 0.98, 114, v, 3.2)
        save(t, name, "Roomwallart")
    v = Svg()
    v.fill(P((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 400, 620, [(0, "#3b3352", 0.12), (0.6, "#3b3352", 0.24), (1, "#2a2440", 0.45)]))
    save(v, "wallart_dusk", "Roomwallart")


def girlup_view():
    """The close-up behind the wall art: the middle of the painting in its frame."""
    s = Svg()
    fx0, fy0, fx1, fy1 = 90, 100, 630, 780
    pw = 1300.0
    ph = pw * 124 / 164
    painting_scene(s, 360 - pw / 2, 700 - 0.64 * ph, pw, ph, 4.5)
    s.fill(el(360, 700, 150, 26), s.rad(360, 700, 150, [(0, "#fff3c8", 0.35), (1, "#fff3c8", 0)]))
    # the wall and frame around the picture, drawn over its edges
    wallpaper_band = [(0, 0, W, fy0 - 2), (0, fy1 + 2, W, H), (0, 0, fx0 - 2, H), (fx1 + 2, 0, W, H)]
    for (a, b, c, d) in wallpaper_band:
        s.fill(P((a, b), (c, b), (c, d), (a, d)), WALL)
    for x in range(0, W, 128):
        for (a, b, c, d) in wallpaper_band:
            xa, xb = max(a, x), min(c, x + 44)
            if xa < xb:
                s.fill(P((xa, b), (xb, b), (xb, d), (xa, d)), WALL_ST)
    s.fill(P((0, 0), (W, 0), (W, H), (0, H)), s.lin([(0, "#fff6e4", 0.5), (0.55, "#fff6e4", 0), (1, "#b98c62", 0.14)], 0, 0, W, H))
    fr = P((fx0 - 30, fy0 - 30), (fx1 + 30, fy0 - 30), (fx1 + 30, fy1 + 30), (fx0 - 30, fy1 + 30))
    wall_shadow(s, fr, dx=16, dy=12, op=0.14)
    # the frame: four gilt bars
    t = 30
    for pts in (((fx0 - t, fy0 - t), (fx1 + t, fy0 - t), (fx1, fy0), (fx0, fy0)),
                ((fx1 + t, fy0 - t), (fx1 + t, fy1 + t), (fx1, fy1), (fx1, fy0)),
                ((fx1 + t, fy1 + t), (fx0 - t, fy1 + t), (fx0, fy1), (fx1, fy1)),
                ((fx0 - t, fy1 + t), (fx0 - t, fy0 - t), (fx0, fy0), (fx0, fy1))):
        side_dark = pts[0][0] > fx1 or pts[0][1] > fy1
        s.shape(P(*pts), BRASS_DK if side_dark else BRASS, sw=4.5)
    s.path(rr(fx0 - t * 0.5, fy0 - t * 0.5, fx1 - fx0 + t, fy1 - fy0 + t, 2), stroke=lt(BRASS, 0.35), sw=3)
    s.path(P((fx0, fy0), (fx1, fy0), (fx1, fy1), (fx0, fy1)), stroke=OL, sw=4)
    save(s, "roomgirlup", "Roomgirlup")
    v = Svg()
    v.fill(P((0, 0), (W, 0), (W, H), (0, H)), v.rad(360, 420, 620, [(0, "#3b3352", 0.14), (0.6, "#3b3352", 0.26), (1, "#2a2440", 0.45)]))
    save(v, "girlup_dusk", "Roomgirlup")


MAG_C, MAG_K2 = (360, 520), 1.27   # the magazine drawn larger about the spread's middle


def mag_box(box):
    x0, y0, w, h = box
    cx, cy = MAG_C
    return (cx + (x0 - cx) * MAG_K2, cy + (y0 - cy) * MAG_K2, w * MAG_K2, h * MAG_K2)


def mag_zoom(s):
    cx, cy = MAG_C
    s.g(f"translate({fm(cx)},{fm(cy)}) scale({fm(MAG_K2)}) translate({fm(-cx)},{fm(-cy)})")


def ottoman_closeup():
    s = Svg()
    closeup_shell(s, k=2.4, wain_y=300, floor_y=560)
    unit(s, 61, 470, OTTK)
    ottoman_unit(s, 4.5 / OTTK)
    s.end()
    save(s, "roomottoman", "Roomottoman")
    m = Svg(box=mag_box((240, 435, 240, 170)))
    mag_zoom(m)
    unit(m, 240, 452, MAG_K)
    magazine_closed_unit(m, 4.5 / MAG_K)
    m.end()
    m.end()
    save(m, "mag_closed", "Roomottoman")
    # the open magazine: the pages, then the print on them, then the gum's place
    L = [(146, 448), (358, 440), (358, 600), (138, 590)]
    R = [(362, 440), (574, 448), (582, 590), (362, 600)]
    m = Svg(box=mag_box((130, 425, 460, 190)))
    mag_zoom(m)
    m.fill(P((150, 604), (586, 598), (582, 612), (146, 614)), SHADOW, op=0.2)
    m.shape(P((142, 454), (578, 454), (588, 598), (132, 598)), PAPER_DK, sw=4)
    m.shape(P(*L), m.lin([(0, "#fffaf0", 1), (0.85, "#fffaf0", 1), (1, "#e9dcc8", 1)], 140, 0, 358, 0), sw=4)
    m.shape(P(*R), m.lin([(0, "#e9dcc8", 1), (0.15, "#fffaf0", 1), (1, "#f4ead8", 1)], 362, 0, 582, 0), sw=4)
    m.line([(360, 440), (360, 600)], c=OL, sw=3)
    m.end()
    save(m, "mag_open", "Roomottoman")
    b = Svg(box=mag_box((140, 435, 440, 170)))
    mag_zoom(b)
    # left page: three alarm clocks, at 2, 7 and 11 o'clock (the first green cabinet's lock)
    b.fill(P((160, 456), (346, 450), (346, 584), (154, 578)), "#fde3ea")
    for i, (hour, c) in enumerate(zip(G_CLOCKS, ("#7aa6dc", "#93b874", "#f4be4a"))):
        cx, cy = 192 + i * 62, 530
        for side in (-1, 1):
            b.shape(el(cx + side * 18, cy - 27, 9, 7), c, sw=2.5)
        b.line([(cx - 14, cy + 22), (cx - 20, cy + 32)], sw=4)
        b.line([(cx + 14, cy + 22), (cx + 20, cy + 32)], sw=4)
        clock_face(b, cx, cy, 27, hour, 0, 2.6, rim=c)
    for (x, y) in ((176, 470), (330, 470)):
        b.shape(star(x, y, 8, 3.5, 5), "#f4be4a", sw=2)
    # right page: a cat without a nose, and a dotted ring where the nose goes
    b.fill(P((374, 450), (566, 456), (572, 578), (374, 584)), "#e3f1f4")
    b.g("translate(0,-12)")
    b.shape(el(470, 526, 62, 52), CREAM, sw=3)
    b.shape(P((418, 500), (420, 456), (448, 482)), CREAM, sw=3)
    b.shape(P((522, 500), (520, 456), (492, 482)), CREAM, sw=3)
    b.fill(P((424, 494), (425, 468), (441, 483)), "#f4a9b8")
    b.fill(P((516, 494), (515, 468), (499, 483)), "#f4a9b8")
    b.fill(el(448, 514, 5), OL)
    b.fill(el(492, 514, 5), OL)
    b.curve("M458,548 Q470,558 482,548", c=OL, sw=3)
    for sx in (-1, 1):
        for dy in (-6, 4):
            b.line([(470 + sx * 30, 536 + dy), (470 + sx * 62, 530 + dy * 1.6)], c=OL, sw=2)
    b.path(el(470, 532, 13), stroke=ROSE, sw=2.5)
    b.end()
    b.end()
    save(b, "mag_print", "Roomottoman")
    # the gum, stuck on as the cat's nose, and the puff as it lands
    g = Svg(80, 60)
    g.g("scale(1.25)")
    g.shape(el(32, 25, 20, 15), g.two("#f9a8c6", "#e57fa8", 12, 10, 52, 40, 0.6), sw=3)
    g.curve("M22,20 A11,11 0 0 1 32,13", c="#ffffff", sw=3.5, op=0.8)
    g.fill(el(44, 31, 3), "#e57fa8")
    g.end()
    save(g, "mag_gum", "Roomottoman")
    g = Svg(152, 114)
    g.g("scale(1.267)")
    for i in range(8):
        a_ = math.radians(i * 45 + 20)
        g.line([(60 + math.cos(a_) * 22, 45 + math.sin(a_) * 16), (60 + math.cos(a_) * 50, 45 + math.sin(a_) * 38)], c="#ffffff", sw=6)
        g.line([(60 + math.cos(a_) * 22, 45 + math.sin(a_) * 16), (60 + math.cos(a_) * 50, 45 + math.sin(a_) * 38)], c="#fbd3dc", sw=3)
    g.fill(star(60, 45, 14, 6, 4), "#ffffff")
    g.end()
    save(g, "mag_puff", "Roomottoman")


def cabinet_closeup():
    s = Svg()
    closeup_shell(s, k=CABK, wain_y=560, floor_y=830)
    x0, y0 = CAB_C
    unit(s, x0, y0, CABK)
    cabinet_unit(s, 4.5 / CABK, door=False)
    s.end()
    # inside: a shelf, a teapot and jars above, the book's place below
    def U(x, y):
        return (x0 + x * CABK, y0 + y * CABK)
    sx0, sy = U(22, 112)
    sx1, _ = U(258, 112)
    s.fill(P(U(22, 26), U(258, 26), U(258, 40), U(22, 40)), "#3a2719")
    s.shape(rr(sx0, sy, sx1 - sx0, 14, 2), s.two(WALNUT_LT, WALNUT, 0, sy, 0, sy + 14, 0.5), sw=4)
    s.fill(rr(sx0, sy + 14, sx1 - sx0, 10, 0), "#2e2016")
    # teapot
    tx, ty = 220, sy
    s.shape(f"M{fm(tx - 50)},{fm(ty - 10)} C{fm(tx - 56)},{fm(ty - 80)} {fm(tx + 56)},{fm(ty - 80)} {fm(tx + 50)},{fm(ty - 10)} Z",
            s.two("#a9dcc0", "#7fbf9e", tx - 56, 0, tx + 56, 0, 0.6), sw=4)
    s.curve(f"M{fm(tx + 44)},{fm(ty - 46)} Q{fm(tx + 80)},{fm(ty - 56)} {fm(tx + 84)},{fm(ty - 82)}", c=OL, sw=14)
    s.curve(f"M{fm(tx + 44)},{fm(ty - 46)} Q{fm(tx + 80)},{fm(ty - 56)} {fm(tx + 84)},{fm(ty - 82)}", c="#a9dcc0", sw=7)
    s.curve(f"M{fm(tx - 46)},{fm(ty - 30)} C{fm(tx - 90)},{fm(ty - 40)} {fm(tx - 84)},{fm(ty - 72)} {fm(tx - 40)},{fm(ty - 56)}", c=OL, sw=12)
    s.curve(f"M{fm(tx - 46)},{fm(ty - 30)} C{fm(tx - 90)},{fm(ty - 40)} {fm(tx - 84)},{fm(ty - 72)} {fm(tx - 40)},{fm(ty - 56)}", c="#a9dcc0", sw=5)
    s.shape(el(tx, ty - 66, 12, 6), "#7fbf9e", sw=3.5)
    s.fill(leaf_path(tx - 8, ty - 36, 14, rot=-15), "#ffffff", op=0.6)
    for i, (jx, c) in enumerate(((380, "#f4be4a"), (452, "#e8714a"), (520, "#f4a9b8"))):
        jh = [70, 56, 64][i]
        s.shape(rr(jx, sy - jh, 52, jh, 10), c, sw=4)
        s.shape(rr(jx - 3, sy - jh - 12, 58, 16, 5), WOOD, sw=3.5)
        s.curve(f"M{fm(jx + 10)},{fm(sy - jh + 12)} L{fm(jx + 10)},{fm(sy - 14)}", c="#ffffff", sw=4, op=0.6)
    # lower compartment floor
    fy = U(0, 216)[1]
    s.fill(P(U(22, 196), U(258, 196), U(258, 216), U(22, 216)), "#3a2719")
    # the hasp the lock hangs from, on the cabinet's right edge
    hx, hy = CAB_LOCK[0], CAB_LOCK[1] - 46
    s.shape(rr(hx - 16, hy - 30, 32, 54, 6), BRASS_DK, sw=4)
    s.shape(el(hx, hy + 12, 9), "#4a3326", sw=3)
    # the record player on top
    unit(s, x0 + 65 * CABK, y0 - 60 * CABK, CABK)
    record_player_unit(s, 4.5 / CABK)
    s.end()
    save(s, "roomcabinet", "Roomcabinet")

    d = Svg(box=CAB_DOOR_BOX)
    unit(d, x0, y0, CABK)
    cabinet_door_unit(d, 4.5 / CABK)
    d.end()
    save(d, "cabinet_door_closed", "Roomcabinet")
    # the door swung open to the left, its inner side towards us
    d = Svg(box=(0, 370, 116, 460))
    hx0, top, bot = 107, 392, 798
    pts = [(hx0, top), (14, top - 22), (14, bot + 22), (hx0, bot)]
    d.fill(P((hx0, bot), (14, bot + 22), (40, bot + 30), (hx0 + 10, bot + 4)), SHADOW, op=0.2)
    d.shape(P(*pts), d.two("#d08a5c", "#b4714a", 14, 0, hx0, 0, 0.45), sw=4.5)
    d.shape(P((hx0 - 14, top + 30), (30, top + 14), (30, bot - 12), (hx0 - 14, bot - 28)), "#c07a4e", sw=3)
    d.shape(P((hx0, top), (hx0 + 8, top + 2), (hx0 + 8, bot - 2), (hx0, bot)), "#8f5534", sw=3)
    d.shape(rr(26, 560, 10, 60, 4), BRASS, sw=3)
    save(d, "cabinet_door_open", "Roomcabinet")
    for name, open_ in (("cabinet_lock", False), ("cabinet_lock_open", True)):
        p = Svg(box=sbox(scene_pt(CAB_LOCK), (88, 110)))
        padlock(p, CAB_LOCK[0], CAB_LOCK[1] + 10, 1.0, 4, open_=open_)
        save(p, name, "Roomcabinet")
    b = Svg(box=BOOK_BOX)
    book_standing(b, 360, 790, 1.0)
    save(b, "cabinet_book", "Roomcabinet")


def scene_pt(pt):
    return (pt[0] - W / 2, H / 2 - pt[1])


CAB_LOCK = (CAB_C[0] + 264 * CABK, CAB_C[1] + 150 * CABK)   # the hasp on the cabinet's right edge
CAB_DOOR_BOX = (CAB_C[0] + 18 * CABK, CAB_C[1] + 22 * CABK, 244 * CABK, 198 * CABK)
BOOK_BOX = (250, 596, 220, 200)
BOOK_RED = "#b8503f"


def book_standing(s, cx, by, k, o=4):
    """The recipe book, standing on its lower edge with its cover towards us."""
    w, h = 150 * k, 180 * k
    s.fill(el(cx + 10 * k, by, w * 0.6, 8 * k), SHADOW, op=0.3)
    s.g(f"rotate(-6 {fm(cx)} {fm(by)})")
    s.shape(rr(cx - w / 2 + 10 * k, by - h, w, h, 6 * k), PAPER_DK, sw=o)
    s.shape(rr(cx - w / 2, by - h - 4 * k, w, h, 8 * k), s.two(BOOK_RED, dk(BOOK_RED, 0.22), cx - w / 2, by - h, cx + w / 2, by, 0.62), sw=o)
    s.shape(rr(cx - w / 2, by - h - 4 * k, 22 * k, h, 6 * k), dk(BOOK_RED, 0.25), sw=o)
    s.path(rr(cx - w / 2 + 32 * k, by - h + 10 * k, w - 44 * k, h - 28 * k, 6 * k), stroke=BRASS, sw=3 * k)
    # a whisk and a leaf, gilt on the cover
    s.shape(leaf_path(cx + 12 * k, by - h * 0.58, 26 * k, rot=0), BRASS, sw=o * 0.7)
    for i in range(4):
        s.shape(el(cx - 18 * k + i * 20 * k, by - h * 0.22, 5 * k), [CA_RED, "#f4be4a", "#5fbf5a", CA_BLUE][i], sw=o * 0.5)
    s.end()


# --- the record player up close ------------------------------------------------------------------
REC_C = (290, 500)            # the platter's middle (the record's box)
ARM_PIVOT = (590, 330)
SIMP_BOX = (440, 300, 180, 240)      # simpAnim: the patch over the parked arm
SIMPARM_BOX = (425, 300, 210, 240)   # its tone arm, lowered onto the record


def record_closeup_drawing(s, parked_arm=True):
    # the cabinet's top seen from above, the wall behind
    wallpaper(s, 0, 170, k=2.4)
    s.fill(P((0, 170), (W, 170), (W, H), (0, H)), s.two(WALNUT_LT, WALNUT, 0, 170, 0, H, 0.7))
    for y in (300, 470, 640, 810):
        s.line([(0, y), (W, y)], c=dk(WALNUT, 0.15), sw=3, op=0.6)
    s.line([(0, 170), (W, 170)], sw=4)
    # the lid, propped open against the wall
    s.shape(P((84, 300), (636, 300), (600, 120), (120, 120)), "#f3c9cf", sw=4.5, op=0.8)
    s.path(P((84, 300), (636, 300), (600, 120), (120, 120)), stroke=OL, sw=4.5)
    s.curve("M150,150 L190,280", c="#ffffff", sw=6, op=0.6)
    # the body
    s.fill(rr(74, 322, 600, 420, 28), SHADOW, op=0.22)
    s.shape(rr(60, 310, 600, 420, 28), s.two("#c98f5e", "#a86b42", 60, 310, 660, 730, 0.7), sw=4.5)
    s.shape(rr(80, 330, 560, 380, 20), s.two("#e6d5bf", "#d6c1a6", 80, 330, 640, 710, 0.72), sw=4)
    # the platter
    cx, cy = REC_C
    s.fill(el(cx + 8, cy + 10, 166), SHADOW, op=0.25)
    s.shape(el(cx, cy, 166), "#b9b3b0", sw=4.5)
    s.path(el(cx, cy, 158), stroke="#e0dbd8", sw=3)
    s.shape(el(cx, cy, 152), "#4a3a36", sw=3)
    # the arm's pivot and rest
    px, py = ARM_PIVOT
    s.shape(el(px, py, 30), s.two(STEEL, STEEL_DK, px - 30, py - 30, px + 30, py + 30, 0.55), sw=4)
    s.shape(el(px, py, 14), "#8d8a90", sw=3)
    s.shape(rr(px - 16, 528, 32, 22, 6), "#8d8a90", sw=3.5)
    s.shape(rr(px - 12, py - 64, 24, 40, 6), "#5c5256", sw=3.5)
    if parked_arm:
        tone_arm(s, (px, py), (px, 522))
    # controls: speed knob, a light, the start plate
    s.shape(el(150, 670, 24), s.two(BRASS, BRASS_DK, 126, 646, 174, 694, 0.55), sw=4)
    s.line([(150, 670), (150, 652)], sw=4)
    s.shape(el(210, 680, 9), "#f39a8a", sw=3)
    s.shape(rr(510, 616, 120, 90, 16), "#cbb597", sw=4)


def tone_arm(s, pivot, head):
    px, py = pivot
    hx, hy = head
    s.line([pivot, head], c=OL, sw=17)
    s.line([pivot, head], c=STEEL, sw=10)
    s.line([pivot, head], c="#ffffff", sw=3, op=0.6)
    ang = math.atan2(hy - py, hx - px)
    ca, sa = math.cos(ang), math.sin(ang)
    pts = []
    for (u, v) in ((-6, -16), (30, -16), (30, 16), (-6, 16)):
        pts.append((hx + u * ca - v * sa, hy + u * sa + v * ca))
    s.shape(P(*pts), "#5c5256", sw=3.5)
    s.shape(el(px, py, 12), STEEL_DK, sw=3)


def record_disc(s, cx, cy, r, label=True, shine=0):
    s.shape(el(cx, cy, r), "#2f2729", sw=4)
    for rr_ in (r * 0.92, r * 0.82, r * 0.72, r * 0.62, r * 0.52, r * 0.42):
        s.path(el(cx, cy, rr_), stroke="#4a3f42", sw=2.5)
    a = math.radians(shine)
    for da in (0, 180):
        b = a + math.radians(da)
        s.curve(f"M{fm(cx + math.cos(b - 0.35) * r * 0.86)},{fm(cy + math.sin(b - 0.35) * r * 0.86)} "
                f"A{fm(r * 0.86)},{fm(r * 0.86)} 0 0 1 {fm(cx + math.cos(b + 0.35) * r * 0.86)},{fm(cy + math.sin(b + 0.35) * r * 0.86)}",
                c="#8a7f84", sw=r * 0.1, op=0.45)
    if label:
        record_label(s, cx, cy, r * 0.3)


def record_label(s, cx, cy, r):
    s.shape(el(cx, cy, r), s.two(MAPLE, MAPLE_DK, cx - r, cy - r, cx + r, cy + r, 0.6), sw=3)
    s.shape(leaf_path(cx, cy - r * 0.36, r * 0.42), "#f4be4a", sw=2)
    s.path(el(cx, cy, r * 0.78), stroke="#f9b08c", sw=2)
    s.fill(el(cx, cy, r * 0.12), "#e6d5bf")


def music_note(s, kind, o=3.2):
    if kind == 1:      # a quaver
        s.line([(30, 8), (30, 44)], sw=o + 4)
        s.line([(30, 8), (30, 44)], c="#fff4e2", sw=4)
        s.shape(el(22, 46, 10, 8), "#fff4e2", sw=o)
        s.curve("M30,8 Q44,14 42,30", c=OL, sw=o + 4)
        s.curve("M30,8 Q44,14 42,30", c="#fff4e2", sw=4)
    elif kind == 2:    # two joined quavers
        for x in (14, 36):
            s.line([(x, 14), (x, 44)], sw=o + 4)
            s.line([(x, 14), (x, 44)], c="#fbd3dc", sw=4)
        s.shape(P((12, 10), (38, 4), (38, 12), (12, 18)), "#fbd3dc", sw=o)
        for x in (8, 30):
            s.shape(el(x, 46, 9, 7), "#fbd3dc", sw=o)
    else:              # a crotchet
        s.line([(30, 8), (30, 44)], sw=o + 4)
        s.line([(30, 8), (30, 44)], c="#fff3b0", sw=4)
        s.shape(el(22, 46, 10, 8), "#fff3b0", sw=o)


def heart(s, cx, cy, r, c, o=3):
    d = (f"M{fm(cx)},{fm(cy + r * 0.9)} C{fm(cx - r * 1.4)},{fm(cy - r * 0.1)} {fm(cx - r * 0.7)},{fm(cy - r * 1.1)} {fm(cx)},{fm(cy - r * 0.45)} "
         f"C{fm(cx + r * 0.7)},{fm(cy - r * 1.1)} {fm(cx + r * 1.4)},{fm(cy - r * 0.1)} {fm(cx)},{fm(cy + r * 0.9)} Z")
    s.shape(d, c, sw=o)
    s.fill(el(cx - r * 0.45, cy - r * 0.35, r * 0.18), "#ffffff", op=0.7)


def record_closeup():
    s = Svg()
    record_closeup_drawing(s)
    save(s, "roomrecord", "Roomrecord")
    p = Svg(box=SIMP_BOX)
    record_closeup_drawing(p, parked_arm=False)
    save(p, "record_armrest", "Roomrecord")
    a = Svg(box=SIMPARM_BOX)
    tone_arm(a, (ARM_PIVOT[0], ARM_PIVOT[1] - 4), (448, 500))
    save(a, "record_arm", "Roomrecord")
    cx, cy = REC_C
    box = (cx - 150, cy - 150, 300, 300)
    r = Svg(box=box)
    record_disc(r, cx, cy, 148, label=True, shine=-40)
    save(r, "record_still", "Roomrecord")
    r = Svg(box=box)
    record_disc(r, cx, cy, 148, label=False, shine=-40)
    save(r, "record_turning", "Roomrecord")
    l = Svg(90, 90)
    record_label(l, 45, 45, 43)
    save(l, "record_label", "Roomrecord")
    g = Svg(40, 40)
    g.fill(el(20, 20, 19), g.rad(20, 20, 19, [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    g.fill(star(20, 20, 16, 4, 4), "#ffffff", op=0.9)
    save(g, "record_glint", "Roomrecord")
    for i in (1, 2, 3):
        n = Svg(48, 60)
        music_note(n, i)
        save(n, f"note{i}", "Roomrecord")
    for name, size in (("heart_big", (44, 40)), ("heart_small", (36, 32))):
        h = Svg(*size)
        heart(h, size[0] / 2, size[1] / 2 + 1, size[0] * 0.36, "#f4a9b8", o=2.6)
        save(h, name, "Roomrecord")


# --- the book up close: the recipe ----------------------------------------------------------------
DIGITS = {
    1: ["M6,8 L11,3 L11,28", "M5,28 L17,28"],
    2: ["M3,9 C3,1 17,1 17,9 C17,16 4,21 3,28 L17,28"],
    3: ["M3,5 C8,-1 18,2 16,9 C15,13 11,14 8,14 C18,14 19,25 12,28 C7,30 4,27 3,25"],
    4: ["M13,28 L13,3 L2,20 L18,20"],
    5: ["M16,3 L5,3 L4,13 C10,10 18,12 17,20 C16,29 6,29 3,25"],
    6: ["M15,3 C5,2 3,14 3,20 C3,29 17,29 17,21 C17,12 5,12 3,19"],
    7: ["M3,3 L17,3 L8,28"],
    8: ["M10,14 C3,14 3,3 10,3 C17,3 17,14 10,14 C2,14 2,28 10,28 C18,28 18,14 10,14 Z"],
    9: ["M17,10 C17,1 3,1 3,9 C3,17 17,17 17,10 L15,28"],
}


def digit(s, n, x, y, k, c=OL, sw=4):
    s.g(f"translate({fm(x)},{fm(y)}) scale({fm(k)})")
    for d in DIGITS[n]:
        s.curve(d, c=c, sw=sw / k)
    s.end()


def ingredient(s, kind, cx, cy, k, o=3):
    if kind == "egg":
        s.shape(el(cx, cy + 2 * k, 11 * k, 14 * k), "#fff8ec", sw=o)
        s.fill(el(cx - 4 * k, cy - 4 * k, 3 * k), "#ffffff")
    elif kind == "milk":
        s.shape(P((cx - 9 * k, cy - 6 * k), (cx - 5 * k, cy - 14 * k), (cx + 5 * k, cy - 14 * k), (cx + 9 * k, cy - 6 * k),
                  (cx + 9 * k, cy + 16 * k), (cx - 9 * k, cy + 16 * k)), "#ffffff", sw=o)
        s.fill(P((cx - 9 * k, cy + 2 * k), (cx + 9 * k, cy + 2 * k), (cx + 9 * k, cy + 10 * k), (cx - 9 * k, cy + 10 * k)), "#7aa6dc")
        s.shape(rr(cx - 6 * k, cy - 19 * k, 12 * k, 6 * k, 2 * k), "#7aa6dc", sw=o * 0.8)
    elif kind == "berry":
        s.shape(f"M{fm(cx)},{fm(cy + 14 * k)} C{fm(cx - 16 * k)},{fm(cy + 2 * k)} {fm(cx - 12 * k)},{fm(cy - 10 * k)} {fm(cx)},{fm(cy - 9 * k)} "
                f"C{fm(cx + 12 * k)},{fm(cy - 10 * k)} {fm(cx + 16 * k)},{fm(cy + 2 * k)} {fm(cx)},{fm(cy + 14 * k)} Z", "#e0615a", sw=o)
        s.shape(star(cx, cy - 10 * k, 7 * k, 3 * k, 5), "#8cc37f", sw=o * 0.7)
        for (dx, dy) in ((-4, 0), (4, 0), (0, 6), (-2, -5), (3, -4)):
            s.fill(el(cx + dx * k, cy + dy * k, 1.2 * k), "#fff3b0")
    elif kind == "spoon":
        s.shape(el(cx - 6 * k, cy - 6 * k, 8 * k, 6 * k), STEEL, sw=o)
        s.fill(el(cx - 6 * k, cy - 7 * k, 5 * k, 3 * k), "#ffffff")
        s.line([(cx, cy - 2 * k), (cx + 12 * k, cy + 12 * k)], sw=o + 4 * k)
        s.line([(cx, cy - 2 * k), (cx + 12 * k, cy + 12 * k)], c=STEEL, sw=4 * k)
    elif kind == "lemon":
        s.shape(el(cx, cy, 14 * k, 10 * k), "#f7d774", sw=o)
        s.fill(el(cx - 4 * k, cy - 3 * k, 3 * k, 2 * k), "#fff6c8")
        s.shape(el(cx + 14 * k, cy, 3 * k, 2.5 * k), "#e2b64a", sw=o * 0.6)
    elif kind == "butter":
        s.shape(P((cx - 14 * k, cy - 2 * k), (cx + 4 * k, cy - 10 * k), (cx + 16 * k, cy - 4 * k), (cx + 16 * k, cy + 6 * k),
                  (cx - 2 * k, cy + 14 * k), (cx - 14 * k, cy + 8 * k)), "#f7d774", sw=o)
        s.line([(cx - 14 * k, cy - 2 * k), (cx - 2 * k, cy + 4 * k), (cx + 16 * k, cy - 4 * k)], sw=o * 0.7)
        s.line([(cx - 2 * k, cy + 4 * k), (cx - 2 * k, cy + 14 * k)], sw=o * 0.7)


# the fridge lock's digits on the recipe, top to bottom
RECIPE = [(5, "egg"), (2, "milk"), (8, "berry"), (3, "spoon"), (6, "lemon"), (1, "butter")]


def fridge_code():
    t = puzzle_target("FR")
    return [v + 1 for v in t]


def cake(s, cx, cy, k, o=4):
    s.shape(el(cx, cy + 60 * k, 120 * k, 22 * k), "#ffffff", sw=o)
    s.shape(f"M{fm(cx - 90 * k)},{fm(cy - 10 * k)} L{fm(cx - 90 * k)},{fm(cy + 50 * k)} A{fm(90 * k)},{fm(20 * k)} 0 0 0 {fm(cx + 90 * k)},{fm(cy + 50 * k)} "
            f"L{fm(cx + 90 * k)},{fm(cy - 10 * k)} Z", s.two("#f7e6cb", "#e6cca6", cx - 90 * k, 0, cx + 90 * k, 0, 0.65), sw=o)
    s.fill(P((cx - 90 * k, cy + 14 * k), (cx + 90 * k, cy + 14 * k), (cx + 90 * k, cy + 24 * k), (cx - 90 * k, cy + 24 * k)), "#f4a9b8")
    s.shape(el(cx, cy - 10 * k, 90 * k, 20 * k), "#fffaf2", sw=o)
    for i in range(6):
        a = math.radians(i * 60 + 20)
        bx, by = cx + math.cos(a) * 60 * k, cy - 10 * k + math.sin(a) * 12 * k
        s.shape(f"M{fm(bx)},{fm(by + 10 * k)} C{fm(bx - 12 * k)},{fm(by)} {fm(bx - 9 * k)},{fm(by - 10 * k)} {fm(bx)},{fm(by - 9 * k)} "
                f"C{fm(bx + 9 * k)},{fm(by - 10 * k)} {fm(bx + 12 * k)},{fm(by)} {fm(bx)},{fm(by + 10 * k)} Z", "#e0615a", sw=o * 0.7)
    s.shape(rr(cx - 4 * k, cy - 56 * k, 8 * k, 40 * k, 3 * k), "#fbd3dc", sw=o * 0.7)
    s.fill(el(cx, cy - 64 * k, 7 * k, 10 * k), "#f7d774")
    s.fill(el(cx, cy - 62 * k, 3 * k, 5 * k), "#fff6c8")


def book_closeup():
    s = Svg()
    # the book lies on the cabinet's floor, the wood all round
    s.fill(P((0, 0), (W, 0), (W, H), (0, H)), s.two(WALNUT_LT, WALNUT, 0, 0, 0, H, 0.6))
    for y in range(60, H, 150):
        s.line([(0, y), (W, y)], c=dk(WALNUT, 0.15), sw=3, op=0.6)
    s.fill(rr(72, 214, 600, 440, 18), SHADOW, op=0.3)
    s.shape(rr(60, 200, 600, 440, 18), s.two(BOOK_RED, dk(BOOK_RED, 0.2), 60, 200, 660, 640, 0.75), sw=5)
    L = [(84, 232), (356, 222), (356, 622), (84, 612)]
    R = [(364, 222), (636, 232), (636, 612), (364, 622)]
    s.shape(P(*L), s.lin([(0, "#fffaf0", 1), (0.85, "#fffaf0", 1), (1, "#eadcc6", 1)], 84, 0, 356, 0), sw=4)
    s.shape(P(*R), s.lin([(0, "#eadcc6", 1), (0.12, "#fffaf0", 1), (1, "#f6ecdb", 1)], 364, 0, 636, 0), sw=4)
    s.line([(360, 222), (360, 622)], sw=4)
    # left page: the cake it makes, in a ring of little leaves
    s.path(el(220, 400, 110), stroke="#f1d6b8", sw=3)
    cake(s, 220, 400, 0.95)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        s.shape(leaf_path(220 + math.cos(a) * 118, 400 + math.sin(a) * 118, 10, rot=i * 45), ["#e8623a", "#f4be4a", "#93b874"][i % 3], sw=2)
    s.shape(rr(140, 560, 160, 16, 6), "#f4a9b8", sw=3)
    # right page: six lines of the recipe, a number and the thing to take
    code = fridge_code()
    for i, (n, (_, kind)) in enumerate(zip(code, RECIPE)):
        y = 262 + i * 58
        s.fill(el(400, y + 14, 5), MAPLE)
        digit(s, n, 424, y - 2, 1.25, sw=5)
        s.line([(463, y + 10), (475, y + 22)], sw=3)
        s.line([(475, y + 10), (463, y + 22)], sw=3)
        for j in range(min(n, 1)):
            ingredient(s, kind, 520, y + 14, 1.15, o=3)
        s.line([(560, y + 30), (612, y + 30)], c="#e6cca6", sw=3)
        s.line([(556, y + 16), (616, y + 16)], c="#e6cca6", sw=3)
    s.path(rr(392, 246, 232, 352, 10), stroke="#f1d6b8", sw=3)
    # a ribbon marker
    s.shape(P((470, 612), (490, 612), (490, 690), (480, 678), (470, 690)), "#f4be4a", sw=3.5)
    save(s, "roombook", "Roombook")


# --- third wall: the fur bag and the elevator -------------------------------------------------------
FUR = "#f3d6c8"
FUR_DK = "#dfb5a4"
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
    s.shape(P((bx, by), (bx - 20, by - 12), (bx - 18, by + 12)), PINK, sw=o * 0.8)
    s.shape(P((bx, by), (bx + 18, by - 14), (bx + 20, by + 10)), PINK, sw=o * 0.8)
    s.shape(el(bx, by, 5), PINK_DK, sw=o * 0.7)


def eyeliner(s, x0, y0, x1, y1, wd, o=4):
    """The eyeliner pencil from (x0, y0) (its tip) to (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    ln = math.hypot(x1 - x0, y1 - y0)
    s.g(f"translate({fm(x0)},{fm(y0)}) rotate({fm(math.degrees(ang))})")
    h = wd / 2
    s.fill(rr(10, h - 2, ln, 10, 4), SHADOW, op=0.25)
    s.shape(P((0, 0), (ln * 0.12, -h * 0.75), (ln * 0.12, h * 0.75)), "#f6d5ae", sw=o)
    s.shape(P((0, 0), (ln * 0.05, -h * 0.35), (ln * 0.05, h * 0.35)), "#33272a", sw=o * 0.6)
    s.shape(rr(ln * 0.12, -h, ln * 0.62, wd, h * 0.5), s.two("#8f6aa3", "#6f4d84", 0, -h, 0, h, 0.55), sw=o)
    s.shape(rr(ln * 0.72, -h * 1.05, ln * 0.1, wd * 1.05, 3), s.two(BRASS, BRASS_DK, 0, -h, 0, h, 0.55), sw=o)
    s.shape(rr(ln * 0.8, -h * 0.95, ln * 0.2, wd * 0.95, h * 0.6), "#8f6aa3", sw=o)
    s.curve(f"M{fm(ln * 0.16)},{fm(-h * 0.45)} L{fm(ln * 0.68)},{fm(-h * 0.45)}", c="#ffffff", sw=o * 0.9, op=0.5)
    s.end()


ELE = "#f4b8c8"
ELE_DK = "#dc8fa6"
FRAME = "#efe2d2"
FRAME_DK = "#d6c2aa"


def elevator_front(s, fx0, fy0, fx1, fy1, dx0, dy0, dx1, dy1, o, dial=True):
    """The elevator seen from the living room: stone frame, brass trim, pink doors, a dial."""
    wall_shadow(s, P((fx0, fy0), (fx1, fy0), (fx1, fy1), (fx0, fy1)), dx=12, dy=0)
    s.shape(P((fx0, fy1), (fx0, fy0), (fx1, fy0), (fx1, fy1)), s.two(FRAME, FRAME_DK, fx0, 0, fx1, 0, 0.78), sw=o)
    s.path(P((fx0 + 9, fy1), (fx0 + 9, fy0 + 9), (fx1 - 9, fy0 + 9), (fx1 - 9, fy1), close=False), stroke=BRASS_DK, sw=o * 0.8)
    s.fill(P((dx0, dy0), (dx1, dy0), (dx1, dy1), (dx0, dy1)), "#4a3326")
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
        s.shape(P((a, dy0), (b, dy0), (b, dy1), (a, dy1)), s.two(ELE, ELE_DK, a, dy0, b, dy1, 0.66), sw=o)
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
        s.shape(P((bx, y + 12), (bx + 10, y + 12), (bx + 10, y + 30), (bx, y + 18)), WOOD_DK, sw=o * 0.8)
    plant_pot(s, x0 + 40, y, 0.8, o)
    # a small framed photo leaning on the shelf
    s.shape(P((x0 + 80, y), (x0 + 86, y - 58), (x0 + 136, y - 56), (x0 + 134, y)), WOOD, sw=o)
    s.shape(P((x0 + 89, y - 8), (x0 + 93, y - 48), (x0 + 128, y - 47), (x0 + 127, y - 8)), "#cfe6ee", sw=o * 0.7)
    s.fill(el(x0 + 110, y - 30, 8), "#f8cfae")
    s.fill(P((x0 + 98, y - 9), (x0 + 122, y - 9), (x0 + 118, y - 20), (x0 + 102, y - 20)), "#e27c8e")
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
BATH = "#9fd3c7"
LETTERS = {
    "M": ["M2,28 L2,2 L10,16 L18,2 L18,28"],
    "O": ["M10,2 C0,2 0,28 10,28 C20,28 20,2 10,2 Z"],
    "N": ["M2,28 L2,2 L18,28 L18,2"],
    "D": ["M2,2 L2,28 L8,28 C20,28 20,2 8,2 Z"],
    "A": ["M2,28 L10,2 L18,28", "M5,19 L15,19"],
    "Y": ["M2,2 L10,15 L18,2", "M10,15 L10,28"],
}


def word(s, text, x, y, k, c, sw):
    for i, ch in enumerate(text):
        s.g(f"translate({fm(x + i * 24 * k)},{fm(y)}) scale({fm(k)})")
        for d in LETTERS[ch]:
            s.curve(d, c=c, sw=sw / k)
        s.end()


def clock_face(s, cx, cy, r, hour, minute, o, rim=MAPLE):
    s.shape(el(cx, cy, r), s.two(rim, dk(rim, 0.2), cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.shape(el(cx, cy, r * 0.82), CREAM, sw=o * 0.7)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        r0 = r * (0.6 if i % 3 == 0 else 0.68)
        s.line([(cx + math.cos(a) * r0, cy + math.sin(a) * r0), (cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74)],
               sw=o * (0.8 if i % 3 == 0 else 0.5))
    ha = math.radians((hour % 12 + minute / 60.0) * 30 - 90)
    ma = math.radians(minute * 6 - 90)
    s.line([(cx, cy), (cx + math.cos(ha) * r * 0.4, cy + math.sin(ha) * r * 0.4)], sw=o * 1.3)
    s.line([(cx, cy), (cx + math.cos(ma) * r * 0.6, cy + math.sin(ma) * r * 0.6)], sw=o * 0.9)
    s.fill(el(cx, cy, r * 0.07), OL)


MONDAY_CLOCK = (9, 0)


def g_clocks():
    return [v + 1 for v in puzzle_target("G")]


G_CLOCKS = g_clocks()


def monday_art(s, x0, y0, w, h, o, version=1):
    """The Monday art: a calendar page and a clock. Version 1 is the grey Monday, its word on the
    page and rain on the window; version 2, once the word is deleted, a sunny free day."""
    if version == 1:
        bg = s.lin([(0, "#9bb0c8", 1), (1, "#c3cfdc", 1)], 0, y0, 0, y0 + h)
    else:
        bg = s.lin([(0, "#f9d7a8", 1), (1, "#fbe9c8", 1)], 0, y0, 0, y0 + h)
    s.fill(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), bg)
    # the sky in the corner: a rain cloud, or the sun
    if version == 1:
        cx, cy = x0 + w * 0.78, y0 + h * 0.2
        for dx, dy, r in ((0, 0, 0.07), (0.06, -0.03, 0.06), (-0.06, 0.01, 0.055), (0.11, 0.01, 0.05)):
            s.shape(el(cx + dx * w, cy + dy * h, r * w), "#e3e8ee", sw=o * 0.6)
        s.fill(P((cx - 0.11 * w, cy + 0.02 * h), (cx + 0.16 * w, cy + 0.02 * h), (cx + 0.16 * w, cy + 0.09 * h), (cx - 0.11 * w, cy + 0.09 * h)), "#e3e8ee")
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
    s.fill(P((px0 + o / 2, py0 + ph * 0.18), (px0 + pw - o / 2, py0 + ph * 0.18), (px0 + pw - o / 2, py0 + ph * 0.26), (px0 + o / 2, py0 + ph * 0.26)), head)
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


def monday_frame(s, x0, y0, w, h, o, version=1, t=None):
    t = t if t is not None else w * 0.05
    wall_shadow(s, rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), dx=t * 0.6, dy=t * 0.5)
    s.shape(rr(x0 - t, y0 - t, w + 2 * t, h + 2 * t, 4), s.two(WOOD, WOOD_DK, x0 - t, y0 - t, x0 + w + t, y0 + h + t, 0.72), sw=o)
    s.path(rr(x0 - t * 0.5, y0 - t * 0.5, w + t, h + t, 3), stroke=WOOD_LT, sw=o * 0.6)
    monday_art(s, x0, y0, w, h, o, version)
    s.path(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=o)


def side_table(s, cx, top, k, by, o=3.5):
    """A round café table: top, one turned leg and a foot; `top` is the top's middle."""
    rx, ry = 60 * k, 12 * k
    cast_shadow(s, cx, by, 40 * k, 6 * k, op=0.2)
    s.shape(P((cx - 5 * k, top + ry), (cx + 5 * k, top + ry), (cx + 5 * k, by - 8 * k), (cx - 5 * k, by - 8 * k)),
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
    s.shape(P((cx - 14 * k, rim_y + 40 * k), (cx + 14 * k, rim_y + 40 * k), (cx + 18 * k, rim_y + 68 * k), (cx - 18 * k, rim_y + 68 * k)), MAPLE, sw=o)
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
    s.fill(P((cx + 13 * k, cy - 6 * k), (cx + 19 * k, cy - 4 * k), (cx + 13 * k, cy - 2 * k)), MAPLE)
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
        m.path(P((265, 175), (455, 175), (455, 305), (265, 305)), stroke=OL, sw=3.5)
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
        m.path(P((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), stroke=OL, sw=5)
        save(m, f"monart{v}", "Roommonday")


def table_closeup_shell(s):
    closeup_shell(s, k=2.5, wain_y=300, floor_y=760)
    # the table's top across the view, seen a little from above
    s.fill(el(380, 600, 350, 90), SHADOW, op=0.15)
    s.shape(f"M-20,560 L-20,600 A380,76 0 0 0 740,600 L740,560 Z", WOOD_DK, sw=5)
    s.shape(el(360, 560, 380, 76), s.two(WOOD_LT, WOOD, 0, 484, 720, 636, 0.62), sw=5)
    s.curve("M60,520 Q200,494 360,490", c="#fff3c8", sw=6, op=0.5)
    s.shape(P((330, 640), (390, 640), (384, 760), (336, 760)), s.two(WOOD, WOOD_DK, 330, 0, 390, 0, 0.5), sw=5)


def lefttable_closeup():
    s = Svg()
    table_closeup_shell(s)
    plate(s, 360, 520, 240, 60, o=5)
    lettuce(s, 250, 508, 1.4, o=3.5)
    s.shape(P((520, 500), (580, 490), (560, 530)), "#f7d774", sw=4)
    s.fill(P((530, 500), (568, 494), (556, 518)), "#fff3b0")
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
    s.shape(P((150, 790), (150, 70), (570, 70), (570, 790)), s.two(WOOD_LT, WOOD, 150, 0, 570, 0, 0.8), sw=5)
    s.shape(P((170, 790), (170, 90), (550, 90), (550, 790)), "#3a2f33", sw=4)
    s.shape(rr(200, 28, 320, 34, 10), CREAM, sw=4)
    for i, c in enumerate(("#7aa6dc", "#a6d5ea", "#a9dcc0")):
        s.path(el(250 + i * 110, 45, 9), stroke=c, sw=4)
    save(s, "roombathdoor", "Roombathdoor")
    d = Svg(box=(170, 90, 380, 700))
    bath_door_leaf(d, 170, 90, 380, 700, 5, k=2.4, knob=False)
    save(d, "bathdoor_closed", "Roombathdoor")
    d = Svg(box=(170, 90, 380, 700))
    # the open doorway: the bathroom's tiles and the door swung in
    d.fill(P((170, 90), (550, 90), (550, 790), (170, 790)), "#d3e3e8")
    for y in range(110, 790, 44):
        d.line([(170, y), (550, y)], c="#b7cbd2", sw=3)
    for x in range(190, 550, 44):
        d.line([(x, 90), (x, 600)], c="#b7cbd2", sw=3)
    d.fill(P((170, 600), (550, 600), (550, 790), (170, 790)), "#9fb3a6")
    d.shape(rr(300, 520, 230, 120, 30), "#fffaf2", sw=4)
    d.shape(rr(290, 510, 250, 26, 12), "#fffaf2", sw=4)
    d.fill(el(420, 560, 80, 10), "#a6d5ea")
    d.shape(P((170, 90), (250, 120), (250, 760), (170, 790)), d.two(BATH, dk(BATH, 0.2), 170, 0, 250, 0, 0.5), sw=5)
    d.shape(el(236, 440, 9), BRASS, sw=3)
    d.path(P((170, 90), (550, 90), (550, 790), (170, 790)), stroke=OL, sw=4)
    save(d, "bathdoor_open", "Roombathdoor")
    k_ = Svg(box=sbox((140, 0), (90, 90)))
    kx, ky = 500, 460
    k_.shape(rr(kx - 18, ky - 38, 36, 76, 14), BRASS_DK, sw=4)
    k_.shape(el(kx, ky - 6, 24), k_.two(BRASS, BRASS_DK, kx - 24, ky - 30, kx + 24, ky + 18, 0.55), sw=4)
    k_.fill(el(kx - 8, ky - 14, 6), "#fff3c8", op=0.8)
    k_.shape(P((kx - 5, ky + 22), (kx + 5, ky + 22), (kx + 5, ky + 34), (kx - 5, ky + 34)), OL, sw=1)
    save(k_, "bathdoor_knob", "Roombathdoor")
    for name, open_ in (("bathdoor_lock", False), ("bathdoor_lock_open", True)):
        p = Svg(box=sbox((140, 100), (88, 110)))
        bath_padlock(p, 500, 370, open_)
        save(p, name, "Roombathdoor")


def bath_padlock(s, cx, cy, open_):
    k, o = 1.0, 4
    bw, bh = 70 * k, 58 * k
    top = cy - bh / 2 + 14 * k
    lift = 40 if open_ else 20
    d = (f"M{fm(cx - 20 * k)},{fm(top)} L{fm(cx - 20 * k)},{fm(top - lift * k)} "
         f"A{fm(20 * k)},{fm(20 * k)} 0 0 1 {fm(cx + 20 * k)},{fm(top - lift * k)} L{fm(cx + 20 * k)},{fm(top - (lift - 20) * k)}")
    s.curve(d, c=OL, sw=11 * k + 2 * o)
    s.curve(d, c=STEEL, sw=11 * k)
    s.shape(rr(cx - bw / 2, top, bw, bh, 12 * k), s.two("#7aa6dc", "#5a84bd", cx - bw / 2, top, cx + bw / 2, top + bh, 0.62), sw=o)
    for i in range(4):
        s.shape(rr(cx - 28 * k + i * 14.5 * k, top + 18 * k, 11 * k, 20 * k, 3 * k), CREAM, sw=o * 0.5)


def towel_and_start():
    # the towel once it hangs on the second wall's hook (the bathroom's towel)
    t = Svg(box=sbox((-305, 120), (100, 220)))
    hx, hy = TOWEL_HOOK
    d = f"M{fm(hx - 36)},{fm(hy + 18)} L{fm(hx + 36)},{fm(hy + 18)} L{fm(hx + 40)},{fm(hy + 190)} L{fm(hx - 40)},{fm(hy + 190)} Z"
    t.fill(P((hx - 30, hy + 30), (hx + 48, hy + 30), (hx + 52, hy + 196), (hx - 28, hy + 196)), SHADOW, op=0.14)
    t.shape(d, t.two("#f3c27a", "#dba35c", hx - 40, 0, hx + 40, 0, 0.62), sw=4)
    for yy in (hy + 150, hy + 166):
        t.line([(hx - 38, yy), (hx + 38, yy)], c="#e8714a", sw=5)
    t.shape(rr(hx - 40, hy + 10, 80, 18, 7), "#f3c27a", sw=4)
    towel_hook(t, hx, hy, 1.0, 3.5)
    save(t, "towel_hung", "Room2")
    # the record player's start button, on its plate
    b = Svg(box=sbox((210, -200), (100, 72)))
    cx, cy = 570, 660
    b.shape(el(cx, cy + 4, 30, 26), "#a89482", sw=4)
    b.shape(el(cx, cy, 28, 24), b.two("#f39a8a", "#d9746a", cx - 28, cy - 24, cx + 28, cy + 24, 0.6), sw=4)
    b.shape(P((cx - 7, cy - 11), (cx + 12, cy), (cx - 7, cy + 11)), CREAM, sw=3)
    b.curve(f"M{fm(cx - 18)},{fm(cy - 6)} A18,16 0 0 1 {fm(cx - 4)},{fm(cy - 18)}", c="#ffffff", sw=3.5, op=0.7)
    save(b, "record_start", "Roomrecord")


# --- wiring: which scene object shows which picture, and where ------------------------------------
# name -> sprite (None: a clear tap area or a part that the view's background already draws),
# optionally with the box it takes ("box" in view units, or "pos"/"size" in scene units) and a
# starting alpha for things a clip fades in.

def full(name):
    return {"sprite": name, "pos": (0, 0), "size": (W, H)}


def at_box(name, box):
    pos, size = scene_of(box)
    return {"sprite": name, "pos": pos, "size": size}


def arrow_at(kind):
    return {"sprite": "arrow_" + kind, "ui": True, "size": (96, 96)}


CLEAR = {"sprite": None}


def wiring():
    w = {}
    # first wall
    w["Room1"] = {"sprite": "room1"}
    for n in ("Room1_floor", "Room1_rail", "Room1_hook1", "Room1_hook2", "Room1_hook3", "Room1_hook4",
              "Room1_lamp1pole", "Room1_lamp1shade", "Room1_lamp2pole", "Room1_lamp2shade"):
        w[n] = CLEAR
    w["Room1_door"] = {"sprite": None, "pos": (0, -116), "size": (208, 352)}
    w["Room1_letter"] = at_box("letter_floor", PLACES["letter_floor"][1])
    for which in (1, 2):
        for c in LAMP_ORDER:
            w[f"lamp{which}{c}mini"] = at_box(f"lamp{which}{c}mini", PLACES[f"lamp{which}{c}mini"][1])
    w["allsetA"] = at_box("allset_garland", PLACES["allset_garland"][1])
    w["floorAnim"] = at_box("floor_glow", PLACES["floor_glow"][1])
    for i in (1, 2, 3):
        w[f"floorsparkle{i}"] = {"sprite": "sparkle", "alpha": 0, "size": (52, 52)}
    w["getchocolate"] = at_box("chocolate_floor", PLACES["chocolate_floor"][1])
    w["Room1_toRoomlamp1"] = {"sprite": None, "pos": (L1[0] - 360, -20)}
    w["Room1_toRoomlamp2"] = {"sprite": None, "pos": (L2[0] - 360, -20)}
    w["Room1_toRoom4"] = arrow_at("left")
    w["Room1_toRoom2"] = arrow_at("right")
    for n in range(1, 5):
        w[f"Roomhang{n}"] = {"sprite": f"roomhang{n}"}
        w[f"Roomhang{n}_board"] = CLEAR
        w[f"Roomhang{n}_hook"] = CLEAR
        w[f"Roomhang{n}_toRoom1"] = arrow_at("back")
    cords = dict(CORD_STATES)
    for which in (1, 2):
        w[f"Roomlamp{which}"] = {"sprite": f"roomlamp{which}"}
        for part in ("pole", "base", "shade"):
            w[f"Roomlamp{which}_{part}"] = CLEAR
        for c in LAMP_ORDER:
            w[f"lamp{which}{c}"] = full(f"lamp{which}{c}")
        box = (CORD_X[which] - 48, CORD_TOP, 96, 150)
        off = "lamp1btn1" if which == 1 else "lamp2btn2"
        w[off] = at_box("cord_off", box)
        for state, colour in CORD_STATES[1:]:
            w[f"lamp{which}btn{state}"] = at_box(f"cord_{state}", box)
        w[f"Roomlamp{which}_toRoom1"] = arrow_at("back")
    # second wall
    w["Room2"] = {"sprite": "room2"}
    for n in ("Room2_floor", "Room2_window", "Room2_wallart", "Room2_cabinet", "Room2_recordplayer", "Room2_ottoman", "Room2_magazine"):
        w[n] = CLEAR
    w["Room2A"] = full("room2_dusk")
    w["Room2_toRoom1"] = arrow_at("left")
    w["Room2_toRoom3"] = arrow_at("right")
    w["Roomottoman"] = {"sprite": "roomottoman"}
    w["Roomottoman_floor"] = CLEAR
    w["Roomottoman_seat"] = CLEAR
    w["mag1"] = at_box("mag_closed", PLACES["mag_closed"][1])
    w["mag2"] = at_box("mag_open", PLACES["mag_open"][1])
    w["magback"] = {"sprite": "mag_print", "size": (440 * MAG_K2, 170 * MAG_K2)}
    w["magmask"] = {"sprite": None, "pos": (110 * MAG_K2, 0), "size": (160 * MAG_K2, 140 * MAG_K2)}
    w["setgum"] = {"sprite": None, "size": (460 * MAG_K2, 190 * MAG_K2)}
    w["maggum"] = {"sprite": "mag_gum", "size": (80, 60)}
    w["magpress"] = {"sprite": "mag_puff", "size": (152, 114)}
    w["Roomottoman_toRoom2"] = arrow_at("back")
    w["Roomwindow"] = {"sprite": "roomwindow"}
    for n in ("Roomwindow_frame", "Roomwindow_glass", "Roomwindow_sill", "Roomwindow_house", "windowlampleft", "windowlampright"):
        w[n] = CLEAR
    w["Roomwindow_toRoom2"] = arrow_at("back")
    w["Roomwallart"] = {"sprite": "roomwallart"}
    w["Roomwallart_frame"] = CLEAR
    w["Roomwallart_canvas"] = CLEAR
    for i, v in enumerate(CA_TARGET):
        w[f"wallarttulip{i + 1}"] = {"sprite": "tulip_red" if v == 0 else "tulip_blue", "size": (48, 120)}
    w["Roomwallart_toRoom2"] = arrow_at("back")
    w["Roomgirlup"] = {"sprite": "roomgirlup"}
    w["Roomgirlup_picture"] = CLEAR
    w["Roomgirlup_toRoomwallart"] = arrow_at("back")
    w["Roomcabinet"] = {"sprite": "roomcabinet"}
    w["Roomcabinet_body"] = CLEAR
    w["Roomcabinet_inside"] = CLEAR
    w["Roomcabinet_recordplayer"] = {"sprite": None, "pos": (0, 188), "size": (340, 140)}
    w["cabidoor1"] = at_box("cabinet_door_closed", CAB_DOOR_BOX)
    w["cabidoor2"] = at_box("cabinet_door_open", PLACES["cabinet_door_open"][1])
    w["tobook"] = at_box("cabinet_book", BOOK_BOX)
    pos, size = scene_of(CAB_DOOR_BOX)
    w["cabidoor"] = {"sprite": None, "pos": pos, "size": size}
    w["cabilock"] = at_box("cabinet_lock", PLACES["cabinet_lock"][1])
    w["unlock1"] = at_box("cabinet_lock_open", PLACES["cabinet_lock_open"][1])
    w["Roomcabinet_toRoom2"] = arrow_at("back")
    w["Roomrecord"] = {"sprite": "roomrecord"}
    w["Roomrecord_body"] = CLEAR
    w["recordAnim"] = at_box("record_turning", PLACES["record_turning"][1])
    w["recordglint"] = {"sprite": "record_glint"}
    w["recordlabel"] = {"sprite": "record_label"}
    for i in (1, 2, 3):
        w[f"recordnote{i}"] = {"sprite": f"note{i}", "alpha": 0}
    w["recordback"] = at_box("record_still", PLACES["record_still"][1])
    w["simpAnim"] = at_box("record_armrest", SIMP_BOX)
    w["simparm"] = {"sprite": "record_arm", "size": (SIMPARM_BOX[2], SIMPARM_BOX[3])}
    w["simpheart1"] = {"sprite": "heart_big", "alpha": 0}
    w["simpheart2"] = {"sprite": "heart_small", "alpha": 0}
    w["Roomrecord_toRoomcabinet"] = arrow_at("back")
    w["Roombook"] = {"sprite": "roombook"}
    for n in ("Roombook_cover", "Roombook_pages", "Roombook_spine"):
        w[n] = CLEAR
    w["Roombook_toRoomcabinet"] = arrow_at("back")
    # third wall
    w["Room3"] = {"sprite": "room3"}
    for n in ("Room3_floor", "Room3_furbag", "Room3_elevatorframe", "Room3_elevatordoors"):
        w[n] = CLEAR
    w["Room3_toRoom2"] = arrow_at("left")
    w["Room3_toRoom4"] = arrow_at("right")
    w["Roomfurbag"] = {"sprite": "roomfurbag"}
    w["Roomfurbag_floor"] = CLEAR
    w["fur1"] = at_box("furbag_closed", PLACES["furbag_closed"][1])
    w["fur2"] = at_box("furbag_open", PLACES["furbag_open"][1])
    w["getliner"] = at_box("eyeliner_inbag", PLACES["eyeliner_inbag"][1])
    w["Roomfurbag_toRoom3"] = arrow_at("back")
    w["Roomelewall"] = {"sprite": "roomelewall"}
    for n in ("Roomelewall_floor", "Roomelewall_frame", "Roomelewall_doors"):
        w[n] = CLEAR
    w["Roomelewall_toRoom3"] = arrow_at("back")
    # fourth wall
    w["Room4"] = {"sprite": "room4"}
    for n in ("Room4_floor", "Room4_kitchendoor", "Room4_bathdoor", "Room4_mondayframe", "Room4_lefttable", "Room4_righttable"):
        w[n] = CLEAR
    w["monart1mini"] = at_box("monart1mini", PLACES["monart1mini"][1])
    w["monart2mini"] = at_box("monart2mini", PLACES["monart2mini"][1])
    w["shrimpmini"] = at_box("shrimp_mini", PLACES["shrimp_mini"][1])
    w["eggmini"] = at_box("egg_mini", PLACES["egg_mini"][1])
    w["Room4_toRoom3"] = arrow_at("left")
    w["Room4_toRoom1"] = arrow_at("right")
    w["Roommonday"] = {"sprite": "roommonday"}
    w["Roommonday_frame"] = CLEAR
    w["Roommonday_canvas"] = CLEAR
    w["Roommonday_toRoom4"] = arrow_at("back")
    w["Roomlefttable"] = {"sprite": "roomlefttable"}
    w["Roomlefttable_top"] = CLEAR
    w["Roomlefttable_plate"] = CLEAR
    for i in (1, 2, 3):
        w[f"shrimp{i}"] = at_box(f"shrimp{i}", PLACES[f"shrimp{i}"][1])
    w["Roomlefttable_toRoom4"] = arrow_at("back")
    w["Roomrighttable"] = {"sprite": "roomrighttable"}
    w["Roomrighttable_top"] = CLEAR
    w["Roomrighttable_eggcup"] = CLEAR
    w["egg1"] = at_box("egg_whole", PLACES["egg_whole"][1])
    w["egg2"] = at_box("egg_bitten", PLACES["egg_bitten"][1])
    w["Roomrighttable_toRoom4"] = arrow_at("back")
    w["Roombathdoor"] = {"sprite": "roombathdoor"}
    w["Roombathdoor_floor"] = CLEAR
    w["Roombathdoor_frame"] = CLEAR
    w["Roombathdoor_toRoom4"] = arrow_at("back")
    return w


def wiring_others():
    """Objects of neighbouring areas' files that stand in the living room's views."""
    w = {}
    w["bathdoor1"] = at_box("bathdoor_closed", PLACES["bathdoor_closed"][1])
    w["bathdoor2"] = at_box("bathdoor_open", PLACES["bathdoor_open"][1])
    w["bathlock"] = {"sprite": "bathdoor_lock"}
    w["unlock6"] = {"sprite": "bathdoor_lock_open"}
    w["bathknob"] = {"sprite": "bathdoor_knob"}
    w["cabilight"] = at_box("cabinet_light", PLACES["cabinet_light"][1])
    w["recordlight"] = at_box("record_light", PLACES["record_light"][1])
    w["settowel"] = CLEAR
    w["towel"] = at_box("towel_hung", PLACES["towel_hung"][1])
    w["wallartA"] = full("wallart_dusk")
    w["girlupA"] = full("girlup_dusk")
    w["startrec"] = {"sprite": "record_start"}
    w["monart"] = {"sprite": "monart1"}
    return w


LIVING_FILES = ["31_lamps_hangers_letter.json", "32_second_wall.json", "33_third_fourth_walls.json"]
OTHER_FILES = ["36_bathroom_door.json", "36_towel_wall.json", "36_towel_wallart.json", "36_towel_girlup.json",
               "3e_ending_corridor_record.json", "3c_cabin_monday_art.json"]


def find_object(text, name):
    """The span of the object literal that starts with "name": NAME, without its children."""
    import re
    m = re.search(r'\{\s*"name": "%s"' % re.escape(name), text)
    if not m:
        return None
    i = m.start()
    depth, j, instr = 0, i, False
    while j < len(text):
        ch = text[j]
        if instr:
            if ch == "\\":
                j += 2
                continue
            if ch == '"':
                instr = False
        elif ch == '"':
            instr = True
        elif ch in "{[":
            depth += 1
        elif ch in "}]":
            depth -= 1
            if depth == 0:
                break
        j += 1
    end = j + 1
    body = text[i:end]
    c = body.find('"children"')
    own_end = i + c if c >= 0 else end
    return i, own_end


def num(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def wire_one(text, name, entry):
    import re
    span = find_object(text, name)
    if not span:
        return text, False
    a, b = span
    own = text[a:b]
    own = own.replace('"blockout": true, ', "").replace(', "blockout": true', "")
    if "pos" in entry:
        p = "[%s, %s]" % (num(entry["pos"][0]), num(entry["pos"][1]))
        if '"pos":' in own:
            own = re.sub(r'"pos": \[[^\]]*\]', '"pos": ' + p, own, count=1)
        else:
            own = re.sub(r'"name": "%s",\s*' % re.escape(name), '"name": "%s", "pos": %s, ' % (name, p), own, count=1)
    if "size" in entry:
        z = "[%s, %s]" % (num(entry["size"][0]), num(entry["size"][1]))
        own = re.sub(r'"size": \[[^\]]*\]', '"size": ' + z, own, count=1)
    img = re.search(r'\{"type": "Image", ("sprite": "[^"]*"|"color": ("[^"]*"|\[[^\]]*\]))(, "color": \[[^\]]*\])?', own)
    if img:
        if entry.get("sprite") is None:
            rep = '{"type": "Image", "color": [1, 1, 1, 0]'
        else:
            folder = "ui" if entry.get("ui") else "living"
            rep = '{"type": "Image", "sprite": "art/%s/%s.svg"' % (folder, entry["sprite"])
            if "alpha" in entry:
                rep += ', "color": [1, 1, 1, %s]' % num(entry["alpha"])
        own = own[:img.start()] + rep + own[img.end():]
    return text[:a] + own + text[b:], True


def wire(files, table):
    folder = os.path.join(ROOT, "scenes", "MAPLEATTIC")
    done = set()
    for fn in files:
        path = os.path.join(folder, fn)
        text = open(path).read()
        for name, entry in table.items():
            text, ok = wire_one(text, name, entry)
            if ok:
                done.add(name)
        open(path, "w").write(text)
    missing = sorted(set(table) - done)
    if missing:
        print("not found:", ", ".join(missing))


# --- the hung parts (the bathroom's lips, hand, ear and eye on the first wall's hooks) --------------
SKIN = "#f8cfae"
SKIN_DK = "#e6aa86"


def body_part(s, kind, cx, cy, r, o):
    """One of the four parts, about 2r across, centred on (cx, cy)."""
    if kind == "lip":
        up = (f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.7)},{fm(cy - r * 0.55)} {fm(cx - r * 0.3)},{fm(cy - r * 0.6)} {fm(cx)},{fm(cy - r * 0.32)} "
              f"C{fm(cx + r * 0.3)},{fm(cy - r * 0.6)} {fm(cx + r * 0.7)},{fm(cy - r * 0.55)} {fm(cx + r)},{fm(cy)} Z")
        lo = (f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.6)},{fm(cy + r * 0.7)} {fm(cx + r * 0.6)},{fm(cy + r * 0.7)} {fm(cx + r)},{fm(cy)} Z")
        s.shape(lo, s.two("#d0607a", "#b04a63", cx - r, cy, cx + r, cy + r * 0.6, 0.6), sw=o)
        s.shape(up, "#c45a73", sw=o)
        s.line([(cx - r * 0.9, cy), (cx + r * 0.9, cy)], c="#8e3b55", sw=o)
        s.curve(f"M{fm(cx - r * 0.35)},{fm(cy + r * 0.28)} Q{fm(cx)},{fm(cy + r * 0.38)} {fm(cx + r * 0.25)},{fm(cy + r * 0.3)}", c="#ffffff", sw=o * 0.9, op=0.6)
    elif kind == "hand":
        k = r / 50.0
        pts = [(-26, 50), (-30, 0), (-54, -16), (-48, -30), (-26, -18), (-26, -60), (-14, -66), (-8, -58), (-8, -22),
               (-4, -70), (8, -74), (14, -66), (12, -22), (18, -64), (30, -64), (34, -56), (30, -18), (36, -48), (48, -46), (48, -36), (40, 10), (30, 50)]
        d = P(*[(cx + x * k, cy + y * k) for x, y in pts])
        s.shape(d, s.two(SKIN, SKIN_DK, cx - 50 * k, cy - 70 * k, cx + 50 * k, cy + 50 * k, 0.62), sw=o)
        for x in (-2, 22):
            s.line([(cx + x * k, cy - 18 * k), (cx + x * k, cy - 6 * k)], c=SKIN_DK, sw=o * 0.7)
        s.shape(rr(cx - 30 * k, cy + 44 * k, 64 * k, 20 * k, 6 * k), PINK_DK, sw=o)
    elif kind == "ear":
        d = (f"M{fm(cx + r * 0.05)},{fm(cy + r)} C{fm(cx - r * 0.75)},{fm(cy + r * 0.95)} {fm(cx - r * 0.8)},{fm(cy - r)} {fm(cx + r * 0.05)},{fm(cy - r)} "
             f"C{fm(cx + r * 0.85)},{fm(cy - r)} {fm(cx + r * 0.8)},{fm(cy + r * 0.1)} {fm(cx + r * 0.35)},{fm(cy + r * 0.45)} "
             f"C{fm(cx + r * 0.2)},{fm(cy + r * 0.6)} {fm(cx + r * 0.45)},{fm(cy + r)} {fm(cx + r * 0.05)},{fm(cy + r)} Z")
        s.shape(d, s.two("#f0b493", "#dc9676", cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
        s.curve(f"M{fm(cx - r * 0.2)},{fm(cy + r * 0.4)} C{fm(cx - r * 0.45)},{fm(cy - r * 0.1)} {fm(cx - r * 0.15)},{fm(cy - r * 0.62)} "
                f"{fm(cx + r * 0.3)},{fm(cy - r * 0.45)}", c="#c47c5e", sw=o)
    elif kind == "eye":
        d = (f"M{fm(cx - r)},{fm(cy)} Q{fm(cx)},{fm(cy - r * 0.95)} {fm(cx + r)},{fm(cy)} Q{fm(cx)},{fm(cy + r * 0.95)} {fm(cx - r)},{fm(cy)} Z")
        s.shape(d, "#fffaf2", sw=o)
        s.shape(el(cx, cy, r * 0.38), s.two("#5fa88a", "#3f8a6e", cx - r * 0.38, cy - r * 0.38, cx + r * 0.38, cy + r * 0.38, 0.55), sw=o * 0.8)
        s.fill(el(cx, cy, r * 0.18), OL)
        s.fill(el(cx - r * 0.12, cy - r * 0.12, r * 0.08), "#ffffff")
        for i in range(5):
            a = math.radians(-150 + i * 30)
            s.line([(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.55 - r * 0.02),
                    (cx + math.cos(a) * r * 0.86, cy + math.sin(a) * r * 0.8 - r * 0.02)], sw=o * 0.8)


def hung_part(s, kind, hook_x, hook_y, cx, cy, r, o):
    """A part on a twine loop round the hook's curl at (hook_x, hook_y)."""
    top = cy - r * (1.15 if kind == "hand" else 0.7)
    s.curve(f"M{fm(cx - r * 0.3)},{fm(top + r * 0.1)} L{fm(hook_x)},{fm(hook_y)} L{fm(cx + r * 0.3)},{fm(top + r * 0.1)}", c=OL, sw=o * 1.6)
    s.curve(f"M{fm(cx - r * 0.3)},{fm(top + r * 0.1)} L{fm(hook_x)},{fm(hook_y)} L{fm(cx + r * 0.3)},{fm(top + r * 0.1)}", c="#e8c9a0", sw=o * 0.7)
    s.fill(el(cx + r * 0.15, cy + r * 0.2, r * 1.0, r * 0.9), SHADOW, op=0.1)
    body_part(s, kind, cx, cy, r, o)


def hangers():
    # on a close-up's one hook (the same picture on each of the four hangers)
    hx, hy = 360 + 7 * HK, HANG_RAIL + 27 * HK
    for kind, r, cy in (("lip", 90, 330), ("hand", 66, 336), ("ear", 86, 336), ("eye", 88, 326)):
        p = Svg(box=(260, 210, 200, 240))
        hung_part(p, kind, hx, hy, 362, cy, r, 4.5)
        save(p, f"hang_{kind}", "Roomhang")
    for n in range(1, 5):
        for kind in ("lip", "hand", "ear", "eye"):
            # small on the wall's hook n
            hx1 = HOOKS[n - 1]
            m = Svg(box=(hx1 - 30, 234, 60, 72))
            hung_part(m, kind, hx1 + 7, 226, hx1 + 1, 274, 22, 2.4)
            save(m, f"hang_{kind}_mini{n}", "Room1")


def wiring_hangers():
    w = {}
    for n, place in zip(range(1, 5), ("setlips", "sethand", "setear", "seteye")):
        w[place] = CLEAR
        for kind in ("lip", "hand", "ear", "eye"):
            w[f"hang{kind}{n}"] = at_box(f"hang_{kind}", PLACES[f"hang_{kind}"][1])
            w[f"hang{kind}mini{n}"] = at_box(f"hang_{kind}_mini{n}", PLACES[f"hang_{kind}_mini{n}"][1])
            w[f"gethang{kind}{n}"] = {"sprite": None, "pos": w[f"hang{kind}{n}"]["pos"], "size": w[f"hang{kind}{n}"]["size"]}
    return w


HANGER_FILES = ["36_hanger1.json", "36_hanger2.json", "36_hanger3.json", "36_hanger4.json", "36_hanger_minis.json"]


# --- the elevator's and the ending corridor's things that stand in the living room's views ----------

def elevator_parts():
    d = Svg(box=(90, 130, 380, 680))
    elevator_doors(d, 90, 130, 470, 810, 5)
    save(d, "elevator_closed", "Roomelewall")
    for name, box, o in (("elevator_arrived", (90, 130, 380, 680), 5), ("elevator_arrived_mini", (370, 290, 260, 440), 4)):
        x0, y0, w, h = box
        d = Svg(box=box)
        elevator_doors(d, x0, y0, x0 + w, y0 + h, o)
        mid = x0 + w / 2
        d.fill(P((mid - w * 0.05, y0), (mid + w * 0.05, y0), (mid + w * 0.05, y0 + h), (mid - w * 0.05, y0 + h)),
               d.lin([(0, "#fff6c8", 0), (0.5, "#fff6c8", 0.85), (1, "#fff6c8", 0)], mid - w * 0.05, 0, mid + w * 0.05, 0))
        d.line([(mid, y0 + 4), (mid, y0 + h - 4)], c="#fff3b0", sw=o * 0.9)
        for a in (x0 + w * 0.25, x0 + w * 0.75):
            d.fill(el(a, y0 + h * 0.42, w * 0.1), d.rad(a, y0 + h * 0.42, w * 0.1, [(0, "#fff3c8", 0.9), (1, "#fff3c8", 0)]))
            d.shape(heart_path(a, y0 + h * 0.42, w * 0.045), "#ff8fab", sw=o * 0.5)
        save(d, name, "Roomelewall")
    for n in range(1, 5):
        b = Svg(90, 90)
        b.shape(el(45, 45, 38), b.two(CREAM, "#e6d5bf", 7, 7, 83, 83, 0.6), sw=4.5)
        b.path(el(45, 45, 30), stroke="#efe2cf", sw=3)
        for j in range(n):
            b.fill(el(45 + (j - (n - 1) / 2) * 14.4, 45, 4.6), OL)
        b.curve("M22,36 A24,24 0 0 1 36,20", c="#ffffff", sw=4, op=0.8)
        save(b, f"ele_btn{n}", "Roomelewall")
    c = Svg(box=(540, 235, 140, 450))
    c.fill(rr(548, 243, 140, 450, 16), SHADOW, op=0.18)
    c.shape(rr(540, 235, 140, 450, 16), c.two(BRASS, BRASS_DK, 540, 235, 680, 685, 0.65), sw=4.5)
    for y in range(262, 670, 34):
        c.line([(556, y), (664, y)], c=BRASS_DK, sw=4)
        c.line([(556, y + 4), (664, y + 4)], c="#fff0b8", sw=2, op=0.6)
    c.shape(rr(590, 650, 40, 16, 6), WOOD_DK, sw=3)
    save(c, "ele_cover", "Roomelewall")


def corridor_parts():
    cx, cy = REC_C
    box = (cx - 150, cy - 150, 300, 300)
    r = Svg(box=box)
    r.shape(el(cx, cy, 148), "#e58fb0", sw=4)
    for rr_ in (136, 121, 107, 92, 78, 63):
        r.path(el(cx, cy, rr_), stroke="#f4b3cb", sw=2.5)
    r.curve(f"M{fm(cx - 120)},{fm(cy - 60)} A130,130 0 0 1 {fm(cx - 40)},{fm(cy - 124)}", c="#ffffff", sw=12, op=0.45)
    r.shape(el(cx, cy, 44), "#fffaf2", sw=3)
    r.shape(heart_path(cx, cy, 22), "#e27c8e", sw=2.5)
    r.fill(el(cx, cy, 5), "#e6d5bf")
    save(r, "record_pink", "Roomrecord")
    m = Svg(box=sbox((200, 260), (180, 180)))
    mx, my = 560, 200
    m.fill(el(mx + 10, my + 84, 70, 8), SHADOW, op=0.25)
    m.g(f"rotate(-8 {fm(mx)} {fm(my)})")
    m.shape(el(mx, my, 62, 82), "#2f2729", sw=4)
    for k_ in (0.8, 0.6, 0.4):
        m.path(el(mx, my, 62 * k_, 82 * k_), stroke="#4a3f42", sw=2.5)
    record_label(m, mx, my, 20)
    m.end()
    save(m, "record_black_leaning", "Roomrecord")
    t = Svg(box=sbox((210, -200), (110, 96)))
    tx, ty = 570, 660
    t.shape(el(tx, ty + 6, 34, 28), "#c98aa0", sw=4)
    t.shape(heart_path(tx, ty - 2, 30), t.two("#f4a9b8", "#dc8499", tx - 30, ty - 30, tx + 30, ty + 30, 0.6), sw=4)
    t.shape(P((tx - 7, ty - 12), (tx + 11, ty - 2), (tx - 7, ty + 8)), CREAM, sw=2.5)
    save(t, "record_start_pink", "Roomrecord")
    for name, box, view in (("lastdoor_mini", sbox((-230, 290), (150, 240)), "Roomrecord"),
                            ("lastdoor_micro", sbox((-270, 330), (70, 110)), "Roomcabinet")):
        d = Svg(box=box)
        x0, y0, w, h = box
        k = w / 150.0
        d.fill(rr(x0 + 10 * k, y0 + 8 * k, w - 6 * k, h - 4 * k, 8 * k), SHADOW, op=0.18)
        d.shape(f"M{fm(x0 + 4 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 4 * k)},{fm(y0 + w / 2)} A{fm(w / 2 - 4 * k)},{fm(w / 2 - 4 * k)} 0 0 1 {fm(x0 + w - 4 * k)},{fm(y0 + w / 2)} "
                f"L{fm(x0 + w - 4 * k)},{fm(y0 + h - 2 * k)} Z", d.two("#e3a3b8", "#c98aa0", x0, y0, x0 + w, y0 + h, 0.65), sw=4 * k + 1)
        d.shape(f"M{fm(x0 + 18 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 18 * k)},{fm(y0 + w / 2 + 6 * k)} A{fm(w / 2 - 18 * k)},{fm(w / 2 - 18 * k)} 0 0 1 {fm(x0 + w - 18 * k)},{fm(y0 + w / 2 + 6 * k)} "
                f"L{fm(x0 + w - 18 * k)},{fm(y0 + h - 2 * k)} Z", d.two(WALNUT, WALNUT_DK, x0, y0, x0 + w, y0 + h, 0.65), sw=3 * k + 1)
        d.shape(heart_path(x0 + w / 2, y0 + w * 0.5, 16 * k), "#fbd3dc", sw=2.5 * k + 0.5)
        d.shape(el(x0 + w * 0.72, y0 + h * 0.62, 8 * k), BRASS, sw=2.5 * k + 0.5)
        d.curve(f"M{fm(x0 + 30 * k)},{fm(y0 + h * 0.5)} L{fm(x0 + 30 * k)},{fm(y0 + h * 0.85)}", c="#dba57a", sw=4 * k, op=0.8)
        save(d, name, view)
    # the pink record on the player as the cabinet view and the second wall see it
    for name, (ox, oy, k), view in (("record_pink_mini", (CAB_C[0] + 65 * CABK, CAB_C[1] - 60 * CABK, CABK), "Roomcabinet"),
                                   ("record_pink_micro", (REC2[0], REC2[1], REC2[2]), "Room2")):
        cx, cy = ox + 66 * k, oy + 11 * k
        rx, ry = 44 * k, 8 * k
        d = Svg(box=(cx - rx - 4, cy - ry - 4, 2 * rx + 8, 2 * ry + 8))
        d.shape(el(cx, cy, rx, ry), "#e58fb0", sw=2 + k)
        d.path(el(cx, cy, rx * 0.7, ry * 0.7), stroke="#f4b3cb", sw=1 + k * 0.6)
        d.shape(el(cx, cy, rx * 0.25, ry * 0.25), "#fffaf2", sw=1 + k * 0.5)
        save(d, name, view)
    b = Svg(box=sbox((120, 340), (60, 60)))
    bx, by = 480, 120
    b.shape(el(bx, by, 24, 28), "#2f2729", sw=3)
    b.path(el(bx, by, 15, 18), stroke="#4a3f42", sw=2)
    b.shape(el(bx, by, 7, 8), MAPLE, sw=2)
    save(b, "record_black_micro", "Roomcabinet")


def girl_in_painting():
    """The girl of the wall art's garden, standing in its arch (behind the towel's puzzle)."""
    s = Svg(box=sbox((0, 20), (220, 420)))
    cx = 360
    s.fill(el(cx + 8, 636, 80, 12), SHADOW, op=0.25)
    # legs and shoes
    for dx in (-22, 22):
        s.shape(rr(cx + dx - 9, 540, 18, 84, 8), SKIN, sw=4)
        s.shape(P((cx + dx - 16, 618), (cx + dx + 14, 618), (cx + dx + 18, 632), (cx + dx - 16, 632)), "#8e3b55", sw=4)
    # dress
    s.shape(f"M{fm(cx - 34)},{fm(380)} L{fm(cx + 34)},{fm(380)} L{fm(cx + 86)},{fm(556)} Q{fm(cx)},{fm(580)} {fm(cx - 86)},{fm(556)} Z",
            s.two(MAPLE, MAPLE_DK, cx - 86, 380, cx + 86, 580, 0.62), sw=4.5)
    for i in range(5):
        s.fill(leaf_path(cx - 50 + i * 25, 520 + (i % 2) * 16, 8, rot=i * 40), "#f4be4a")
    s.shape(P((cx - 20, 380), (cx + 20, 380), (cx, 404)), CREAM, sw=3)
    # arms
    for side in (-1, 1):
        s.curve(f"M{fm(cx + side * 34)},{fm(392)} Q{fm(cx + side * 62)},{fm(440)} {fm(cx + side * 56)},{fm(486)}", c=OL, sw=22)
        s.curve(f"M{fm(cx + side * 34)},{fm(392)} Q{fm(cx + side * 62)},{fm(440)} {fm(cx + side * 56)},{fm(486)}", c=SKIN, sw=14)
    # head and hair
    s.shape(el(cx, 320, 62, 58), "#8a5a44", sw=4.5)
    s.shape(el(cx, 330, 50, 48), SKIN, sw=4)
    s.shape(f"M{fm(cx - 54)},{fm(318)} C{fm(cx - 50)},{fm(262)} {fm(cx + 50)},{fm(262)} {fm(cx + 54)},{fm(318)} "
            f"C{fm(cx + 30)},{fm(300)} {fm(cx - 10)},{fm(296)} {fm(cx - 54)},{fm(318)} Z", "#8a5a44", sw=4)
    for side in (-1, 1):
        s.shape(el(cx + side * 62, 350, 14, 30), "#8a5a44", sw=4)
    s.fill(el(cx - 18, 338, 5), OL)
    s.fill(el(cx + 18, 338, 5), OL)
    s.fill(el(cx - 30, 354, 9, 6), "#f4a9b8", op=0.8)
    s.fill(el(cx + 30, 354, 9, 6), "#f4a9b8", op=0.8)
    s.curve(f"M{fm(cx - 10)},{fm(360)} Q{fm(cx)},{fm(368)} {fm(cx + 10)},{fm(360)}", sw=3.5)
    s.shape(leaf_path(cx + 34, 286, 18, rot=20), "#e8623a", sw=3)
    save(s, "girl", "Roomgirlup")


def wiring_neighbours():
    w = {}
    w["elevatorAnim"] = at_box("elevator_closed", PLACES["elevator_closed"][1])
    w["elevatorAnim2"] = at_box("elevator_arrived", PLACES["elevator_arrived"][1])
    w["elevatormini"] = at_box("elevator_arrived_mini", PLACES["elevator_arrived_mini"][1])
    w["Roomelewall_callplate"] = CLEAR
    for n in range(1, 5):
        w[f"Roomelewall_callbtn{n}"] = {"sprite": f"ele_btn{n}"}
    w["elebtncover"] = at_box("ele_cover", PLACES["ele_cover"][1])
    w["pinkrec"] = {"sprite": "record_pink"}
    w["moverec"] = {"sprite": "record_black_leaning"}
    w["toending"] = {"sprite": "record_start_pink"}
    w["goodAnim"] = CLEAR
    w["minilastdoor"] = {"sprite": "lastdoor_mini"}
    w["miclastdoor"] = {"sprite": "lastdoor_micro"}
    w["pinkmini"] = at_box("record_pink_mini", PLACES["record_pink_mini"][1])
    w["pinkmic"] = at_box("record_pink_micro", PLACES["record_pink_micro"][1])
    w["blkmini"] = {"sprite": "record_black_micro"}
    w["girlAnim"] = {"sprite": "girl"}
    return w


NEIGHBOUR_FILES = ["37_elevator_wall.json", "37_elevator_third_wall.json", "3e_ending_corridor_record.json",
                   "3e_ending_corridor_cabinet.json", "3e_ending_corridor_second_wall.json", "36_towel_girlup.json"]


# --- building ---------------------------------------------------------------------------------------

def build():
    if os.path.isdir(OUT):
        for f_ in os.listdir(OUT):
            if f_.endswith(".svg"):
                os.remove(os.path.join(OUT, f_))
    for kind in ("left", "right", "back"):
        arrow(kind)
    room1()
    for which in (1, 2):
        lamp_closeup(which)
    for state, colour in CORD_STATES:
        cord_button(state, colour)
    for n in range(1, 5):
        hang_closeup(n)
    room2()
    window_closeup()
    wallart_closeup()
    girlup_view()
    ottoman_closeup()
    cabinet_closeup()
    record_closeup()
    book_closeup()
    room3()
    furbag_closeup()
    elewall_closeup()
    room4()
    monday_closeup()
    lefttable_closeup()
    righttable_closeup()
    bathdoor_closeup()
    towel_and_start()
    hangers()
    elevator_parts()
    corridor_parts()
    girl_in_painting()


def preview(folder, bg, sprites):
    """A scene of one view and some of its sprites, to look at without the game's scene."""
    import json
    children = []
    for name in sprites:
        if "@" in name:
            name, at = name.split("@")
            v = [float(x) for x in at.split(",")]
            pos, size = (v[0], v[1]), (v[2], v[3])
        else:
            view, box = PLACES[name]
            if box is None:
                pos, size = (0, 0), (W, H)
            else:
                pos, size = scene_of(box)
        sub = "ui" if name.startswith("arrow_") else "living"
        children.append({"name": name + str(len(children)), "pos": [round(pos[0], 2), round(pos[1], 2)], "size": [size[0], size[1]],
                         "components": [{"type": "Image", "sprite": f"art/{sub}/{name}.svg", "raycastTarget": False}]})
    doc = {"objects": [{"name": "Canvas", "size": [720, 1280], "components": [{"type": "Image", "color": "#33272a"}],
                        "children": [{"name": "View", "pos": [0, 60], "size": [W, H],
                                      "components": [{"type": "Image", "sprite": f"art/living/{bg}.svg"}],
                                      "children": children}]}]}
    os.makedirs(os.path.join(folder, "Preview"), exist_ok=True)
    with open(os.path.join(folder, "Preview", "00_preview.json"), "w") as fh:
        json.dump(doc, fh, indent=1)


if __name__ == "__main__":
    build()
    if "--places" in sys.argv:
        for name in sorted(PLACES):
            view, box = PLACES[name]
            if box:
                pos, size = scene_of(box)
                print(f"{name:28s} {view or '':16s} pos [{fm(pos[0])}, {fm(pos[1])}] size [{fm(size[0])}, {fm(size[1])}]")
    if "--wire" in sys.argv:
        wire(LIVING_FILES, wiring())
    if "--wire-others" in sys.argv:
        wire(OTHER_FILES, wiring_others())
    if "--wire-hangers" in sys.argv:
        wire(HANGER_FILES, wiring_hangers())
    if "--wire-neighbours" in sys.argv:
        wire(NEIGHBOUR_FILES, wiring_neighbours())
    if "--preview" in sys.argv:
        i = sys.argv.index("--preview")
        preview(sys.argv[i + 1], sys.argv[i + 2], sys.argv[i + 3:])
