"""The bed floor's close-ups, each the wall's own piece drawn large, and the sprites of every
state: the drawer (closed with its padlock, open with the doll and the gum), the pink box
(lid on, lid up, inside), the sideboard with the ketchup, the teddy of the healing corner,
the green cupboard's two doors (closed with knob and lock, open with the tattoo and the
lunch), the dolls' house with the doll on each place, the tattoo art's figure before and
after the snake, the bed's head with the two pillows, the marshmallows' plate and the butter
wall.

The drawer's word (DR) is drawn from the puzzle data: its first two letters under the pillows,
the last three under the marshmallows, each with as many dots as its place in the word; the
snake's bands are the second green lock's target (GGB), head to tail."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import *  # noqa: F401,F403
from art.areas.bedroom import walls

save = saver("bedroom")
O = 4

DR_WORD = "".join(chr(ord("A") + v) for v in puzzle_target("DR"))
GGB_BANDS = puzzle_target("GGB")


def vbox(at_xy, k, x0, y0, x1, y1):
    """A box given in a piece's units, in view units."""
    return (at_xy[0] + x0 * k, at_xy[1] + y0 * k, (x1 - x0) * k, (y1 - y0) * k)


def piece(s, fn, at_xy, k, *args, **kw):
    at(s, at_xy[0], at_xy[1], k)
    fn(s, O / k, *args, **kw)
    s.end()


def sprite(name, view, box, draw):
    m = Svg(box=box)
    draw(m)
    save(m, name, view)


def centre(box):
    return (box[0] + box[2] / 2, box[1] + box[3] / 2)


def rel(child, parent):
    """A child's scene position inside its parent, both given as view boxes."""
    (cx, cy), (px, py) = centre(child), centre(parent)
    return (cx - px, -(cy - py))


# --- the drawer ------------------------------------------------------------------------------------

DR_AT, DR_K = (52, 50), 2.8
SLOT = (14, DRAWERS[1][0], 206, DRAWERS[1][1])
DRAWER1 = vbox(DR_AT, DR_K, 12, DRAWERS[1][0] - 2, 208, DRAWERS[1][1] + 2)
DRAWER2 = vbox(DR_AT, DR_K, 0, DRAWERS[1][0] - 2, 220, 266)
DR_LOCK = vbox(DR_AT, DR_K, DR_LOCK_X - 20, 118, DR_LOCK_X + 20, 170)
DR_FRONT_OPEN = (4, 204, 216, 262)
DOLL_IN = (64, 160, 60)         # the doll lying in the open drawer: centre and size in units
GUM_IN = (152, 168, 52)


def open_drawer(s, o):
    x0, y0, x1, y1 = SLOT
    s.shape(rect(x0, y0, x1, y1), "#4a3326", sw=o)
    # the pulled-out drawer: its floor, its sides and its lowered front
    s.shape(poly((20, y0 + 6), (200, y0 + 6), (216, 204), (4, 204)), WALNUT_LT, sw=o)
    for i in range(1, 4):
        y = y0 + 6 + (204 - y0 - 6) * i / 4
        s.line([(20 - 16 * i / 4, y), (200 + 16 * i / 4, y)], c=WALNUT, sw=o * 0.5)
    s.shape(poly((4, 204), (20, y0 + 6), (12, y0 + 10), (-4, 206)), WALNUT, sw=o * 0.8)
    s.shape(poly((216, 204), (200, y0 + 6), (208, y0 + 10), (224, 206)), WALNUT_DK, sw=o * 0.8)
    fx0, fy0, fx1, fy1 = DR_FRONT_OPEN
    s.shape(rr(fx0, fy0, fx1 - fx0, fy1 - fy0, 6), s.two(WALNUT_LT, WALNUT, fx0, fy0, fx1, fy1, 0.66), sw=o)
    s.path(rr(fx0 + 10, fy0 + 8, fx1 - fx0 - 20, fy1 - fy0 - 16, 4), stroke=WALNUT_DK, sw=o * 0.6)
    kx = DR_KNOB_X
    s.shape(rr(kx - 16, (fy0 + fy1) / 2 - 5, 32, 10, 5), s.two(BRASS, BRASS_DK, kx - 16, 0, kx + 16, 0, 0.6), sw=o * 0.7)
    # the open padlock's hasp still on its front
    s.shape(rr(DR_LOCK_X - 8, fy0 + 14, 16, 26, 4), STEEL, sw=o * 0.6)


