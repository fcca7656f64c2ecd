"""The bed floor's ring of walls: the bed wall (`Roombed`: the window, the bed, the dresser
with the locked drawer and the pink box), the bell wall (`Roombell`: the bell, the tattoo
art, the perfume shelf, the open way towards the cabin), the elevator's wall (`Roombedele`:
the elevator, the dolls' house on its sideboard under a frame, the green cupboard, the teddy
of the healing corner) and the butter side (`Roombutter`: the bed from its side, the butter
wall); and the small copies that hang on them."""
from art.kit import *  # noqa: F401,F403
from art.areas.bedroom.pieces import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import elevator_front

save = saver("bedroom")
O = 4

BED_AT = (70, 372)              # the bed's top left on the bed wall, scale 1
DRESSER_AT = (480, 472)
ART_AT = (60, 190)              # the tattoo art on the bell wall
FRAME_BOX = (320, 66, 160, 116)  # the picture frame over the dolls' house
HOUSE_AT = (300, 258)
SIDEBOARD_AT = (290, 502)
CUPBOARD_AT = (530, 150)
TEDDY_AT = (560, 600)
BUTTER_FRAME = (426, 166, 248, 388)     # the butter wall's wooden frame on the butter side
BUTTER_PANEL = (438, 178, 224, 364)     # the plaster inside it
SHELF = (400, 660, 312)                 # the perfume shelf: x0, x1, its top
ARCH = (330, 430, 590, FLOOR_Y)         # the open way towards the cabin


def window(s, x0, y0, x1, y1, o):
    """A night window with a moon and stars, rose curtains tied back."""
    s.shape(rr(x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, 6), s.two(WOOD_LT, WOOD, x0, y0, x1, y1, 0.7), sw=o)
    s.shape(rect(x0, y0, x1, y1), s.lin([(0, NIGHT, 1), (1, NIGHT_DK, 1)], x0, y0, x0, y1), sw=o * 0.8)
    s.shape(crescent(x0 + (x1 - x0) * 0.7, y0 + 50, 24, -10, -8), STAR, sw=o * 0.6)
    for sx, sy, r in ((0.2, 0.2, 7), (0.35, 0.55, 5), (0.75, 0.7, 6), (0.5, 0.3, 4)):
        s.fill(star(x0 + (x1 - x0) * sx, y0 + (y1 - y0) * sy, r, r * 0.45), STAR)
    s.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], c=WOOD_LT, sw=7)
    s.line([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], c=WOOD_LT, sw=7)
    s.path(rect(x0, y0, x1, y1), stroke=OL, sw=o * 0.8)
    s.shape(rr(x0 - 24, y1 + 10, x1 - x0 + 48, 14, 4), s.two(WOOD_LT, WOOD, 0, y1 + 10, 0, y1 + 24, 0.5), sw=o)
    for side in (0, 1):
        xa = x0 - 20 if side == 0 else x1 + 20
        xb = x0 + 26 if side == 0 else x1 - 26
        d = (f"M{fm(xa)},{fm(y0 - 20)} L{fm(xb)},{fm(y0 - 20)} C{fm(xb)},{fm(y0 + 70)} {fm((xa + xb) / 2)},{fm(y0 + 120)} {fm((xa + xb) / 2 + (6 if side == 0 else -6))},{fm(y0 + 140)} "
             f"C{fm((xa + xb) / 2)},{fm(y1 - 20)} {fm(xa)},{fm(y1)} {fm(xa)},{fm(y1 + 4)} Z")
        s.solid(d, ROSEP, ROSEP_DK, at=0.6, sw=o)
        s.shape(el((xa + xb) / 2 + (6 if side == 0 else -6), y0 + 140, 9, 6), CHERRY, sw=o * 0.7)
    s.shape(rr(x0 - 34, y0 - 28, x1 - x0 + 68, 10, 5), s.two(BRASS, BRASS_DK, 0, y0 - 28, 0, y0 - 18, 0.5), sw=o * 0.8)


