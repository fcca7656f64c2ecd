"""The 38 items of the item bar, each drawn once in a 100 x 100 box (y down).

panels.py draws every item twice from these: small on its slot tile, and large for
its zoom panel. `s.big` is true for the large picture, which adds a few finer details.
"""
import math

from art.kit import *  # noqa: F401,F403


def thin(s):
    return s.ow * 0.6


# --- the living room, kitchen and pantry ---

def eyeliner(s):
    s.g("rotate(-38 50 50)")
    s.solid(rr(6, 40, 13, 20, 6), TONES["plum_dk"], flat=True)
    s.solid(rr(15, 41, 53, 18, 3.5), TONES["plum"], at=0.55, x2=0, y2=1)
    s.solid(rr(66, 40.5, 8, 19, 1.5), TONES["gold"], x2=0, y2=1)
    s.solid(poly(*[(74, 41), (92, 50), (74, 59)]), TONES["wood_lt"], x2=0, y2=1)
    s.solid(poly(*[(85, 46.5), (92.5, 50), (85, 53.5)]), TONES["black"], flat=True)
    s.shine(f"M20,45.5 L62,45.5", sw=s.ow * 0.9)
    if s.big:
        for x in (28, 40, 52):
            s.line([(x, 52.5), (x + 6, 52.5)], sw=thin(s), c=TONES["plum_dk"])
    s.end()


def fish(s):
    body = "M20,50 C30,29 64,23 90,47 C66,73 31,70 20,50 Z"
    s.solid("M24,50 L6,33 C10,44 10,56 6,67 Z", TONES["sky_dk"], flat=True)
    s.solid("M44,33 C48,20 64,20 70,34 Z", TONES["sky_dk"], flat=True)
    s.solid("M52,64 C56,74 64,76 68,66 Z", TONES["sky_dk"], flat=True)
    s.solid(body, "#9cc0d6", "#7aa3be", at=0.58, x2=0.3, y2=1)
    s.path("M30,56 C44,66 66,66 82,56", stroke=lt("#9cc0d6", 0.5), sw=s.ow * 1.4)
    s.outline(body)
    s.outline("M69,37 C63,45 63,55 69,62", sw=thin(s))
    for x, y in ((44, 44), (52, 41), (52, 50), (60, 46), (44, 53)):
        s.outline(f"M{x},{y} C{x + 3},{y + 2} {x + 3},{y + 5} {x},{y + 7}", sw=thin(s) * 0.8)
    s.dot(78, 44, 5, TONES["white"])
    s.outline(ellipse(78, 44, 5), sw=thin(s))
    s.dot(79, 44.5, 2.6, INK)
    s.outline("M86,51 L90,50", sw=thin(s))
    s.shine("M32,40 C40,32 52,29 60,30", sw=s.ow * 0.9, op=0.55)


def hand(s):
    s.g("translate(4,0)")
    parts = [rr(33, 20, 10, 36, 5), rr(44, 14, 10, 40, 5), rr(55, 17, 10, 38, 5),
             rr(65.5, 26, 9, 30, 4.5), rr(31, 40, 44, 38, 14)]
    thumb = rr(12, 56, 28, 11, 5.5)
    s.g("rotate(-38 34 62)")
    s.path(thumb, fill=OL, stroke=OL, sw=s.ow * 2)
    s.end()
    s.union(parts, TONES["skin"], TONES["skin_dk"], at=0.62, bbox=(25, 15, 80, 80))
    s.g("rotate(-38 34 62)")
    s.path(thumb, fill=TONES["skin"])
    s.end()
    s.path(crescent(52, 60, 17, -5, -6), fill=TONES["skin_dk"], op=0.8)
    for x in (43.5, 54.5, 65):
        s.line([(x, 30), (x, 44)], sw=thin(s))
    s.solid(rr(36, 76, 30, 12, 3), TONES["pink"], TONES["pink_dk"], x2=0, y2=1)
    if s.big:
        s.outline("M44,62 C48,66 54,66 58,62", sw=thin(s) * 0.8)
    s.shine("M38,24 L38,36", sw=s.ow * 0.9, op=0.6)
    s.shine("M49,19 L49,30", sw=s.ow * 0.9, op=0.6)
    s.end()


def lips(s):
    upper = "M12,52 C22,40 33,30 42,33 C46,34 48,37 50,39 C52,37 54,34 58,33 C67,30 78,40 88,52 C70,55 30,55 12,52 Z"
    lower = "M12,52 C30,56 70,56 88,52 C80,68 64,76 50,76 C36,76 20,68 12,52 Z"
    s.solid(lower, "#ec8f9c", TONES["rose_dk"], at=0.62, x2=0.2, y2=1)
    s.solid(upper, TONES["rose"], TONES["rose_dk"], at=0.7, x2=0.2, y2=1)
    s.outline("M12,52 C32,58 68,58 88,52")
    s.shine("M32,64 C38,69 46,70 52,69", sw=s.ow * 1.3, op=0.55)
    s.shine("M26,43 C30,39 34,37 38,37", sw=s.ow * 0.8, op=0.5)


