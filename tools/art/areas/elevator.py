"""The elevator: its things on the living room's third wall (the doors shut and arrived, large
in the elevator wall's close-up and small on the wall, the four call buttons and their cover),
and the car itself, drawn by elevator_car.py (the car at each floor) and elevator_panel.py
(the button panel's close-ups, the floor buttons, the pink doors and the ride's picture)."""
from art.kit import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import elevator_doors
from art.areas import elevator_car, elevator_panel
from art.areas.elevator_panel import FLOORS, SLOT_Y, DOORS, LEAF, OPENER
from art.areas.elevator_car import DOOR, panel_box, small_slot

save = saver("living")
save_car = saver("elevator")
# The elevator's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["37_elevator.json", "37_elevator_wall.json", "37_elevator_third_wall.json", "91_elevator_chocolate.json"]

CARS = ["Roomelevator", "Roomelevator2", "Roomelevator3", "Roomelevator4"]
PANELS = [f"Roomelepanel{n}" for n in range(1, 5)]
# The blockout's flat stand-ins for what the car's and the panels' pictures now draw.
LEFTOVERS = ([f"{c}_{part}" for c in CARS for part in ("carfloor", "outside")]
             + [f"{p}_{part}" for p in PANELS for part in ("plate", "indicator")])


def wall_things():
    d = Svg(box=(90, 130, 380, 680))
    elevator_doors(d, 90, 130, 470, 810, 5)
    save(d, "elevator_closed", "Roomelewall")
    for name, box, o in (("elevator_arrived", (90, 130, 380, 680), 5), ("elevator_arrived_mini", (370, 290, 260, 440), 4)):
        x0, y0, w, h = box
        d = Svg(box=box)
        elevator_doors(d, x0, y0, x0 + w, y0 + h, o)
        mid = x0 + w / 2
        d.fill(poly((mid - w * 0.05, y0), (mid + w * 0.05, y0), (mid + w * 0.05, y0 + h), (mid - w * 0.05, y0 + h)),
               d.lin([(0, "#fff6c8", 0), (0.5, "#fff6c8", 0.85), (1, "#fff6c8", 0)], mid - w * 0.05, 0, mid + w * 0.05, 0))
        d.line([(mid, y0 + 4), (mid, y0 + h - 4)], c="#fff3b0", sw=o * 0.9)
        for a in (x0 + w * 0.25, x0 + w * 0.75):
            d.fill(el(a, y0 + h * 0.42, w * 0.1), d.rad(a, y0 + h * 0.42, w * 0.1, [(0, "#fff3c8", 0.9), (1, "#fff3c8", 0)]))
            d.shape(heart_path(a, y0 + h * 0.42, w * 0.045), "#ff8fab", sw=o * 0.5)
        save(d, name, "Roomelewall")
    for n in range(1, 5):
        b = Svg(90, 90)
        b.shape(el(45, 45, 38), b.two(CREAM, "#e6d5bf", 7, 7, 83, 83, 0.6), sw=4.5)
        b.path(el(45, 45, 30), stroke="#efe2cf", sw=3)
        for j in range(n):
            b.fill(el(45 + (j - (n - 1) / 2) * 14.4, 45, 4.6), OL)
        b.curve("M22,36 A24,24 0 0 1 36,20", c="#ffffff", sw=4, op=0.8)
        save(b, f"ele_btn{n}", "Roomelewall")
    c = Svg(box=(540, 235, 140, 450))
    c.fill(rr(548, 243, 140, 450, 16), SHADOW, op=0.18)
    c.shape(rr(540, 235, 140, 450, 16), c.two(BRASS, BRASS_DK, 540, 235, 680, 685, 0.65), sw=4.5)
    for y in range(262, 670, 34):
        c.line([(556, y), (664, y)], c=BRASS_DK, sw=4)
        c.line([(556, y + 4), (664, y + 4)], c="#fff0b8", sw=2, op=0.6)
    c.shape(rr(590, 650, 40, 16, 6), WOOD_DK, sw=3)
    save(c, "ele_cover", "Roomelewall")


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
    w["elevatorAnim2"] = at_box("elevator_arrived", PLACES["elevator_arrived"][1])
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
        w[f"miclunch{n}"] = {"sprite": "miclunch_lit" if n == 3 else "miclunch",
                             "pos": (mpos[0] - ppos[0], mpos[1] - ppos[1]), "size": msize}
    w["Roomelevator3_toRoomlunchtime"] = {"sprite": None, **dict(zip(("pos", "size"), scene_of(DOOR)))}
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
    w["Roomelepanel4_partylight"] = button_at("elebtn_party_lit", "party")
    for n in (1, 2):
        w[f"setlunch{n}"] = button_at("elebtn_lunchplace", "lunch")
    for n in (1, 2, 3):
        w[f"lunchtimebtn{n}"] = button_at("elebtn_lunch_lit" if n == 3 else "elebtn_lunch", "lunch")
        w[f"partybtn{n}"] = button_at("elebtn_party", "party")
    return w