def moon_lamp(s, cx, cy, r, o):
    """The bed floor's wall lamp: a brass moon on a round wall plate, its cord down the wall."""
    # the cord runs down the wall to a socket on the dado rail
    s.line([(cx + r * 0.9, cy + r * 0.3), (cx + r * 0.9, DADO - 24)], c=OL, sw=o * 0.8)
    s.shape(rr(cx + r * 0.9 - 9, DADO - 26, 18, 16, 3), CREAM, sw=o * 0.7)
    s.shape(el(cx + r * 0.9, cy + r * 0.2, r * 0.3), BRASS_DK, sw=o * 0.8)
    s.shape(crescent(cx, cy, r, -r * 0.47, -r * 0.26), BRASS, sw=o)
    s.fill(el(cx - r * 0.4, cy - r * 0.2, r * 1.6), s.rad(cx - r * 0.4, cy - r * 0.2, r * 1.6, [(0, GLOW, 0.5), (1, GLOW, 0)]))


def bed_furniture(s, o, lid=True):
    """The bed wall's things, outlined o wide (a close-up draws them again, scaled)."""
    window(s, 96, 118, 256, 300, o)
    small_frame(s, 300, 150, 96, 110, "leaf", k=O / o)
    moon_lamp(s, 590, 250, 34, o)
    at(s, *BED_AT, 1)
    bed_front(s, o)
    s.end()
    at(s, *DRESSER_AT, 1)
    dresser(s, o)
    pink_box(s, o, lid=lid)
    s.end()


def roombed():
    s = Svg()
    bed_shell(s)
    bed_furniture(s, O)
    save(s, "roombed", "Roombed")


def bell(s, cx, o):
    s.line([(cx, 30), (cx, 70)], c=OL, sw=o * 1.5)
    s.shape(el(cx, 70, 7), BRASS_DK, sw=o * 0.8)
    d = f"M{fm(cx - 34)},{fm(128)} C{fm(cx - 30)},{fm(90)} {fm(cx - 28)},{fm(72)} {fm(cx)},{fm(72)} C{fm(cx + 28)},{fm(72)} {fm(cx + 30)},{fm(90)} {fm(cx + 34)},{fm(128)} Z"
    s.solid(d, BRASS, BRASS_DK, at=0.6, sw=o)
    s.shape(rr(cx - 40, 124, 80, 10, 5), BRASS_DK, sw=o)
    s.shape(el(cx, 140, 8), BRASS_DK, sw=o * 0.8)
    s.shine(f"M{fm(cx - 20)},{fm(112)} C{fm(cx - 18)},{fm(96)} {fm(cx - 14)},{fm(84)} {fm(cx - 6)},{fm(80)}", sw=o, op=0.7)
    s.shape(rr(cx - 16, 150, 32, 22, 6), "#d9485a", sw=o * 0.7)


def perfume_shelf(s, o):
    x0, x1, y = SHELF
    s.fill(rr(x0 + 8, y + 6, x1 - x0, 12, 3), SHADOW, op=0.15)
    for bx in (x0 + 24, x1 - 34):
        s.shape(poly((bx, y + 12), (bx + 10, y + 12), (bx + 10, y + 34), (bx, y + 20)), WOOD_DK, sw=o * 0.8)
    for cx, c, h in ((x0 + 60, TONES["pink"], 70), (x0 + 130, TONES["lilac"], 84), (x0 + 200, TONES["mint"], 62)):
        s.shape(rr(cx - 22, y - h, 44, h, 10), s.two(lt(c, 0.2), c, cx - 22, 0, cx + 22, 0, 0.62), sw=o)
        s.shape(rr(cx - 8, y - h - 18, 16, 20, 3), BRASS, sw=o * 0.8)
        s.shape(el(cx, y - h - 26, 10, 8), lt(c, 0.1), sw=o * 0.8)
        s.shine(f"M{fm(cx - 12)},{fm(y - h + 12)} L{fm(cx - 12)},{fm(y - 16)}", sw=o, op=0.6)
    s.shape(rr(x0, y, x1 - x0, 12, 3), s.two(WOOD, WOOD_DK, 0, y, 0, y + 12, 0.5), sw=o)


