"""Numbers, colours and path builders (y down, user units), shared by every drawing."""
import math

from art.palette import OL


def fm(v):
    """A number as the SVG files write it: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- colour ---------------------------------------------------------------------------------

def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgbhex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def dk(c, t=0.2):
    """The shaded tone of a colour: towards the warm outline brown, not towards grey."""
    return mix(c, OL, t)


def lt(c, t=0.4):
    return mix(c, "#ffffff", t)


# --- paths ----------------------------------------------------------------------------------

def poly(*pts, close=True):
    d = "M" + " L".join(f"{fm(x)},{fm(y)}" for x, y in pts)
    return d + (" Z" if close else "")


def rr(x, y, w, h, r):
    """A rounded rectangle; a corner radius of 0 gives a plain one."""
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return poly((x, y), (x + w, y), (x + w, y + h), (x, y + h))
    return (f"M{fm(x + r)},{fm(y)} L{fm(x + w - r)},{fm(y)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + w)},{fm(y + r)} "
            f"L{fm(x + w)},{fm(y + h - r)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + w - r)},{fm(y + h)} "
            f"L{fm(x + r)},{fm(y + h)} A{fm(r)},{fm(r)} 0 0 1 {fm(x)},{fm(y + h - r)} "
            f"L{fm(x)},{fm(y + r)} A{fm(r)},{fm(r)} 0 0 1 {fm(x + r)},{fm(y)} Z")


def el(cx, cy, rx, ry=None, sweep=0):
    """An ellipse as a path of two arcs (sweep 0 runs anticlockwise, 1 clockwise)."""
    ry = rx if ry is None else ry
    return (f"M{fm(cx - rx)},{fm(cy)} A{fm(rx)},{fm(ry)} 0 1 {sweep} {fm(cx + rx)},{fm(cy)} "
            f"A{fm(rx)},{fm(ry)} 0 1 {sweep} {fm(cx - rx)},{fm(cy)} Z")


def ellipse(cx, cy, rx, ry=None):
    """The clockwise ellipse of the item, lock and frame drawings."""
    return el(cx, cy, rx, ry, sweep=1)


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, ro, ri, n=5, rot=-90):
    return poly(*star_pts(cx, cy, ro, ri, n, rot))


# The maple leaf of the house, radius 50 around its middle.
LEAF_PTS = [(0, -50), (8, -34), (18, -38), (14, -14), (28, -26), (32, -18), (46, -22), (40, -6), (50, 0),
            (30, 12), (34, 22), (14, 18), (4, 24), (-4, 24), (-14, 18), (-34, 22), (-30, 12), (-50, 0),
            (-40, -6), (-46, -22), (-32, -18), (-28, -26), (-14, -14), (-18, -38), (-8, -34)]


def leaf_path(cx, cy, r, rot=0):
    """A maple leaf of radius r, as the title draws them."""
    a = math.radians(rot)
    k = r / 50.0
    pts = [(cx + k * (x * math.cos(a) - y * math.sin(a)), cy + k * (x * math.sin(a) + y * math.cos(a))) for x, y in LEAF_PTS]
    return poly(*pts)


def heart_path(cx, cy, r):
    return (f"M{fm(cx)},{fm(cy + r * 0.9)} C{fm(cx - r * 1.4)},{fm(cy - r * 0.1)} {fm(cx - r * 0.7)},{fm(cy - r * 1.1)} {fm(cx)},{fm(cy - r * 0.45)} "
            f"C{fm(cx + r * 0.7)},{fm(cy - r * 1.1)} {fm(cx + r * 1.4)},{fm(cy - r * 0.1)} {fm(cx)},{fm(cy + r * 0.9)} Z")


def crescent(cx, cy, r, dx, dy):
    """The part of circle (cx, cy, r) not covered by the same circle moved by (dx, dy)."""
    dist = math.hypot(dx, dy)
    if dist <= 0 or dist >= 2 * r:
        return ellipse(cx, cy, r)
    mx, my = cx + dx / 2, cy + dy / 2
    h = math.sqrt(r * r - (dist / 2) ** 2)
    nx, ny = -dy / dist, dx / dist
    p1 = (mx + nx * h, my + ny * h)
    p2 = (mx - nx * h, my - ny * h)
    return (f"M{fm(p1[0])},{fm(p1[1])} A{fm(r)},{fm(r)} 0 1 1 {fm(p2[0])},{fm(p2[1])} "
            f"A{fm(r)},{fm(r)} 0 0 0 {fm(p1[0])},{fm(p1[1])} Z")
