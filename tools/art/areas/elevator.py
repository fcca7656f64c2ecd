"""The elevator: its things on the living room's third wall (the doors shut and arrived, large
in the elevator wall's close-up and small on the wall, the four call buttons and their cover),
and the car itself, drawn by elevator_car.py (the car at each floor) and elevator_panel.py
(the button panel's close-ups, the floor buttons, the pink doors and the ride's picture)."""
from art.kit import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import elevator_doors
from art.areas import elevator_car, elevator_panel
from art.areas.elevator_panel import EA, SLOT_Y, DOORS, LEAF, OPENER
from art.areas.elevator_car import DOOR, panel_box, small_slot

save = saver("living")
save_car = saver("elevator")
CAR_SIDE = "#f2cdd6"          # the car's side walls, seen past the doorway
# The elevator's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["37_elevator.json", "37_elevator_wall.json", "37_elevator_third_wall.json", "91_elevator_chocolate.json"]

CARS = ["Roomelevator", "Roomelevator2", "Roomelevator3", "Roomelevator4"]
PANELS = [f"Roomelepanel{n}" for n in range(1, 5)]
# The blockout's flat stand-ins for what the car's and the panels' pictures now draw.
LEFTOVERS = ([f"{c}_{part}" for c in CARS for part in ("carfloor", "outside")]
             + [f"{p}_{part}" for p in PANELS for part in ("plate", "indicator")])


# The elevator wall's doorway (view units): the brass-and-cream jamb round it, and the two
# leaves that slide apart when the arrived car opens (each 160 x 620, shut at -80 and 80
# from the doorway's middle).
DOORWAY = (90, 130, 380, 680)
JAMB = 30
LEAF_W, LEAF_H = 160, 620
LAMP = (245, 84, 70, 40)             # the arrival lamp on the frame over the doors


def jamb(s, o):
    x0, y0, w, h = DOORWAY
    s.shape(rr(x0, y0, w, h, 4), s.two(FRAME, FRAME_DK, x0, y0, x0 + w, y0 + h, 0.75), sw=o)
    s.fill(poly((x0 + JAMB, y0 + JAMB), (x0 + w - JAMB, y0 + JAMB), (x0 + w - JAMB, y0 + h - JAMB), (x0 + JAMB, y0 + h - JAMB)), "#4a3326")
    s.line([(x0 + 8, y0 + h - 8), (x0 + 8, y0 + 8), (x0 + w - 8, y0 + 8)], c=BRASS_DK, sw=o * 0.7)
    s.shape(rr(x0 + 10, y0 + h - JAMB, w - 20, JAMB - 6, 4), s.two(BRASS, BRASS_DK, 0, y0 + h - JAMB, 0, y0 + h - 6, 0.5), sw=o * 0.8)


def door_leaf(s, x0, y0, w, h, o, left):
    """One of the car's pink doors, as the wall draws them: a panel and a heart window."""
    s.shape(poly((x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h)), s.two(ELE, ELE_DK, x0, y0, x0 + w, y0 + h, 0.66), sw=o)
    s.path(rr(x0 + w * 0.18, y0 + h * 0.1, w * 0.64, h * 0.78, w * 0.1), stroke=dk(ELE, 0.22), sw=o * 0.7)
    hx = x0 + w * 0.5
    s.shape(el(hx, y0 + h * 0.42, w * 0.16), lt(ELE, 0.35), sw=o * 0.6)
    s.shape(heart_path(hx, y0 + h * 0.42, w * 0.09), "#e8748f", sw=o * 0.5)
    edge = x0 + w - 6 if left else x0 + 6
    s.line([(edge, y0 + 4), (edge, y0 + h - 4)], c=dk(ELE, 0.3), sw=o * 0.6)


def car_inside(s, o):
    """The car seen through the open doorway: its rose walls, a ceiling light, the handrail."""
    x0, y0 = DOORWAY[0] + JAMB, DOORWAY[1] + JAMB
    x1, y1 = x0 + LEAF_W * 2, y0 + LEAF_H
    bx0, by0, bx1, by1 = x0 + 50, y0 + 44, x1 - 50, y1 - 90
    elevator_panel.car_wall(s, bx0, by0, bx1, by1, k=0.8)
    for side in ((x0, bx0), (x1, bx1)):
        xo, xi = side
        s.shape(poly((xo, y0), (xi, by0), (xi, by1), (xo, y1)), s.two(CAR_SIDE, dk(CAR_SIDE, 0.12), xo, 0, xi, 0, 0.5), sw=o * 0.6)
    s.shape(poly((x0, y0), (x1, y0), (bx1, by0), (bx0, by0)), "#fff1e4", sw=o * 0.6)
    s.fill(el((x0 + x1) / 2, by0 + 14, 90, 30), s.rad((x0 + x1) / 2, by0 + 14, 90, [(0, GLOW, 0.8), (1, GLOW, 0)]))
    s.shape(el((x0 + x1) / 2, y0 + 22, 50, 12), "#fff8dc", sw=o * 0.7)
    s.shape(poly((bx0, by1), (bx1, by1), (x1, y1), (x0, y1)), s.two(EA["carfloor"], EA["carfloor_dk"], 0, by1, 0, y1, 0.55), sw=o * 0.6)
    for i in range(1, 5):
        t = i / 5
        s.line([(bx0 + (bx1 - bx0) * t, by1), (x0 + (x1 - x0) * t, y1)], c=EA["carfloor_dk"], sw=o * 0.6)
    s.tube(f"M{fm(bx0)},{fm(by0 + 330)} L{fm(bx1)},{fm(by0 + 330)}", 10, BRASS, sw=o * 0.7)
    s.fill(el((bx0 + bx1) / 2, by1 + 20, 60, 10), SHADOW, op=0.1)


