"""The title screen's pictures (assets/art/title/): the attic under its roof with the round
window, the trunk, the boxes and the fallen leaves; the sunbeam through the window; the logo
board; the button plates; the link icons; the loading bar's rim; the attention, loading and
offline cards and the birthday banner.

Flat warm shapes under one brown outline, light from the top left: each plate is a dark rim,
a lit face, a soft drop shadow down and to the right and a white gleam on its top left.
"""
import math

from art.elements import document, rect, circle, path, leaf, tag
from art.palette import OL, INK, WHITE, PAPER as PAPER_WALL, TITLE_PAPER, LEAVES
from art.places import write_text

CARD_WOOD = "#c98f5e"       # the title's boards and cards
CARD_WOOD_DK = "#a9713f"
PLATE_CREAM = "#fff1dc"     # the badges on the long buttons
BADGE_RIM = "#e3cba6"       # the link icons' rims
RED_LEAF, GOLD_LEAF, ORANGE_LEAF = LEAVES
DEEP_LEAF = ("#d8503a", "#b63d2b")   # a few darker ones among the fallen leaves


def title_leaf(x, y, angle, scale, colours, outline=3.2):
    return leaf(x, y, angle, scale, colours, outline, exact=True)


def gleam(d, width=6, op=0.55):
    return tag("path", d=d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=op)


def stroke(d, colour, width, **more):
    """A bare stroke (no fill attribute), as the roof's and the cards' lines are drawn."""
    return tag("path", d=d, stroke=colour, stroke_width=width, **more)


def outlined(d, fill, width=3.5):
    return tag("path", d=d, fill=fill, stroke=OL, stroke_width=width, stroke_linejoin="round")


# --- the buttons -----------------------------------------------------------------------------

def plate(w, h, rim, face):
    """A pill-shaped button plate filling a w x h canvas: rim, lit face, outline and gleam."""
    x, y, pw, ph = 6.0, 4.0, w - 12.0, h - 14.0
    r = ph / 2 + 1
    return [rect(x + 3, y + 6, pw, ph, INK, r, extra=' opacity="0.22"'),
            rect(x, y, pw, ph, rim, r, stroke=OL),
            rect(x + 2, y + 2, pw - 4, ph - 14, face, r - 2),
            rect(x, y, pw, ph, "none", r, stroke=OL),
            gleam(f"M{x + 14:.1f},{y + ph * 0.42:.1f} Q{x + 16:.1f},{y + 14:.1f} "
                  f"{x + r * 0.9:.1f},{y + 11:.1f} L{x + r * 0.9 + 60:.1f},{y + 11:.1f}")]


def long_button(rim, face, badge_rim, icon):
    """The title's two long buttons: a badge with its icon on the left, a chevron on the right."""
    return document(460, 124, plate(460, 124, rim, face)
                    + [circle(62, 56, 36, badge_rim, stroke=OL, width=3.5), circle(62, 56, 29, PLATE_CREAM)]
                    + icon
                    + [path("M402,42 L420,56 L402,70", stroke=PLATE_CREAM, width=7, cap_first=True)])


def btn_newgame():
    return long_button("#c4532f", "#e8714a", "#f7c9a6", [title_leaf(62.0, 54.0, -14, 0.48, RED_LEAF, 3.0)])


def btn_continue():
    book = [rect(40.0, 36.0, 44.0, 38.0, ORANGE_LEAF[0], 5, stroke=OL, width=3),
            stroke("M62,36 L62,74", OL, 3),
            stroke("M48,44 L57,44 M48,52 L57,52 M67,44 L76,44 M67,52 L76,52", PLATE_CREAM, 3, stroke_linecap="round"),
            outlined("M70,30 L70,62 L75,56 L80,62 L80,30 Z", RED_LEAF[0], 2.5)]
    return long_button("#5f8a3e", "#7fab5a", "#d6e8bf", book)


def btn_yes():
    return document(230, 100, plate(230, 100, "#c4532f", "#e8714a"))


def btn_cancel():
    return document(230, 100, plate(230, 100, "#dcc3a0", "#fbeed8"))


# --- the link icons --------------------------------------------------------------------------

def badge(icon):
    """A round cream badge with its rim, shadow and gleam, the icon on it (100 x 100)."""
    return document(100, 100, [circle(53, 55, 43, INK, extra=' opacity="0.22"'),
                               circle(50, 49, 43, BADGE_RIM, stroke=OL),
                               circle(50, 45, 37, TITLE_PAPER),
                               circle(50, 49, 43, "none", stroke=OL),
                               gleam("M22,40 Q26,20 46,14", 5, 0.6)] + icon)


