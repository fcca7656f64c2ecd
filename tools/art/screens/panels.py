"""Draws the art of the shared panels as SVG files:

  assets/art/items/   each item's slot icon (<x>_icon.svg, 100 x 100) and its zoom panel's
                      large picture (<x>_big.svg, 480 x 480); the parts shown in the gum,
                      match box, delete key and chocolate panels
  assets/art/ui/      the top bar, item bar and banner backgrounds, the selected-slot ring,
                      the bar's page arrows, the zoom panel card, the close button, the
                      settings button, the settings card with its switches, how to play
  assets/art/locks/   the twelve dial-lock panels and the pantry lock's arrow buttons

Every file's size is the size it is shown at in the scene.
"""
from art.kit import *  # noqa: F401,F403
from art.screens.items import ITEMS
from art.screens import locks, ui


# --- items ---

def slot_tile(s):
    """The raised tile every item sits on in the bar (the empty wells are in the bar)."""
    s.path(rr(6, 9, 88, 88, 17), fill=INK, op=0.28)
    tile = rr(5, 4, 90, 90, 17)
    s.path(tile, fill=s.two_tone(TONES["cream"], TONES["paper"], at=0.72, x2=0, y2=1))
    s.path(rr(11, 10, 78, 78, 12), fill=s.rad(50, 46, 44, [(0, "#ffffff", 0.55), (1, "#ffffff", 0)]))
    s.path(tile, stroke=OL, sw=3)
    s.path("M14,26 C14,17 18,13 27,13", stroke="#ffffff", sw=3.4, op=0.8)


def icon(name, draw):
    s = Svg(100, 100, ow=3.5)
    s.big = False
    slot_tile(s)
    scale = 0.8
    s.g(f"translate({fm(50 - 50 * scale)},{fm(49 - 50 * scale)}) scale({scale})")
    s.ow = 2.8 / scale
    draw(s)
    s.end()
    s.write(art_path("items", f"{name}_icon.svg"))


def big(name, draw):
    s = Svg(480, 480, ow=3.5)
    s.big = True
    s.path(ellipse(240, 428, 150, 22), fill=INK, op=0.16)
    scale = 4.2
    s.g(f"translate({fm(240 - 50 * scale)},{fm(232 - 50 * scale)}) scale({scale})")
    s.ow = 4.0 / scale
    draw(s)
    s.end()
    s.write(art_path("items", f"{name}_big.svg"))


def sparkle(s, cx, cy, r, colour="#fff6c8"):
    s.path(poly(*star_pts(cx, cy, r, r * 0.32, 4, -90)), fill=colour, stroke=OL, sw=2)


def selected_ring():
    """Drawn over the selected slot: a warm golden ring with two sparkles."""
    s = Svg(100, 100, ow=3.5)
    s.path(rr(5, 4, 90, 90, 17), fill="#fff1a8", op=0.22)
    s.path(rr(4.5, 3.5, 91, 91, 18), stroke=OL, sw=9.5)
    s.path(rr(4.5, 3.5, 91, 91, 18), stroke=TONES["gold"], sw=5.5)
    s.path("M12,22 C12,14 16,11 24,11", stroke="#fff8d8", sw=2.6)
    sparkle(s, 88, 10, 9)
    sparkle(s, 10, 88, 6)
    s.write(art_path("ui", "slot_selected.svg"))


# --- the zoom panels' own parts ---

