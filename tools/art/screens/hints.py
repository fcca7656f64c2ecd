"""The hint panel's art (assets/art/hints/): the hint button of the top bar, the pages and
covers of both hint sets, their page-turning buttons, the front layer with its ad button, and
the second set's starry backdrop.

Flat shapes, dark-brown outlines, one light from the top left (a white highlight stroke, a
darker tone for the shaded side), and a soft drop shadow down and to the right. No text: the
texts are text components so that they follow the system language. Each file's canvas is the
size it is shown at.
"""
import math

from art import elements
from art.elements import document as svg
from art.palette import OL, INK, CREAM, PAPER_DK, WOOD, WOOD_DK, MAPLE, MAPLE_DK
from art.palette import MAPLE_LT, BULB, BULB_DK, GLOW, LILAC, LILAC_DK, LILAC_LT, NIGHT, NIGHT_DK, STAR
from art.places import write_text

# The pages' layout, in the page's own units (640 x 960, y down from the top edge). The
# scene lays its texts, the cover and the page-turning buttons on the same places.
PAGE_W, PAGE_H = 640, 960
BAND = (40, 40, 600, 120)         # the title band (centre y 80, i.e. 400 above the centre)
ANSWER = (40, 445, 600, 775)      # the answer box, exactly under the cover
PILL = (250, 862, 390, 918)       # the page number, between the two buttons

def hard_gradient(gid, light, dark, split=0.64):
    return elements.two_tone(gid, light, dark, split)


def rrect(x0, y0, x1, y1, r, fill="none", stroke=None, width=0, extra=""):
    """A rounded plate from its corners."""
    return elements.rect(f"{x0:g}", f"{y0:g}", f"{x1 - x0:g}", f"{y1 - y0:g}", fill, f"{r:g}", stroke, width, extra, join=True)


def path(d, fill="none", stroke=None, width=0, extra=""):
    return elements.path(d, fill, stroke, width, extra, cap_first=True)


def circle(cx, cy, r, fill="none", stroke=None, width=0, extra=""):
    return elements.circle(f"{cx:g}", f"{cy:g}", f"{r:g}", fill, stroke, width, extra)


def star(cx, cy, r, fill=STAR, points=5, inner=0.45, rot=-90, outline=None):
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{cx + rad * math.cos(a):.1f},{cy + rad * math.sin(a):.1f}")
    d = "M" + " L".join(pts) + " Z"
    return path(d, fill, outline, 2.5 if outline else 0)


def shadowed_plate(x0, y0, x1, y1, r, gid, dx=5, dy=7, opacity=0.3):
    """A rounded plate with its drop shadow, two-tone fill and outline."""
    return [rrect(x0 + dx, y0 + dy, x1 + dx, y1 + dy, r, INK, extra=f' opacity="{opacity}"'),
            rrect(x0, y0, x1, y1, r, f"url(#{gid})"),
            rrect(x0, y0, x1, y1, r, "none", OL, 4)]


def highlight(x0, y0, length, r):
    """The white gleam on a plate's top-left corner, where the light comes from."""
    return path(f"M{x0},{y0 + r + length * 0.6:g} C{x0},{y0 + r * 0.4:g} {x0 + r * 0.4:g},{y0:g} {x0 + r + length:g},{y0}",
                stroke="#ffffff", width=5, extra=' opacity="0.5"')


def round_button(name, light, dark, ring, icon):
    """A 100 x 100 round button plate like the settings button, with an icon on it."""
    defs = hard_gradient("g1", light, dark)
    body = [circle(52, 53, 40, INK, extra=' opacity="0.3"'),
            circle(50, 48, 40, "url(#g1)"),
            circle(50, 48, 40, "none", OL, 4),
            circle(50, 48, 33, "none", ring, 3, ' opacity="0.7"'),
            path("M22.8,36 C26,23.2 37.2,19.2 48,18.4", stroke="#ffffff", width=5, extra=' opacity="0.55"')]
    write(name, svg(100, 100, body + icon, defs))


