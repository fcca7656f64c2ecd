"""The one SVG writer of the house.

A picture is either a whole canvas (w x h) or a box cut from its view: Svg(box=(x0, y0, w, h))
draws in the view's coordinates and writes only that box, so a sprite drawn that way sits
exactly where its background expects it. The files hold only what the game's SVG loader
draws: paths, fills, strokes, linear and radial gradients, groups with transforms.

Light comes from the top left; a solid thing is a lit tone and a shaded tone split by a hard
step (`two` in view units, `two_tone` across the shape's own bounding box), under one
outline of the house's brown.
"""
from art.geometry import fm, poly, dk
from art.palette import OL

VIEW_W, VIEW_H = 720, 920   # a view of the house (the area between the bars)


class Svg:
    def __init__(self, w=VIEW_W, h=VIEW_H, box=None, ow=4, declaration=True):
        """box = (x0, y0, w, h) in view coordinates: the picture is that part of its view.
        ow is the outline width the strokes take when they are not given one; the dial
        pictures are written without the XML declaration."""
        self.declaration = declaration
        if box:
            self.w, self.h = box[2], box[3]
        else:
            self.w, self.h = w, h
        self.box = box
        self.ow = ow
        self.defs, self.body, self.n = [], [], 0
        if box:
            self.body.append(f'<g transform="translate({fm(-box[0])},{fm(-box[1])})">')

    def uid(self, p="g"):
        self.n += 1
        return f"{p}{self.n}"

    def raw(self, element):
        self.body.append(element)

    # --- paints ---------------------------------------------------------------------------

    def lin(self, stops, x1, y1, x2, y2, user=True):
        """A linear gradient; stops are (offset, colour, opacity). user: in the picture's
        units, else across the filled shape's bounding box."""
        gid = self.uid()
        st = "".join(f'<stop offset="{fm(o)}" stop-color="{c}"' + (f' stop-opacity="{fm(a)}"' if a < 1 else "") + "/>"
                     for o, c, a in stops)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{fm(x1)}" y1="{fm(y1)}" x2="{fm(x2)}" y2="{fm(y2)}"'
                         f'{units}>{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, cx, cy, r, stops):
        gid = self.uid()
        st = "".join(f'<stop offset="{fm(o)}" stop-color="{c}" stop-opacity="{fm(a)}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{fm(cx)}" cy="{fm(cy)}" r="{fm(r)}" '
                         f'gradientUnits="userSpaceOnUse">{st}</radialGradient>')
        return f"url(#{gid})"

    def two(self, base, dark, x1, y1, x2, y2, at=0.6):
        """Two flat tones split by a hard step along (x1, y1)-(x2, y2): the lit and the shaded side."""
        return self.lin([(0, base, 1), (at, base, 1), (at, dark, 1), (1, dark, 1)], x1, y1, x2, y2)

    def two_tone(self, base, dark=None, at=0.6, x1=0, y1=0, x2=1, y2=1):
        """The same hard step across the filled shape's own box (top left lit)."""
        dark = dark or dk(base, 0.22)
        gid = self.uid()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{fm(x1)}" y1="{fm(y1)}" x2="{fm(x2)}" y2="{fm(y2)}">'
            f'<stop offset="0" stop-color="{base}"/><stop offset="{fm(at)}" stop-color="{base}"/>'
            f'<stop offset="{fm(at)}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
        return f"url(#{gid})"

    # --- shapes ---------------------------------------------------------------------------

    def path(self, d, fill="none", stroke=None, sw=None, op=None, cap="round", join="round", fill_op=None):
        a = f'<path d="{d}" fill="{fill}"'
        if fill_op is not None:
            a += f' fill-opacity="{fm(fill_op)}"'
        if stroke:
            a += (f' stroke="{stroke}" stroke-width="{fm(self.ow if sw is None else sw)}" '
                  f'stroke-linecap="{cap}" stroke-linejoin="{join}"')
        if op is not None:
            a += f' opacity="{fm(op)}"'
        self.body.append(a + "/>")

    def fill(self, d, c, op=None):
        self.path(d, fill=c, op=op)

    def shape(self, d, c, sw=None, stroke=OL, op=None):
        """Filled and outlined in one path."""
        self.path(d, fill=c, stroke=stroke, sw=sw, op=op)

    def line(self, pts, c=OL, sw=None, op=None, cap="round"):
        self.path(poly(*pts, close=False), stroke=c, sw=sw, op=op, cap=cap)

    def curve(self, d, c=OL, sw=None, op=None):
        self.path(d, stroke=c, sw=sw, op=op)

    def solid(self, d, base, dark=None, flat=False, at=0.6, outline=True, sw=None, x2=1, y2=1):
        """A solid thing: its fill (two tones unless flat), then the outline on top."""
        fill = base if flat else self.two_tone(base, dark, at, x2=x2, y2=y2)
        self.path(d, fill=fill)
        if outline:
            self.path(d, stroke=OL, sw=sw)

    def outline(self, d, sw=None, c=OL):
        self.path(d, stroke=c, sw=sw)

    def shine(self, d, sw=None, op=0.6):
        """A white highlight stroke along the lit (top left) side."""
        self.path(d, stroke="#ffffff", sw=sw if sw is not None else self.ow * 1.1, op=op)

    def dot(self, cx, cy, r, fill, op=None):
        from art.geometry import ellipse
        self.path(ellipse(cx, cy, r), fill=fill, op=op)

    def union(self, ds, base, dark=None, at=0.6, bbox=None, sw=None):
        """Several shapes drawn as one: a single outline around all of them."""
        sw = self.ow if sw is None else sw
        for d in ds:
            self.path(d, fill=OL, stroke=OL, sw=sw * 2)
        if bbox:
            x0, y0, x1, y1 = bbox
            dark = dark or dk(base, 0.22)
            gid = self.uid()
            self.defs.append(
                f'<linearGradient id="{gid}" x1="{fm(x0)}" y1="{fm(y0)}" x2="{fm(x1)}" y2="{fm(y1)}" gradientUnits="userSpaceOnUse">'
                f'<stop offset="0" stop-color="{base}"/><stop offset="{fm(at)}" stop-color="{base}"/>'
                f'<stop offset="{fm(at)}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/></linearGradient>')
            fill = f"url(#{gid})"
        else:
            fill = base
        for d in ds:
            self.path(d, fill=fill)

    def tube(self, d, width, colour, sw=None):
        """A stroked band with an outline: handles, cords, shafts, snakes."""
        sw = self.ow if sw is None else sw
        self.path(d, stroke=OL, sw=width + 2 * sw)
        self.path(d, stroke=colour, sw=width)

    # --- groups and the file --------------------------------------------------------------

    def g(self, t):
        self.body.append(f'<g transform="{t}">')

    def end(self):
        self.body.append("</g>")

    def write(self, path):
        with open(path, "w") as fh:
            fh.write(self.text())

    def text(self):
        body = list(self.body)
        if self.box:
            body.append("</g>")
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n' if self.declaration else "") + (
                f'<svg xmlns="http://www.w3.org/2000/svg" '
                f'width="{fm(self.w)}" height="{fm(self.h)}" viewBox="0 0 {fm(self.w)} {fm(self.h)}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(body) + "\n</svg>\n"
