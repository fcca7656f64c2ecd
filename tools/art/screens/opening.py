"""The opening's pictures (assets/art/opening/) and the menu's way back to the title
(assets/art/menu/), in the title screen's style: flat warm shapes, one dark brown outline,
light from the top left, a darker tone for the shaded side.

The game's SVG loader draws no <text>: every word on these pictures is a text component in
the scene, so it can be Japanese or English.
"""
import random

from art.elements import document as svg, rect, path, circle, ellipse, leaf
from art.palette import OL, INK, TITLE_PAPER, LEAVES
from art.places import write_text


# --- the opening ---------------------------------------------------------------------------

def floorboards(rng):
    """Boards running up the screen, as the attic floor is seen from above."""
    out = [rect(0, 0, 720, 1280, "#7b4c31")]
    tones = ["#93603f", "#8a5838", "#9c6846", "#8f5c3b", "#966241", "#8c5a39"]
    for i in range(6):
        x = i * 120
        out.append(rect(x + 2, 0, 116, 1280, tones[i]))
        out.append(rect(x + 92, 0, 26, 1280, "#000000", extra=' opacity="0.08"'))  # the shaded edge
        joint = rng.randint(150, 520)
        while joint < 1280:
            out.append(path(f"M{x + 2},{joint} L{x + 118},{joint}", stroke=OL, width=4))
            for nx in (x + 16, x + 104):
                out.append(circle(nx, joint - 12, 3.5, "#4a2c1c"))
                out.append(circle(nx, joint + 12, 3.5, "#4a2c1c"))
            joint += rng.randint(420, 640)
        for _ in range(3):
            gx, gy = x + rng.randint(24, 80), rng.randint(40, 1200)
            length = rng.randint(120, 260)
            out.append(path(f"M{gx},{gy} q8,{length / 2:.0f} 0,{length}", stroke="#b07a4f", width=3,
                            extra=' opacity="0.5"'))
        out.append(path(f"M{x + 1},0 L{x + 1},1280", stroke=OL, width=4))
    return out


def braided_rug():
    out = [ellipse(372, 482, 330, 300, INK, extra=' opacity="0.22"')]
    rings = [(320, 290, "#c8675a"), (290, 262, "#e39a7a"), (254, 228, "#d5775f"), (214, 192, "#f0c29a"),
             (170, 152, "#e39a7a"), (122, 108, "#f6d6b0")]
    for i, (rx, ry, fill) in enumerate(rings):
        out.append(ellipse(360, 470, rx, ry, fill, stroke=OL if i == 0 else None))
        out.append(ellipse(360, 470, rx - 12, ry - 11, "none", stroke=TITLE_PAPER, width=3,
                           extra=' stroke-dasharray="12 10" opacity="0.55"'))
    out.append(path("M110,362 Q150,242 270,202", stroke="#ffffff", width=7, extra=' opacity="0.35"'))
    return out


def opening_bg():
    rng = random.Random(7)
    defs = ('<radialGradient id="lamp" cx="240" cy="360" r="900" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0" stop-color="#ffe2a8" stop-opacity="0.22"/><stop offset="0.5" stop-color="#ffe2a8" stop-opacity="0"/>\n'
            '</radialGradient>\n'
            '<radialGradient id="vign" cx="360" cy="620" r="820" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0.5" stop-color="#2a160c" stop-opacity="0"/><stop offset="1" stop-color="#2a160c" stop-opacity="0.6"/>\n'
            '</radialGradient>\n')
    body = floorboards(rng) + braided_rug()
    for x, y, a, s, c in [(84, 180, -30, 0.7, 0), (640, 300, 40, 0.55, 1), (600, 1010, 160, 0.8, 2),
                          (96, 1080, 20, 0.6, 1), (540, 120, -60, 0.45, 2), (180, 1210, 80, 0.5, 0),
                          (660, 1190, -20, 0.5, 1)]:
        body.append(leaf(x, y, a, s, LEAVES[c]))
    body.append(rect(0, 0, 720, 1280, "url(#lamp)"))
    body.append(rect(0, 0, 720, 1280, "url(#vign)"))
    return svg(720, 1280, body, defs)


def opening_light():
    defs = ('<radialGradient id="glow" cx="360" cy="450" r="440" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0" stop-color="#ffe9a8" stop-opacity="0.9"/><stop offset="0.5" stop-color="#ffd98a" stop-opacity="0.55"/>'
            '<stop offset="0.8" stop-color="#ffcf7a" stop-opacity="0.18"/><stop offset="1" stop-color="#ffcf7a" stop-opacity="0"/>\n'
            '</radialGradient>\n')
    body = [rect(0, 0, 720, 900, "url(#glow)")]
    # A few motes drifting in the light.
    for x, y, r in [(180, 260, 5), (560, 200, 4), (610, 520, 6), (120, 600, 4), (470, 760, 5), (250, 120, 3)]:
        body.append(circle(x, y, r, "#fff6d8", extra=' opacity="0.8"'))
    return svg(720, 900, body, defs)