def roomdrawer():
    s = Svg()
    bed_closeup(s, DR_K, dado=DR_AT[1] + (DADO - walls.DRESSER_AT[1]) * DR_K, floor_y=DR_AT[1] + DRESSER[1] * DR_K)
    walls.zoomed(s, walls.bed_furniture, walls.DRESSER_AT, DR_AT, DR_K)
    at(s, *DR_AT, DR_K)
    x0, y0, x1, y1 = SLOT
    s.shape(rect(x0, y0, x1, y1), "#4a3326", sw=O / DR_K)
    s.end()
    save(s, "roomdrawer", "Roomdrawer")

    def closed(m):
        at(m, *DR_AT, DR_K)
        drawer_front(m, DRAWERS[1][0], DRAWERS[1][1], O / DR_K, knobs=(DR_KNOB_X,))
        m.end()
    sprite("drawer_closed", "Roomdrawer", DRAWER1, closed)
    for name, open_ in (("drawer_lock", False), ("drawer_lock_open", True)):
        def lock(m, open_=open_):
            at(m, *DR_AT, DR_K)
            drawer_padlock(m, DR_LOCK_X, (DRAWERS[1][0] + DRAWERS[1][1]) / 2 + 4, 0.42, O / DR_K, open_=open_)
            m.end()
        sprite(name, "Roomdrawer", DR_LOCK, lock)
    sprite("drawer_open", "Roomdrawer", DRAWER2, lambda m: piece(m, open_drawer, DR_AT, DR_K))
    for name, item, (ux, uy, us) in (("drawer_doll", "doll", DOLL_IN), ("drawer_gum", "gum", GUM_IN)):
        cx, cy, size = DR_AT[0] + ux * DR_K, DR_AT[1] + uy * DR_K, us * DR_K
        sprite(name, "Roomdrawer", (cx - size / 2, cy - size / 2, size, size),
               lambda m, item=item, cx=cx, cy=cy, size=size: item_picture(m, item, cx, cy, size, O))


# --- the pink box ----------------------------------------------------------------------------------

PB_K = 3.6
PB_AT = (360 - 110 * PB_K, 640 - PINKBOX[3] * PB_K)
PB_BOX = vbox(PB_AT, PB_K, PINKBOX[0], PINKBOX[1], PINKBOX[2], PINKBOX[3])
PB_LID = vbox(PB_AT, PB_K, PINKBOX[0] - 2, PINKBOX[1] - 12, PINKBOX[2] + 2, PINKBOX[1] + 26)
PB_LIDS = vbox(PB_AT, PB_K, PINKBOX[0] - 2, PINKBOX[1] - 52, PINKBOX[2] + 2, PINKBOX[1] + 4)
PB_INSIDE = vbox(PB_AT, PB_K, PINKBOX[0] + 8, PINKBOX[1] + 14, PINKBOX[2] - 8, PINKBOX[3] - 2)


