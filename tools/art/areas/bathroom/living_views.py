"""The bathroom's things that stand in the living room's views: the bathroom door's two states,
its knob and padlock on the fourth wall's close-up, the towel on the second wall's hook, the
four hung parts on the first wall's hooks (large in each hanger's close-up, small on the
wall), and the girl in the wall art's arch."""
import math

from art.kit import *  # noqa: F401,F403
from art.areas.living.first_wall import HOOKS, HK, HANG_RAIL, HANG_BOX
from art.areas.living.second_wall import TOWEL_HOOK, towel_hook
from art.areas.living.third_fourth_walls import bath_door_leaf
from art.areas.bathroom.pieces import towel_cloth
from art.areas.bathroom.room import doorway

save = saver("living")


# The padlock's place on the door view, tall enough for the lifted shackle; the lock hangs on
# the closed door (bathdoor1, at (0, 20)), so its objects are placed from there.
LOCK_AT, LOCK_SIZE = (140, 110), (88, 130)
DOOR_AT = (0, 20)


def bathroom_door():
    d = Svg(box=(170, 90, 380, 700))
    bath_door_leaf(d, 170, 90, 380, 700, 5, k=2.4, knob=False)
    save(d, "bathdoor_closed", "Roombathdoor")
    d = Svg(box=(170, 90, 380, 700))
    # the open doorway: the bathroom inside, and the door swung in
    doorway(d, 170, 90, 550, 790, 4)
    d.shape(poly((170, 90), (250, 120), (250, 760), (170, 790)), d.two(BATH, dk(BATH, 0.2), 170, 0, 250, 0, 0.5), sw=5)
    d.shape(el(236, 440, 9), BRASS, sw=3)
    d.path(poly((170, 90), (550, 90), (550, 790), (170, 790)), stroke=OL, sw=4)
    save(d, "bathdoor_open", "Roombathdoor")
    k_ = Svg(box=sbox((140, 0), (90, 90)))
    kx, ky = 500, 460
    k_.shape(rr(kx - 18, ky - 38, 36, 76, 14), BRASS_DK, sw=4)
    k_.shape(el(kx, ky - 6, 24), k_.two(BRASS, BRASS_DK, kx - 24, ky - 30, kx + 24, ky + 18, 0.55), sw=4)
    k_.fill(el(kx - 8, ky - 14, 6), "#fff3c8", op=0.8)
    k_.shape(poly((kx - 5, ky + 22), (kx + 5, ky + 22), (kx + 5, ky + 34), (kx - 5, ky + 34)), OL, sw=1)
    save(k_, "bathdoor_knob", "Roombathdoor")
    for name, open_ in (("bathdoor_lock", False), ("bathdoor_lock_open", True)):
        p = Svg(box=sbox(LOCK_AT, LOCK_SIZE))
        bath_padlock(p, 500, 370, open_)
        save(p, name, "Roombathdoor")


def bath_padlock(s, cx, cy, open_):
    k, o = 1.0, 4
    bw, bh = 70 * k, 58 * k
    top = cy - bh / 2 + 14 * k
    lift = 40 if open_ else 20
    d = (f"M{fm(cx - 20 * k)},{fm(top)} L{fm(cx - 20 * k)},{fm(top - lift * k)} "
         f"A{fm(20 * k)},{fm(20 * k)} 0 0 1 {fm(cx + 20 * k)},{fm(top - lift * k)} L{fm(cx + 20 * k)},{fm(top - (lift - 20) * k)}")
    s.curve(d, c=OL, sw=11 * k + 2 * o)
    s.curve(d, c=STEEL, sw=11 * k)
    s.shape(rr(cx - bw / 2, top, bw, bh, 12 * k), s.two("#7aa6dc", "#5a84bd", cx - bw / 2, top, cx + bw / 2, top + bh, 0.62), sw=o)
    for i in range(4):
        s.shape(rr(cx - 28 * k + i * 14.5 * k, top + 18 * k, 11 * k, 20 * k, 3 * k), CREAM, sw=o * 0.5)