def gum_parts():
    # gum1: the wrapped stick, 300 x 130; gum2: the bare stick, 260 x 100.
    s = Svg(300, 130, ow=4)
    s.path(rr(14, 34, 278, 86, 12), fill=INK, op=0.16)
    w = rr(10, 20, 280, 88, 10)
    s.solid(w, TONES["pink"], TONES["pink_dk"], at=0.62, x2=0, y2=1)
    s.path(poly(*[(110, 22), (190, 22), (190, 106), (110, 106)]), fill=TONES["white"])
    s.path("M110,64 L190,64", stroke=TONES["rose"], sw=14, cap="butt")
    for x in (130, 150, 170):
        s.dot(x, 40, 4, TONES["pink"])
        s.dot(x, 88, 4, TONES["pink"])
    s.outline(w)
    s.line([(110, 20), (110, 108)], sw=3)
    s.line([(190, 20), (190, 108)], sw=3)
    for x in (30, 270):
        for dy in (0,):
            s.path(f"M{x},{30} L{x + (8 if x < 150 else -8)},{64} L{x},{98}", stroke=TONES["pink_dk"], sw=3)
    s.shine("M26,34 L96,34", sw=5)
    s.write(art_path("items", "gum1.svg"))

    s = Svg(260, 100, ow=4)
    s.path(rr(14, 30, 240, 64, 10), fill=INK, op=0.16)
    st = rr(10, 16, 240, 68, 10)
    s.solid(st, TONES["pink_lt"], TONES["pink"], at=0.62, x2=0, y2=1)
    for x in range(50, 240, 40):
        s.line([(x, 24), (x, 76)], sw=2.2, c=TONES["pink"])
    s.outline(st)
    s.path("M24,28 L90,28", stroke="#ffffff", sw=5, op=0.7)
    for x, y in ((60, 52), (140, 44), (200, 58)):
        s.dot(x, y, 2.4, "#ffffff", op=0.8)
    s.write(art_path("items", "gum2.svg"))


def match_parts():
    # match1: the box shut, its label up; match2: the drawer slid out, matches inside. 400 x 250.
    for k in (1, 2):
        s = Svg(400, 250, ow=4)
        s.path(ellipse(200, 226, 176, 16), fill=INK, op=0.16)
        if k == 2:
            tray = rr(150, 58, 230, 150, 8)
            s.solid(tray, TONES["wood_lt"], TONES["wood"], at=0.7, x2=0, y2=1)
            s.path(rr(162, 70, 206, 126, 5), fill=dk(TONES["wood_lt"], 0.1))
            for i, y in enumerate(range(82, 190, 14)):
                x1 = 170 + (i % 3) * 6
                x2 = 330 + (i % 2) * 14
                s.tube(f"M{x1},{y} L{x2},{y}", 7, TONES["cream"], sw=2.5)
                s.solid(ellipse(x2 + 6, y, 10, 8), TONES["red"], TONES["red_dk"], at=0.6, sw=2.5)
            s.outline(tray)
            sx, sw_ = 20, 200
        else:
            sx, sw_ = 50, 300
        sleeve = rr(sx, 44, sw_, 176, 12)
        s.solid(sleeve, TONES["maple"], TONES["maple_dk"], at=0.66)
        lx, lw = sx + 22, sw_ - 44
        s.solid(rr(lx, 68, lw, 120, 8), TONES["cream"], flat=True, sw=3)
        s.path(rr(lx + 8, 76, lw - 16, 104, 5), stroke=TONES["maple"], sw=3)
        cx = lx + lw / 2
        flame = (f"M{cx},{88} C{cx + 26},{112} {cx + 32},{132} {cx + 22},{152} C{cx + 14},{168} {cx - 14},{168} "
                 f"{cx - 22},{152} C{cx - 32},{132} {cx - 26},{112} {cx},{88} Z")
        s.solid(flame, TONES["gold"], TONES["orange"], at=0.55, sw=3)
        s.path(f"M{cx},{124} C{cx + 12},{136} {cx + 12},{150} {cx},{158} C{cx - 12},{150} {cx - 12},{136} {cx},{124} Z",
               fill=TONES["cream"])
        for lx2 in (lx + 18, lx + lw - 18):
            s.path(poly(*star_pts(lx2, 96, 8, 3, 4)), fill=TONES["maple"])
        s.path(rr(sx + 2, 198, sw_ - 4, 18, 6), fill=TONES["choc"])
        for x in range(int(sx) + 12, int(sx + sw_) - 6, 10):
            s.dot(x, 207, 1.6, TONES["choc_dk"])
        s.outline(sleeve)
        s.shine(f"M{sx + 16},{58} L{sx + 90},{58}", sw=5, op=0.5)
        s.write(art_path("items", f"match{k}.svg"))