def eye(s):
    almond = "M8,52 C26,28 74,28 92,52 C74,72 26,72 8,52 Z"
    s.solid(almond, TONES["white"], "#eee3d6", at=0.7, x2=0, y2=1)
    s.solid(ellipse(50, 51, 15), "#7fc0aa", "#5c9f8a", at=0.55)
    s.dot(50, 51, 7, INK)
    s.dot(45, 46, 3.4, "#ffffff")
    s.dot(55, 56, 1.6, "#ffffff", op=0.8)
    s.outline(almond)
    s.path("M8,52 C26,28 74,28 92,52", stroke=OL, sw=s.ow * 1.8)
    for t, ang in ((0.18, -125), (0.36, -105), (0.64, -75), (0.82, -55)):
        x = (1 - t) ** 3 * 8 + 3 * (1 - t) ** 2 * t * 26 + 3 * (1 - t) * t ** 2 * 74 + t ** 3 * 92
        y = (1 - t) ** 3 * 52 + 3 * (1 - t) ** 2 * t * 28 + 3 * (1 - t) * t ** 2 * 28 + t ** 3 * 52
        a = math.radians(ang)
        s.line([(x, y), (x + 9 * math.cos(a), y + 9 * math.sin(a))], sw=s.ow * 0.9)


def bac(s):
    # A hand vacuum lying on its side: long nozzle, clear dust bin, motor and grip.
    s.g("translate(-3,-4)")
    s.tube("M54,48 C55,37 62,33 74,33 C86,33 92,38 92,54", 9, TONES["mint_dk"])
    s.path("M60,41 C62,38 66,37 72,37", stroke="#ffffff", sw=2, op=0.5)
    s.solid(poly(*[(4, 68), (30, 57), (30, 75), (6, 78)]), TONES["steel"], TONES["steel_dk"], x2=0, y2=1)
    s.line([(10, 75), (26, 72)], sw=thin(s), c=TONES["steel_dk"])
    s.solid(rr(26, 50, 26, 30, 8), lt(TONES["sky"], 0.3), TONES["sky"], at=0.55)
    s.path("M30,68 C36,64 42,72 48,68 L48,76 L30,76 Z", fill=TONES["grey_dk"], op=0.6)
    body = "M46,46 L76,44 C90,44 95,56 93,65 C91,75 82,80 72,80 L46,80 Z"
    s.solid(body, TONES["mint"], TONES["mint_dk"], at=0.6)
    s.dot(66, 56, 4, TONES["red"])
    s.outline(ellipse(66, 56, 4), sw=thin(s))
    for y in (64, 69, 74):
        s.line([(76, y), (86, y)], sw=thin(s), c=TONES["mint_dk"])
    s.shine("M51,51 L64,50", sw=s.ow * 0.9)
    s.shine("M30,56 L30,64", sw=s.ow * 0.8, op=0.7)
    s.end()


def towel(s):
    s.solid(rr(12, 26, 76, 40, 8), TONES["sky_dk"], flat=True)
    front = rr(12, 38, 76, 40, 8)
    s.solid(front, TONES["sky"], TONES["sky_dk"], at=0.65, x2=0.3, y2=1)
    for x, c in ((62, TONES["pink"]), (69, TONES["white"]), (74, TONES["pink"])):
        s.path(f"M{x},38.5 L{x},77.5", stroke=c, sw=3.2, cap="butt")
    s.outline(front)
    s.outline("M14,46 C30,44 70,44 86,46", sw=thin(s), c=TONES["sky_dk"])
    for x in range(18, 84, 7):
        s.line([(x, 79), (x, 85)], sw=thin(s))
    s.shine("M18,32 C30,29 50,29 62,29", sw=s.ow * 0.9, op=0.55)


def ear(s):
    outer = ("M40,12 C64,6 84,24 82,46 C80,62 68,64 64,76 C60,90 40,94 33,80 "
             "C29,72 34,66 39,60 C28,50 25,22 40,12 Z")
    s.solid(outer, TONES["skin"], TONES["skin_dk"], at=0.6)
    s.path("M46,24 C62,20 72,32 68,46 C65,56 57,55 55,64 C53,70 48,72 45,68",
           stroke=TONES["skin_dk"], sw=s.ow * 1.6)
    s.outline("M46,24 C62,20 72,32 68,46 C65,56 57,55 55,64", sw=thin(s))
    s.path(ellipse(52, 46, 6, 8), fill=TONES["skin_dk"], op=0.7)
    s.shine("M36,22 C40,17 46,15 52,15", sw=s.ow * 0.9)


def chocolate(s):
    s.g("rotate(-16 50 50)")
    bar = rr(18, 20, 64, 58, 5)
    s.solid(bar, TONES["choc"], TONES["choc_dk"], at=0.6)
    for x in (34, 50, 66):
        s.line([(x, 22), (x, 50)], sw=thin(s), c=TONES["choc_dk"])
    s.line([(20, 36), (80, 36)], sw=thin(s), c=TONES["choc_dk"])
    s.outline(bar)
    zig = [(16, 50)]
    for i in range(9):
        zig.append((16 + (i + 0.5) * 68 / 9, 46 if i % 2 == 0 else 50))
    zig.append((84, 50))
    s.solid(poly(*zig + [(84, 54), (16, 54)]), TONES["gold"], flat=True, sw=thin(s))
    wrap = rr(15, 53, 70, 29, 4)
    s.solid(wrap, TONES["maple"], TONES["maple_dk"], at=0.62)
    s.solid(rr(36, 58, 28, 19, 9), TONES["cream"], flat=True, sw=thin(s))
    s.path("M50,61 L53,67 L50,73 L47,67 Z", fill=TONES["maple_dk"])
    s.shine("M24,26 L40,26", sw=s.ow * 0.8, op=0.5)
    s.end()