def bulb(cx, cy, r, outline=4.0):
    """A light bulb whose glass is a circle of radius r centred at (cx, cy)."""
    neck_top = cy + r * 0.78
    neck_w = r * 0.52
    base_top = cy + r * 1.12
    base_bot = cy + r * 1.62
    base_w = r * 0.42
    shapes = [
        # the glass, narrowing into the neck
        path(f"M{cx - neck_w:.1f},{neck_top:.1f} A{r},{r} 0 1 1 {cx + neck_w:.1f},{neck_top:.1f} "
             f"L{cx + base_w:.1f},{base_top:.1f} L{cx - base_w:.1f},{base_top:.1f} Z", BULB),
        # its shaded right side
        path(f"M{cx + r * 0.35:.1f},{cy - r * 0.93:.1f} A{r},{r} 0 0 1 {cx + neck_w:.1f},{neck_top:.1f} "
             f"L{cx + base_w:.1f},{base_top:.1f} L{cx + r * 0.12:.1f},{base_top:.1f} "
             f"C{cx + r * 0.5:.1f},{cy + r * 0.4:.1f} {cx + r * 0.75:.1f},{cy - r * 0.3:.1f} {cx + r * 0.35:.1f},{cy - r * 0.93:.1f} Z",
             BULB_DK),
        path(f"M{cx - neck_w:.1f},{neck_top:.1f} A{r},{r} 0 1 1 {cx + neck_w:.1f},{neck_top:.1f} "
             f"L{cx + base_w:.1f},{base_top:.1f} L{cx - base_w:.1f},{base_top:.1f} Z", "none", OL, outline),
        # the filament
        path(f"M{cx - r * 0.3:.1f},{base_top:.1f} L{cx - r * 0.3:.1f},{cy + r * 0.2:.1f} "
             f"C{cx - r * 0.3:.1f},{cy - r * 0.15:.1f} {cx - r * 0.05:.1f},{cy - r * 0.15:.1f} {cx:.1f},{cy + r * 0.15:.1f} "
             f"C{cx + r * 0.05:.1f},{cy - r * 0.15:.1f} {cx + r * 0.3:.1f},{cy - r * 0.15:.1f} {cx + r * 0.3:.1f},{cy + r * 0.2:.1f} "
             f"L{cx + r * 0.3:.1f},{base_top:.1f}", stroke=MAPLE_DK, width=outline * 0.7),
        # the gleam
        path(f"M{cx - r * 0.62:.1f},{cy - r * 0.05:.1f} A{r * 0.62:.1f},{r * 0.62:.1f} 0 0 1 {cx - r * 0.1:.1f},{cy - r * 0.62:.1f}",
             stroke="#ffffff", width=outline * 1.2, extra=' opacity="0.8"'),
        # the screw base, with its threads
        rrect(cx - base_w * 1.05, base_top, cx + base_w * 1.05, base_bot, r * 0.14, "#b9aa98", OL, outline * 0.9),
        path(f"M{cx - base_w:.1f},{base_top + (base_bot - base_top) * 0.36:.1f} L{cx + base_w:.1f},{base_top + (base_bot - base_top) * 0.36:.1f} "
             f"M{cx - base_w:.1f},{base_top + (base_bot - base_top) * 0.68:.1f} L{cx + base_w:.1f},{base_top + (base_bot - base_top) * 0.68:.1f}",
             stroke=OL, width=outline * 0.6, extra=' opacity="0.7"'),
        path(f"M{cx - base_w * 0.5:.1f},{base_bot:.1f} Q{cx:.1f},{base_bot + r * 0.28:.1f} {cx + base_w * 0.5:.1f},{base_bot:.1f}",
             "#8c7b69", OL, outline * 0.8),
    ]
    return shapes


def rays(cx, cy, r0, r1, angles, width, colour=BULB_DK):
    d = ""
    for a in angles:
        t = math.radians(a)
        d += (f"M{cx + r0 * math.cos(t):.1f},{cy + r0 * math.sin(t):.1f} "
              f"L{cx + r1 * math.cos(t):.1f},{cy + r1 * math.sin(t):.1f} ")
    return [path(d, stroke=OL, width=width + 4), path(d, stroke=colour, width=width)]