def wax_seal(cx, cy, r):
    out = [circle(cx + 3, cy + 4, r, INK, extra=' opacity="0.25"'),
           path(f"M{cx - r * 0.95:.0f},{cy + r * 0.2:.0f} Q{cx - r * 1.15:.0f},{cy - r * 0.6:.0f} {cx - r * 0.5:.0f},{cy - r * 0.95:.0f} "
                f"Q{cx + r * 0.3:.0f},{cy - r * 1.2:.0f} {cx + r * 0.9:.0f},{cy - r * 0.5:.0f} Q{cx + r * 1.2:.0f},{cy + r * 0.4:.0f} "
                f"{cx + r * 0.6:.0f},{cy + r * 0.9:.0f} Q{cx - r * 0.2:.0f},{cy + r * 1.2:.0f} {cx - r * 0.95:.0f},{cy + r * 0.2:.0f} Z",
                fill="#d8503a", stroke=OL, width=4),
           circle(cx, cy, r * 0.68, "#c4432e"),
           leaf(cx, cy + 2, 0, r * 0.0095, ("#f0866a", "#e06f55"))]
    out.append(path(f"M{cx - r * 0.55:.0f},{cy - r * 0.45:.0f} Q{cx - r * 0.2:.0f},{cy - r * 0.75:.0f} {cx + r * 0.2:.0f},{cy - r * 0.7:.0f}",
                    stroke="#ffffff", width=4, extra=' opacity="0.5"'))
    return out


def stamp(x, y):
    out = [rect(x + 4, y + 5, 74, 88, INK, 4, extra=' opacity="0.2"'),
           rect(x, y, 74, 88, TITLE_PAPER, 4, stroke=OL, width=3),
           rect(x + 8, y + 8, 58, 72, "#8cc7dc", 3, stroke=OL, width=2.5),
           path(f"M{x + 8},{y + 62} Q{x + 30},{y + 48} {x + 66},{y + 58} L{x + 66},{y + 80} L{x + 8},{y + 80} Z", fill="#8fbf6a")]
    out.append(leaf(x + 37, y + 36, 12, 0.36, LEAVES[0]))
    return out


def letter_closed():
    body = [rect(22, 26, 488, 338, INK, 20, extra=' opacity="0.28"'),
            rect(10, 10, 490, 340, "#f7e6cb", 20, stroke=OL),
            path("M14,346 L255,196 L496,346 Z", fill="#efd7b1", stroke=OL, width=3.5),
            path("M14,16 L206,214 L14,344 Z", fill="#f3dfbe", stroke=OL, width=3),
            path("M496,16 L304,214 L496,344 Z", fill="#ead0a6", stroke=OL, width=3),
            path("M16,14 L255,222 L494,14 Z", fill="#f9ebd2", stroke=OL, width=4),
            path("M40,30 L120,30", stroke="#ffffff", width=6, extra=' opacity="0.8"'),
            rect(10, 10, 490, 340, "none", 20, stroke=OL)]
    body += stamp(400, 34) + wax_seal(255, 214, 44)
    return svg(520, 380, body)


def letter_open():
    body = [rect(52, 322, 548, 424, INK, 22, extra=' opacity="0.25"'),
            # The envelope's back and its flap, opened upwards behind the letter.
            rect(40, 430, 540, 310, "#ead0a6", 20, stroke=OL),
            path("M44,434 L310,300 L576,434 Z", fill="#f3dfbe", stroke=OL, width=4),
            # The letter.
            rect(84, 54, 480, 600, INK, 14, extra=' opacity="0.2"'),
            rect(70, 40, 480, 600, TITLE_PAPER, 14, stroke=OL),
            rect(72, 600, 476, 38, "#f3dfc1", 12),
            rect(90, 60, 440, 560, "none", 8, stroke="#ead3b0", width=3, extra=' stroke-dasharray="14 9"'),
            path("M96,110 Q98,80 128,78 L230,78", stroke="#ffffff", width=6, extra=' opacity="0.9"'),
            path("M200,108 L270,108 M350,108 L420,108", stroke="#e0a56a", width=4),
            leaf(310, 104, 0, 0.42, LEAVES[0]),
            rect(70, 40, 480, 600, "none", 14, stroke=OL),
            # The envelope's front pocket over the foot of the letter, the seal broken open.
            path("M40,470 L310,590 L580,470 L580,720 Q580,740 560,740 L60,740 Q40,740 40,720 Z", fill="#f7e6cb",
                 stroke=OL),
            path("M44,736 L250,600", stroke="#e2c596", width=3),
            path("M576,736 L370,600", stroke="#e2c596", width=3),
            path("M60,722 L200,722", stroke="#ffffff", width=5, extra=' opacity="0.6"')]
    body += wax_seal(310, 592, 30)
    return svg(620, 760, body)