def icon_app():
    bag = "M29,32 L71,32 L74,70 L26,70 Z"
    return badge([tag("path", d="M40,34 Q40,20 50,20 Q60,20 60,34", fill="none", stroke=OL, stroke_width=4,
                      stroke_linecap="round"),
                  outlined(bag, ORANGE_LEAF[0]),
                  tag("path", d="M60,32 L71,32 L74,70 L62,70 Z", fill=ORANGE_LEAF[1]),
                  outlined(bag, "none"),
                  path("M40,63 L50,39 L60,63 M43.5,55 L56.5,55", stroke=TITLE_PAPER, width=5, cap_first=True)])


def icon_privacy():
    shield = "M50,21 L71,29 L71,46 Q71,63 50,72 Q29,63 29,46 L29,29 Z"
    return badge([outlined(shield, "#7fab5a"),
                  tag("path", d="M50,21 L71,29 L71,46 Q71,63 50,72 Z", fill="#5f8a3e"),
                  outlined(shield, "none"),
                  circle(50, 42, 6.5, TITLE_PAPER, stroke=OL, width=2),
                  outlined("M46.5,46 L53.5,46 L55,58 L45,58 Z", TITLE_PAPER, 2)])


def icon_social():
    return badge([rect(25.0, 27.0, 50.0, 42.0, "#d97a9a", 13, stroke=OL, width=3.5),
                  rect(25.0, 51.0, 50.0, 18.0, "#bd5f80", 10),
                  rect(25.0, 27.0, 50.0, 42.0, "none", 13, stroke=OL, width=3.5),
                  circle(50, 48, 11.5, TITLE_PAPER, stroke=OL, width=3.5),
                  circle(50, 48, 5, "#bd5f80"),
                  circle(65, 35.5, 3.2, TITLE_PAPER)])


def icon_web():
    land = ("M37,33 Q46,36 44,44 Q40,50 33,48 Q28,42 30,38 Z M54,30 Q64,30 68,40 Q64,44 58,42 Q52,38 54,30 Z "
            "M50,56 Q60,52 66,58 Q60,66 52,66 Q46,62 50,56 Z")
    return badge([circle(50, 46, 23, "#8cc7dc", stroke=OL, width=3.5),
                  tag("path", d=land, fill="#8fbf6a"),
                  tag("ellipse", cx=50, cy=46, rx=10, ry=23, fill="none", stroke=OL, stroke_width=2.5),
                  tag("path", d="M27,46 L73,46 M31,35 L69,35 M31,57 L69,57", fill="none", stroke=OL, stroke_width=2.5),
                  circle(50, 46, 23, "none", stroke=OL, width=3.5)])


def link_tag():
    """The cream tag under each link's badge that carries its name (the text is the scene's)."""
    return document(132, 36, [rect(3.0, 5.0, 128.0, 30.0, INK, 15, extra=' opacity="0.22"'),
                              rect(2.0, 2.0, 126.0, 30.0, TITLE_PAPER, 15, stroke=OL, width=2.5)])


# --- the loading bar and the cards -------------------------------------------------------------

def pill(x0, x1, y0, y1):
    """A pill from x0 to x1 between y0 and y1, its ends half circles."""
    r = (y1 - y0) / 2
    return (f"M{x0 + r:.1f},{y0} L{x1 - r:.1f},{y0} A{r:.1f},{r:.1f} 0 0 1 {x1 - r:.1f},{y1} "
            f"L{x0 + r:.1f},{y1} A{r:.1f},{r:.1f} 0 0 1 {x0 + r:.1f},{y0} Z")


def loadbar_rim():
    inner = pill(10, 510, 10, 42)
    return document(520, 52, [tag("path", d=pill(2, 518, 2, 50) + " " + inner, fill=CARD_WOOD, fill_rule="evenodd",
                                  stroke=OL, stroke_width=3.5),
                              tag("path", d=inner, fill="none", stroke=OL, stroke_width=3),
                              stroke("M26,17 L494,17", WHITE, 5, stroke_linecap="round", opacity=0.35),
                              stroke("M30,36 L490,36", INK, 4, stroke_linecap="round", opacity=0.18),
                              stroke("M20,8 L200,8", "#e8b987", 3, stroke_linecap="round")])


def card(w, h, r, paper_r, shine):
    """A wooden card with a cream sheet on it, filling a w x h canvas."""
    fw, fh = w - 14.0, h - 16.0
    return [rect(10.0, 14.0, w - 16.0, h - 18.0, INK, r, extra=' opacity="0.25"'),
            rect(4.0, 4.0, fw, fh, CARD_WOOD, r, stroke=OL),
            rect(4.0, 4.0 + fh - 38.0, fw, 38.0, CARD_WOOD_DK, r),
            rect(4.0, 4.0, fw, fh, "none", r, stroke=OL),
            rect(20.0, 20.0, fw - 32.0, fh - 40.0, TITLE_PAPER, paper_r, stroke=OL, width=3.5),
            gleam(shine, op=0.8)]


