"""The ending corridor's record things that stand in the living room's views: the pink record
and the black one leaning in the record player's close-up, its start buttons, the little door
at the corridor's end as the record and cabinet views see it, and the small records."""
from art.kit import *  # noqa: F401,F403
from art.areas.living.second_wall import REC_C, REC2, REC_PLATTER, CAB_C, CABK, record_label
from art.areas.corridor.ending import last_door

save = saver("living")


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
        last_door(d, box)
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


def build():
    corridor_parts()
    record_start()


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
    return w