def wide_way(s, o):
    """The open arch towards the cabin: sky, a hill, pines and the cabin far off."""
    x0, y0, x1, y1 = ARCH
    r = (x1 - x0) / 2
    d = f"M{fm(x0)},{fm(y1)} L{fm(x0)},{fm(y0 + r)} A{fm(r)},{fm(r)} 0 0 1 {fm(x1)},{fm(y0 + r)} L{fm(x1)},{fm(y1)} Z"
    s.shape(f"M{fm(x0 - 16)},{fm(y1)} L{fm(x0 - 16)},{fm(y0 + r)} A{fm(r + 16)},{fm(r + 16)} 0 0 1 {fm(x1 + 16)},{fm(y0 + r)} L{fm(x1 + 16)},{fm(y1)} Z",
            s.two(WOOD_LT, WOOD, x0, 0, x1, 0, 0.75), sw=o)
    s.shape(d, s.lin([(0, "#bfe3f2", 1), (1, "#eaf6ee", 1)], 0, y0, 0, y1 - 120), sw=o)
    s.fill(f"M{fm(x0)},{fm(y1 - 110)} C{fm(x0 + 80)},{fm(y1 - 170)} {fm(x1 - 60)},{fm(y1 - 150)} {fm(x1)},{fm(y1 - 120)} L{fm(x1)},{fm(y1)} L{fm(x0)},{fm(y1)} Z", "#a6d08f")
    s.fill(f"M{fm(x0)},{fm(y1 - 60)} C{fm(x0 + 100)},{fm(y1 - 90)} {fm(x1 - 80)},{fm(y1 - 70)} {fm(x1)},{fm(y1 - 80)} L{fm(x1)},{fm(y1)} L{fm(x0)},{fm(y1)} Z", "#8cc37f")
    for px, py, h in ((x0 + 40, y1 - 120, 70), (x0 + 76, y1 - 136, 86), (x1 - 40, y1 - 118, 64)):
        s.shape(poly((px, py - h), (px + 22, py), (px - 22, py)), "#5f9a5a", sw=o * 0.7)
        s.line([(px, py), (px, py + 10)], sw=o)
    cx, cy = (x0 + x1) / 2 + 20, y1 - 150
    s.shape(rect(cx - 34, cy, cx + 34, cy + 40), WALNUT, sw=o * 0.7)
    s.shape(poly((cx - 42, cy + 2), (cx, cy - 30), (cx + 42, cy + 2)), MAPLE_DK, sw=o * 0.7)
    s.shape(rect(cx - 8, cy + 16, cx + 8, cy + 40), WALNUT_DK, sw=o * 0.5)
    # the cabin's window stays dark until its candles are lit, as the cabin draws it
    s.fill(rect(cx + 14, cy + 10, cx + 26, cy + 22), ACCENTS["cabin"]["inside_dk"])
    s.path(f"M{fm(cx - 6)},{fm(y1)} C{fm(cx - 10)},{fm(y1 - 40)} {fm(cx)},{fm(cy + 60)} {fm(cx)},{fm(cy + 40)}", stroke="#e9d7a8", sw=10)
    s.path(d, stroke=OL, sw=o)


def bell_furniture(s, o):
    bell(s, 360, o)
    at(s, *ART_AT, 1)
    tattoo_frame(s, o)
    s.end()
    perfume_shelf(s, o)
    wide_way(s, o)


def roombell():
    s = Svg()
    bed_shell(s)
    bell_furniture(s, O)
    save(s, "roombell", "Roombell")
    # the tattoo art's figure, small, while the doll stands on the blue place
    x0, y0, x1, y1 = FIGURE
    m = Svg(box=(ART_AT[0] + x0 - 4, ART_AT[1] + y0 - 4, x1 - x0 + 8, y1 - y0 + 8))
    at(m, *ART_AT, 1)
    figure(m, O * 0.8)
    m.end()
    save(m, "tatgalmini", "Roombell")