def delete_parts():
    # delete1: the key's top with the delete arrow; delete2: its underside. 360 x 200.
    s = Svg(360, 200, ow=4)
    s.path(rr(14, 26, 340, 166, 26), fill=INK, op=0.16)
    s.solid(rr(10, 14, 340, 170, 28), TONES["grey"], TONES["grey_dk"], at=0.5, x2=0, y2=1)
    top = rr(32, 20, 296, 128, 22)
    s.solid(top, TONES["white"], "#efe7dc", at=0.72, x2=0, y2=1)
    sym = "M102,84 L138,48 L258,48 L258,120 L138,120 Z"
    s.solid(sym, TONES["maple"], TONES["maple_dk"], at=0.62, sw=4)
    s.path("M176,66 L216,102 M216,66 L176,102", stroke=TONES["cream"], sw=9)
    s.shine("M48,34 L150,34", sw=5, op=0.8)
    s.write(art_path("items", "delete1.svg"))

    s = Svg(360, 200, ow=4)
    s.path(rr(14, 26, 340, 166, 26), fill=INK, op=0.16)
    shell = rr(10, 14, 340, 170, 28)
    s.solid(shell, TONES["grey"], TONES["grey_dk"], at=0.62, x2=0, y2=1)
    s.path(rr(30, 32, 300, 134, 18), fill=dk(TONES["grey"], 0.18))
    s.path(rr(30, 32, 300, 134, 18), stroke=OL, sw=3)
    for x in (70, 290):
        s.solid(rr(x - 14, 84, 28, 30, 5), TONES["grey"], flat=True, sw=3)
    s.solid(ellipse(180, 99, 30), TONES["steel"], TONES["steel_dk"], at=0.6, sw=3)
    s.path("M180,80 L180,118 M161,99 L199,99", stroke=INK, sw=8)
    for x in (120, 240):
        s.path(f"M{x},50 L{x},148", stroke=dk(TONES["grey"], 0.3), sw=3)
    s.shine("M44,26 L140,26", sw=5, op=0.6)
    s.write(art_path("items", "delete2.svg"))


def chocolate_parts():
    # chocolate1: wrapped, 320 x 180; chocolate2: the bare bar, 300 x 160.
    s = Svg(320, 180, ow=4)
    s.path(rr(14, 30, 300, 144, 12), fill=INK, op=0.16)
    s.solid(rr(10, 18, 300, 146, 10), TONES["maple"], TONES["maple_dk"], at=0.64)
    zig = []
    for i in range(13):
        zig.append((10 + i * 25, 18 if i % 2 == 0 else 30))
    s.path(poly(*[(10, 18)] + zig + [(310, 18)]), fill=TONES["gold"])
    s.outline(poly(*zig, close=False), sw=3)
    s.solid(rr(96, 52, 128, 88, 40), TONES["cream"], flat=True, sw=3)
    s.solid("M160,64 L176,96 L160,128 L144,96 Z", TONES["maple_dk"], flat=True, sw=3)
    s.path(rr(10, 18, 300, 146, 10), stroke=OL, sw=4)
    s.shine("M24,44 L80,44", sw=5, op=0.5)
    s.write(art_path("items", "chocolate1.svg"))

    s = Svg(300, 160, ow=4)
    s.path(rr(14, 26, 280, 128, 10), fill=INK, op=0.16)
    bar = rr(10, 14, 280, 132, 10)
    s.solid(bar, TONES["choc"], TONES["choc_dk"], at=0.62)
    for r in range(2):
        for c in range(4):
            x, y = 22 + c * 67, 26 + r * 60
            s.path(rr(x, y, 57, 50, 6), fill=lt(TONES["choc"], 0.12))
            s.path(rr(x, y, 57, 50, 6), stroke=TONES["choc_dk"], sw=3)
            s.path(f"M{x + 8},{y + 10} L{x + 30},{y + 10}", stroke="#ffffff", sw=3, op=0.3)
    s.outline(bar)
    s.write(art_path("items", "chocolate2.svg"))


def stage(name, draw_fn):
    s = Svg(480, 480, ow=4)
    draw_fn(s)
    s.write(art_path("items", f"{name}_big.svg"))


def stage_plate(s):
    """Under the gum: a pink-rimmed dessert plate."""
    s.path(ellipse(240, 262, 220, 150), fill=INK, op=0.14)
    s.solid(ellipse(240, 244, 216, 146), TONES["white"], "#e9e0d4", at=0.62, x2=0, y2=1)
    s.path(ellipse(240, 244, 170, 108), stroke=TONES["pink"], sw=8)
    s.path(ellipse(240, 244, 170, 108), stroke=OL, sw=2)
    for i in range(16):
        a = math.radians(i * 22.5)
        s.dot(240 + 194 * math.cos(a), 244 + 128 * math.sin(a), 6, TONES["pink_lt"])
    s.shine("M70,190 C96,140 150,110 210,102", sw=6, op=0.7)


