"""The bathroom itself (`Roombath`): the arched mirror over a glass shelf that holds, small,
what the four close-ups hold (the mascaras, the lipsticks, the polish bottles and ring, the
jewel box), the towel on its rail, the coral tub and the two bath mats; and the bathroom as
the open door shows it from the living room."""
from art.kit import *  # noqa: F401,F403
from art.areas.bathroom.pieces import *  # noqa: F401,F403
from art.areas.bathroom import closeups as cu

save = saver("bathroom")

FLOOR = 610             # the wall's foot behind the tub
SHELF = 388             # the glass shelf's top
TILE_Y = 300            # where the tiles start
TOWEL = (90, 128, 92, 176)          # the towel on its rail: middle, top, width, length
TOWEL_BOX = (40, 118, 100, 200)
RUGS = {"left": (200, 710, CORAL, CORAL_DK, "hearts"), "right": (520, 710, GLASS, GLASS_DK, "bubbles")}
# The shelf's four groups, each under its close-up's tap area.
GROUP_X = {"eye": 190, "lips": 330, "hand": 470, "ear": 610}


def shelf_groups(s, o):
    """The four close-ups' things, small on the shelf, drawn with the close-ups' own pieces."""
    k = 0.27
    x = GROUP_X["eye"]
    s.shape(rr(x - 56, SHELF - 8, 112, 8, 3), GLASS_LT, sw=o * 0.6)
    for dx, n in ((-30, 1), (30, 3)):
        c, d = cu.MAS_COLOURS[n]
        mascara(s, x + dx, SHELF - 8, k, o, c, d)
    cu.compact(s, x, SHELF - 8, k, o)
    k = 0.34
    x = GROUP_X["lips"]
    for n, dx in ((2, -22), (1, 20)):
        _, tall, half, c, d = cu.STICK[n]
        lipstick(s, x + dx, SHELF, k, o, c, d, tall=tall, half=half)
    x = GROUP_X["hand"]
    for n, dx in ((1, -30), (2, 8)):
        _, half, c, d = cu.POLISH[n]
        polish_bottle(s, x + dx, SHELF, k, o, c, d, half=half)
    cu.ring_dish(s, x + 40, SHELF - 5, 0.28, o * 0.7)
    ring(s, x + 40, SHELF - 22, 0.26, o)
    x = GROUP_X["ear"]
    cu.jewel_box(s, x - 50, 100, SHELF - 32, 0.3, o * 0.8)
    earring_card(s, x - 4, SHELF - 54, 0.34, o)


def room_picture(s, o, beam_on=True):
    bathroom_shell(s, TILE_Y, FLOOR, beam_on=beam_on)
    mirror(s, 360, 168, 236, 236, o)
    towel_rail(s, TOWEL[0], TOWEL[1] - 4, 130, o)
    # the glass shelf over the tub on two coral brackets
    cu.glass_shelf(s, 110, SHELF, 580, o)
    shelf_groups(s, 3)
    tub(s, 360, 642, 1.0, o)
    duck(s, 150, 473, 0.9, o)


def bathroom():
    o = 4
    s = Svg()
    room_picture(s, o)
    save(s, "roombath", "Roombath")
    t = Svg(box=TOWEL_BOX)
    towel_cloth(t, TOWEL[0], TOWEL[1], TOWEL[2], TOWEL[3], o)
    towel_rail(t, TOWEL[0], TOWEL[1] - 4, 130, o)
    save(t, "towel_on_rail", "Roombath")
    for side, (cx, cy, c, d, under) in RUGS.items():
        box = (cx - 130, cy - 55, 260, 110)
        for n, underside in ((1, None), (2, under)):
            m = Svg(box=box)
            bath_mat(m, cx, cy, 236, 86, o, c, d, underside=underside)
            save(m, f"rug{side}{n}", "Roombath")


def doorway(s, x0, y0, x1, y1, o):
    """The bathroom seen through its open door: the bathroom's own picture, smaller, filling
    the doorway's height, its sides cut off by the casing."""
    k = (y1 - y0) / H
    at(s, (x0 + x1) / 2 - W / 2 * k, y0, k)
    room_picture(s, o / k)
    s.end()


def build():
    bathroom()


def wiring():
    w = {"Roombath": {"sprite": "roombath"}}
    w["gettowel"] = at_box("towel_on_rail", TOWEL_BOX)
    for side in RUGS:
        for n in (1, 2):
            w[f"rug{side}{n}"] = at_box(f"rug{side}{n}", PLACES[f"rug{side}{n}"][1])
    w["Roombath_toRoombathdoor"] = arrow_at("back")
    for view, x in (("Roomeye", GROUP_X["eye"]), ("Roomlips", GROUP_X["lips"]), ("Roomhand", GROUP_X["hand"]), ("Roomear", GROUP_X["ear"])):
        # each close-up's tap area over its group on the shelf, above the tub
        w[f"Roombath_to{view}"] = {"sprite": None, "pos": (x - W / 2, H / 2 - (SHELF - 52)), "size": (128, 120)}
    return w


LEFTOVERS = ["Roombath_mirror", "Roombath_counter", "Roombath_makeup", "Roombath_lipsticks", "Roombath_nailtray",
             "Roombath_jewelbox", "Roombath_tub", "Roombath_rail"]