def ketchup(s):
    s.solid("M44,20 L50,6 L56,20 Z", TONES["white"], "#eadfd2", x2=1, y2=0)
    s.solid(rr(36, 17, 28, 13, 4), TONES["white"], "#eadfd2", x2=1, y2=0)
    body = rr(29, 28, 42, 64, 15)
    s.solid(body, TONES["red"], TONES["red_dk"], at=0.62, x2=1, y2=0.2)
    s.solid(rr(34, 52, 32, 25, 6), TONES["cream"], flat=True, sw=thin(s))
    s.solid(ellipse(50, 65, 7.5), TONES["red"], flat=True, sw=thin(s))
    s.path("M50,58 C47,54 44,55 44,55 C47,58 50,58 50,58 Z M50,58 C53,54 56,55 56,55 C53,58 50,58 50,58 Z",
           fill=TONES["green"], stroke=OL, sw=thin(s) * 0.8)
    s.shine("M35,38 L35,48", sw=s.ow * 1.1)
    s.shine("M35,80 L35,84", sw=s.ow * 1.1, op=0.5)


def doll(s):
    s.solid(ellipse(50, 88, 20, 5), TONES["wood_dk"], flat=True)
    dress = "M30,88 C28,64 36,52 50,52 C64,52 72,64 70,88 Z"
    s.solid(dress, TONES["pink"], TONES["pink_dk"], at=0.62, x2=1, y2=0.3)
    for cx, cy in ((50, 70),):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.dot(cx + 4.5 * math.cos(a), cy + 4.5 * math.sin(a), 3, TONES["white"])
        s.dot(cx, cy, 2.4, TONES["gold"])
    s.outline("M36,60 C44,64 56,64 64,60", sw=thin(s), c=TONES["pink_dk"])
    s.solid(ellipse(50, 36, 19), TONES["skin"], TONES["skin_dk"], at=0.7)
    hair = "M31,38 C29,14 71,14 69,38 C69,45 64,47 62,41 C59,33 41,33 38,41 C36,47 31,45 31,38 Z"
    s.solid(hair, TONES["black"], TONES["black_dk"], at=0.7)
    s.dot(44, 43, 2, INK)
    s.dot(56, 43, 2, INK)
    s.path(ellipse(39.5, 48, 3.4, 2.2), fill=TONES["pink"], op=0.9)
    s.path(ellipse(60.5, 48, 3.4, 2.2), fill=TONES["pink"], op=0.9)
    s.outline("M46.5,49 C48.5,51 51.5,51 53.5,49", sw=thin(s))
    s.shine("M38,24 C41,21 45,20 48,20", sw=s.ow * 0.8, op=0.45)


# --- the bedroom, green cabinets and lunch floor ---

def gum(s):
    s.g("rotate(-28 50 50)")
    stick = rr(10, 38, 80, 24, 4)
    s.solid(stick, TONES["pink"], TONES["pink_dk"], at=0.6, x2=0, y2=1)
    s.path(poly(*[(40, 38.5), (60, 38.5), (60, 61.5), (40, 61.5)]), fill=TONES["white"])
    s.path("M40,50 L60,50", stroke=TONES["rose"], sw=4, cap="butt")
    s.outline(stick)
    s.line([(40, 38), (40, 62)], sw=thin(s))
    s.line([(60, 38), (60, 62)], sw=thin(s))
    for x in (16, 84):
        s.line([(x, 40), (x, 60)], sw=thin(s), c=TONES["pink_dk"])
    s.shine("M16,42.5 L34,42.5", sw=s.ow * 0.8)
    s.end()


def chew(s):
    """The chewed gum: a pink wad with the bite of two rows of teeth in it, stuck on its own
    silver wrapper, opened flat, with a thread of gum still pulled out to the wrapper's edge."""
    wrap = "M8,62 L80,50 L92,70 L20,84 Z"
    s.solid(wrap, "#eef0f4", "#c9ccd6", at=0.62, x2=1, y2=1)
    for d in ("M22,64 L30,78", "M66,56 L74,72", "M40,60 L46,80"):
        s.outline(d, sw=thin(s), c="#aeb3c0")
    s.path("M14,64 L78,53", stroke="#ffffff", sw=s.ow * 0.8, op=0.8)
    s.path("M72,62 C80,66 84,70 88,70", stroke=OL, sw=s.ow + 2.4)
    s.path("M72,62 C80,66 84,70 88,70", stroke=TONES["pink"], sw=2.4)
    wad = ("M26,64 C18,56 22,40 34,36 C38,26 56,24 62,32 C74,30 82,42 76,52 "
           "C80,62 70,70 60,68 C50,74 34,74 26,64 Z")
    s.solid(wad, TONES["pink"], TONES["pink_dk"], at=0.6)
    # the bite: the upper teeth's row and the lower one's
    for row, y in ((0, 44), (1, 56)):
        for i in range(5):
            x = 32 + i * 8 + row * 3
            s.path(f"M{x},{y} C{x + 1},{y + 4} {x + 5},{y + 4} {x + 6},{y}", stroke=TONES["rose_dk"], sw=thin(s) * 1.2)
    s.shine("M30,42 C33,36 38,33 43,33", sw=s.ow * 1.1)
    s.dot(66, 38, 2.4, "#ffffff", op=0.75)