def attention_card():
    cx = 295.0
    body = card(600, 580, 34, 22, "M38,88 Q38,38 72,38 L216,38")
    body += [stroke("M60,400 L530,400", "#ead3b0", 3, stroke_dasharray="12 9"),
             circle(cx + 3, 34, 42, INK, extra=' opacity="0.2"'),
             circle(cx, 30, 42, "#e8714a", stroke=OL),
             tag("path", d=f"M{cx + 42},30 A42,42 0 0 1 {cx - 30},60 L{cx - 24},54 A34,34 0 0 0 {cx + 34},30 Z",
                 fill="#c4532f"),
             circle(cx, 30, 42, "none", stroke=OL),
             outlined(f"M{cx - 6},8 L{cx + 6},8 L{cx + 4},38 L{cx - 4},38 Z", TITLE_PAPER, 2.5),
             circle(cx, 50, 6, TITLE_PAPER, stroke=OL, width=2.5),
             title_leaf(54.0, 70.0, -25, 0.4, RED_LEAF),
             title_leaf(534.0, 510.0, 150, 0.36, ORANGE_LEAF)]
    return document(600, 580, body)


def loading_card():
    body = card(560, 150, 30, 18, "M38,84 Q38,38 68,38 L202,38")
    body += [tag("path", d=pill(26, 534, 82, 130), fill="#7a4a2b", stroke=OL, stroke_width=3.5),
             tag("path", d=pill(30, 530, 89, 121), fill="#5e3826"),
             title_leaf(46.0, 40.0, -20, 0.34, RED_LEAF),
             title_leaf(514.0, 40.0, 25, 0.3, GOLD_LEAF)]
    return document(560, 150, body)


def offline_card():
    cx, dot_y = 275.0, 146
    body = card(560, 420, 34, 22, "M38,88 Q38,38 72,38 L202,38")
    body.append(circle(cx, 118, 62, "#d6e6ec", stroke=OL, width=3.5))
    # the signal's three arcs over its dot, struck through by a red badge
    for r in (16, 32, 48):
        dx = dy = r * math.cos(math.radians(45))
        body.append(tag("path", d=f"M{cx - dx:.1f},{dot_y - dy:.1f} A{r},{r} 0 0 1 {cx + dx:.1f},{dot_y - dy:.1f}",
                        fill="none", stroke="#5d8aa0", stroke_width=9, stroke_linecap="round"))
    body += [circle(cx, dot_y, 7, "#5d8aa0"),
             circle(cx + 38, 152, 19, "#d8503a", stroke=OL, width=3.5),
             stroke(f"M{cx + 31},145 L{cx + 45},159 M{cx + 45},145 L{cx + 31},159", TITLE_PAPER, 5, stroke_linecap="round"),
             title_leaf(490.0, 60.0, 30, 0.36, GOLD_LEAF)]
    return document(560, 420, body)


def birthday_banner():
    cake_top = "M16,86 Q26,98 36,86 Q46,98 56,86 Q66,98 76,86 Q86,98 96,86 Q106,98 112,88 L112,82 Q112,76 104,76 L24,76 Q16,76 16,82 Z"
    top_icing = "M34,54 Q42,62 50,54 Q58,62 66,54 Q74,62 82,54 Q90,62 94,56 L94,52 Q94,46 88,46 L40,46 Q34,46 34,52 Z"
    body = [outlined("M498,40 L552,40 L532,72 L552,104 L498,104 Z", "#c95d7c"),
            rect(84.0, 26.0, 436.0, 92.0, INK, 20, extra=' opacity="0.22"'),
            rect(76.0, 20.0, 436.0, 92.0, "#f4a3b4", 20, stroke=OL),
            rect(78.0, 86.0, 432.0, 24.0, "#e0879b", 14),
            rect(76.0, 20.0, 436.0, 92.0, "none", 20, stroke=OL),
            stroke("M112,27 L480,27 M112,105 L480,105", "#fff4f2", 2.5, stroke_dasharray="10 8", opacity=0.9),
            # the cake on its plate: two tiers with icing, cherries and a candle
            tag("ellipse", cx=66, cy=124, rx=58, ry=11, fill=INK, opacity=0.2),
            tag("ellipse", cx=64, cy=120, rx=58, ry=10, fill="#fbeed8", stroke=OL, stroke_width=3.5),
            rect(14.0, 76.0, 100.0, 44.0, "#f5d3a8", 12, stroke=OL, width=3.5),
            rect(16.0, 100.0, 96.0, 18.0, "#e7b985", 9),
            rect(14.0, 76.0, 100.0, 44.0, "none", 12, stroke=OL, width=3.5),
            outlined(cake_top, "#fff8ee", 3),
            rect(32.0, 46.0, 64.0, 32.0, "#f5d3a8", 10, stroke=OL, width=3.5),
            outlined(top_icing, "#fff8ee", 3),
            circle(44, 96, 6, RED_LEAF[0], stroke=OL, width=2.5),
            circle(84, 96, 6, RED_LEAF[0], stroke=OL, width=2.5),
            rect(59.0, 20.0, 10.0, 27.0, "#8cc7dc", 3, stroke=OL, width=3),
            outlined("M64,4 Q72,12 68,17 Q64,21 60,17 Q56,12 64,4 Z", "#ffc64a", 2.5),
            title_leaf(520.0, 24.0, 25, 0.3, RED_LEAF)]
    return document(560, 140, body)