def wall_things():
    d = Svg(box=DOORWAY)
    jamb(d, 5)
    for i, left in ((0, True), (1, False)):
        door_leaf(d, DOORWAY[0] + JAMB + i * LEAF_W, DOORWAY[1] + JAMB, LEAF_W, LEAF_H, 5, left)
    save(d, "elevator_closed", "Roomelewall")
    d = Svg(box=DOORWAY)
    jamb(d, 5)
    car_inside(d, 5)
    save(d, "elevator_arrived", "Roomelewall")
    for left in (True, False):
        d = Svg(LEAF_W, LEAF_H)
        door_leaf(d, 2.5, 2.5, LEAF_W - 5, LEAF_H - 5, 5, left)
        save(d, "eleleaf_" + ("left" if left else "right"), "Roomelewall")
    x0, y0, w, h = LAMP
    d = Svg(box=LAMP)
    d.shape(rr(x0 + 3, y0 + 3, w - 6, h - 6, (h - 6) / 2), d.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.6), sw=3.5)
    d.fill(rr(x0 + 12, y0 + 10, w - 24, h - 20, (h - 20) / 2), d.rad(x0 + w / 2, y0 + h / 2, 30, [(0, "#fffbe0", 1), (1, EA["lamp_on"], 1)]))
    d.path(rr(x0 + 12, y0 + 10, w - 24, h - 20, (h - 20) / 2), stroke=OL, sw=2.5)
    d.curve(f"M{fm(x0 + 18)},{fm(y0 + 16)} L{fm(x0 + 30)},{fm(y0 + 14)}", c="#ffffff", sw=3, op=0.9)
    save(d, "ele_lamp", "Roomelewall")
    # the arrived car as the third wall shows it, small: its doors with light in the seam, and
    # beside them the call buttons' small plate under its cover, as the close-up has it
    x0, y0, w, h = 370, 290, 260, 440
    d = Svg(box=(x0, y0, 340, h))
    call_cover(d, 674, 456, 34 / 140)
    elevator_doors(d, x0, y0, x0 + w, y0 + h, 4)
    mid = x0 + w / 2
    d.fill(poly((mid - w * 0.05, y0), (mid + w * 0.05, y0), (mid + w * 0.05, y0 + h), (mid - w * 0.05, y0 + h)),
           d.lin([(0, "#fff6c8", 0), (0.5, "#fff6c8", 0.85), (1, "#fff6c8", 0)], mid - w * 0.05, 0, mid + w * 0.05, 0))
    d.line([(mid, y0 + 4), (mid, y0 + h - 4)], c="#fff3b0", sw=3.6)
    for a in (x0 + w * 0.25, x0 + w * 0.75):
        d.fill(el(a, y0 + h * 0.42, w * 0.1), d.rad(a, y0 + h * 0.42, w * 0.1, [(0, "#fff3c8", 0.9), (1, "#fff3c8", 0)]))
        d.shape(heart_path(a, y0 + h * 0.42, w * 0.045), "#ff8fab", sw=2)
    save(d, "elevator_arrived_mini", "Roomelewall")
    for n in range(1, 5):
        b = Svg(90, 90)
        b.shape(el(45, 45, 38), b.two(CREAM, "#e6d5bf", 7, 7, 83, 83, 0.6), sw=4.5)
        b.path(el(45, 45, 30), stroke="#efe2cf", sw=3)
        for j in range(n):
            b.fill(el(45 + (j - (n - 1) / 2) * 14.4, 45, 4.6), OL)
        b.curve("M22,36 A24,24 0 0 1 36,20", c="#ffffff", sw=4, op=0.8)
        save(b, f"ele_btn{n}", "Roomelewall")
    c = Svg(box=(540, 235, 140, 450))
    call_cover(c, 540, 235, 1.0)
    save(c, "ele_cover", "Roomelewall")