def chevron(direction, colour):
    """The page-turning arrow: an outlined chevron pointing left (-1) or right (1)."""
    if direction > 0:
        d = "M42,30 L60,48 L42,66"
    else:
        d = "M58,30 L40,48 L58,66"
    return [path(d, stroke=OL, width=17), path(d, stroke=colour, width=9)]


def page(name, frame, frame_shade, band, band_shade, box_fill, box_dash, pill_fill, band_marks):
    defs = hard_gradient("g1", frame, frame_shade, 0.7)
    body = shadowed_plate(4, 4, 628, 944, 32, "g1", dx=6, dy=8)
    # the paper inside the frame
    body += [rrect(20, 20, 612, 928, 22, CREAM, OL, 3),
             path("M36,180 C36,60 60,36 160,36", stroke="#ffffff", width=5, extra=' opacity="0.35"')]
    # the title band
    x0, y0, x1, y1 = BAND
    body += [rrect(x0 + 3, y0 + 5, x1 + 3, y1 + 5, 18, INK, extra=' opacity="0.2"'),
             rrect(x0, y0, x1, y1, 18, band_shade),
             rrect(x0, y0, x1, y1 - 10, 18, band),
             rrect(x0, y0, x1, y1, 18, "none", OL, 3.5),
             path(f"M{x0 + 14},{y0 + 44} C{x0 + 14},{y0 + 20} {x0 + 24},{y0 + 12} {x0 + 60},{y0 + 12}",
                  stroke="#ffffff", width=4, extra=' opacity="0.5"')]
    body += band_marks
    # the answer box: what a lifted cover leaves on show, with a bulb badge on its corner
    x0, y0, x1, y1 = ANSWER
    body += [rrect(x0, y0, x1, y1, 20, box_fill),
             rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, 17, "none", box_dash, 3, ' stroke-dasharray="12 9"')]
    body += [circle(x0 + 30, y0 + 2, 26, CREAM, OL, 3)]
    body += bulb(x0 + 30, y0 - 4, 12, 2.6)
    # the page number's pill between the two buttons
    x0, y0, x1, y1 = PILL
    body += [rrect(x0 + 2, y0 + 4, x1 + 2, y1 + 4, 28, INK, extra=' opacity="0.2"'),
             rrect(x0, y0, x1, y1, 28, pill_fill, OL, 3)]
    write(name, svg(PAGE_W, PAGE_H, body, defs))


def cover(name, light, dark, tape, mark, mark_shade, extras):
    """A paper flap over the answer box, 560 x 330, with a question mark and a place for
    the 'tap to see' label along its lower edge."""
    defs = hard_gradient("g1", light, dark, 0.7)
    body = shadowed_plate(4, 4, 552, 322, 22, "g1", dx=4, dy=6, opacity=0.28)
    # two folds of the paper, a shade darker
    body += [path("M4,120 L160,4 L230,4 L4,172 Z", dark, extra=' opacity="0.35"'),
             path("M552,210 L400,322 L330,322 L552,158 Z", dark, extra=' opacity="0.35"'),
             rrect(4, 4, 552, 322, 22, "none", OL, 4)]
    # tape on the two top corners
    for cx, rot in ((44, -35), (512, 35)):
        body.append(f'<g transform="translate({cx},22) rotate({rot})">'
                    + rrect(-42, -14, 42, 14, 3, tape, extra=' opacity="0.85"')
                    + rrect(-42, -14, 42, 14, 3, "none", OL, 2, ' opacity="0.45"') + "</g>\n")
    # the question mark on its round badge
    body += [circle(283, 122, 76, INK, extra=' opacity="0.22"'),
             circle(280, 116, 76, CREAM, OL, 4),
             circle(280, 116, 66, "none", mark_shade, 3, ' opacity="0.35"')]
    q = "M250,96 C250,66 310,66 310,96 C310,118 280,118 280,142"
    body += [path(q, stroke=OL, width=28), path(q, stroke=mark, width=16),
             circle(280, 170, 13, mark, OL, 4)]
    body += extras
    # the label's plate
    body += [rrect(84, 246, 476, 302, 28, CREAM, OL, 3, ' opacity="0.95"')]
    write(name, svg(560, 330, body, defs))


