"""Element writers for the pictures built as lists of whole SVG elements (the title, the
opening, the hint panel and the dial pictures): each returns one element as a line of text,
and `document` writes the list through the house's one SVG writer.

Numbers are written as the drawing gives them (an int stays an int); `extra` carries further
attributes such as ' opacity="0.5"'.
"""
from art.palette import OL
from art.svg import Svg

# The maple leaf as a path of radius 50, its shaded right half and its veins.
LEAF = ("M0,-50 L8,-34 L18,-38 L14,-14 L28,-26 L32,-18 L46,-22 L40,-6 L50,0 L30,12 L34,22 L14,18 L4,24 "
        "L-4,24 L-14,18 L-34,22 L-30,12 L-50,0 L-40,-6 L-46,-22 L-32,-18 L-28,-26 L-14,-14 L-18,-38 L-8,-34 Z")
LEAF_SHADE = "M0,24 L0,-44 L8,-34 L18,-38 L14,-14 L28,-26 L32,-18 L46,-22 L40,-6 L50,0 L30,12 L34,22 L14,18 L4,24 Z"
LEAF_VEINS = "M0,22 L0,-38 M0,8 L34,-14 M0,8 L-34,-14 M0,16 L22,14 M0,16 L-22,14"


def document(width, height, body, defs=""):
    """The file's text: body is a list of element lines, defs the gradients' text."""
    s = Svg(width, height)
    if defs:
        s.defs.append(defs.rstrip("\n"))
    for element in body:
        s.raw(element.rstrip("\n"))
    return s.text()


def stroke_attrs(stroke, width, rounds=()):
    """The stroke's attributes, with round line joins or caps ("join", "cap") in that order."""
    if not stroke:
        return ""
    return f' stroke="{stroke}" stroke-width="{width}"' + "".join(f' stroke-line{k}="round"' for k in rounds)


def rect(x, y, w, h, fill, r=0, stroke=None, width=4, extra="", join=False):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}"{stroke_attrs(stroke, width, ("join",) if join else ())}{extra}/>\n'


def path(d, fill="none", stroke=None, width=4, extra="", cap_first=False):
    s = ""
    if stroke:
        s = stroke_attrs(stroke, width, ("cap", "join") if cap_first else ("join", "cap"))
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>\n'


def circle(cx, cy, r, fill, stroke=None, width=4, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{stroke_attrs(stroke, width)}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=4, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{stroke_attrs(stroke, width)}{extra}/>\n'


def two_tone(gid, light, dark, split=0.6):
    """A two-tone fill: the lit part and the shaded part, split on the diagonal."""
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{light}"/><stop offset="{split}" stop-color="{light}"/>'
            f'<stop offset="{split}" stop-color="{dark}"/><stop offset="1" stop-color="{dark}"/></linearGradient>\n')


def leaf(x, y, angle, scale, colours, outline=4.0, exact=False):
    """A maple leaf at (x, y), turned and scaled; its outline stays `outline` px at any size.
    exact: the scale written as given (the title's leaves) rather than to two decimals."""
    fill, shade = colours
    w = outline / scale
    sc = f"{scale:g}" if exact else f"{scale:.2f}"
    return (f'<g transform="translate({x:.1f},{y:.1f}) rotate({angle:.0f}) scale({sc})">'
            f'<path d="{LEAF}" fill="{fill}" stroke="{OL}" stroke-width="{w:.2f}" stroke-linejoin="round"/>'
            f'<path d="{LEAF_SHADE}" fill="{shade}"/>'
            f'<path d="{LEAF_VEINS}" fill="none" stroke="{OL}" stroke-width="{w * 0.55:.2f}" stroke-linecap="round" opacity="0.55"/>'
            f'<path d="M0,24 L0,46" fill="none" stroke="{OL}" stroke-width="{w * 1.1:.2f}" stroke-linecap="round"/></g>\n')


def tag(name, **attrs):
    """Any element, its attributes in the order given (stroke_width writes stroke-width)."""
    return f"<{name} " + " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items()) + "/>\n"