def towel():
    # the towel once it hangs on the second wall's hook (the bathroom's towel)
    t = Svg(box=sbox((-305, 120), (100, 220)))
    hx, hy = TOWEL_HOOK
    towel_cloth(t, hx, hy + 14, 80, 168, 4)
    towel_hook(t, hx, hy, 1.0, 3.5)
    save(t, "towel_hung", "Room2")


# --- the hung parts (the lips, hand, ear and eye on the first wall's hooks) ----------------------

def body_part(s, kind, cx, cy, r, o):
    """One of the four parts, about 2r across, centred on (cx, cy)."""
    if kind == "lip":
        up = (f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.7)},{fm(cy - r * 0.55)} {fm(cx - r * 0.3)},{fm(cy - r * 0.6)} {fm(cx)},{fm(cy - r * 0.32)} "
              f"C{fm(cx + r * 0.3)},{fm(cy - r * 0.6)} {fm(cx + r * 0.7)},{fm(cy - r * 0.55)} {fm(cx + r)},{fm(cy)} Z")
        lo = (f"M{fm(cx - r)},{fm(cy)} C{fm(cx - r * 0.6)},{fm(cy + r * 0.7)} {fm(cx + r * 0.6)},{fm(cy + r * 0.7)} {fm(cx + r)},{fm(cy)} Z")
        s.shape(lo, s.two("#d0607a", "#b04a63", cx - r, cy, cx + r, cy + r * 0.6, 0.6), sw=o)
        s.shape(up, "#c45a73", sw=o)
        s.line([(cx - r * 0.9, cy), (cx + r * 0.9, cy)], c="#8e3b55", sw=o)
        s.curve(f"M{fm(cx - r * 0.35)},{fm(cy + r * 0.28)} Q{fm(cx)},{fm(cy + r * 0.38)} {fm(cx + r * 0.25)},{fm(cy + r * 0.3)}", c="#ffffff", sw=o * 0.9, op=0.6)
    elif kind == "hand":
        k = r / 50.0
        pts = [(-26, 50), (-30, 0), (-54, -16), (-48, -30), (-26, -18), (-26, -60), (-14, -66), (-8, -58), (-8, -22),
               (-4, -70), (8, -74), (14, -66), (12, -22), (18, -64), (30, -64), (34, -56), (30, -18), (36, -48), (48, -46), (48, -36), (40, 10), (30, 50)]
        d = poly(*[(cx + x * k, cy + y * k) for x, y in pts])
        s.shape(d, s.two(SKIN, SKIN_DK, cx - 50 * k, cy - 70 * k, cx + 50 * k, cy + 50 * k, 0.62), sw=o)
        for x in (-2, 22):
            s.line([(cx + x * k, cy - 18 * k), (cx + x * k, cy - 6 * k)], c=SKIN_DK, sw=o * 0.7)
        s.shape(rr(cx - 30 * k, cy + 44 * k, 64 * k, 20 * k, 6 * k), PINK_DK, sw=o)
    elif kind == "ear":
        d = (f"M{fm(cx + r * 0.05)},{fm(cy + r)} C{fm(cx - r * 0.75)},{fm(cy + r * 0.95)} {fm(cx - r * 0.8)},{fm(cy - r)} {fm(cx + r * 0.05)},{fm(cy - r)} "
             f"C{fm(cx + r * 0.85)},{fm(cy - r)} {fm(cx + r * 0.8)},{fm(cy + r * 0.1)} {fm(cx + r * 0.35)},{fm(cy + r * 0.45)} "
             f"C{fm(cx + r * 0.2)},{fm(cy + r * 0.6)} {fm(cx + r * 0.45)},{fm(cy + r)} {fm(cx + r * 0.05)},{fm(cy + r)} Z")
        s.shape(d, s.two("#f0b493", "#dc9676", cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
        s.curve(f"M{fm(cx - r * 0.2)},{fm(cy + r * 0.4)} C{fm(cx - r * 0.45)},{fm(cy - r * 0.1)} {fm(cx - r * 0.15)},{fm(cy - r * 0.62)} "
                f"{fm(cx + r * 0.3)},{fm(cy - r * 0.45)}", c="#c47c5e", sw=o)
    elif kind == "eye":
        d = (f"M{fm(cx - r)},{fm(cy)} Q{fm(cx)},{fm(cy - r * 0.95)} {fm(cx + r)},{fm(cy)} Q{fm(cx)},{fm(cy + r * 0.95)} {fm(cx - r)},{fm(cy)} Z")
        s.shape(d, "#fffaf2", sw=o)
        s.shape(el(cx, cy, r * 0.38), s.two("#5fa88a", "#3f8a6e", cx - r * 0.38, cy - r * 0.38, cx + r * 0.38, cy + r * 0.38, 0.55), sw=o * 0.8)
        s.fill(el(cx, cy, r * 0.18), OL)
        s.fill(el(cx - r * 0.12, cy - r * 0.12, r * 0.08), "#ffffff")
        for i in range(5):
            a = math.radians(-150 + i * 30)
            s.line([(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.55 - r * 0.02),
                    (cx + math.cos(a) * r * 0.86, cy + math.sin(a) * r * 0.8 - r * 0.02)], sw=o * 0.8)


def hung_part(s, kind, hook_x, hook_y, cx, cy, r, o):
    """A part on a twine loop round the hook's curl at (hook_x, hook_y)."""
    top = cy - r * (1.15 if kind == "hand" else 0.7)
    s.curve(f"M{fm(cx - r * 0.3)},{fm(top + r * 0.1)} L{fm(hook_x)},{fm(hook_y)} L{fm(cx + r * 0.3)},{fm(top + r * 0.1)}", c=OL, sw=o * 1.6)
    s.curve(f"M{fm(cx - r * 0.3)},{fm(top + r * 0.1)} L{fm(hook_x)},{fm(hook_y)} L{fm(cx + r * 0.3)},{fm(top + r * 0.1)}", c="#e8c9a0", sw=o * 0.7)
    # its soft shadow on the wall, the part's own breadth and height
    rx, ry = {"lip": (1.0, 0.55), "hand": (0.8, 1.0), "ear": (0.62, 0.92), "eye": (0.95, 0.55)}[kind]
    s.fill(el(cx + r * 0.15, cy + r * 0.2, r * rx, r * ry), SHADOW, op=0.1)
    body_part(s, kind, cx, cy, r, o)


def hangers():
    # on a close-up's one hook (the same picture on each of the four hangers)
    hx, hy = 360 + 7 * HK, HANG_RAIL + 27 * HK
    for kind, r, cy in (("lip", 120, 470), ("hand", 84, 484), ("ear", 112, 472), ("eye", 116, 462)):
        p = Svg(box=HANG_BOX)
        hung_part(p, kind, hx, hy, 362, cy, r, 5)
        save(p, f"hang_{kind}", "Roomhang")
    for n in range(1, 5):
        for kind in ("lip", "hand", "ear", "eye"):
            # small on the wall's hook n
            hx1 = HOOKS[n - 1]
            m = Svg(box=(hx1 - 30, 234, 60, 72))
            hung_part(m, kind, hx1 + 7, 226, hx1 + 1, 274, 22, 2.4)
            save(m, f"hang_{kind}_mini{n}", "Room1")


def wiring():
    w = {}
    w["bathdoor1"] = at_box("bathdoor_closed", PLACES["bathdoor_closed"][1])
    w["bathdoor2"] = at_box("bathdoor_open", PLACES["bathdoor_open"][1])
    on_door = (LOCK_AT[0] - DOOR_AT[0], LOCK_AT[1] - DOOR_AT[1])
    w["bathlock"] = {"sprite": "bathdoor_lock", "pos": on_door, "size": LOCK_SIZE}
    w["unlock6"] = {"sprite": "bathdoor_lock_open", "pos": on_door, "size": LOCK_SIZE}
    w["bathknob"] = {"sprite": "bathdoor_knob"}
    w["settowel"] = CLEAR
    w["towel"] = at_box("towel_hung", PLACES["towel_hung"][1])
    w["girlAnim"] = {"sprite": "girl"}
    for n, place in zip(range(1, 5), ("setlips", "sethand", "setear", "seteye")):
        # the place a part is hung by: the part's own box under the hook
        w[place] = {"sprite": None, "pos": scene_of(HANG_BOX)[0], "size": scene_of(HANG_BOX)[1]}
        for kind in ("lip", "hand", "ear", "eye"):
            w[f"hang{kind}{n}"] = at_box(f"hang_{kind}", PLACES[f"hang_{kind}"][1])
            w[f"hang{kind}mini{n}"] = at_box(f"hang_{kind}_mini{n}", PLACES[f"hang_{kind}_mini{n}"][1])
            w[f"gethang{kind}{n}"] = {"sprite": None, "pos": w[f"hang{kind}{n}"]["pos"], "size": w[f"hang{kind}{n}"]["size"]}
    return w




def girl_in_painting():
    """The girl of the wall art's garden, standing in its arch (behind the towel's puzzle)."""
    s = Svg(box=sbox((0, 20), (220, 420)))
    cx = 360
    s.fill(el(cx + 8, 636, 80, 12), SHADOW, op=0.25)
    # legs and shoes
    for dx in (-22, 22):
        s.shape(rr(cx + dx - 9, 540, 18, 84, 8), SKIN, sw=4)
        s.shape(poly((cx + dx - 16, 618), (cx + dx + 14, 618), (cx + dx + 18, 632), (cx + dx - 16, 632)), "#8e3b55", sw=4)
    # dress
    s.shape(f"M{fm(cx - 34)},{fm(380)} L{fm(cx + 34)},{fm(380)} L{fm(cx + 86)},{fm(556)} Q{fm(cx)},{fm(580)} {fm(cx - 86)},{fm(556)} Z",
            s.two(MAPLE, MAPLE_DK, cx - 86, 380, cx + 86, 580, 0.62), sw=4.5)
    for i in range(5):
        s.fill(leaf_path(cx - 50 + i * 25, 520 + (i % 2) * 16, 8, rot=i * 40), "#f4be4a")
    s.shape(poly((cx - 20, 380), (cx + 20, 380), (cx, 404)), CREAM, sw=3)
    # arms
    for side in (-1, 1):
        s.curve(f"M{fm(cx + side * 34)},{fm(392)} Q{fm(cx + side * 62)},{fm(440)} {fm(cx + side * 56)},{fm(486)}", c=OL, sw=22)
        s.curve(f"M{fm(cx + side * 34)},{fm(392)} Q{fm(cx + side * 62)},{fm(440)} {fm(cx + side * 56)},{fm(486)}", c=SKIN, sw=14)
    # head and hair
    s.shape(el(cx, 320, 62, 58), "#8a5a44", sw=4.5)
    s.shape(el(cx, 330, 50, 48), SKIN, sw=4)
    s.shape(f"M{fm(cx - 54)},{fm(318)} C{fm(cx - 50)},{fm(262)} {fm(cx + 50)},{fm(262)} {fm(cx + 54)},{fm(318)} "
            f"C{fm(cx + 30)},{fm(300)} {fm(cx - 10)},{fm(296)} {fm(cx - 54)},{fm(318)} Z", "#8a5a44", sw=4)
    for side in (-1, 1):
        s.shape(el(cx + side * 62, 350, 14, 30), "#8a5a44", sw=4)
    s.fill(el(cx - 18, 338, 5), OL)
    s.fill(el(cx + 18, 338, 5), OL)
    s.fill(el(cx - 30, 354, 9, 6), "#f4a9b8", op=0.8)
    s.fill(el(cx + 30, 354, 9, 6), "#f4a9b8", op=0.8)
    s.curve(f"M{fm(cx - 10)},{fm(360)} Q{fm(cx)},{fm(368)} {fm(cx + 10)},{fm(360)}", sw=3.5)
    s.shape(leaf_path(cx + 34, 286, 18, rot=20), "#e8623a", sw=3)
    save(s, "girl", "Roomgirlup")


def build():
    bathroom_door()
    towel()
    hangers()
    girl_in_painting()