def call_cover(c, x0, y0, k):
    """The brass shutter over the call buttons, 140 x 450 at k = 1, slatted across."""
    w, h, o = 140 * k, 450 * k, max(2.0, 4.5 * k)
    c.fill(rr(x0 + 8 * k, y0 + 8 * k, w, h, 16 * k), SHADOW, op=0.18)
    c.shape(rr(x0, y0, w, h, 16 * k), c.two(BRASS, BRASS_DK, x0, y0, x0 + w, y0 + h, 0.65), sw=o)
    y = y0 + 27 * k
    while y < y0 + 435 * k:
        c.line([(x0 + 16 * k, y), (x0 + w - 16 * k, y)], c=BRASS_DK, sw=max(1.2, 4 * k))
        c.line([(x0 + 16 * k, y + 4 * k), (x0 + w - 16 * k, y + 4 * k)], c="#fff0b8", sw=max(0.8, 2 * k), op=0.6)
        y += 34 * k
    c.shape(rr(x0 + 50 * k, y0 + 415 * k, 40 * k, 16 * k, 6 * k), WOOD_DK, sw=max(1.2, 3 * k))


def build():
    wall_things()
    elevator_panel.build(save_car)
    elevator_car.build(save_car)


def slot(floor):
    return (0, H / 2 - SLOT_Y[floor])


def button_at(sprite, floor):
    return {"sprite": sprite, "pos": slot(floor), "size": (120, 120)}


def wiring():
    w = {}
    w["elevatorAnim"] = drawn("elevator_closed")
    w["elevatorAnim2"] = drawn("elevator_arrived")
    (ax, ay), _ = scene_of(DOORWAY)
    (lx, ly), lsize = scene_of(LAMP)
    w["elevatorAnim_lamp"] = {"sprite": "ele_lamp", "pos": (lx - ax, ly - ay), "size": lsize}
    w["elevatorAnim_switch"] = CLEAR
    w["eledoorL"] = {"sprite": "eleleaf_left", "size": (LEAF_W, LEAF_H)}
    w["eledoorR"] = {"sprite": "eleleaf_right", "size": (LEAF_W, LEAF_H)}
    w["Roomelewall_toRoomelevator"] = CLEAR
    w["elevatormini"] = drawn("elevator_arrived_mini")
    w["Roomelewall_callplate"] = CLEAR
    for n in range(1, 5):
        w[f"Roomelewall_callbtn{n}"] = {"sprite": f"ele_btn{n}"}
    w["elebtncover"] = drawn("ele_cover")
    # the car at each floor: its door, and its panel on the side wall that opens the close-up
    ppos, psize = scene_of(panel_box())
    for n, car in enumerate(CARS, 1):
        w[car] = {"sprite": f"roomelevator{n}"}
        w[f"{car}_panel"] = {"sprite": None, "pos": ppos, "size": psize}
    mpos, msize = scene_of(small_slot("lunch"))
    for n in (1, 2, 3):
        for floor in ("lunch", "party"):
            w[f"mic{floor}{n}"] = {"sprite": "miclunch_lit" if (floor, n) == ("lunch", 3) else f"mic{floor}",
                                   "pos": (mpos[0] - ppos[0], mpos[1] - ppos[1]), "size": msize}
    door = dict(zip(("pos", "size"), scene_of(DOOR)))
    for way in ("Roomelevator_toRoomelewall", "Roomelevator2_toRoombed", "Roomelevator3_toRoomlunchtime",
                "Roomelevator4_toRoomparty"):
        w[way] = {"sprite": None, **door}
    # the panel at each floor: its floor buttons, the pink doors over them, the ride's picture
    for n, panel in enumerate(PANELS, 1):
        w[panel] = {"sprite": f"roomelepanel{n}"}
        mask = "pinkmask" if n == 1 else f"pinkmask{n}"
        w[mask] = {"sprite": None, **dict(zip(("pos", "size"), scene_of(DOORS)))}
        w[f"pinkdoor{2 * n - 1}"] = {"sprite": "pinkleaf_left", "size": LEAF}
        w[f"pinkdoor{2 * n}"] = {"sprite": "pinkleaf_right", "size": LEAF}
        w[f"openpink{n}"] = drawn("pink_opener")
        w[f"shakeAnim{n}"] = full("ele_shake")
        w[f"eleback{n}"] = {**arrow_at("back"), "pos": (0, -400)}
    w["Roomelepanel1_bedbtn"] = button_at("elebtn_bed", "bed")
    w["Roomelepanel2_livingbtn"] = button_at("elebtn_living", "living")
    for n in (3, 4):
        w[f"Roomelepanel{n}_livingbtn"] = button_at("elebtn_living", "living")
        w[f"Roomelepanel{n}_bedbtn"] = button_at("elebtn_bed", "bed")
    w["Roomelepanel4_lunchbtn"] = button_at("elebtn_lunch", "lunch")
    for n in (1, 2):
        w[f"setlunch{n}"] = button_at("elebtn_lunchplace", "lunch")
    for n in (1, 2, 3):
        w[f"lunchtimebtn{n}"] = button_at("elebtn_lunch_lit" if n == 3 else "elebtn_lunch", "lunch")
        w[f"partybtn{n}"] = button_at("elebtn_party", "party")
    return w