def tat(s):
    s.g("rotate(-6 50 50)")
    sheet = "M14,12 L86,12 L86,70 L70,88 L14,88 Z"
    s.solid(sheet, TONES["white"], "#ebe0d2", at=0.72)
    s.solid("M86,70 L70,88 L72,72 Z", TONES["paper_dk"], flat=True, sw=thin(s))
    # the snake it leaves on the skin: a green head, then the second green lock's bands from
    # head to tail (black ones with a white diamond), as the tattooed figure shows them
    bands = puzzle_target("GGB")
    s.solid(ellipse(44, 23, 7, 5.5), TONES["green"], flat=True)
    s.dot(41.5, 22, 1.4, INK)
    s.dot(46.5, 22, 1.4, INK)
    s.path("M44,17 L44,14 M44,14 L42,12 M44,14 L46,12", stroke=TONES["red"], sw=1.4)
    for i, v in enumerate(bands):
        y = 29 + i * 6.2
        s.solid(rr(38.5, y, 11, 6.2, 1.5), TONES["black"] if v else TONES["white"], flat=True, sw=thin(s) * 0.7)
        if v:
            s.path(poly((44, y + 1), (46, y + 3.1), (44, y + 5.2), (42, y + 3.1)), fill=TONES["white"])
    y = 29 + len(bands) * 6.2
    s.solid(poly((39.5, y), (48.5, y), (44, y + 7)), TONES["green"], flat=True, sw=thin(s) * 0.7)
    s.dot(74, 40, 2.2, TONES["pink"])
    s.dot(68, 56, 1.8, TONES["sky"])
    s.dot(24, 20, 1.8, TONES["butter"])
    s.end()


def lunch(s):
    s.solid(rr(12, 36, 76, 48, 9), TONES["red"], TONES["red_dk"], at=0.62, x2=0.4, y2=1)
    s.solid(rr(12, 36, 76, 14, 7), TONES["maple"], flat=True)
    s.path(rr(12, 36, 76, 48, 9), stroke=OL)
    s.line([(13, 50), (87, 50)], sw=thin(s))
    s.solid(poly(*[(44, 36), (56, 36), (56, 84), (44, 84)]), TONES["cream"], flat=True, sw=thin(s))
    s.solid("M50,44 C42,34 34,40 42,46 Z M50,44 C58,34 66,40 58,46 Z", TONES["cream"], flat=True, sw=thin(s))
    s.dot(50, 44, 3.2, TONES["cream"])
    s.outline(ellipse(50, 44, 3.2), sw=thin(s))
    s.tube("M14,33 L86,25", 3.2, TONES["wood_lt"])
    s.tube("M18,36.5 L90,28.5", 3.2, TONES["wood_lt"])
    s.shine("M18,42 L36,42", sw=s.ow * 0.8, op=0.5)


def smile(s):
    jar = rr(22, 30, 56, 58, 14)
    s.path(jar, fill=lt(TONES["sky"], 0.55), fill_op=0.9)
    s.solid(ellipse(50, 62, 17), TONES["butter"], TONES["butter_dk"], at=0.62)
    s.dot(44, 58, 2.3, INK)
    s.dot(56, 58, 2.3, INK)
    s.outline("M42,65 C46,71 54,71 58,65", sw=s.ow * 0.8)
    s.path(ellipse(39, 65, 3, 2), fill=TONES["pink"], op=0.9)
    s.path(ellipse(61, 65, 3, 2), fill=TONES["pink"], op=0.9)
    s.outline(jar)
    s.shine("M28,42 L28,70", sw=s.ow * 1.1, op=0.75)
    s.solid(rr(24, 24, 52, 10, 3), TONES["cream"], flat=True, sw=thin(s))
    s.solid(rr(20, 12, 60, 14, 4), TONES["gold"], TONES["gold_dk"], x2=0, y2=1)
    for x in (30, 40, 50, 60, 70):
        s.line([(x, 14), (x, 24)], sw=thin(s), c=TONES["gold_dk"])
    for cx, cy, r in ((80, 36, 5), (16, 50, 3.6)):
        s.path(poly(*star_pts(cx, cy, r, r * 0.4, 4, -90)), fill=TONES["butter"], stroke=OL, sw=thin(s) * 0.8)


def bandage(s):
    s.g("rotate(-32 50 50)")
    strip = rr(8, 38, 84, 24, 12)
    s.solid(strip, "#f3cfa8", "#dfb48a", at=0.6, x2=0, y2=1)
    s.solid(rr(37, 40, 26, 20, 3), TONES["white"], "#eadfd0", x2=0, y2=1, sw=thin(s))
    for x in (18, 25, 75, 82):
        for y in (45, 55):
            s.dot(x, y, 1.3, "#d5a77c")
    s.shine("M16,42.5 L30,42.5", sw=s.ow * 0.8)
    s.end()


