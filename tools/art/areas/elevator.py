"""The elevator's things on the living room's third wall: its doors shut and arrived (large in
the elevator wall's close-up and small on the wall), the four call buttons and their cover."""
from art.kit import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import elevator_doors

save = saver("living")


def build():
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


def wiring():
    w = {}
    w["elevatorAnim"] = at_box("elevator_closed", PLACES["elevator_closed"][1])
    w["elevatorAnim2"] = at_box("elevator_arrived", PLACES["elevator_arrived"][1])
    w["elevatormini"] = at_box("elevator_arrived_mini", PLACES["elevator_arrived_mini"][1])
    w["Roomelewall_callplate"] = CLEAR
    for n in range(1, 5):
        w[f"Roomelewall_callbtn{n}"] = {"sprite": f"ele_btn{n}"}
    w["elebtncover"] = at_box("ele_cover", PLACES["ele_cover"][1])
    return w