def front_layer():
    """The closed hint book that lies over the pages until the rewarded ad is watched:
    680 x 1000, its title plate, the big bulb, and the room for the message and the ad
    button below (the scene lays them at 330, -60, -220 and -360 from the centre)."""
    defs = hard_gradient("g1", "#d9774f", "#bf5f3b", 0.7)
    defs += ('<radialGradient id="g2" cx="340" cy="380" r="190" gradientUnits="userSpaceOnUse">'
             f'<stop offset="0" stop-color="{GLOW}" stop-opacity="0.95"/>'
             f'<stop offset="0.55" stop-color="{GLOW}" stop-opacity="0.35"/>'
             f'<stop offset="1" stop-color="{GLOW}" stop-opacity="0"/></radialGradient>\n')
    body = shadowed_plate(6, 6, 670, 990, 36, "g1", dx=6, dy=8)
    # the spine on the left and the stitching round the cover
    body += [rrect(6, 6, 60, 990, 30, "#a84f31"),
             path("M60,6 L60,990", stroke=OL, width=3),
             rrect(6, 6, 670, 990, 36, "none", OL, 4),
             rrect(80, 30, 644, 966, 22, "none", "#fff1dc", 3.5, ' stroke-dasharray="16 11" opacity="0.75"')]
    for y in (140, 500, 860):
        body.append(rrect(14, y - 30, 52, y + 30, 10, "#d98a5f", OL, 3))
    # brass corners
    for (x, y, sx, sy) in ((670, 6, -1, 1), (670, 990, -1, -1)):
        d = f"M{x},{y + sy * 90} L{x},{y + sy * 36} Q{x},{y} {x + sx * 36},{y} L{x + sx * 90},{y} Z"
        body += [path(d, "#e8c36a", OL, 4)]
    body += [path("M100,56 C100,40 110,34 130,34", stroke="#ffffff", width=5, extra=' opacity="0.4"')]
    # the title plate
    body += [rrect(174, 131, 514, 219, 22, INK, extra=' opacity="0.3"'),
             rrect(170, 125, 510, 213, 22, CREAM, OL, 4),
             rrect(182, 137, 498, 201, 14, "none", PAPER_DK, 3)]
    # the bulb in its glow, with rays
    body += [circle(340, 380, 190, "url(#g2)")]
    body += rays(340, 372, 118, 150, (-150, -120, -90, -60, -30, 180, 0), 9, BULB)
    body += bulb(340, 372, 78, 5)
    # a few sparkles
    body += [star(200, 300, 16, CREAM, 4, 0.35, -90, OL), star(490, 290, 12, CREAM, 4, 0.35, -90, OL),
             star(470, 470, 10, CREAM, 4, 0.35, -90, OL)]
    # the ribbon the message sits on
    body += [path("M90,500 L590,500 L620,560 L590,620 L90,620 L60,560 Z", INK, extra=' opacity="0.25" transform="translate(4,6)"'),
             path("M90,500 L590,500 L620,560 L590,620 L90,620 L60,560 Z", "#f3dcb8", OL, 4)]
    write("hinttop.svg", svg(680, 1000, body, defs))


def ad_button():
    """The button on the front layer that starts the rewarded ad: a yellow pill with a play
    badge on the left, its label to the right of the badge (360 x 140)."""
    body = [rrect(10, 14, 356, 134, 56, INK, extra=' opacity="0.25"'),
            rrect(6, 6, 350, 126, 56, "#e3a933", OL, 4),
            rrect(8, 8, 348, 110, 54, "#ffd66b"),
            rrect(6, 6, 350, 126, 56, "none", OL, 4),
            path("M22,56 Q24,22 60,18 L130,18", stroke="#ffffff", width=6, extra=' opacity="0.6"'),
            circle(72, 66, 40, MAPLE, OL, 4),
            circle(72, 66, 32, "none", MAPLE_LT, 3, ' opacity="0.7"'),
            path("M62,46 L92,66 L62,86 Z", CREAM, OL, 4)]
    write("hint_adbtn.svg", svg(360, 140, body))