def trash(s):
    """A sheet of written paper crumpled into a ball: white, sharply creased into facets, with
    the lines of its writing broken up across them and one corner of the sheet sticking out."""
    rim = [(50, 14), (62, 20), (74, 16), (80, 30), (88, 40), (84, 54), (90, 66), (78, 76), (70, 88),
           (56, 82), (42, 90), (32, 78), (16, 72), (20, 58), (10, 46), (22, 36), (24, 22), (38, 24)]
    ball = poly(*rim)
    s.solid(ball, "#fdfaf3", "#e2dacb", at=0.6)
    # the facets in the shade, each a plane of the crumpled sheet
    for pts in (((52, 50), (84, 54), (90, 66), (78, 76), (60, 64)), ((40, 66), (60, 64), (70, 88), (56, 82), (42, 90)),
                ((22, 36), (38, 46), (20, 58), (10, 46))):
        s.path(poly(*pts), fill="#ece5d8")
    for pts in (((60, 64), (78, 76), (70, 88)), ((40, 66), (42, 90), (32, 78))):
        s.path(poly(*pts), fill="#ddd3c2")
    # the writing: short lines of ink at the angle of each facet
    for d in ("M30,30 L44,28", "M28,36 L46,34", "M56,26 L70,24", "M54,34 L72,32", "M58,42 L74,46",
              "M26,50 L34,54", "M46,72 L56,70", "M62,70 L72,76"):
        s.path(d, stroke=TONES["blue"], sw=thin(s) * 0.9, op=0.85)
    s.path("M24,44 L46,40 M50,18 L48,46", stroke="#b9d3ea", sw=thin(s) * 0.8)
    # the creases, ridges running between the facets
    for d in ("M38,24 L40,42 L52,50 L74,16", "M40,42 L22,36", "M52,50 L60,64 L90,66", "M60,64 L40,66 L20,58",
              "M40,66 L32,78", "M60,64 L70,88", "M52,50 L84,54"):
        s.outline(d, sw=thin(s), c="#b8ac98")
    s.outline(ball)
    # a corner of the sheet, not crumpled in, with a line of the writing on it
    corner = "M80,30 L96,22 L92,40 L88,40 Z"
    s.solid(corner, "#fdfaf3", "#e2dacb", at=0.5, sw=thin(s) * 1.3)
    s.path("M84,32 L93,28", stroke=TONES["blue"], sw=thin(s) * 0.8, op=0.85)
    s.shine("M28,26 C32,20 40,17 48,16", sw=s.ow * 0.9, op=0.8)


def driver(s):
    s.g("rotate(-40 50 50)")
    s.solid(poly(*[(48, 45), (82, 45), (93, 48), (93, 52), (82, 55), (48, 55)]),
            TONES["steel"], TONES["steel_dk"], x2=0, y2=1)
    s.solid(rr(40, 41, 10, 18, 2), TONES["steel_dk"], flat=True)
    handle = rr(5, 36, 38, 28, 12)
    s.solid(handle, TONES["maple"], TONES["maple_dk"], x2=0, y2=1)
    for y in (44, 50, 56):
        s.line([(12, y), (36, y)], sw=thin(s), c=TONES["maple_dk"])
    s.shine("M12,40 L32,40", sw=s.ow * 0.8)
    s.end()


def handle(s):
    s.tube("M28,66 L72,36", 10, TONES["steel"])
    s.path("M30,62 L70,35", stroke="#ffffff", sw=2.2, op=0.6)
    s.solid(ellipse(26, 66, 13), TONES["steel"], TONES["steel_dk"], at=0.6)
    s.solid(rr(21, 61, 10, 10, 1.5), TONES["black"], flat=True, sw=thin(s))
    s.solid(rr(64, 10, 17, 34, 8.5), TONES["wood"], TONES["wood_dk"], at=0.6, x2=1, y2=0.2)
    s.solid(ellipse(72.5, 42, 9, 4), TONES["steel_dk"], flat=True, sw=thin(s))
    s.shine("M68,16 L68,30", sw=s.ow * 0.9)


def match(s):
    s.solid(rr(42, 44, 48, 28, 3), TONES["wood_lt"], TONES["wood"], x2=0, y2=1)
    for i, y in enumerate((51, 58, 65)):
        s.tube(f"M46,{y} L{80 + (i % 2) * 3},{y}", 3, TONES["cream"], sw=thin(s) * 0.8)
        s.solid(ellipse(83 + (i % 2) * 3, y, 4.4, 3.4), TONES["red"], flat=True, sw=thin(s))
    sleeve = rr(8, 38, 56, 40, 4)
    s.solid(sleeve, TONES["maple"], TONES["maple_dk"], at=0.6)
    s.solid(rr(16, 46, 40, 24, 3), TONES["cream"], flat=True, sw=thin(s))
    flame = "M36,50 C42,56 44,60 42,64 C40,68 32,68 30,64 C28,60 31,56 36,50 Z"
    s.solid(flame, TONES["gold"], TONES["orange"], at=0.55, sw=thin(s))
    s.path("M36,58 C38,61 38,63 36,65 C34,63 34,61 36,58 Z", fill=TONES["cream"])
    s.path(rr(8.5, 72, 55, 5.5, 2), fill=TONES["choc"])
    s.shine("M13,42 L28,42", sw=s.ow * 0.8, op=0.5)


def yellow(s):
    s.solid(ellipse(50, 72, 42, 14), TONES["white"], "#e3dbd0", at=0.6, x2=0, y2=1)
    s.outline(ellipse(50, 70, 32, 9), sw=thin(s), c=TONES["sky_dk"])
    s.solid(poly(*[(46, 54), (82, 47), (82, 64), (46, 72)]), TONES["butter_dk"], flat=True)
    s.solid(poly(*[(22, 46), (46, 54), (46, 72), (22, 63)]), TONES["butter"], flat=True)
    s.solid(poly(*[(22, 46), (58, 39), (82, 47), (46, 54)]), lt(TONES["butter"], 0.4), flat=True)
    s.path("M44,44 C48,38 58,40 56,45 C54,48 50,46 52,44", stroke=TONES["butter_dk"], sw=s.ow * 0.9)
    s.shine("M26,50 L26,58", sw=s.ow * 0.8, op=0.6)


