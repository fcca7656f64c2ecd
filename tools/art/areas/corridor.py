"""The ending corridor's record things that stand in the living room's views: the pink record
and the black one leaning in the record player's close-up, its start buttons, the little door
at the corridor's end as the record and cabinet views see it, and the small records. And the
three things of the corridor's recipe that wait in the pantry's bowl view: the recipe card and
the wine on the shelf, the whisk in its crock beside the bowl."""
from art.kit import *  # noqa: F401,F403
from art.areas.living.second_wall import REC_C, REC2, REC_PLATTER, CAB_C, CABK, record_label

save = saver("living")
save_bowl = saver("pantry")
# Where they stand in the bowl view (scene position, size): the card and the bottle on the
# shelf (its top at view y 202), the crock on the counter (its top at view y 660).
BOWL_RECIPE = ((-220, 333), (170, 150))
BOWL_WINE = ((230, 345), (88, 180))
BOWL_WHISK = ((290, -60), (96, 280))


def corridor_parts():
    cx, cy = REC_C
    box = (cx - 150, cy - 150, 300, 300)
    r = Svg(box=box)
    r.shape(el(cx, cy, 148), "#e58fb0", sw=4)
    for rr_ in (136, 121, 107, 92, 78, 63):
        r.path(el(cx, cy, rr_), stroke="#f4b3cb", sw=2.5)
    r.curve(f"M{fm(cx - 120)},{fm(cy - 60)} A130,130 0 0 1 {fm(cx - 40)},{fm(cy - 124)}", c="#ffffff", sw=12, op=0.45)
    r.shape(el(cx, cy, 44), "#fffaf2", sw=3)
    r.shape(heart_path(cx, cy, 22), "#e27c8e", sw=2.5)
    r.fill(el(cx, cy, 5), "#e6d5bf")
    save(r, "record_pink", "Roomrecord")
    m = Svg(box=sbox((200, 260), (180, 180)))
    mx, my = 560, 200
    m.fill(el(mx + 10, my + 84, 70, 8), SHADOW, op=0.25)
    m.g(f"rotate(-8 {fm(mx)} {fm(my)})")
    m.shape(el(mx, my, 62, 82), "#2f2729", sw=4)
    for k_ in (0.8, 0.6, 0.4):
        m.path(el(mx, my, 62 * k_, 82 * k_), stroke="#4a3f42", sw=2.5)
    record_label(m, mx, my, 20)
    m.end()
    save(m, "record_black_leaning", "Roomrecord")
    t = Svg(box=sbox((210, -200), (110, 96)))
    tx, ty = 570, 660
    t.shape(el(tx, ty + 6, 34, 28), "#c98aa0", sw=4)
    t.shape(heart_path(tx, ty - 2, 30), t.two("#f4a9b8", "#dc8499", tx - 30, ty - 30, tx + 30, ty + 30, 0.6), sw=4)
    t.shape(poly((tx - 7, ty - 12), (tx + 11, ty - 2), (tx - 7, ty + 8)), CREAM, sw=2.5)
    save(t, "record_start_pink", "Roomrecord")
    for name, box, view in (("lastdoor_mini", sbox((-230, 290), (150, 240)), "Roomrecord"),
                            ("lastdoor_micro", sbox((-270, 330), (70, 110)), "Roomcabinet")):
        d = Svg(box=box)
        x0, y0, w, h = box
        k = w / 150.0
        d.fill(rr(x0 + 10 * k, y0 + 8 * k, w - 6 * k, h - 4 * k, 8 * k), SHADOW, op=0.18)
        d.shape(f"M{fm(x0 + 4 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 4 * k)},{fm(y0 + w / 2)} A{fm(w / 2 - 4 * k)},{fm(w / 2 - 4 * k)} 0 0 1 {fm(x0 + w - 4 * k)},{fm(y0 + w / 2)} "
                f"L{fm(x0 + w - 4 * k)},{fm(y0 + h - 2 * k)} Z", d.two("#e3a3b8", "#c98aa0", x0, y0, x0 + w, y0 + h, 0.65), sw=4 * k + 1)
        d.shape(f"M{fm(x0 + 18 * k)},{fm(y0 + h - 2 * k)} L{fm(x0 + 18 * k)},{fm(y0 + w / 2 + 6 * k)} A{fm(w / 2 - 18 * k)},{fm(w / 2 - 18 * k)} 0 0 1 {fm(x0 + w - 18 * k)},{fm(y0 + w / 2 + 6 * k)} "
                f"L{fm(x0 + w - 18 * k)},{fm(y0 + h - 2 * k)} Z", d.two(WALNUT, WALNUT_DK, x0, y0, x0 + w, y0 + h, 0.65), sw=3 * k + 1)
        d.shape(heart_path(x0 + w / 2, y0 + w * 0.5, 16 * k), "#fbd3dc", sw=2.5 * k + 0.5)
        d.shape(el(x0 + w * 0.72, y0 + h * 0.62, 8 * k), BRASS, sw=2.5 * k + 0.5)
        d.curve(f"M{fm(x0 + 30 * k)},{fm(y0 + h * 0.5)} L{fm(x0 + 30 * k)},{fm(y0 + h * 0.85)}", c="#dba57a", sw=4 * k, op=0.8)
        save(d, name, view)
    # the pink record on the player as the cabinet view and the second wall see it
    for name, (ox, oy, k), view in (("record_pink_mini", (CAB_C[0] + 65 * CABK, CAB_C[1] - 60 * CABK, CABK), "Roomcabinet"),
                                   ("record_pink_micro", (REC2[0], REC2[1], REC2[2]), "Room2")):
        px, py, prx, pry = REC_PLATTER
        cx, cy = ox + px * k, oy + py * k
        rx, ry = prx * 0.92 * k, pry * 0.9 * k
        d = Svg(box=(cx - rx - 4, cy - ry - 4, 2 * rx + 8, 2 * ry + 8))
        d.shape(el(cx, cy, rx, ry), "#e58fb0", sw=2 + k)
        d.path(el(cx, cy, rx * 0.7, ry * 0.7), stroke="#f4b3cb", sw=1 + k * 0.6)
        d.shape(el(cx, cy, rx * 0.25, ry * 0.25), "#fffaf2", sw=1 + k * 0.5)
        save(d, name, view)
    b = Svg(box=sbox((120, 340), (60, 60)))
    bx, by = 480, 120
    b.shape(el(bx, by, 24, 28), "#2f2729", sw=3)
    b.path(el(bx, by, 15, 18), stroke="#4a3f42", sw=2)
    b.shape(el(bx, by, 7, 8), MAPLE, sw=2)
    save(b, "record_black_micro", "Roomcabinet")