def secret_backdrop():
    """The second set's backdrop, 680 x 1060: a night sky round the pages, with a tab above
    them where its name sits (the scene puts the name 498 above the centre)."""
    defs = hard_gradient("g1", NIGHT, NIGHT_DK, 0.7)
    body = shadowed_plate(6, 40, 670, 1050, 36, "g1", dx=6, dy=8)
    # the tab
    body += [rrect(184, 10, 496, 90, 26, INK, extra=' opacity="0.3"'),
             rrect(180, 4, 492, 84, 26, LILAC, OL, 4),
             rrect(182, 6, 490, 20, 20, LILAC_LT, extra=' opacity="0.6"'),
             rrect(180, 4, 492, 84, 26, "none", OL, 4)]
    # a moon and stars in the margins and on the tab
    body += [circle(120, 110, 34, STAR, OL, 3.5), circle(136, 98, 30, NIGHT)]
    for (x, y, r) in ((212, 40, 11), (470, 44, 11), (40, 300, 10), (642, 200, 12), (30, 700, 9),
                      (650, 560, 10), (640, 900, 11), (36, 1000, 9), (560, 100, 8)):
        body.append(star(x, y, r, STAR, 5, 0.45, -90, OL))
    for (x, y) in ((24, 180), (656, 340), (22, 520), (652, 760), (30, 860), (600, 1032), (90, 1032)):
        body.append(circle(x, y, 3.5, STAR))
    write("secretpanel.svg", svg(680, 1060, body, defs))


def first_set_tab():
    """The tab beside the backdrop's own that leads back to the first set's pages once the
    second set is there: the first set's warm maple, 150 x 88, its label from the scene."""
    body = [rrect(8, 10, 148, 86, 24, INK, extra=' opacity="0.3"'),
            rrect(4, 4, 144, 80, 24, MAPLE, OL, 4),
            rrect(6, 6, 142, 20, 20, MAPLE_LT, extra=' opacity="0.6"'),
            rrect(4, 4, 144, 80, 24, "none", OL, 4)]
    write("hint_tab.svg", svg(150, 88, body))


def write(name, text):
    write_text("hints/" + name, text)


def build():
    # The top bar's hint button: a bulb on the cream plate of the bar's buttons.
    icon = rays(50, 42, 24, 31, (-150, -90, -30), 4, BULB) + bulb(50, 44, 16, 3.2)
    round_button("hint_button.svg", CREAM, PAPER_DK, "#fff8ec", icon)
    # Page-turning buttons, warm for the first set and lilac for the second.
    round_button("hint_prev.svg", MAPLE, MAPLE_DK, MAPLE_LT, chevron(-1, CREAM))
    round_button("hint_next.svg", MAPLE, MAPLE_DK, MAPLE_LT, chevron(1, CREAM))
    round_button("sechint_prev.svg", LILAC, LILAC_DK, LILAC_LT, chevron(-1, CREAM))
    round_button("sechint_next.svg", LILAC, LILAC_DK, LILAC_LT, chevron(1, CREAM))

    page("hint_page.svg", WOOD, WOOD_DK, MAPLE, MAPLE_DK, "#f8e8cc", "#c9a27e", "#f3dcb8", [])
    stars = [star(64, 80, 13, STAR, 5, 0.45, -90, OL), star(576, 80, 13, STAR, 5, 0.45, -90, OL)]
    page("sechint_page.svg", LILAC, LILAC_DK, "#8e78b5", "#6f5c99", "#efe6f7", "#a893c9", "#e6dcf2", stars)

    cover("hint_cover.svg", "#dcaa70", "#c48d55", "#f6ecd2", MAPLE, MAPLE_DK, [])
    cover("sechint_cover.svg", "#ab98cf", "#8e7ab5", "#f1e9fb", "#8e78b5", "#6f5c99",
          [star(120, 150, 14, STAR, 5, 0.45, -90, OL), star(440, 90, 11, STAR, 5, 0.45, -90, OL),
           star(460, 190, 8, STAR, 5, 0.45, -90, OL)])

    front_layer()
    ad_button()
    secret_backdrop()
    first_set_tab()

