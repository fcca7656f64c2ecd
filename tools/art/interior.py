"""The rooms' shared pieces: wallpaper, wainscot, floor, beams, the room and close-up shells,
shadows, doors, the arrows, padlocks, little frames and rugs.

Everything is drawn in a view's coordinates (720 x 920, y down) at a scale k (k = 1 on a
wall, larger in a close-up), so a wall and its close-ups share one drawing.
"""
import math  # noqa: F401

from art.geometry import fm, mix, dk, lt, poly, rr, el, star, leaf_path  # noqa: F401
from art.palette import *  # noqa: F401,F403
from art.places import W, H, FLOOR_Y, save
from art.svg import Svg

# --- the room's shell: wallpaper, wainscot, beam, floor -----------------------------------

def wallpaper(s, y0, y1, k=1.0, x0=0, x1=W):
    """Cream wallpaper with soft stripes and a small dotted leaf between them."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), WALL)
    step = 64 * k
    sw = 22 * k
    x = x0 - (x0 % step)
    while x < x1:
        s.fill(poly((max(x0, x), y0), (min(x1, x + sw), y0), (min(x1, x + sw), y1), (max(x0, x), y1)), WALL_ST)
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
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)),
           s.lin([(0, "#fff6e4", 0.55), (0.55, "#fff6e4", 0), (1, "#b98c62", 0.14)], x0, y0, x1, y1))


def wainscot(s, y0, y1, k=1.0, x0=0, x1=W):
    """Sage panelling under a wooden chair rail."""
    s.fill(poly((x0, y0), (x1, y0), (x1, y1), (x0, y1)), WAIN)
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
    s.fill(poly((x0, y1 - 6 * k), (x1, y1 - 6 * k), (x1, y1), (x0, y1)), WAIN_DK)
    rh = 14 * k
    s.shape(poly((x0 - 4, y0 - rh), (x1 + 4, y0 - rh), (x1 + 4, y0 + 2 * k), (x0 - 4, y0 + 2 * k)),
            s.two(RAIL, RAIL_DK, 0, y0 - rh, 0, y0 + 2 * k, 0.55), sw=3 * min(k, 1.3))
    s.line([(x0, y0 - rh + 4 * k), (x1, y0 - rh + 4 * k)], c=WOOD_LT, sw=2.5 * k, op=0.8)


def baseboard(s, y, k=1.0, x0=0, x1=W):
    h = 18 * k
    s.shape(poly((x0 - 4, y - h), (x1 + 4, y - h), (x1 + 4, y), (x0 - 4, y)),
            s.two(WOOD, WOOD_DK, 0, y - h, 0, y, 0.5), sw=3 * min(k, 1.3))


def near_wall(s, k, paper, dado_band, dado=None, floor_y=None):
    """A floor's wall seen near, k times its size: its paper, and its dado, baseboard and floor
    where the close-up reaches them. paper(s, top, bottom, k=) and dado_band(s, top, bottom, k=)
    draw the floor's own paper and dado."""
    paper(s, 0, dado if dado else (floor_y if floor_y else H), k=k)
    if dado:
        dado_band(s, dado, (floor_y - 16 * k) if floor_y else H + 40, k=k)
    if floor_y:
        baseboard(s, floor_y, k=k)
        floor(s, floor_y, k=k)


def beam(s, k=1.0, y=0):
    h = 34 * k
    s.shape(poly((-4, y - 4), (W + 4, y - 4), (W + 4, y + h), (-4, y + h)), s.two(BEAM, BEAM_DK, 0, y, 0, y + h, 0.62), sw=4)
    s.line([(0, y + 8 * k), (W, y + 8 * k)], c="#e8b987", sw=3 * k)
    for bx in range(40, W, 160):
        s.shape(el(bx * 1.0, y + h * 0.55, 4 * k), BEAM_DK, sw=2)


def floor(s, y0, k=1.0, vx=360, y1=H):
    """Warm planks that run away from the viewer towards the wall's middle."""
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)), FLOOR)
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
    s.fill(poly((0, y0), (W, y0), (W, y1), (0, y1)),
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


# --- doors ----------------------------------------------------------------------------------------

def door(s, x0, y0, w, h, o=4, base=WALNUT, kind="front", k=1.0, knob=True):
    """A panelled door in its casing; (x0, y0) is the door leaf's top left."""
    cw = 14 * k
    wall_shadow(s, poly((x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h), (x0 - cw, y0 + h)), dx=10 * k, dy=0)
    s.shape(poly((x0 - cw, y0 + h), (x0 - cw, y0 - cw), (x0 + w + cw, y0 - cw), (x0 + w + cw, y0 + h)),
            s.two(WOOD_LT, WOOD, x0 - cw, 0, x0 + w + cw, 0, 0.8), sw=o)
    s.shape(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), s.two(base, dk(base, 0.18), x0, y0, x0 + w, y0 + h, 0.62), sw=o)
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
    s.shape(poly((kx - 2.5 * k, ky + 8 * k), (kx + 2.5 * k, ky + 8 * k), (kx + 2.5 * k, ky + 17 * k), (kx - 2.5 * k, ky + 17 * k)), OL, sw=o * 0.3)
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
    save(s, "arrow_" + kind, None, "ui")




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
        s.shape(poly((cx - 16, cy), (cx - 14, cy - 16), (cx - 4, cy - 8)), "#f4be4a", sw=2.2 / k)
        s.shape(poly((cx + 16, cy), (cx + 14, cy - 16), (cx + 4, cy - 8)), "#f4be4a", sw=2.2 / k)
        s.fill(el(cx - 6, cy + 4, 2), OL)
        s.fill(el(cx + 6, cy + 4, 2), OL)



def padlock(s, cx, cy, k, o, open_=False, windows=()):
    """A brass dial padlock, its shackle shut or lifted, with one window per dial in the
    colours given (the cabinet's: a red and a blue one)."""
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
    for i, c in enumerate(windows):
        s.shape(rr(cx - 24 * k + i * 26 * k, top + 14 * k, 22 * k, 20 * k, 4 * k), c, sw=o * 0.6)
    s.curve(f"M{fm(cx - bw / 2 + 8 * k)},{fm(top + 10 * k)} L{fm(cx - bw / 2 + 8 * k)},{fm(top + bh - 12 * k)}",
            c="#fff3c8", sw=3 * k, op=0.7)


# A plain stroke for each numeral 1 to 4 in a 20 x 30 box: the call-order stickers and the
# elevator's floor numbers are written with the same hand.
DIGITS = {1: ["M5,8 L11,3 L11,28", "M5,28 L17,28"],
          2: ["M3,9 C3,1 17,1 17,9 C17,16 4,21 3,28 L17,28"],
          3: ["M3,5 C8,-1 18,2 16,9 C15,13 11,14 8,14 C18,14 19,25 12,28 C7,30 4,27 3,25"],
          4: ["M13,28 L13,3 L2,20 L18,20"]}


def numeral(s, n, cx, cy, k, c, sw):
    """Numeral n centred on (cx, cy) at scale k, stroked sw wide."""
    s.g(f"translate({fm(cx - 10 * k)},{fm(cy - 15 * k)}) scale({fm(k)})")
    for d in DIGITS[n]:
        s.curve(d, c=c, sw=sw / k)
    s.end()
