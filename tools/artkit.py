"""Small drawing kit shared by the art generators in tools/ (standard library only).

Everything is written as plain SVG that the game's loader draws: paths, basic shapes, fills,
strokes and linear or radial gradients; no text, filters, CSS classes or <use>.

House style: flat, warm shapes with one dark brown outline, light from the top left, and a
darker tone of the same colour for the shaded side (a gradient with one hard step, so it
reads as two flat tones rather than a blend).
"""
import math

# The shared palette: one warm outline and a few pastel families, each with its shade.
OUTLINE = "#5a3826"
INK = "#3a2216"
P = {
    "cream": "#fff4e2", "paper": "#f7e6cb", "paper_dk": "#e6cca6",
    "wood": "#cf9562", "wood_dk": "#a86b42", "wood_lt": "#e4b887",
    "maple": "#e8714a", "maple_dk": "#c4532f",
    "red": "#e0615a", "red_dk": "#b9463f",
    "pink": "#f4a9b8", "pink_dk": "#dc8499", "pink_lt": "#fbd3dc",
    "rose": "#e27c8e", "rose_dk": "#c15d72",
    "mint": "#a9dcc0", "mint_dk": "#7fbf9e",
    "green": "#8cc37f", "green_dk": "#63a05a",
    "sage": "#b7c99a", "sage_dk": "#93a877",
    "sky": "#a6d5ea", "sky_dk": "#73b1cf",
    "blue": "#7aa6dc", "blue_dk": "#5a84bd",
    "navy": "#4d5f8c", "navy_dk": "#3a4a70",
    "butter": "#f7d774", "butter_dk": "#e2b64a",
    "gold": "#f3c350", "gold_dk": "#cf9a2e",
    "lilac": "#bba6dd", "lilac_dk": "#9a84c0",
    "plum": "#8f6aa3", "plum_dk": "#6f4d84",
    "choc": "#86553a", "choc_dk": "#663d28",
    "skin": "#f8cfae", "skin_dk": "#e6aa86",
    "steel": "#d9dde0", "steel_dk": "#aeb5bb",
    "grey": "#cfc6bb", "grey_dk": "#a89d90",
    "black": "#4a3a36", "black_dk": "#33272a",
    "white": "#fffaf2",
    "wine": "#8e3b55", "wine_dk": "#6c2940",
    "orange": "#f29b52", "orange_dk": "#d47a34",
}


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgbhex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def shade(c, t=0.22):
    """The darker tone of a colour: towards the warm outline brown."""
    return mix(c, OUTLINE, t)


def tint(c, t=0.45):
    return mix(c, "#ffffff", t)


def f(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


# --- path builders (y down, user units) ---

def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)},{f(y)} L{f(x + w - r)},{f(y)} A{f(r)},{f(r)} 0 0 1 {f(x + w)},{f(y + r)} "
            f"L{f(x + w)},{f(y + h - r)} A{f(r)},{f(r)} 0 0 1 {f(x + w - r)},{f(y + h)} "
            f"L{f(x + r)},{f(y + h)} A{f(r)},{f(r)} 0 0 1 {f(x)},{f(y + h - r)} "
            f"L{f(x)},{f(y + r)} A{f(r)},{f(r)} 0 0 1 {f(x + r)},{f(y)} Z")


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return (f"M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 1 1 {f(cx + rx)},{f(cy)} "
            f"A{f(rx)},{f(ry)} 0 1 1 {f(cx - rx)},{f(cy)} Z")