def roompinkbox():
    s = Svg()
    bed_closeup(s, PB_K)
    walls.zoomed(s, walls.bed_furniture, walls.DRESSER_AT, PB_AT, PB_K, lid=False)
    save(s, "roompinkbox", "Roompinkbox")
    x0, y0, x1, y1 = PINKBOX

    def lid(m):
        at(m, *PB_AT, PB_K)
        o = O / PB_K
        m.shape(rr(x0, y0 - 6, x1 - x0, 30, 6), m.two(lt(PINK, 0.2), PINK_DK, x0, y0 - 6, x0, y0 + 24, 0.6), sw=o)
        m.line([((x0 + x1) / 2, y0 - 4), ((x0 + x1) / 2, y0 + 22)], c=WHITE_T, sw=6)
        m.shape(el((x0 + x1) / 2, y0 - 8, 9, 5), WHITE_T, sw=o * 0.7)
        m.end()
    sprite("pinkbox_lid", "Roompinkbox", PB_LID, lid)

    def lid_up(m):
        at(m, *PB_AT, PB_K)
        o = O / PB_K
        d = poly((x0 + 2, y0 + 2), (x1 - 2, y0 + 2), (x1 - 10, y0 - 46), (x0 + 10, y0 - 46))
        m.solid(d, lt(PINK, 0.25), PINK_DK, at=0.7, sw=o)
        m.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y0 - 46)], c=WHITE_T, sw=6)
        m.shape(heart_path((x0 + x1) / 2, y0 - 24, 9), "#e8748f", sw=o * 0.6)
        m.end()
    sprite("pinkbox_lid_up", "Roompinkbox", PB_LIDS, lid_up)

    def inside(m):
        bx, by, bw, bh = PB_INSIDE
        m.shape(rect(bx, by, bx + bw, by + bh), "#f7d4de", sw=O)
        m.fill(rect(bx, by, bx + bw, by + 26), "#e9b3c3")
        for i in range(1, 4):
            x = bx + bw * i / 4
            m.shape(rect(x - 5, by + 6, x + 5, by + bh), PINK_DK, sw=O * 0.6)
        for i in range(4):
            m.fill(heart_path(bx + bw * (i + 0.5) / 4, by + bh - 22, 8), "#f2bccb")
    sprite("pinkbox_inside", "Roompinkbox", PB_INSIDE, inside)


# --- the sideboard and the ketchup ----------------------------------------------------------------

KE_K = 2.9
# the sideboard's top just under the view's top edge, so no more than the dolls' house's foot shows
KE_AT = (360 - 110 * KE_K, 18)
KE_CLOSED = vbox(KE_AT, KE_K, 14, 24, 206, 234)
KE_OPEN = vbox(KE_AT, KE_K, -12, 18, 232, 242)
KE_BOTTLE = 190


def roomketchup():
    s = Svg()
    top = KE_AT[1] + 6 * KE_K
    bed_closeup(s, KE_K, dado=KE_AT[1] + (DADO - walls.SIDEBOARD_AT[1]) * KE_K, floor_y=KE_AT[1] + SIDEBOARD[1] * KE_K)
    walls.zoomed(s, walls.bedele_furniture, walls.SIDEBOARD_AT, KE_AT, KE_K)
    save(s, "roomketchup", "Roomketchup")
    sprite("sideboard_closed", "Roomketchup", KE_CLOSED, lambda m: piece(m, sideboard_doors, KE_AT, KE_K, False))

    def opened(m):
        at(m, *KE_AT, KE_K)
        o = O / KE_K
        m.shape(rect(16, 28, 204, 230), "#8a5a3c", sw=o)
        m.fill(rect(16, 28, 204, 44), "#6f4630")
        m.shape(rect(16, 136, 204, 146), WOOD_LT, sw=o * 0.7)
        # a stack of napkins and two little plates on the shelf; the bottle stands below it
        m.shape(rr(36, 112, 60, 24, 3), TONES["mint"], sw=o * 0.7)
        m.shape(rr(36, 102, 60, 10, 3), lt(TONES["mint"], 0.3), sw=o * 0.7)
        for i in range(2):
            m.shape(el(160, 130 - i * 8, 34, 6), CREAM, sw=o * 0.7)
        for x0, x1 in ((-12, 14), (206, 232)):
            hinge = x1 if x0 < 0 else x0
            outer = x0 if x0 < 0 else x1
            m.shape(poly((outer, 20), (hinge, 28), (hinge, 230), (outer, 240)), m.two(WOOD_LT, WOOD, x0, 0, x1, 0, 0.6), sw=o)
        m.end()
    sprite("sideboard_open", "Roomketchup", KE_OPEN, opened)
    # low on the cupboard's floor, clear of the open doors' middle, which shuts them
    shelf = KE_AT[1] + 230 * KE_K
    cy = shelf - KE_BOTTLE * 0.42
    sprite("sideboard_ketchup", "Roomketchup", (360 - KE_BOTTLE / 2, cy - KE_BOTTLE / 2, KE_BOTTLE, KE_BOTTLE),
           lambda m: item_picture(m, "ketchup", 360, cy, KE_BOTTLE, O))