# --- the logo board ----------------------------------------------------------------------------

def title_logo():
    body = []
    for x in (120, 500):    # the two cords it hangs from
        body += [stroke(f"M{x},0 L{x},52", OL, 11, stroke_linecap="round"),
                 stroke(f"M{x},0 L{x},52", "#d9b27a", 5, stroke_linecap="round", stroke_dasharray="6 5")]
    body += [rect(30.0, 50.0, 580.0, 160.0, INK, 30, extra=' opacity="0.18"'),
             rect(14.0, 38.0, 580.0, 160.0, CARD_WOOD, 30, stroke=OL),
             tag("path", d="M44,198 L564,198 Q594,198 594,168 L594,68 Q594,38 564,38 L520,38 L560,178 L40,178 Z",
                 fill=CARD_WOOD_DK),
             rect(14.0, 38.0, 580.0, 160.0, "none", 30, stroke=OL),
             rect(34.0, 54.0, 540.0, 124.0, TITLE_PAPER, 20, stroke=OL, width=3.5),
             tag("path", d="M54,176 L554,176 Q572,176 572,158 L572,80 Q560,150 500,160 L60,162 Q40,164 36,158 L36,160 "
                           "Q40,176 54,176 Z", fill="#f3dfc1"),
             tag("path", d="M56,74 Q58,62 74,62 L220,62", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round")]
    body += [circle(x, 46, 7, "#e0ad52", stroke=OL, width=3) for x in (120, 500)]
    # the ribbon under the board, its two tails folded behind
    ribbon = "M140,176 L480,176 L480,232 L140,232 Z"
    body += [outlined("M130,196 L100,196 L116,216 L100,238 L160,238 Z", "#b8432e"),
             outlined("M490,196 L520,196 L504,216 L520,238 L460,238 Z", "#b8432e"),
             outlined(ribbon, "#e0643e"),
             tag("path", d="M140,214 L480,214 L480,232 L140,232 Z", fill="#c9522f"),
             outlined(ribbon, "none"),
             stroke("M150,186 L470,186", "#f59a74", 3, stroke_dasharray="10 7"),
             title_leaf(40.0, 52.0, -28, 0.62, RED_LEAF),
             title_leaf(82.0, 36.0, 22, 0.4, GOLD_LEAF),
             title_leaf(578.0, 66.0, 34, 0.44, ORANGE_LEAF)]
    return document(620, 250, body)


# --- the sunbeam ---------------------------------------------------------------------------------

def title_sunbeam():
    defs = ('<linearGradient id="shaft" x1="0" y1="560" x2="0" y2="1280" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0" stop-color="#ffdf8a" stop-opacity="0"/><stop offset="0.12" stop-color="#ffdf8a" '
            'stop-opacity="0.45"/><stop offset="0.6" stop-color="#ffe39a" stop-opacity="0.26"/><stop offset="1" '
            'stop-color="#ffe39a" stop-opacity="0.08"/>\n'
            '</linearGradient>\n'
            '<linearGradient id="core" x1="0" y1="570" x2="0" y2="1200" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0" stop-color="#fff3c4" stop-opacity="0"/><stop offset="0.12" stop-color="#fff3c4" '
            'stop-opacity="0.45"/><stop offset="1" stop-color="#fffbe8" stop-opacity="0"/>\n'
            '</linearGradient>\n'
            '<radialGradient id="halo" cx="360" cy="505" r="200" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0.55" stop-color="#fff6dc" stop-opacity="0.45"/><stop offset="1" stop-color="#fff6dc" '
            'stop-opacity="0"/>\n'
            '</radialGradient>\n')
    body = [tag("circle", cx=360, cy=505, r=200, fill="url(#halo)"),
            tag("polygon", points="270,560 450,560 640,1280 300,1280", fill="url(#shaft)"),
            tag("polygon", points="322,570 408,570 540,1200 400,1200", fill="url(#core)")]
    # motes drifting in the light
    for x, y, r, op in ((352, 690, 4, 0.7), (418, 760, 3, 0.6), (386, 842, 5, 0.5), (462, 905, 3, 0.6),
                        (430, 1010, 4, 0.45), (336, 610, 3, 0.6), (498, 1085, 3, 0.5)):
        body.append(tag("circle", cx=x, cy=y, r=r, fill="#fffbe8", opacity=op))
    return document(720, 1280, body, defs)


# --- the attic -------------------------------------------------------------------------------------
# The room is seen from its middle: a back wall under the roof's gable (its slope 32 / 9 from the
# eaves at x 90 and 630, y 760), two sloping ceilings with rafters running to the ridge far
# above, low side walls and a plank floor in perspective towards y 1000.

def gable_y(x):
    """The back wall's top at x: the gable's slope, cut by the canvas top."""
    return max(0.0, 760 - (min(x, 720 - x) - 90) * 32 / 9)


def line(x1, y1, x2, y2, colour, width=3):
    return tag("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=colour, stroke_width=width)


def polygon(points, fill, width=None, **more):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    if width is None:
        return tag("polygon", points=pts, fill=fill, **more)
    return tag("polygon", points=pts, fill=fill, stroke=OL, stroke_width=width, stroke_linejoin="round", **more)


def ceilings():
    eave_l, eave_r = (90.0, 760.0), (630.0, 760.0)
    ridge_l, ridge_r = 360 - 56.25, 360 + 56.25          # where the gable meets the canvas top
    out = [polygon([(0.0, 0.0), (ridge_l, 0.0), eave_l, (0.0, 800.0)], "#efd2a9"),
           polygon([(720.0, 0.0), (ridge_r, 0.0), eave_r, (720.0, 800.0)], "#dcb689")]
    # the boards of the two ceilings, converging far above the canvas
    for i in range(5):
        x1, y1 = 311.4 - 48.6 * i, -27.2 + 172.8 * i
        x2, y2 = 165.6 - 194.4 * i, -2028.8 + 691.2 * i
        out += [line(f"{x1:.1f}", f"{y1:.1f}", f"{x2:.1f}", f"{y2:.1f}", "#d9b487"),
                line(f"{720 - x1:.1f}", f"{y1:.1f}", f"{720 - x2:.1f}", f"{y2:.1f}", "#c59f73")]
    return out


def back_wall():
    out = [polygon([(ridge, 0.0) for ridge in (303.75, 416.25)] + [(630.0, 760.0), (630.0, 1000.0), (90.0, 1000.0), (90.0, 760.0)],
                   PAPER_WALL),
           tag("rect", x=90, y=0, width=540, height=1000, fill="url(#glow)")]
    out += [line(x, f"{gable_y(x):.1f}", x, 1000, "#ead3b0") for x in range(117, 604, 54)]
    out.append(polygon([(90.0, 972.0), (630.0, 972.0), (630.0, 1000.0), (90.0, 1000.0)], "#c48a58", 3))
    return out


def side_walls():
    out = [polygon([(90.0, 760.0), (0.0, 800.0), (0.0, 1120.0), (90.0, 1000.0)], "#ead3b0"),
           polygon([(630.0, 760.0), (720.0, 800.0), (720.0, 1120.0), (630.0, 1000.0)], "#dcc19b")]
    for x in (49.5, 9.0):
        top, foot = 760 + (90 - x) * 4 / 9, 1000 + (90 - x) * 4 / 3
        out += [line(f"{x:.1f}", f"{top:.1f}", f"{x:.1f}", f"{foot:.1f}", "#dcc19b"),
                line(f"{720 - x:.1f}", f"{top:.1f}", f"{720 - x:.1f}", f"{foot:.1f}", "#cdb08a")]
    return out


def floor_boards():
    out = [polygon([(90.0, 1000.0), (630.0, 1000.0), (720.0, 1120.0), (720.0, 1280.0), (0.0, 1280.0), (0.0, 1120.0)],
                   "#c78a58")]
    top = [90 + 45 * i for i in range(13)]
    foot = [-120.0 + 80 * i for i in range(13)]
    out += [line(a, 1000, f"{b:.1f}", 1280, "#9f6638") for a, b in zip(top, foot)]
    # the boards' ends, every third board, staggered from row to row; a board widens by the
    # floor's depth below the wall's foot over 360
    for row, y in enumerate((1030, 1075, 1135, 1215)):
        def at(i):
            return 360 + (i - 6) * 45 * (1 + (y - 1000) / 360)
        for i in range(row % 2, 12, 3):
            out.append(line(f"{at(i):.1f}", y, f"{at(i + 1):.1f}", y, "#9f6638"))
    out += [tag("polygon", points="300,1000 470,1000 640,1280 330,1280", fill="url(#sunpatch)"),
            tag("polyline", points="0,1120 90,1000 630,1000 720,1120", fill="none", stroke=OL, stroke_width=3.5,
                stroke_linejoin="round")]
    for side in ("0,800 90,760 90,1000", "720,800 630,760 630,1000"):
        out.append(tag("polyline", points=side, fill="none", stroke=OL, stroke_width=3, stroke_linejoin="round",
                       opacity=0.6))
    return out


# The rafters, nearest first: each pair's lit and shaded faces (left, then right), from the eave
# up to the ridge.
RAFTERS = [
    [(94.1, 758.2, -187.4, -225.2, 81.9, 763.6), (94.1, 758.2, -187.4, -210.8, 86.5, 761.5),
     (626.0, 758.2, -187.4, -225.2, 638.1, 763.6), (633.5, 761.5, -210.8, -225.2, 638.1, 763.6)],
    [(14.4, 793.6, -435.2, -499.7, -6.3, 802.8), (14.4, 793.6, -435.2, -475.2, 1.5, 799.3),
     (705.6, 793.6, -435.2, -499.7, 726.3, 802.8), (718.5, 799.3, -475.2, -499.7, 726.3, 802.8)],
    [(-112.5, 850.0, -830.0, -918.2, -140.9, 862.6), (-112.5, 850.0, -830.0, -884.7, -130.1, 857.8),
     (832.5, 850.0, -830.0, -918.2, 860.9, 862.6), (850.1, 857.8, -884.7, -918.2, 860.9, 862.6)],
    [(-342.0, 952.0, -1544.0, -1675.0, -384.1, 970.7), (-342.0, 952.0, -1544.0, -1625.2, -368.1, 963.6),
     (1062.0, 952.0, -1544.0, -1675.0, 1104.1, 970.7), (1088.1, 963.6, -1625.2, -1675.0, 1104.1, 970.7)],
]
RAFTER_TONES = ["#d79c66", "#b97c48", "#c48a56", "#a56c3b"]


def rafters():
    out = []
    for faces in RAFTERS:
        for (x0, y0, ridge0, ridge1, x1, y1), tone in zip(faces, RAFTER_TONES):
            out.append(polygon([(x0, y0), (360.0, ridge0), (360.0, ridge1), (x1, y1)], tone, 3.5))
    return out


def round_window():
    cx, cy = 360, 505
    out = [circle(368, 515, 146, "#d9bb93"),
           circle(cx, cy, 144, CARD_WOOD, stroke=OL),
           tag("path", d="M504,505 A144,144 0 0 1 259.6,605.4 L274.6,590.4 A122,122 0 0 0 482,505 Z", fill=CARD_WOOD_DK),
           circle(cx, cy, 144, "none", stroke=OL),
           circle(cx, cy, 122, "url(#sky)", stroke=OL),
           # outside: a cloud, two hills and a maple branch
           tag("path", d="M270,470 q8,-22 30,-16 q10,-20 32,-8 q22,-6 24,16 q16,4 10,18 l-96,0 q-12,-4 0,-10 Z",
               fill=WHITE, opacity=0.85),
           tag("path", d="M246.6,550 C300,500 400,560 480.3,525 A122,122 0 0 1 246.6,550 Z", fill="#b8d49a"),
           tag("path", d="M263.8,580 C310,540 430,600 468.9,560 A122,122 0 0 1 263.8,580 Z", fill="#93b874"),
           tag("path", d="M472,461 Q440,450 412,476 Q395,494 382,522", fill="none", stroke="#7a4a2b", stroke_width=9,
               stroke_linecap="round"),
           tag("path", d="M440,452 Q428,425 436,402", fill="none", stroke="#7a4a2b", stroke_width=6, stroke_linecap="round")]
    for x, y, angle, scale, colours in ((382.0, 524.0, 200, 0.32, RED_LEAF), (404.0, 494.0, 160, 0.28, ORANGE_LEAF),
                                        (430.0, 466.0, 215, 0.34, RED_LEAF), (437.0, 400.0, 10, 0.28, GOLD_LEAF),
                                        (452.0, 436.0, 240, 0.3, ORANGE_LEAF), (412.0, 428.0, -20, 0.26, RED_LEAF),
                                        (454.0, 488.0, 190, 0.27, GOLD_LEAF)):
        out.append(title_leaf(x, y, angle, scale, colours, 2.5))
    out += [circle(cx, cy, 122, "none", stroke=OL),
            tag("rect", x=354, y=383, width=12, height=244, fill=CARD_WOOD, stroke=OL, stroke_width=3),
            tag("rect", x=238, y=499, width=244, height=12, fill=CARD_WOOD, stroke=OL, stroke_width=3),
            circle(cx, cy, 11, "#b97c48", stroke=OL, width=3),
            gleam("M270,475 Q274,425 320,413", 7, 0.7),
            gleam("M390,413 L410,419", 6, 0.6),
            rect(240.0, 643.0, 240.0, 20.0, CARD_WOOD, 6, stroke=OL, width=3.5),
            rect(248.0, 659.0, 224.0, 10.0, CARD_WOOD_DK, 4, stroke=OL, width=3)]
    return out


def lanterns():
    """A string of little lights along the ridge beam, warm yellow and orange by turns."""
    out = [tag("path", d="M-10,92 Q40,150 95,104 Q150,150 205,104 Q260,150 300,110 M420,110 Q460,150 515,104 "
                         "Q570,150 625,104 Q680,150 730,92", fill="none", stroke="#7a4a2b", stroke_width=2.5)]
    for i, (x, y) in enumerate(((40, 135), (150, 135), (255, 132), (465, 132), (570, 135), (680, 135))):
        glow = "#ffd36b" if i % 2 == 0 else "#ff9f6b"
        out += [tag("circle", cx=x, cy=y, r=16, fill=glow, opacity=0.35),
                tag("rect", x=x - 4, y=y - 12, width=8, height=7, fill="#7a4a2b"),
                tag("ellipse", cx=x, cy=y + 1, rx=7, ry=9, fill=glow, stroke=OL, stroke_width=2.5),
                tag("circle", cx=x - 2, cy=y - 2, r=2.5, fill="#fffbe8")]
    return out


def ridge_beam():
    out = [polygon([(0.0, 24.0), (720.0, 24.0), (720.0, 74.0), (0.0, 74.0)], "#d79c66", 4),
           polygon([(0.0, 74.0), (720.0, 74.0), (720.0, 90.0), (0.0, 90.0)], CARD_WOOD_DK, 4),
           line(0, 36, 720, 36, "#e8b987", 4)]
    out += [tag("circle", cx=x, cy=49, r=5, fill="#8a5a36") for x in (120, 300, 470, 640)]
    return out


def trunk():
    lid = "M-22,962 L-22,930 Q-22,868 50,864 L180,864 Q252,868 252,930 L252,962 Z"
    out = [tag("ellipse", cx=140, cy=1118, rx=150, ry=18, fill="#7d4a2b", opacity=0.35),
           rect(-20.0, 960.0, 270.0, 156.0, "#b4583c", 10, stroke=OL),
           rect(-20.0, 1060.0, 270.0, 56.0, "#984530", 10),
           rect(-20.0, 960.0, 270.0, 156.0, "none", 10, stroke=OL),
           outlined(lid, "#c4654a", 4),
           tag("path", d="M160,866 L180,864 Q252,868 252,930 L252,962 L200,962 Z", fill="#a85039"),
           outlined(lid, "none", 4),
           tag("path", d="M0,900 Q10,878 50,876", fill="none", stroke="#e2886c", stroke_width=6, stroke_linecap="round")]
    for x in (30.0, 190.0):     # the two brass straps
        out += [rect(x, 866.0, 26.0, 250.0, "#e0ad52", 4, stroke=OL, width=3.5),
                rect(x + 16, 866.0, 10.0, 250.0, "#c48f3a", 3),
                rect(x, 866.0, 26.0, 250.0, "none", 4, stroke=OL, width=3.5)]
    out += [rect(-20.0, 955.0, 270.0, 14.0, "#e0ad52", 4, stroke=OL, width=3.5),
            rect(92.0, 948.0, 44.0, 50.0, "#f0c866", 8, stroke=OL, width=3.5),
            tag("circle", cx=114, cy=968, r=6, fill=OL).rstrip("\n") + tag("rect", x=111, y=970, width=6, height=14, fill=OL),
            # a folded blanket on the lid
            outlined("M20,866 Q30,842 70,840 L200,836 Q226,838 226,866 Z", "#9cc3b6"),
            stroke("M40,852 L210,848", "#7da69a", 4)]
    return out


def box(x, y, w, h, dx, dy, top, side, front):
    """A cardboard box seen a little from above and the left: its top, right side and front."""
    return [polygon([(x, y), (x + w, y), (x + w + dx, y - dy), (x + dx, y - dy)], top, 3.5),
            polygon([(x + w, y), (x + w + dx, y - dy), (x + w + dx, y + h - dy), (x + w, y + h)], side, 3.5),
            polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], front, 3.5)]


def taped(x, y, w, h, dx, dy):
    """The tape over a box's top and down its front."""
    a, b = x + w * 0.42, x + w * 0.58
    return [polygon([(a, y), (b, y), (b + dx, y - dy), (a + dx, y - dy)], "#f3dcaa", 2.5),
            rect(f"{a:.1f}", f"{y:.1f}", f"{b - a:.1f}", f"{h * 0.38:.1f}", "#f3dcaa", 0, stroke=OL, width=2.5)]


def boxes():
    out = [tag("ellipse", cx=600, cy=1120, rx=150, ry=18, fill="#7d4a2b", opacity=0.35)]
    out += box(470.0, 960.0, 230.0, 156.0, 18.0, 36.0, "#e9c48d", "#b9843f", "#d9a566")
    out += taped(470.0, 960.0, 230.0, 156.0, 18.0, 36.0)
    out += [rect(500.0, 1040.0, 70.0, 40.0, "#fbf1dc", 4, stroke=OL, width=2.5),
            stroke("M510,1052 L556,1052 M510,1064 L546,1064", "#b98a5a", 3, stroke_linecap="round")]
    out += box(500.0, 850.0, 170.0, 110.0, 15.0, 30.0, "#e9c48d", "#c39050", "#e3b274")
    out += taped(500.0, 850.0, 170.0, 110.0, 15.0, 30.0)
    out.append(title_leaf(535.0, 905.0, -12, 0.26, RED_LEAF, 2.6))
    # the small green gift box with its red ribbon and bow
    out += box(560.0, 790.0, 90.0, 60.0, 10.0, 20.0, "#e9c48d", "#a9c08e", "#cfe0b6")
    out += [stroke("M560,808 L650,808", RED_LEAF[0], 6),
            stroke("M605,790 L605,850", RED_LEAF[0], 6),
            outlined("M605,772 q-22,-20 -26,-4 q-2,10 26,4 q22,-20 26,-4 q2,10 -26,4 Z", RED_LEAF[0], 2.5),
            polygon([(560.0, 790.0), (650.0, 790.0), (650.0, 850.0), (560.0, 850.0)], "none", 3.5)]
    return out


def rug_and_leaves():
    out = [tag("ellipse", cx=360, cy=1215, rx=300, ry=58, fill="#d98c7e", stroke=OL, stroke_width=4),
           tag("ellipse", cx=360, cy=1215, rx=262, ry=44, fill="none", stroke="#f3c9a8", stroke_width=5,
               stroke_dasharray="14 10"),
           tag("ellipse", cx=360, cy=1215, rx=200, ry=30, fill="#e7a58f")]
    fallen = [(60.0, 1180.0, 30, 0.42, RED_LEAF), (180.0, 1250.0, -40, 0.36, ORANGE_LEAF),
              (250.0, 1150.0, 80, 0.3, GOLD_LEAF), (470.0, 1262.0, 160, 0.4, DEEP_LEAF),
              (660.0, 1200.0, -70, 0.44, ORANGE_LEAF), (560.0, 1160.0, 20, 0.3, RED_LEAF),
              (120.0, 1070.0, 120, 0.28, GOLD_LEAF), (400.0, 1130.0, -100, 0.26, RED_LEAF),
              (690.0, 1050.0, 45, 0.3, GOLD_LEAF),
              # and some still falling through the room
              (150.0, 560.0, -25, 0.4, RED_LEAF), (595.0, 640.0, 35, 0.34, GOLD_LEAF), (210.0, 360.0, 60, 0.3, ORANGE_LEAF),
              (560.0, 330.0, -50, 0.36, DEEP_LEAF), (80.0, 700.0, 150, 0.3, ORANGE_LEAF), (660.0, 480.0, 15, 0.32, RED_LEAF)]
    out += [title_leaf(x, y, angle, scale, colours) for x, y, angle, scale, colours in fallen]
    return out


def title_bg():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">\n'
            '  <stop offset="0" stop-color="#9fd0e6"/><stop offset="0.6" stop-color="#cfe8ee"/>'
            '<stop offset="1" stop-color="#fbe3c0"/>\n'
            '</linearGradient>\n'
            '<radialGradient id="glow" cx="360" cy="500" r="430" gradientUnits="userSpaceOnUse">\n'
            '  <stop offset="0" stop-color="#fff6dc" stop-opacity="0.55"/><stop offset="1" stop-color="#fff6dc" '
            'stop-opacity="0"/>\n'
            '</radialGradient>\n'
            '<radialGradient id="vign" cx="360" cy="600" r="820" gradientUnits="userSpaceOnUse">\n'
            f'  <stop offset="0.55" stop-color="{INK}" stop-opacity="0"/><stop offset="1" stop-color="{INK}" '
            'stop-opacity="0.38"/>\n'
            '</radialGradient>\n'
            '<linearGradient id="sunpatch" x1="0" y1="0" x2="0" y2="1">\n'
            '  <stop offset="0" stop-color="#fff1c8" stop-opacity="0.5"/><stop offset="1" stop-color="#fff1c8" '
            'stop-opacity="0.12"/>\n'
            '</linearGradient>\n')
    body = (ceilings() + back_wall() + side_walls() + floor_boards() + rafters() + round_window() + lanterns()
            + ridge_beam() + trunk() + boxes() + rug_and_leaves()
            + [tag("rect", x=0, y=0, width=720, height=1280, fill="url(#vign)")])
    return document(720, 1280, body, defs)


PICTURES = [title_bg, title_sunbeam, title_logo, btn_newgame, btn_continue, btn_yes, btn_cancel,
            icon_app, icon_privacy, icon_social, icon_web, link_tag, loadbar_rim, loading_card, attention_card,
            offline_card, birthday_banner]


def build():
    for draw in PICTURES:
        write_text(f"title/{draw.__name__}.svg", draw())