def poly(pts, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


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
    return (f"M{f(p1[0])},{f(p1[1])} A{f(r)},{f(r)} 0 1 1 {f(p2[0])},{f(p2[1])} "
            f"A{f(r)},{f(r)} 0 0 0 {f(p1[0])},{f(p1[1])} Z")


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Svg:
    """One picture. `ow` is the outline width in the picture's own units."""

    def __init__(self, w, h, ow=3.5):
        self.w, self.h, self.ow = w, h, ow
        self.defs, self.body, self.n = [], [], 0

    def uid(self, p="g"):
        self.n += 1
        return f"{p}{self.n}"

    def raw(self, s):
        self.body.append(s)

    # Two flat tones split by a hard diagonal step: light from the top left.
    def two_tone(self, base, dark=None, at=0.6, x1=0, y1=0, x2=1, y2=1):
        dark = dark or shade(base)
        gid = self.uid()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
            f'<stop offset="0" stop-color="{base}"/><stop offset="{f(at)}" stop-color="{base}"/>'
            f'<stop offset="{f(at)}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        gid = self.uid()
        units = ""
        if user:
            units = ' gradientUnits="userSpaceOnUse"'
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}"' + (f' stop-opacity="{f(a)}"' if a < 1 else "") + "/>"
                     for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{units}>{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops):
        gid = self.uid()
        st = "".join(f'<stop offset="{f(o)}" stop-color="{c}" stop-opacity="{f(a)}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" gradientUnits="userSpaceOnUse">{st}</radialGradient>')
        return f"url(#{gid})"

    def path(self, d, fill="none", stroke=None, sw=None, opacity=None, cap="round", join="round", fill_opacity=None):
        a = [f'<path d="{d}" fill="{fill}"']
        if fill_opacity is not None:
            a.append(f' fill-opacity="{f(fill_opacity)}"')
        if stroke:
            a.append(f' stroke="{stroke}" stroke-width="{f(sw if sw is not None else self.ow)}" '
                     f'stroke-linecap="{cap}" stroke-linejoin="{join}"')
        if opacity is not None:
            a.append(f' opacity="{f(opacity)}"')
        self.body.append("".join(a) + "/>")

    # A solid thing: fill (two tones unless flat), then the outline on top.
    def solid(self, d, base, dark=None, flat=False, at=0.6, outline=True, sw=None, x2=1, y2=1):
        fill = base if flat else self.two_tone(base, dark, at, x2=x2, y2=y2)
        self.path(d, fill=fill)
        if outline:
            self.path(d, stroke=OUTLINE, sw=sw)

    def outline(self, d, sw=None, colour=OUTLINE):
        self.path(d, stroke=colour, sw=sw)

    def line(self, pts, sw=None, colour=OUTLINE, opacity=None):
        self.path(poly(pts, False), stroke=colour, sw=sw, opacity=opacity)

    def shine(self, d, sw=None, opacity=0.6):
        """A white highlight stroke along the lit (top left) side."""
        self.path(d, stroke="#ffffff", sw=sw if sw is not None else self.ow * 1.1, opacity=opacity)

    def dot(self, cx, cy, r, fill, opacity=None):
        self.path(ellipse(cx, cy, r), fill=fill, opacity=opacity)

    def group(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def end(self):
        self.body.append("</g>")

    def union(self, ds, base, dark=None, at=0.6, bbox=None, sw=None):
        """Several shapes drawn as one: a single outline around all of them."""
        sw = self.ow if sw is None else sw
        for d in ds:
            self.path(d, fill=OUTLINE, stroke=OUTLINE, sw=sw * 2)
        if bbox:
            x0, y0, x1, y1 = bbox
            dark = dark or shade(base)
            gid = self.uid()
            self.defs.append(
                f'<linearGradient id="{gid}" x1="{f(x0)}" y1="{f(y0)}" x2="{f(x1)}" y2="{f(y1)}" gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="{base}"/><stop offset="{f(at)}" stop-color="{base}"/>'
                f'<stop offset="{f(at)}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
            fill = f"url(#{gid})"
        else:
            fill = base
        for d in ds:
            self.path(d, fill=fill)

    def text(self):
        head = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" '
                f'viewBox="0 0 {f(self.w)} {f(self.h)}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        with open(path, "w") as fh:
            fh.write(self.text())


def tube(s, d, width, colour, sw=None):
    """A stroked band with an outline: handles, cords, shafts, snakes."""
    sw = s.ow if sw is None else sw
    s.path(d, stroke=OUTLINE, sw=width + 2 * sw)
    s.path(d, stroke=colour, sw=width)