# --- the healing corner ---------------------------------------------------------------------------

HE_K = 3.2
HE_AT = (W - (W - walls.TEDDY_AT[0]) * HE_K, DADO - 280)     # the wall's right end at the view's
HE_TEDDY = vbox(HE_AT, HE_K, -3, -3, 123, 153)


def roomheal():
    s = Svg()
    bed_closeup(s, HE_K, dado=HE_AT[1], floor_y=HE_AT[1] + 152 * HE_K)
    walls.zoomed(s, walls.bedele_furniture, walls.TEDDY_AT, HE_AT, HE_K, teddy_on=False)
    save(s, "roomheal", "Roomheal")
    sprite("heal_teddy", "Roomheal", HE_TEDDY, lambda m: piece(m, teddy, HE_AT, HE_K))


# --- the green cupboard ---------------------------------------------------------------------------

GC_K = 2.6
GC_AT = (360 - 85 * GC_K, 100)
GC_DOOR = [vbox(GC_AT, GC_K, x0, 10, x1, 250) for x0, x1 in GDOORS]
GC_OPEN = [vbox(GC_AT, GC_K, GDOORS[0][0] - 36, 0, GDOORS[0][1], 260), vbox(GC_AT, GC_K, GDOORS[1][0], 0, GDOORS[1][1] + 36, 260)]
GC_KNOB = [(GC_AT[0] + x * GC_K - 48, GC_AT[1] + G_KNOB_Y * GC_K - 48, 96, 96) for x in G_KNOB_X]
GC_LOCK = [vbox(GC_AT, GC_K, (x0 + x1) / 2 - 20, G_LOCK_Y - 44, (x0 + x1) / 2 + 20, G_LOCK_Y + 22) for x0, x1 in GDOORS]
GC_ITEM = {0: ("tat", 150), 1: ("lunch", 160)}


def roomgreencabi():
    s = Svg()
    bed_closeup(s, GC_K)
    walls.zoomed(s, walls.bedele_furniture, walls.CUPBOARD_AT, GC_AT, GC_K)
    save(s, "roomgreencabi", "Roomgreencabi")
    for n in (0, 1):
        sprite(f"green_door{n + 1}", "Roomgreencabi", GC_DOOR[n], lambda m, n=n: piece(m, cupboard_door, GC_AT, GC_K, n))
        sprite(f"green_knob{n + 1}", "Roomgreencabi", GC_KNOB[n], lambda m, n=n: piece(m, cupboard_knob, GC_AT, GC_K, n))
        for tag, open_ in (("", False), ("_open", True)):
            sprite(f"green_lock{n + 1}{tag}", "Roomgreencabi", GC_LOCK[n],
                   lambda m, n=n, open_=open_: piece(m, cupboard_lock, GC_AT, GC_K, n, open_=open_))
        sprite(f"green_inside{n + 1}", "Roomgreencabi", GC_OPEN[n], lambda m, n=n: piece(m, cupboard_inside, GC_AT, GC_K, n))
        item, size = GC_ITEM[n]
        cx = GC_AT[0] + (GDOORS[n][0] + GDOORS[n][1]) / 2 * GC_K
        cy = GC_AT[1] + 160 * GC_K - size * 0.4
        sprite(f"green_{item}", "Roomgreencabi", (cx - size / 2, cy - size / 2, size, size),
               lambda m, item=item, cx=cx, cy=cy, size=size: item_picture(m, item, cx, cy, size, O))