def picture_frame(s, o):
    x, y, w, h = FRAME_BOX
    wall_shadow(s, rr(x, y, w, h, 5), dx=7, dy=6)
    s.shape(rr(x, y, w, h, 5), s.two(WOOD, WOOD_DK, x, y, x + w, y + h, 0.7), sw=o)
    s.shape(rr(x + 12, y + 12, w - 24, h - 24, 2), "#fbf3e6", sw=o * 0.6)


def lastframe_picture(s, o):
    """The frame's picture while the doll stands on the striped place: the dolls' house at
    night, a doll at its window."""
    x, y, w, h = FRAME_BOX
    x0, y0, x1, y1 = x + 12, y + 12, x + w - 12, y + h - 12
    s.shape(rect(x0, y0, x1, y1), NIGHT, sw=o * 0.6)
    s.fill(crescent(x0 + 24, y0 + 20, 10, -5, -4), STAR)
    for sx, sy in ((0.55, 0.18), (0.85, 0.3), (0.35, 0.35)):
        s.fill(star(x0 + (x1 - x0) * sx, y0 + (y1 - y0) * sy, 4, 1.8), STAR)
    cx = (x0 + x1) / 2 + 16
    s.shape(rect(cx - 26, y1 - 40, cx + 26, y1), HOUSE, sw=o * 0.5)
    s.shape(poly((cx - 32, y1 - 38), (cx, y1 - 62), (cx + 32, y1 - 38)), ROOF, sw=o * 0.5)
    s.shape(rect(cx - 10, y1 - 32, cx + 10, y1 - 14), GLOW, sw=o * 0.4)
    s.fill(el(cx, y1 - 24, 4), SKIN)
    s.fill(rect(x0, y1 - 6, x1, y1), "#5f9a5a")


def house_room_box(name, at_xy, k):
    (x0, y0, x1, y1), _ = ROOMS[name]
    return (at_xy[0] + x0 * k, at_xy[1] + y0 * k, (x1 - x0) * k, (y1 - y0) * k)


def standing_doll(s, name, at_xy, k, o):
    """The doll standing on the floor of the dolls' house's room NAME."""
    x, y, w, h = house_room_box(name, at_xy, k)
    size = h * 0.82
    floor_y = y + h - 12 * k
    item_picture(s, "doll", x + w / 2, floor_y - size * 0.38, size, o)


def bedele_furniture(s, o, teddy_on=True):
    elevator_front(s, 30, 226, 250, FLOOR_Y, 50, 246, 230, FLOOR_Y - 4, o)
    picture_frame(s, o)
    at(s, *SIDEBOARD_AT, 1)
    sideboard(s, o)
    s.end()
    at(s, *HOUSE_AT, 1)
    dolls_house(s, o)
    s.end()
    # the cupboard hangs on two corbels
    for bx in (CUPBOARD_AT[0] + 24, CUPBOARD_AT[0] + 136):
        cupboard_bracket(s, bx, CUPBOARD_AT[1], 1, o)
    at(s, *CUPBOARD_AT, 1)
    cupboard(s, o)
    s.end()
    # the healing corner: a little first-aid sign over the teddy's cushion
    s.shape(rr(590, 520, 60, 44, 6), WHITE_T, sw=o * 0.8)
    s.fill(rect(614, 528, 626, 556), TONES["red"])
    s.fill(rect(606, 536, 634, 548), TONES["red"])
    if teddy_on:
        at(s, *TEDDY_AT, 1)
        teddy(s, o)
        s.end()


def roombedele():
    s = Svg()
    bed_shell(s)
    bedele_furniture(s, O)
    save(s, "roombedele", "Roombedele")
    m = Svg(box=(TEDDY_AT[0] - 4, TEDDY_AT[1] - 4, 128, 158))
    at(m, *TEDDY_AT, 1)
    teddy(m, O, healed=True)
    m.end()
    save(m, "healedmini", "Roombedele")
    m = Svg(box=FRAME_BOX)
    lastframe_picture(m, O * 0.8)
    save(m, "lastframe2", "Roombedele")
    for name in ROOMS:
        m = Svg(box=house_room_box(name, HOUSE_AT, 1))
        standing_doll(m, name, HOUSE_AT, 1, 2.5)
        save(m, f"{name}dollmini", "Roombedele")