def tap_hand():
    """A hand with the index finger out, its tip at (44, 8); the outline is drawn once round
    the whole shape by stroking every part wide first and filling them over it."""
    parts = [("rect", 30, 8, 28, 82, 14), ("circle", 70, 74, 15), ("circle", 88, 80, 14), ("circle", 100, 92, 13),
             ("rect", 28, 62, 82, 62, 26), ("ellipse", 30, 100, 14, 24), ("rect", 40, 112, 62, 14, 0)]

    def shape(p, fill, stroke=None, width=0):
        if p[0] == "rect":
            return rect(p[1], p[2], p[3], p[4], fill, p[5], stroke=stroke, width=width)
        if p[0] == "circle":
            return circle(p[1], p[2], p[3], fill, stroke=stroke, width=width)
        return ellipse(p[1], p[2], p[3], p[4], fill, stroke=stroke, width=width)

    body = [ellipse(74, 132, 40, 6, INK, extra=' opacity="0.2"')]
    body += [shape(p, OL, stroke=OL, width=8) for p in parts]
    body += [shape(p, "#f8cfae") for p in parts]
    body.append(path("M104,70 Q112,96 104,118 L108,118 Q118,96 108,70 Z", fill="#e6aa86"))
    body.append(path("M60,12 Q62,50 60,84 L52,84 L52,14 Z", fill="#e6aa86", extra=' opacity="0.7"'))
    body.append(path("M36,22 Q36,14 44,12", stroke="#ffffff", width=4, extra=' opacity="0.8"'))
    body.append(path("M58,88 Q66,96 78,92 M78,94 Q86,102 98,100", stroke=OL, width=3, extra=' opacity="0.6"'))
    # The sleeve.
    body.append(rect(34, 114, 76, 26, "#7fab5a", 8, stroke=OL, width=4))
    body.append(rect(36, 128, 72, 10, "#5f8a3e", 4))
    return svg(130, 146, body)


def tap_ring():
    body = [circle(60, 60, 52, "none", stroke=TITLE_PAPER, width=6, extra=' opacity="0.9"'),
            circle(60, 60, 36, "none", stroke=TITLE_PAPER, width=4, extra=' opacity="0.55"'),
            circle(60, 60, 14, TITLE_PAPER, extra=' opacity="0.8"')]
    return svg(120, 120, body)


# --- the menu ------------------------------------------------------------------------------

def btn_title():
    """The plate of the menu's way back to the title: the title's button shape, in wood, with
    the house on its badge and no arrow (the badge says where it leads)."""
    body = [rect(9, 10, 448, 110, INK, 56, extra=' opacity="0.22"'),
            rect(6, 4, 448, 110, "#8f5c3b", 56, stroke=OL),
            rect(8, 6, 444, 96, "#b07a4f", 54),
            rect(6, 4, 448, 110, "none", 56, stroke=OL),
            path("M20.0,50.2 Q22.0,18.0 56.4,15.0 L116.4,15.0", stroke="#ffffff", width=6, extra=' opacity="0.45"'),
            circle(62, 56, 36, "#e3cba6", stroke=OL, width=3.5),
            circle(62, 56, 29, "#fff1dc"),
            path("M40,58 L62,38 L84,58 L84,80 L40,80 Z", fill="#e8714a", stroke=OL, width=3),
            path("M36,60 L62,35 L88,60", stroke=OL, width=4),
            rect(55, 62, 14, 18, "#8a5838", 2, stroke=OL, width=2.5),
            circle(62, 52, 4, "#8cc7dc", stroke=OL, width=2)]
    return svg(460, 124, body)


def build():
    pictures = {
        "opening/opening_bg.svg": opening_bg(),
        "opening/opening_light.svg": opening_light(),
        "opening/letter_closed.svg": letter_closed(),
        "opening/letter_open.svg": letter_open(),
        "opening/tap_hand.svg": tap_hand(),
        "opening/tap_ring.svg": tap_ring(),
        "menu/btn_title.svg": btn_title(),
    }
    for name, text in pictures.items():
        write_text(name, text)