def stage_tray(s):
    """Under the match box: a small wooden tray."""
    s.path(rr(24, 104, 440, 320, 36), fill=INK, op=0.14)
    tray = rr(20, 90, 440, 316, 36)
    s.solid(tray, TONES["wood"], TONES["wood_dk"], at=0.72, x2=0, y2=1)
    s.path(rr(44, 112, 392, 272, 22), fill=TONES["wood_lt"])
    for y in (150, 200, 250, 300, 350):
        s.path(f"M60,{y} C140,{y - 8} 300,{y + 8} 420,{y}", stroke=TONES["wood"], sw=3, op=0.6)
    s.path(rr(44, 112, 392, 272, 22), stroke=OL, sw=3)
    s.shine("M60,104 L200,104", sw=5, op=0.6)


def stage_mat(s):
    """Under the delete key: a felt desk mat with stitching."""
    s.path(rr(34, 94, 420, 300, 30), fill=INK, op=0.14)
    mat = rr(30, 84, 420, 300, 30)
    s.solid(mat, TONES["sage"], TONES["sage_dk"], at=0.74, x2=0, y2=1)
    s.path(rr(50, 104, 380, 260, 18), stroke=TONES["cream"], sw=3.5, op=0.8)
    s.outline(mat)
    s.shine("M50,98 L180,98", sw=5, op=0.5)


def stage_doily(s):
    """Under the chocolate: a paper doily."""
    s.path(ellipse(240, 258, 222, 150), fill=INK, op=0.14)
    pts = []
    for i in range(72):
        r = 1.0 if i % 2 == 0 else 0.94
        a = math.radians(i * 5)
        pts.append((240 + 216 * r * math.cos(a), 240 + 146 * r * math.sin(a)))
    s.solid(poly(*pts), TONES["white"], "#ece3d6", at=0.62, x2=0, y2=1)
    s.path(ellipse(240, 240, 176, 116), stroke=TONES["paper_dk"], sw=3)
    for i in range(24):
        a = math.radians(i * 15)
        s.dot(240 + 196 * math.cos(a), 240 + 131 * math.sin(a), 4.5, TONES["paper"])


def letter_paper():
    """The letter's sheet in its zoom panel (520 x 700); its words are a Text on top."""
    s = Svg(520, 700, ow=4)
    s.path(rr(16, 18, 496, 676, 14), fill=INK, op=0.3)
    sheet = rr(8, 8, 496, 676, 14)
    s.path(sheet, fill=s.two_tone(TONES["cream"], TONES["paper"], at=0.5, x2=0, y2=1))
    # the fold, a little below the middle, where the words leave the blank line before
    # the lamps' paragraph (the same line in every language's text)
    s.path("M10,411 L502,411", stroke=TONES["paper_dk"], sw=3, op=0.8)
    s.path("M10,415 L502,415", stroke="#ffffff", sw=2, op=0.7)
    for i, c in enumerate((TONES["pink"], TONES["sky"], TONES["butter"], TONES["mint"])):
        s.path(f"M{18 + i * 12},{660} L{40 + i * 12},{640}", stroke=c, sw=6)
    s.path(sheet, stroke=OL, sw=4)
    ui.maple_leaf(s, 462, 646, 0.3, TONES["maple"], TONES["maple_dk"], sw=2.4, rot=14)
    s.write(art_path("items", "letter_paper.svg"))


def build():
    for name, draw in ITEMS.items():
        icon(name, draw)
        big(name, draw)
    selected_ring()
    gum_parts()
    match_parts()
    delete_parts()
    chocolate_parts()
    # The four panels whose parts are the picture get a place to lie on instead.
    stage("gum", stage_plate)
    stage("match", stage_tray)
    stage("delete", stage_mat)
    stage("chocolate", stage_doily)
    letter_paper()
    ui.main(art_path)
    locks.main(art_path)


if __name__ == "__main__":
    main()