# --- the dolls' house -----------------------------------------------------------------------------

DH_K = 2.7
DH_AT = (360 - 100 * DH_K, 95)


def roomdollhouse():
    s = Svg()
    bed_closeup(s, DH_K)
    walls.zoomed(s, walls.bedele_furniture, walls.HOUSE_AT, DH_AT, DH_K)
    save(s, "roomdollhouse", "Roomdollhouse")
    for name in ROOMS:
        sprite(f"house_{name}doll", "Roomdollhouse", walls.house_room_box(name, DH_AT, DH_K),
               lambda m, name=name: walls.standing_doll(m, name, DH_AT, DH_K, O))


# --- the tattoo art -------------------------------------------------------------------------------

TA_K = 2.6
TA_AT = (360 - ART_W / 2 * TA_K, 64)
TA_FIGURE = vbox(TA_AT, TA_K, *FIGURE)


def roomtatart():
    s = Svg()
    bed_closeup(s, TA_K)
    walls.zoomed(s, walls.bell_furniture, walls.ART_AT, TA_AT, TA_K)
    save(s, "roomtatart", "Roomtatart")
    sprite("tat_figure", "Roomtatart", TA_FIGURE, lambda m: piece(m, figure, TA_AT, TA_K))
    sprite("tat_figure_snake", "Roomtatart", TA_FIGURE, lambda m: piece(m, figure, TA_AT, TA_K, snake=GGB_BANDS))


# --- the bed's head, the pillows and the marshmallows ---------------------------------------------

CHERRY_UP = (231, 198.5)        # the pillows' upper places (their lower ones the game moves them to)
ROSE_UP = (537.5, 147)
PILLOW = (230, 170)
PL_PLATE = (210, 655, 300, 110)
PL_MINI_DX = (-105, -35, 35, 105)
MELLOWS = {1: (230, 330), 2: (490, 330), 3: (230, 590), 4: (490, 590)}
MELLOW_STAGES = {1: 3, 2: 2, 3: 3, 4: 3}
STAGE_SIZE = {1: 180, 2: 150, 3: 110}
# Which marshmallow hides which letter of the word (the pillows hide the first two); the
# fourth hides only a heart.
MELLOW_LETTER = {1: 2, 2: 3, 3: 4}