def butter_frame(s, o, k=1.0, box=BUTTER_FRAME):
    x, y, w, h = box
    wall_shadow(s, rr(x, y, w, h, 6 * k), dx=10 * k, dy=8 * k)
    s.shape(rr(x, y, w, h, 6 * k), s.two(WOOD, WOOD_DK, x, y, x + w, y + h, 0.72), sw=o)


def plaster(s, box, o, k=1.0):
    """The bare patch of wall the butter is meant for: rough plaster with a hairline crack."""
    x, y, w, h = box
    s.shape(rect(x, y, x + w, y + h), s.two(PLASTER, PLASTER_DK, x, y, x + w, y + h, 0.7), sw=o * 0.7)
    for i, (fx, fy) in enumerate(((0.2, 0.15), (0.7, 0.3), (0.35, 0.6), (0.8, 0.75), (0.15, 0.85), (0.55, 0.45))):
        s.fill(el(x + w * fx, y + h * fy, 9 * k, 5 * k), PLASTER_DK, op=0.6)
    s.line([(x + w * 0.5, y + h * 0.38), (x + w * 0.46, y + h * 0.46), (x + w * 0.52, y + h * 0.52), (x + w * 0.48, y + h * 0.6)],
           c=dk(PLASTER_DK, 0.3), sw=2.5 * k)


def buttered(s, box, o, k=1.0):
    x, y, w, h = box
    s.shape(rect(x, y, x + w, y + h), s.two(BUTTER, BUTTER_DK, x, y, x + w, y + h, 0.7), sw=o * 0.7)
    for i in range(6):
        yy = y + h * (0.1 + i * 0.15)
        s.curve(f"M{fm(x + w * 0.12)},{fm(yy)} C{fm(x + w * 0.4)},{fm(yy - 14 * k)} {fm(x + w * 0.6)},{fm(yy + 14 * k)} {fm(x + w * 0.88)},{fm(yy)}",
                c="#fff0b0", sw=6 * k, op=0.8)


def butter_shelf(s, o):
    """A butter dish on a little shelf under the wall: what the wall is for."""
    s.shape(rr(480, 588, 140, 10, 3), s.two(WOOD, WOOD_DK, 0, 588, 0, 598, 0.5), sw=o * 0.8)
    for bx in (496, 596):
        s.shape(poly((bx, 598), (bx + 8, 598), (bx + 8, 614), (bx, 604)), WOOD_DK, sw=o * 0.6)
    s.shape(rr(510, 570, 80, 18, 6), CREAM, sw=o * 0.8)
    s.shape(rr(522, 556, 50, 16, 4), BUTTER, sw=o * 0.7)


def butter_furniture(s, o, panel=True):
    small_frame(s, 80, 150, 110, 90, "cat", k=O / o)
    moon_lamp(s, 280, 210, 30, o)
    at(s, 10, 452, 1)
    bed_side(s, o)
    s.end()
    butter_frame(s, o)
    if panel:
        buttered(s, BUTTER_PANEL, o)
    butter_shelf(s, o)


def roombutter():
    s = Svg()
    bed_shell(s)
    butter_furniture(s, O)
    save(s, "roombutter", "Roombutter")
    m = Svg(box=BUTTER_PANEL)
    plaster(m, BUTTER_PANEL, O)
    save(m, "butterwallmini", "Roombutter")


def build():
    roombed()
    roombell()
    roombedele()
    roombutter()


def zoomed(s, furniture, wall_xy, view_xy, k, **kw):
    """A wall's things drawn again in a close-up: wall point wall_xy lands on view_xy, k view
    units to a wall unit, outlines as wide as the close-up's own."""
    at(s, view_xy[0] - wall_xy[0] * k, view_xy[1] - wall_xy[1] * k, k)
    furniture(s, O / k, **kw)
    s.end()