def delete(s):
    s.solid(rr(8, 28, 84, 54, 11), TONES["grey"], TONES["grey_dk"], at=0.55, x2=0, y2=1)
    top = rr(15, 30, 70, 40, 8)
    s.solid(top, TONES["white"], "#efe7dc", at=0.7, x2=0, y2=1)
    sym = "M30,50 L40,40 L70,40 L70,60 L40,60 Z"
    s.solid(sym, TONES["maple"], TONES["maple_dk"], at=0.6, sw=s.ow * 0.8)
    s.path("M49,45 L59,55 M59,45 L49,55", stroke=TONES["cream"], sw=s.ow * 1.1)
    s.shine("M20,35 L46,35", sw=s.ow * 0.8, op=0.8)


# --- the butter wall, cabin, money and party ---

def key(s):
    s.g("rotate(-32 50 50)")
    s.solid(rr(36, 45, 52, 10, 3), TONES["gold"], TONES["gold_dk"], x2=0, y2=1)
    s.solid(poly(*[(68, 54), (76, 54), (76, 64), (68, 64)]), TONES["gold"], TONES["gold_dk"], x2=0, y2=1)
    s.solid(poly(*[(80, 54), (88, 54), (88, 68), (80, 68)]), TONES["gold"], TONES["gold_dk"], x2=0, y2=1)
    s.path(rr(36, 45.5, 51, 8.5, 3), fill=TONES["gold"])
    s.solid(ellipse(24, 50, 17), TONES["gold"], TONES["gold_dk"], at=0.6)
    heart = "M24,58 C14,52 15,43 20,43 C22,43 23.5,44.5 24,46 C24.5,44.5 26,43 28,43 C33,43 34,52 24,58 Z"
    s.solid(heart, TONES["gold_dk"], flat=True, sw=thin(s))
    s.shine("M12,44 C14,38 18,36 22,35", sw=s.ow * 0.9)
    s.end()


def carkey(s):
    s.path(ellipse(17, 34, 9.5), stroke=OL, sw=s.ow * 2 + 3.4)
    s.path(ellipse(17, 34, 9.5), stroke=TONES["steel"], sw=3.4)
    s.g("rotate(-20 50 50)")
    blade = "M54,44 L84,44 L90,50 L84,56 L54,56 Z"
    s.solid(blade, TONES["steel"], TONES["steel_dk"], x2=0, y2=1)
    s.line([(58, 50), (82, 50)], sw=thin(s), c=TONES["steel_dk"])
    fob = rr(14, 30, 44, 40, 15)
    s.solid(fob, TONES["navy"], TONES["navy_dk"], at=0.6)
    s.solid(ellipse(30, 44, 6), TONES["steel"], flat=True, sw=thin(s))
    s.solid(ellipse(44, 56, 6), TONES["steel"], flat=True, sw=thin(s))
    s.path(rr(27.5, 43, 5, 4, 1) + " M28.5,43 C28.5,39.5 31.5,39.5 31.5,43", stroke=TONES["navy_dk"], sw=1.2)
    s.path("M41.5,56 L46.5,56", stroke=TONES["navy_dk"], sw=1.6)
    s.shine("M20,38 C22,35 25,34 28,34", sw=s.ow * 0.8, op=0.55)
    s.end()


def dollar(s):
    s.g("rotate(-8 50 50)")
    bill = rr(8, 26, 84, 48, 4)
    s.solid(bill, "#b7dba6", "#98c486", at=0.62)
    s.path(rr(14, 32, 72, 36, 3), stroke="#6f9e5e", sw=thin(s))
    s.solid(ellipse(50, 50, 13, 14), "#d8efcc", flat=True, sw=thin(s) * 0.9)
    s.path("M55,43.5 C53,41 46,41 46,45.5 C46,50 55,49 55,54.5 C55,59 47,59.5 45,56.5 M50,39 L50,61",
           stroke="#4f7d40", sw=s.ow * 0.8)
    for x, y in ((21, 39), (79, 39), (21, 61), (79, 61)):
        s.path(ellipse(x, y, 3.6), fill="#d8efcc", stroke="#6f9e5e", sw=thin(s) * 0.8)
    s.shine("M13,30 L34,30", sw=s.ow * 0.8, op=0.5)
    s.end()


def spice(s):
    jar = rr(28, 32, 44, 58, 9)
    s.path(jar, fill=lt(TONES["sky"], 0.6))
    s.solid(rr(31, 46, 38, 41, 7), TONES["orange"], TONES["orange_dk"], at=0.6, outline=False)
    for x, y in ((36, 50), (46, 52), (58, 49), (64, 56), (40, 80), (60, 82)):
        s.dot(x, y, 1.2, TONES["maple_dk"])
    s.solid(rr(31, 56, 38, 20, 3), TONES["cream"], flat=True, sw=thin(s))
    s.solid("M42,68 C46,60 56,60 60,62 C56,66 48,70 42,68 Z", TONES["red"], flat=True, sw=thin(s))
    s.path("M60,62 C61,60 63,59 64,60", stroke=TONES["green_dk"], sw=1.8)
    s.outline(jar)
    s.shine("M33,38 L33,44", sw=s.ow * 0.9, op=0.8)
    s.solid(rr(26, 16, 48, 18, 4), TONES["wood"], TONES["wood_dk"], x2=0, y2=1)
    for x in (34, 42, 50, 58, 66):
        s.line([(x, 19), (x, 31)], sw=thin(s), c=TONES["wood_dk"])