def roompilup():
    s = Svg()
    s.fill(rect(0, 0, W, H), CREAM)
    # the headboard along the top, the sheet, the quilt folded back over the lower half
    s.shape(rect(-10, -10, W + 10, 60), s.two(WOOD, WOOD_DK, 0, -10, 0, 60, 0.6), sw=O)
    s.fill(heart_path(360, 28, 20), WOOD_LT)
    s.outline(heart_path(360, 28, 20), sw=O * 0.6)
    for i in range(5):
        s.curve(f"M{40 + i * 150},90 C{70 + i * 150},140 {60 + i * 150},260 {90 + i * 150},380", c=PAPER_DK, sw=3, op=0.7)
    for (cx, cy), n in ((CHERRY_UP, 0), (ROSE_UP, 1)):
        clue_mark(s, DR_WORD[n], n + 1, cx, cy, 110, O)
    s.solid("M-10,440 L730,440 L730,930 L-10,930 Z", QUILT, dk(QUILT, 0.2), at=0.7, sw=O)
    s.shape("M-10,440 C200,452 520,452 730,440 L730,486 C520,500 200,500 -10,486 Z", CREAM, sw=O)
    quilt_hearts(s, ((80, 560), (200, 640), (600, 560), (660, 680), (90, 760), (620, 800), (380, 560)), 18)
    save(s, "roompilup", "Roompilup")
    for name, kind, (cx, cy) in (("pillow_cherry", "cherry", CHERRY_UP), ("pillow_rose", "rose", ROSE_UP)):
        box = (cx - PILLOW[0] / 2, cy - PILLOW[1] / 2, PILLOW[0], PILLOW[1])
        sprite(name, "Roompilup", box, lambda m, kind=kind, box=box: pillow(m, kind, box[0] + 8, box[1] + 10, box[2] - 16, box[3] - 20, O))
    px, py, pw, ph = PL_PLATE
    sprite("pilup_plate", "Roompilup", PL_PLATE, lambda m: plate(m, px + pw / 2, py + ph / 2 - 4, pw / 2 - 4, ph / 2 - 8, O))
    for i, dx in enumerate(PL_MINI_DX):
        cx, cy = px + pw / 2 + dx, py + ph / 2
        sprite(f"pilup_mini{i + 1}", "Roompilup", (cx - 28, cy - 28, 56, 56), lambda m, cx=cx, cy=cy: mallow(m, cx, cy - 2, 21, O * 0.8))
    # the marshmallows' panel: the big plate with what each marshmallow hides, and each stage
    big = Svg(box=(70, 170, 580, 580))
    plate(big, 360, 460, 284, 284, O)
    for n, (cx, cy) in MELLOWS.items():
        if n in MELLOW_LETTER:
            i = MELLOW_LETTER[n]
            clue_mark(big, DR_WORD[i], i + 1, cx, cy, 84, O)
        else:
            big.shape(heart_path(cx, cy, 24), PINK, sw=O * 0.7)
    save(big, "mallow_plate", None)
    for n, (cx, cy) in MELLOWS.items():
        for stage in range(1, MELLOW_STAGES[n] + 1):
            size = STAGE_SIZE[stage]
            r = {1: 80, 2: 70, 3: 82}[stage]
            sprite(f"mellow{n}_{stage}", None, (cx - size / 2, cy - size / 2, size, size),
                   lambda m, cx=cx, cy=cy, r=r, stage=stage: mallow(m, cx, cy, r, O, stage))


# --- the butter wall ------------------------------------------------------------------------------

BW_K = 1.6  # small enough that the shelf under the wall stays clear of the back arrow
BW_FRAME = (360 - walls.BUTTER_FRAME[2] / 2 * BW_K, 60, walls.BUTTER_FRAME[2] * BW_K, walls.BUTTER_FRAME[3] * BW_K)
BW_PANEL = (BW_FRAME[0] + 12 * BW_K, BW_FRAME[1] + 12 * BW_K, walls.BUTTER_PANEL[2] * BW_K, walls.BUTTER_PANEL[3] * BW_K)


def roombutterwall():
    s = Svg()
    bed_closeup(s, BW_K, dado=BW_FRAME[1] + (DADO - walls.BUTTER_FRAME[1]) * BW_K)
    walls.zoomed(s, walls.butter_furniture, walls.BUTTER_FRAME[:2], BW_FRAME[:2], BW_K, panel=False)
    walls.plaster(s, BW_PANEL, O, BW_K)
    save(s, "roombutterwall", "Roombutterwall")
    sprite("butterwall_back", "Roombutterwall", BW_FRAME,
           lambda m: (walls.butter_frame(m, O, BW_K, BW_FRAME), walls.plaster(m, BW_PANEL, O, BW_K)))
    sprite("butterwall_bare", "Roombutterwall", BW_PANEL, lambda m: walls.plaster(m, BW_PANEL, O, BW_K))
    sprite("butterwall_buttered", "Roombutterwall", BW_PANEL, lambda m: walls.buttered(m, BW_PANEL, O, BW_K))


# --- the card girl at the party's cake holder, while the doll stands on the pink place -----------

CARDGIRL = (70, 330, 120, 220)
ARMMASK = (147, 432, 96, 96)