def record_start():
    # the record player's start button, on its plate
    b = Svg(box=sbox((210, -200), (100, 72)))
    cx, cy = 570, 660
    b.shape(el(cx, cy + 4, 30, 26), "#a89482", sw=4)
    b.shape(el(cx, cy, 28, 24), b.two("#f39a8a", "#d9746a", cx - 28, cy - 24, cx + 28, cy + 24, 0.6), sw=4)
    b.shape(poly((cx - 7, cy - 11), (cx + 12, cy), (cx - 7, cy + 11)), CREAM, sw=3)
    b.curve(f"M{fm(cx - 18)},{fm(cy - 6)} A18,16 0 0 1 {fm(cx - 4)},{fm(cy - 18)}", c="#ffffff", sw=3.5, op=0.7)
    save(b, "record_start", "Roomrecord")


def bowl_things():
    box = sbox(*BOWL_RECIPE)
    x0, y0, w, h = box
    r = Svg(box=box)
    # a recipe card in a little wooden stand, leaning back against the planks
    r.fill(rr(x0 + 16, y0 + 12, w - 24, h - 22, 8), SHADOW, op=0.2)
    r.shape(rr(x0 + 8, y0 + 4, w - 24, h - 22, 8), r.two("#fffaf0", "#efe3c8", x0, y0, x0 + w, y0 + h, 0.7), sw=4)
    r.fill(rr(x0 + 10, y0 + 6, w - 28, 26, 6), "#e0796b")
    r.path(rr(x0 + 8, y0 + 4, w - 24, h - 22, 8), stroke=OL, sw=4)
    for i in range(4):
        yy = y0 + 48 + i * 18
        r.line([(x0 + 24, yy), (x0 + w - (44 if i % 2 else 60), yy)], c="#b9a68a", sw=3.5)
    r.shape(heart_path(x0 + w - 38, y0 + 58, 9), "#e27c8e", sw=2)
    r.shape(rr(x0, y0 + h - 24, w, 22, 5), r.two(WOOD_LT, WOOD, 0, y0 + h - 24, 0, y0 + h, 0.5), sw=4)
    save_bowl(r, "bowl_recipe", "Roombowl")
    box = sbox(*BOWL_WINE)
    x0, y0, w, h = box
    cx = x0 + w / 2
    b = Svg(box=box)
    b.fill(el(cx + 4, y0 + h - 4, w * 0.42, 5), SHADOW, op=0.25)
    bottle = (f"M{fm(cx - 11)},{fm(y0 + 6)} L{fm(cx + 11)},{fm(y0 + 6)} L{fm(cx + 11)},{fm(y0 + 58)} "
              f"C{fm(cx + 11)},{fm(y0 + 74)} {fm(cx + 36)},{fm(y0 + 78)} {fm(cx + 36)},{fm(y0 + 100)} L{fm(cx + 36)},{fm(y0 + h - 10)} "
              f"Q{fm(cx + 36)},{fm(y0 + h - 4)} {fm(cx + 30)},{fm(y0 + h - 4)} L{fm(cx - 30)},{fm(y0 + h - 4)} "
              f"Q{fm(cx - 36)},{fm(y0 + h - 4)} {fm(cx - 36)},{fm(y0 + h - 10)} L{fm(cx - 36)},{fm(y0 + 100)} "
              f"C{fm(cx - 36)},{fm(y0 + 78)} {fm(cx - 11)},{fm(y0 + 74)} {fm(cx - 11)},{fm(y0 + 58)} Z")
    b.shape(bottle, b.two("#8a3b4b", "#5e2632", cx - 36, 0, cx + 36, 0, 0.6), sw=4)
    b.shape(rr(cx - 13, y0 + 2, 26, 18, 4), "#c9a25a", sw=3)
    b.shape(rr(cx - 30, y0 + 108, 60, 42, 5), "#fff3dc", sw=3)
    b.shape(leaf_path(cx, y0 + 129, 11), MAPLE, sw=2)
    b.curve(f"M{fm(cx - 26)},{fm(y0 + 100)} L{fm(cx - 26)},{fm(y0 + h - 16)}", c="#ffffff", sw=4, op=0.3)
    save_bowl(b, "bowl_wine", "Roombowl")
    box = sbox(*BOWL_WHISK)
    x0, y0, w, h = box
    cx = x0 + w / 2
    k = Svg(box=box)
    # the whisk stands handle down in a stoneware crock, its wires up
    k.tube(f"M{fm(cx)},{fm(y0 + h - 60)} L{fm(cx)},{fm(y0 + 120)}", 11, WOOD, sw=3.5)
    for dx in (-30, -15, 0, 15, 30):
        k.curve(f"M{fm(cx - 5)},{fm(y0 + 124)} C{fm(cx + dx * 1.6)},{fm(y0 + 80)} {fm(cx + dx * 1.4)},{fm(y0 + 8)} {fm(cx)},{fm(y0 + 8)}",
                c=STEEL_DK, sw=3.2)
    k.shape(rr(cx - 8, y0 + 112, 16, 20, 4), STEEL, sw=3)
    k.fill(el(cx + 4, y0 + h - 3, w * 0.44, 5), SHADOW, op=0.25)
    k.shape(f"M{fm(x0 + 8)},{fm(y0 + h - 96)} L{fm(x0 + w - 8)},{fm(y0 + h - 96)} L{fm(x0 + w - 14)},{fm(y0 + h - 4)} L{fm(x0 + 14)},{fm(y0 + h - 4)} Z",
            k.two("#d9c3a0", "#b79a72", x0, 0, x0 + w, 0, 0.6), sw=4)
    k.shape(rr(x0 + 2, y0 + h - 104, w - 4, 16, 6), "#cdb48e", sw=3.5)
    k.line([(x0 + 18, y0 + h - 50), (x0 + w - 18, y0 + h - 50)], c="#8fb3c2", sw=5)
    save_bowl(k, "bowl_whisk", "Roombowl")