def wine(s):
    bottle = ("M44,14 L56,14 L56,32 C56,38 68,40 68,50 L68,86 C68,90 64,92 60,92 L40,92 "
              "C36,92 32,90 32,86 L32,50 C32,40 44,38 44,32 Z")
    s.solid(bottle, TONES["wine"], TONES["wine_dk"], at=0.58, x2=1, y2=0.15)
    s.solid(rr(42.5, 6, 15, 16, 2.5), TONES["gold"], TONES["gold_dk"], x2=1, y2=0)
    s.solid(rr(35, 56, 30, 24, 3), TONES["cream"], flat=True, sw=thin(s))
    for x, y in ((46, 64), (54, 64), (50, 70), (42, 70), (58, 70), (46, 76), (54, 76)):
        s.dot(x, y, 3.1, TONES["plum"])
    s.path("M50,61 C52,57 56,57 57,58", stroke=TONES["green_dk"], sw=1.8)
    s.shine("M37,50 L37,84", sw=s.ow * 1.1, op=0.45)


def kindness(s):
    can = rr(28, 20, 44, 70, 7)
    s.solid(can, TONES["pink"], TONES["pink_dk"], at=0.62, x2=1, y2=0.1)
    s.solid(rr(28, 16, 44, 9, 4), TONES["steel"], TONES["steel_dk"], x2=0, y2=1)
    s.solid(rr(28, 84, 44, 8, 4), TONES["steel"], TONES["steel_dk"], x2=0, y2=1)
    heart = "M50,72 C30,60 32,42 42,42 C46,42 49,45 50,48 C51,45 54,42 58,42 C68,42 70,60 50,72 Z"
    s.solid(heart, TONES["red"], TONES["red_dk"], at=0.65, sw=s.ow * 0.9)
    s.dot(43, 49, 2.6, "#ffffff", op=0.75)
    s.path("M30,33 L70,33", stroke=TONES["white"], sw=2.6, op=0.9, cap="butt")
    s.shine("M34,38 L34,78", sw=s.ow * 1.0, op=0.5)
    for cx, cy, r in ((80, 30, 5.5), (20, 62, 4.2)):
        s.path(poly(*star_pts(cx, cy, r, r * 0.4, 4, -90)), fill=TONES["butter"], stroke=OL, sw=thin(s) * 0.8)


def record(s):
    # the pink record with its heart label, as it lies in the bowl and plays on the player
    s.solid(ellipse(50, 50, 41), "#e58fb0", "#cf7396", at=0.6)
    for r in (35, 29, 23):
        s.path(ellipse(50, 50, r), stroke="#f4b3cb", sw=thin(s) * 0.8)
    s.solid(ellipse(50, 50, 14), TONES["white"], flat=True, sw=thin(s))
    s.solid(heart_path(50, 50, 7), TONES["rose"], flat=True, sw=thin(s) * 0.8)
    s.path("M22,36 C26,28 33,22 40,19", stroke="#ffffff", sw=s.ow * 1.1, op=0.45)
    s.path("M78,64 C75,70 70,75 64,78", stroke="#ffffff", sw=s.ow * 0.8, op=0.25)


def birthday(s):
    s.solid(poly(*[(40, 56), (30, 94), (38, 88), (44, 96), (50, 60)]), TONES["sky"], TONES["sky_dk"], x2=1, y2=0)
    s.solid(poly(*[(60, 56), (70, 94), (62, 88), (56, 96), (50, 60)]), TONES["pink"], TONES["pink_dk"], x2=1, y2=0)
    bumps = []
    n = 14
    for i in range(n * 2):
        r = 34 if i % 2 == 0 else 30
        a = math.radians(i * 180 / n - 90)
        bumps.append((50 + r * math.cos(a), 44 + r * math.sin(a)))
    s.solid(poly(*bumps), TONES["gold"], TONES["gold_dk"], at=0.6)
    s.solid(ellipse(50, 44, 23), TONES["cream"], flat=True, sw=thin(s))
    s.solid(rr(37, 44, 26, 14, 3), TONES["pink"], flat=True, sw=thin(s))
    s.path("M37,49 C41,52 45,46 50,49 C55,52 59,46 63,49", stroke=TONES["white"], sw=2)
    s.solid(rr(48, 32, 4, 12, 1), TONES["sky"], flat=True, sw=thin(s) * 0.8)
    s.solid("M50,24 C53,28 53,31 50,32 C47,31 47,28 50,24 Z", TONES["orange"], flat=True, sw=thin(s) * 0.8)
    s.shine("M24,34 C27,26 32,21 38,18", sw=s.ow * 0.9, op=0.6)


def cake(s):
    s.solid(ellipse(50, 78, 44, 11), TONES["white"], "#e3dbd0", at=0.6, x2=0, y2=1)
    side = "M16,50 L16,72 A34,10 0 0 0 84,72 L84,50 Z"
    s.solid(side, "#f7e2b8", "#e7c791", at=0.62, x2=1, y2=0)
    s.path("M16,62 A34,10 0 0 0 84,62", stroke=TONES["red"], sw=3.4)
    s.path("M16,66 A34,10 0 0 0 84,66", stroke=TONES["white"], sw=2.6)
    s.outline(side)
    s.solid(ellipse(50, 50, 34, 10), TONES["white"], "#efe7dc", at=0.7, x2=0, y2=1)
    for i in range(8):
        a = math.radians(i * 45 + 10)
        s.solid(ellipse(50 + 27 * math.cos(a), 50 + 7 * math.sin(a) + 1, 3.4, 2.6), TONES["white"], flat=True, sw=thin(s) * 0.8)
    for x, y in ((38, 46), (52, 43), (62, 48), (46, 52)):
        s.solid(f"M{x},{y + 7} C{x - 6},{y + 3} {x - 5},{y - 2} {x},{y - 1} C{x + 5},{y - 2} {x + 6},{y + 3} {x},{y + 7} Z",
                TONES["red"], flat=True, sw=thin(s))
        s.path(f"M{x - 2.5},{y - 1} L{x},{y - 3.5} L{x + 2.5},{y - 1}", stroke=TONES["green_dk"], sw=1.6)
    s.shine("M20,56 L20,66", sw=s.ow * 0.8, op=0.6)