def card_girl():
    k = 1.05
    ox, oy = CARDGIRL[0] + (CARDGIRL[2] - 100 * k) / 2 - FIGURE[0] * k, CARDGIRL[1] + 2 - FIGURE[1] * k
    sx, sy = ox + (FIGURE[0] + 81) * k, oy + (FIGURE[1] + 82) * k
    elbow = (ARMMASK[0] + 14, ARMMASK[1] + 14)

    def girl(m):
        # her left upper arm down to the elbow, where the moving forearm (armmask) takes over
        m.tube(f"M{fm(sx)},{fm(sy)} L{fm(elbow[0])},{fm(elbow[1])}", 17, SKIN, sw=O * 0.8)
        piece(m, figure, (ox, oy), k, dress=(TONES["pink"], TONES["pink_dk"]), arm=False)
    sprite("cardgirl", "Roomcakeholder", CARDGIRL, girl)

    def arm(m):
        m.tube(f"M{fm(elbow[0])},{fm(elbow[1])} L{fm(ARMMASK[0] + 76)},{fm(ARMMASK[1] + 48)}", 17, SKIN, sw=O * 0.8)
        m.shape(el(ARMMASK[0] + 80, ARMMASK[1] + 50, 11), SKIN, sw=O * 0.8)
    sprite("cardgirl_arm", "Roomcakeholder", ARMMASK, arm)


def build():
    # the panels' dim and close button, drawn with the pantry's panels and the game's frame
    SPRITES.setdefault("panel_dim", "art/pantry/panel_dim.svg")
    SPRITES.setdefault("btn_close", "art/ui/btn_close.svg")
    roomdrawer()
    roompinkbox()
    roomketchup()
    roomheal()
    roomgreencabi()
    roomdollhouse()
    roomtatart()
    roompilup()
    roombutterwall()
    card_girl()