def build():
    corridor_parts()
    record_start()
    bowl_things()


def wiring():
    w = {}
    w["startrec"] = {"sprite": "record_start"}
    w["pinkrec"] = {"sprite": "record_pink"}
    w["moverec"] = {"sprite": "record_black_leaning"}
    w["toending"] = {"sprite": "record_start_pink"}
    w["goodAnim"] = CLEAR
    w["minilastdoor"] = {"sprite": "lastdoor_mini"}
    w["miclastdoor"] = {"sprite": "lastdoor_micro"}
    w["pinkmini"] = at_box("record_pink_mini", PLACES["record_pink_mini"][1])
    w["pinkmic"] = at_box("record_pink_micro", PLACES["record_pink_micro"][1])
    w["blkmini"] = {"sprite": "record_black_micro"}
    # the bowl view's shelf is the pantry's drawing; on it and beside the bowl, small and real
    w["Roombowl_shelf"] = CLEAR
    for name, drawing, (pos, size) in (("Roombowl_recipe", "bowl_recipe", BOWL_RECIPE), ("getwine", "bowl_wine", BOWL_WINE),
                                       ("whiskAnim", "bowl_whisk", BOWL_WHISK)):
        w[name] = {"sprite": drawing, "pos": pos, "size": size}
    return w