def piece(s):
    s.solid(ellipse(50, 80, 40, 9), TONES["white"], "#e3dbd0", at=0.6, x2=0, y2=1)
    front = poly(*[(12, 52), (82, 58), (82, 78), (12, 72)])
    s.solid(front, "#f7e2b8", "#e7c791", at=0.7, x2=1, y2=0)
    s.path("M12,62 L82,68", stroke=TONES["red"], sw=3.2, cap="butt")
    s.path("M12,66.5 L82,72.5", stroke=TONES["white"], sw=2.4, cap="butt")
    s.outline(front)
    s.solid(poly(*[(82, 58), (90, 46), (90, 66), (82, 78)]), "#e7c791", flat=True)
    top = poly(*[(12, 52), (66, 32), (90, 46), (82, 58)])
    s.solid(top, TONES["white"], "#efe7dc", at=0.75)
    x, y = 62, 40
    s.solid(f"M{x},{y + 8} C{x - 7},{y + 3} {x - 6},{y - 3} {x},{y - 1} C{x + 6},{y - 3} {x + 7},{y + 3} {x},{y + 8} Z",
            TONES["red"], flat=True, sw=thin(s))
    s.path(f"M{x - 3},{y - 1} L{x},{y - 4} L{x + 3},{y - 1}", stroke=TONES["green_dk"], sw=1.8)
    s.shine("M20,50 L44,41", sw=s.ow * 0.8, op=0.7)


def knife(s):
    s.g("rotate(-36 50 50)")
    blade = "M40,40 L86,40 C94,40 95,52 89,56 C84,60 78,60 72,60 L40,60 Z"
    s.solid(blade, TONES["steel"], TONES["steel_dk"], at=0.6, x2=0, y2=1)
    s.path("M44,56 L80,56", stroke=TONES["steel_dk"], sw=thin(s))
    handle = rr(5, 41, 37, 19, 8)
    s.solid(handle, TONES["pink"], TONES["pink_dk"], x2=0, y2=1)
    for x in (18, 32):
        s.dot(x, 50.5, 2, TONES["steel"])
        s.outline(ellipse(x, 50.5, 2), sw=thin(s) * 0.8)
    s.shine("M46,46.5 L80,46.5", sw=s.ow * 0.8)
    s.end()


def happy_piece(colour, dark, confetti=False):
    def draw(s):
        s.solid(ellipse(50, 52, 38), colour, dark, at=0.62)
        s.path(ellipse(50, 52, 30), stroke=dark, sw=s.ow * 0.8)
        if confetti:
            for x, y, a, c in ((30, 36, 30, TONES["red"]), (44, 28, -20, TONES["blue"]), (64, 30, 60, TONES["green"]),
                               (74, 46, -40, TONES["pink"]), (26, 56, 80, TONES["gold"]), (70, 66, 20, TONES["blue"]),
                               (36, 74, -60, TONES["green"]), (56, 78, 40, TONES["red"]), (78, 58, 70, TONES["gold"])):
                s.g(f"rotate({a} {x} {y})")
                s.path(rr(x - 4, y - 1.6, 8, 3.2, 1.6), fill=c)
                s.end()
        s.path("M36,48 C38,43 42,43 44,48", stroke=INK, sw=s.ow * 0.9)
        s.path("M56,48 C58,43 62,43 64,48", stroke=INK, sw=s.ow * 0.9)
        s.solid("M38,57 C40,70 60,70 62,57 Z", "#8a3a3a", flat=True, sw=s.ow * 0.8)
        s.path("M44,64 C47,61 53,61 56,64 C54,67 46,67 44,64 Z", fill=TONES["pink"])
        s.path(ellipse(32, 58, 4, 2.6), fill=TONES["pink_lt"] if not confetti else TONES["pink"], op=0.9)
        s.path(ellipse(68, 58, 4, 2.6), fill=TONES["pink_lt"] if not confetti else TONES["pink"], op=0.9)
        s.shine("M24,40 C27,31 34,24 42,21", sw=s.ow * 1.1, op=0.6)
    return draw


# Item name: its drawing. The order is the item bar's order.
ITEMS = {
    "eyeliner": eyeliner, "fish": fish, "hand": hand, "lips": lips, "eye": eye, "bac": bac,
    "towel": towel, "ear": ear, "chocolate": chocolate, "ketchup": ketchup, "doll": doll,
    "gum": gum, "chew": chew, "tat": tat, "lunch": lunch, "smile": smile, "bandage": bandage,
    "trash": trash, "driver": driver, "handle": handle, "match": match, "yellow": yellow,
    "delete": delete, "key": key, "carkey": carkey, "dollar": dollar, "spice": spice,
    "wine": wine, "kindness": kindness, "record": record, "birthday": birthday, "cake": cake,
    "piece": piece, "knife": knife,
    "Hcon": happy_piece(TONES["cream"], TONES["paper_dk"], confetti=True),
    "Hred": happy_piece(TONES["red"], TONES["red_dk"]),
    "Hblu": happy_piece(TONES["blue"], TONES["blue_dk"]),
    "Hpink": happy_piece(TONES["pink"], TONES["pink_dk"]),
}