def wiring():
    w = {}
    w["cardgirl"] = at_box("cardgirl", CARDGIRL)
    w["armmask"] = at_box("cardgirl_arm", ARMMASK)
    for view, to in (("Roompinkbox", "Roombed"), ("Roomdrawer", "Roombed"), ("Roomketchup", "Roombedele"),
                     ("Roomheal", "Roombedele"), ("Roomgreencabi", "Roombedele"), ("Roomdollhouse", "Roombedele")):
        w[f"{view}_to{to}"] = arrow_at("back")
    back = arrow_at("back")
    # the drawer
    w["Roomdrawer"] = {"sprite": "roomdrawer"}
    w["drawer1"] = at_box("drawer_closed", DRAWER1)
    for obj, pic in (("drawerlock", "drawer_lock"), ("unlock8", "drawer_lock_open")):
        w[obj] = {"sprite": pic, "pos": rel(DR_LOCK, DRAWER1), "size": DR_LOCK[2:]}
    w["opendrawer"] = at_box(None, vbox(DR_AT, DR_K, 14, DRAWERS[1][0], DR_LOCK_X - 22, DRAWERS[1][1]))
    w["drawer2"] = at_box("drawer_open", DRAWER2)
    w["closedrawer"] = at_box(None, vbox(DR_AT, DR_K, *DR_FRONT_OPEN))
    w["getdoll"] = drawn("drawer_doll")
    w["getgum"] = drawn("drawer_gum")
    # the pink box; its slots' figures stay where the box's inside puts them
    w["Roompinkbox"] = {"sprite": "roompinkbox"}
    w["pinklid1"] = at_box("pinkbox_lid", PB_LID)
    w["pinklids"] = at_box("pinkbox_lid_up", PB_LIDS)
    w["boxinside"] = at_box("pinkbox_inside", PB_INSIDE)
    w["openbox"] = at_box(None, (PB_LID[0], PB_LID[1], PB_LID[2], PB_BOX[1] + PB_BOX[3] - PB_LID[1]))
    # the ketchup
    w["Roomketchup"] = {"sprite": "roomketchup"}
    w["kelly1"] = at_box("sideboard_closed", KE_CLOSED)
    w["kelly2"] = at_box("sideboard_open", KE_OPEN)
    w["getketchup"] = drawn("sideboard_ketchup")
    # the healing corner
    w["Roomheal"] = {"sprite": "roomheal"}
    w["healAnim"] = at_box("heal_teddy", HE_TEDDY)
    # the green cupboard: each lock hangs on its door
    w["Roomgreencabi"] = {"sprite": "roomgreencabi"}
    for n, (door, knob, inside, lock, unlock, item) in enumerate((("green1", "greenknob1", "green2", "greenlock1", "unlock9", "gettat"),
                                                                   ("green3", "greenknob2", "green4", "greenlock2", "unlock10", "getlunch"))):
        w[door] = at_box(f"green_door{n + 1}", GC_DOOR[n])
        w[knob] = at_box(f"green_knob{n + 1}", GC_KNOB[n])
        w[inside] = at_box(f"green_inside{n + 1}", GC_OPEN[n])
        w[lock] = {"sprite": f"green_lock{n + 1}", "pos": rel(GC_LOCK[n], GC_DOOR[n]), "size": GC_LOCK[n][2:]}
        w[unlock] = {"sprite": f"green_lock{n + 1}_open", "pos": rel(GC_LOCK[n], GC_DOOR[n]), "size": GC_LOCK[n][2:]}
        w[item] = drawn(f"green_{GC_ITEM[n][0]}")
    # the dolls' house: each place a tap over its empty room, the doll standing in it
    w["Roomdollhouse"] = {"sprite": "roomdollhouse"}
    for name in ROOMS:
        box = walls.house_room_box(name, DH_AT, DH_K)
        w[f"set{name}doll"] = at_box(None, box)
        w[f"{name}doll"] = at_box(f"house_{name}doll", box)
        w[f"get{name}doll"] = at_box(None, box)
    # the tattoo art
    w["Roomtatart"] = {"sprite": "roomtatart"}
    w["tatAnim"] = at_box(None, TA_FIGURE)
    w["doll1"] = {"sprite": "tat_figure", "size": TA_FIGURE[2:]}
    w["tatgal2"] = {"sprite": "tat_figure_snake", "size": TA_FIGURE[2:]}
    w["Roomtatart_toRoombell"] = back
    # the bed's head: the pillows move, so only their pictures and sizes are set
    w["Roompilup"] = {"sprite": "roompilup"}
    w["pilcherry"] = {"sprite": "pillow_cherry", "size": PILLOW}
    w["pilrose"] = {"sprite": "pillow_rose", "size": PILLOW}
    w["Roompilup_plate"] = at_box("pilup_plate", PL_PLATE)
    for i, dx in enumerate(PL_MINI_DX):
        w[f"plmini{i + 1}"] = {"sprite": f"pilup_mini{i + 1}", "pos": (dx, 0), "size": (56, 56)}
    w["Roompilup_toRoombutter"] = back
    w["pillowBig"] = {"sprite": "panel_dim"}
    w["pillowBig_plate"] = {"sprite": "mallow_plate", "pos": (0, 0), "size": (580, 580)}
    for n in MELLOWS:
        for stage in range(1, MELLOW_STAGES[n] + 1):
            obj = f"mellow{n}" if stage == 1 else f"mellow{n}_{stage}"
            w[obj] = drawn(f"mellow{n}_{stage}")
    w["pillowBig_close"] = {"sprite": "btn_close", "size": (100, 100)}
    # the butter wall
    w["Roombutterwall"] = {"sprite": "roombutterwall"}
    w["butterback"] = at_box("butterwall_back", BW_FRAME)
    for obj, pic in (("but0", "butterwall_bare"), ("buttered", "butterwall_buttered")):
        w[obj] = at_box(pic, BW_PANEL)
    w["setyellow"] = at_box(None, BW_PANEL)
    w["Roombutterwall_toRoombutter"] = back
    return w


LEFTOVERS = ["Roompinkbox_dresser", "Roompinkbox_box", "Roomdrawer_dresser", "Roomdrawer_topdrawer", "Roomketchup_shelf",
             "Roompilup_bed", "Roomgreencabi_floor", "Roomdollhouse_house", "Roomtatart_frame", "Roomtatart_canvas"]