def wiring():
    w = {"Roombed": {"sprite": "roombed"}, "Roombell": {"sprite": "roombell"},
         "Roombedele": {"sprite": "roombedele"}, "Roombutter": {"sprite": "roombutter"}}
    # the bed wall's ways: the middle drawer, the pink box, the two sides and the elevator
    dx, dy = DRESSER_AT
    w["Roombed_toRoomdrawer"] = at_box(None, (dx + 10, dy + DRAWERS[1][0] - 6, 200, DRAWERS[1][1] - DRAWERS[1][0] + 12))
    w["Roombed_toRoompinkbox"] = at_box(None, (dx + PINKBOX[0] - 10, dy + PINKBOX[1] - 10, PINKBOX[2] - PINKBOX[0] + 20, 96))
    w["Roombed_toRoombutter"] = arrow_at("left")
    w["Roombed_toRoombell"] = arrow_at("right")
    w["Roombed_toRoomelevator2"] = arrow_at("back")
    # the bell wall
    w["Roombell_tatframe"] = {"sprite": None, "pos": (0, 0), "size": (W, H)}
    w["tatgalmini"] = drawn("tatgalmini")
    w["Roombell_toRoomtatart"] = at_box(None, (ART_AT[0], ART_AT[1], ART_W, ART_H))
    # the shelf and the drawer box under it, above the arch
    w["Roombell_toRoomperfume"] = at_box(None, (SHELF[0], SHELF[2] - 120, SHELF[1] - SHELF[0], 200))
    w["Roombell_toRoomwide"] = at_box(None, (ARCH[0], ARCH[1], ARCH[2] - ARCH[0], ARCH[3] - ARCH[1]))
    w["Roombell_toRoombed"] = arrow_at("left")
    w["Roombell_toRoombedele"] = arrow_at("right")
    # the elevator's wall
    w["Roombedele_toRoomelevator2"] = at_box(None, (30, 226, 220, FLOOR_Y - 226))
    w["Roombedele_frame"] = {"sprite": None, "pos": (0, 0), "size": (W, H)}
    w["lastframe2"] = drawn("lastframe2")
    w["Roombedele_dollhouse"] = {"sprite": None, "pos": (0, 0), "size": (W, H)}
    for name in ROOMS:
        w[f"{name}dollmini"] = drawn(f"{name}dollmini")
    w["Roombedele_toRoomdollhouse"] = at_box(None, (HOUSE_AT[0], HOUSE_AT[1] - 8, HOUSE_W, HOUSE_H + 8))
    w["Roombedele_toRoomketchup"] = at_box(None, (SIDEBOARD_AT[0], SIDEBOARD_AT[1] + 12, SIDEBOARD[0], SIDEBOARD[1] - 12))
    w["Roombedele_toRoomgreencabi"] = at_box(None, (CUPBOARD_AT[0], CUPBOARD_AT[1] - 6, CUPBOARD[0], CUPBOARD[1] + 6))
    w["healedmini"] = drawn("healedmini")
    w["toheal"] = at_box(None, (TEDDY_AT[0] - 10, TEDDY_AT[1] - 10, 140, 160))
    w["Roombedele_toRoombell"] = arrow_at("left")
    w["Roombedele_toRoombutter"] = arrow_at("right")
    # the butter side
    w["Roombutter_toRoompilup"] = at_box(None, (20, 470, 370, 270))
    w["butterwallmini"] = drawn("butterwallmini")
    w["Roombutter_toRoombutterwall"] = at_box(None, BUTTER_FRAME)
    w["Roombutter_toRoombedele"] = arrow_at("left")
    w["Roombutter_toRoombed"] = arrow_at("right")
    return w


LEFTOVERS = (["Roombed_floor", "Roombed_window", "Roombed_headboard", "Roombed_bed", "Roombed_dresser",
              "Roombed_drawer", "Roombed_pinkbox", "Roombell_floor", "Roombell_bell", "Roombell_perfumeshelf",
              "Roombell_wideway", "Roombedele_floor", "Roombedele_elevatordoor", "Roombedele_ketchupshelf",
              "Roombedele_greencabinets", "Roombedele_healcorner", "Roombutter_floor", "Roombutter_bedend",
              "Roombutter_pillows", "Roombutter_butterwall"])
