"""The lunch floor's close-ups and the sprites of every state: the lunch table seen from above
(the five dishes that slide aside, the butter, the omelette the ketchup is given at, the bottle,
the smile drawn on it), the box-seat chair (lid shut with its lock, lid up with the bandage
inside), the vending machine (its slot, button, lights and the kindness in its tray) and the
bin (three pink cans over the trash).

The chair's lock (CR) has its clue in the trash's zoom picture: the sheet smoothed out with
five bottle caps on it, read from the puzzle data, each cap its colour and its own emblem with
its place written under it; the lock's dial pictures carry the same emblems."""
from art.kit import *  # noqa: F401,F403
from art.areas.lunch.pieces import *  # noqa: F401,F403
from art.areas.bedroom.pieces import letter

save = saver("lunch")
O = 4

CR_COLOURS = ("red", "blue", "green", "yellow")     # the CR dial's pictures, value 0 first


def sprite(name, view, box, draw):
    m = Svg(box=box)
    draw(m)
    save(m, name, view)


def mover(name, view, size, draw):
    """A sprite that a handler moves: drawn round the middle of its own box."""
    m = Svg(box=(0, 0, size[0], size[1]))
    draw(m, size[0] / 2, size[1] / 2)
    save(m, name, view)


def at_scene(pos, size):
    return sbox(pos, size)


# --- the lunch table from above ------------------------------------------------------------------

LT_TOP = 96             # where the tabletop's far edge meets the wall
LT_NEAR = 820           # its near edge
FOOD = {"mimosa": (96, 130), "burger": (150, 104), "apple": (96, 96), "hotdog": (170, 96), "pizza": (150, 124)}
KET_DISH = at_scene((0, -250), (300, 150))
KET_BOTTLE = at_scene((-170, -220), (96, 150))
KET_SMILE = at_scene((0, -250), (150, 96))
BUTTER = at_scene((250, -200), (110, 96))


def tabletop(s, o):
    lunch_closeup(s, 2.2, dado=None)
    s.fill(rect(0, LT_TOP - 40, W, LT_TOP), s.lin([(0, "#000000", 0), (1, SHADOW, 0.12)], 0, LT_TOP - 40, 0, LT_TOP))
    # the cloth over the whole top, its checks running away from the viewer
    top = poly((-20, LT_TOP), (W + 20, LT_TOP), (W + 60, LT_NEAR), (-60, LT_NEAR))
    s.path(top, fill=WHITE)
    n = 12
    for i in range(-1, n + 1):
        if i % 2:
            continue
        xa, xb = -20 + i * (W + 40) / n, -20 + (i + 1) * (W + 40) / n
        ya, yb = -60 + i * (W + 120) / n, -60 + (i + 1) * (W + 120) / n
        s.fill(poly((xa, LT_TOP), (xb, LT_TOP), (yb, LT_NEAR), (ya, LT_NEAR)), LOW, op=0.4)
    y, step = LT_TOP, 40
    while y < LT_NEAR:
        h = step * (0.8 + 0.4 * (y - LT_TOP) / (LT_NEAR - LT_TOP))
        s.fill(rect(-60, y, W + 60, min(LT_NEAR, y + h / 2)), LOW, op=0.4)
        y += h
    s.fill(top, s.lin([(0, "#fffaf0", 0.3), (0.6, "#fffaf0", 0), (1, "#8f6a3a", 0.12)], 0, LT_TOP, W, LT_NEAR))
    s.outline(top, sw=o)
    # the cloth's hem falling over the near edge, the floor below it
    s.fill(rect(0, LT_NEAR, W, H), FLOOR_DK)
    s.shape(poly((-60, LT_NEAR), (W + 60, LT_NEAR), (W + 60, LT_NEAR + 40), (-60, LT_NEAR + 40)), s.two(WHITE, PAPER_DK, 0, LT_NEAR, 0, LT_NEAR + 40, 0.6), sw=o)
    for i in range(0, 14, 2):
        s.fill(rect(i * 56, LT_NEAR + 4, i * 56 + 28, LT_NEAR + 38), LOW, op=0.4)
    # salt and pepper, a napkin with a fork and spoon
    for cx, c in ((70, WHITE_T), (116, "#7a6a60")):
        s.shape(rr(cx - 16, 610, 32, 50, 10), lt(SKY, 0.6), sw=o * 0.8)
        s.fill(rr(cx - 12, 628, 24, 28, 6), c)
        s.shape(el(cx, 608, 16, 7), STEEL, sw=o * 0.7)
    s.shape(poly((520, 740), (660, 720), (690, 800), (540, 812)), lt(TONES["mint"], 0.3), sw=o * 0.8)
    s.line([(560, 742), (590, 800)], c=STEEL_DK, sw=o * 1.6)
    s.line([(600, 736), (630, 796)], c=STEEL_DK, sw=o * 1.6)
    s.shape(el(600, 730, 9, 12), STEEL, sw=o * 0.7)


def roomlunchtable():
    s = Svg()
    tabletop(s, O)
    save(s, "roomlunchtable", "Roomlunchtable")
    mover("lunch_mimosa", "Roomlunchtable", FOOD["mimosa"], lambda m, cx, cy: mimosa(m, cx, cy, 118, O))
    mover("lunch_burger", "Roomlunchtable", FOOD["burger"], lambda m, cx, cy: burger(m, cx, cy - 6, 40, O))
    mover("lunch_apple", "Roomlunchtable", FOOD["apple"], lambda m, cx, cy: apple(m, cx, cy - 4, 36, O))
    mover("lunch_hotdog", "Roomlunchtable", FOOD["hotdog"], lambda m, cx, cy: hotdog(m, cx, cy, 70, O))
    mover("lunch_pizza", "Roomlunchtable", FOOD["pizza"], lambda m, cx, cy: pizza(m, cx, cy - 4, 58, O))
    sprite("lunch_butter", "Roomlunchtable", BUTTER, lambda m: butter_dish(m, BUTTER[0] + 55, BUTTER[1] + 50, 46, O))
    cx, cy = KET_DISH[0] + KET_DISH[2] / 2, KET_DISH[1] + KET_DISH[3] / 2
    sprite("lunch_omelette", "Roomlunchtable", KET_DISH, lambda m: omelette(m, cx, cy, 130, O))
    sprite("lunch_omelette_smile", "Roomlunchtable", KET_DISH, lambda m: omelette(m, cx, cy, 130, O, smile=True))
    bx, by = KET_BOTTLE[0] + KET_BOTTLE[2] / 2, KET_BOTTLE[1] + KET_BOTTLE[3] / 2

    def bottle(m):
        m.g(f"rotate(28 {fm(bx)} {fm(by)})")
        item_picture(m, "ketchup", bx, by, 130, O)
        m.end()
    sprite("lunch_ketchup", "Roomlunchtable", KET_BOTTLE, bottle)

    def sparkles(m):
        for sx, sy, r in ((-56, -28, 12), (58, -22, 10), (-40, 30, 8), (50, 30, 12), (0, -38, 7)):
            m.path(poly(*star_pts(cx + sx, cy + sy, r, r * 0.38, 4, -90)), fill="#fff6c8", stroke=OL, sw=2)
    sprite("lunch_smile", "Roomlunchtable", KET_SMILE, sparkles)


# --- the box-seat chair ---------------------------------------------------------------------------

CH_FLOOR = 760


def roomchair():
    s = Svg()
    lunch_closeup(s, 2.4, dado=470, floor_y=CH_FLOOR)
    chair_back(s, O)
    chair_box(s, O)
    chair_inside(s, O)
    save(s, "roomchair", "Roomchair")
    # the shut lid is tapped to open it: its box is taller than the lid, for a finger
    sprite("chair_lid", "Roomchair", (CH_LID[0] - 4, CH_LID[1] - 20, CH_LID[2] - CH_LID[0] + 8, 110), lambda m: chair_lid(m, O))
    sprite("chair_lid_up", "Roomchair", (CH_LID_UP[0] - 4, CH_LID_UP[1] - 4, CH_LID_UP[2] - CH_LID_UP[0] + 8, CH_LID_UP[3] - CH_LID_UP[1] + 22),
           lambda m: chair_lid_up(m, O))
    for name, open_ in (("chair_lock", False), ("chair_lock_open", True)):
        sprite(name, "Roomchair", (CH_LOCK[0] - 8, CH_LOCK[1] - 30, CH_LOCK[2] - CH_LOCK[0] + 16, CH_LOCK[3] - CH_LOCK[1] + 30),
               lambda m, open_=open_: chair_lock(m, O, open_=open_))
    x0, y0, x1, y1 = CH_INSIDE
    box = ((x0 + x1) / 2 - 60, y0 - 30, 120, 96)
    sprite("chair_bandage", "Roomchair", box, lambda m: item_picture(m, "bandage", box[0] + 60, box[1] + 48, 110, O))


# --- the vending machine -------------------------------------------------------------------------

def roomvm():
    s = Svg()
    lunch_closeup(s, 2.0, dado=560, floor_y=812)
    vending_machine(s, O, slot=False, button=False, lights=False)
    vm_lights(s, O)
    # under the slot's picture: the slot once paid, which stays when the dollar has gone in
    vm_slot(s, O, paid=True)
    save(s, "roomvm", "Roomvm")
    x0, y0, x1, y1 = VM_SLOT
    sprite("vm_slot", "Roomvm", (x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4), lambda m: vm_slot(m, O))
    x0, y0, x1, y1 = VM_BUTTON
    for name, lit in (("vm_button", False), ("vm_button_lit", True)):
        sprite(name, "Roomvm", (x0 - 2, y0 - 2, x1 - x0 + 4, y1 - y0 + 4), lambda m, lit=lit: vm_button(m, O, lit=lit))
    x0, y0, x1, y1 = VM_LIGHTS
    sprite("vm_lights", "Roomvm", (x0 - 4, y0, x1 - x0 + 8, y1 - y0), lambda m: vm_lights(m, O, lit=True))
    # the can of kindness standing in the tray, big enough to read as the item it is
    k = at_scene((-60, -240), (160, 110))
    sprite("vm_kindness", "Roomvm", k, lambda m: item_picture(m, "kindness", k[0] + 80, k[1] + 55, 100, O))


# --- the bin -------------------------------------------------------------------------------------

CAN = (96, 124)
TRASH = at_scene((30, 100), (110, 96))


def roomtrash():
    s = Svg()
    lunch_closeup(s, 2.2, dado=520, floor_y=760)
    bin_body(s, O)
    bin_rubbish(s, O)
    save(s, "roomtrash", "Roomtrash")
    for n, tilt in ((1, -24), (2, 16), (3, -70)):
        mover(f"trash_can{n}", "Roomtrash", CAN, lambda m, cx, cy, tilt=tilt: pink_can(m, cx, cy, 56, 96, O, tilt=tilt))
    sprite("trash_paper", "Roomtrash", TRASH, lambda m: item_picture(m, "trash", TRASH[0] + 55, TRASH[1] + 48, 92, O))


def cap_emblem(s, colour, cx, cy, r, c=WHITE_T, sw=None):
    """The emblem printed on each colour's cap (and on the chair lock's dial pictures): red a
    heart, blue a drop, green a leaf, yellow a star."""
    if colour == "red":
        s.fill(heart_path(cx, cy, r), c)
    elif colour == "blue":
        s.fill(f"M{fm(cx)},{fm(cy - r)} C{fm(cx + r * 0.4)},{fm(cy - r * 0.3)} {fm(cx + r * 0.8)},{fm(cy + r * 0.1)} {fm(cx + r * 0.8)},{fm(cy + r * 0.4)} "
               f"A{fm(r * 0.8)},{fm(r * 0.8)} 0 0 1 {fm(cx - r * 0.8)},{fm(cy + r * 0.4)} C{fm(cx - r * 0.8)},{fm(cy + r * 0.1)} {fm(cx - r * 0.4)},{fm(cy - r * 0.3)} {fm(cx)},{fm(cy - r)} Z", c)
    elif colour == "green":
        s.fill(f"M{fm(cx - r)},{fm(cy + r * 0.8)} C{fm(cx - r)},{fm(cy - r * 0.6)} {fm(cx)},{fm(cy - r)} {fm(cx + r)},{fm(cy - r)} "
               f"C{fm(cx + r)},{fm(cy)} {fm(cx + r * 0.4)},{fm(cy + r * 0.9)} {fm(cx - r)},{fm(cy + r * 0.8)} Z", c)
    else:
        s.fill(star(cx, cy, r * 1.05, r * 0.45), c)


def bottle_cap(s, colour, cx, cy, r, o):
    """A crown cap from above: its crimped rim, its colour and its emblem."""
    c = CAPS[colour]
    s.fill(el(cx + r * 0.12, cy + r * 0.16, r * 1.05), SHADOW, op=0.18)
    s.shape(star(cx, cy, r * 1.08, r * 0.92, n=21), s.two(lt(c, 0.1), dk(c, 0.2), cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.shape(el(cx, cy, r * 0.78), c, sw=o * 0.6)
    cap_emblem(s, colour, cx, cy, r * 0.45)
    s.curve(f"M{fm(cx - r * 0.62)},{fm(cy - r * 0.2)} A{fm(r * 0.66)},{fm(r * 0.66)} 0 0 1 {fm(cx - r * 0.2)},{fm(cy - r * 0.62)}", c=WHITE, sw=o, op=0.6)


def trash_caps():
    """The trash's zoom picture: the crumpled sheet smoothed out, five bottle caps on it in a
    row, each with its place written under it."""
    s = Svg(480, 480)
    s.fill(el(240, 428, 200, 24), INK, op=0.16)
    sheet = poly((24, 96), (120, 84), (250, 98), (360, 82), (458, 100), (450, 250), (462, 392), (330, 404), (220, 390), (110, 408), (20, 392), (32, 240))
    s.solid(sheet, "#fdfaf3", "#e8e0d0", at=0.7, sw=4)
    for d in ("M120,84 L140,240 L110,408", "M250,98 L236,250 L220,390", "M360,82 L344,240 L330,404", "M32,240 L140,240 L236,250 L344,240 L450,250"):
        s.outline(d, sw=2.5, c="#cfc3ae")
    for y in (120, 140):
        for x0 in (48, 160, 270, 380):
            s.line([(x0, y), (x0 + 56, y - 2)], c=TONES["blue"], sw=3, op=0.7)
    target = puzzle_target("CR")
    for i, v in enumerate(target):
        cx = 64 + i * 88
        bottle_cap(s, CR_COLOURS[v], cx, 236, 36, 4)
        s.shape(el(cx, 326, 20), CREAM, sw=2.5)
        letter(s, str(i + 1), cx, 326, 22, c=INK, sw=3.6)
    save(s, "trash_caps", None)


def build():
    roomlunchtable()
    roomchair()
    roomvm()
    roomtrash()
    trash_caps()


def wiring():
    w = {}
    back = arrow_at("back")
    # the lunch table: the dishes move, so only their pictures and sizes are set
    w["Roomlunchtable"] = {"sprite": "roomlunchtable"}
    for name, size in FOOD.items():
        w[name] = {"sprite": f"lunch_{name}", "size": size}
    w["getyellow"] = at_box("lunch_butter", BUTTER)
    w["giveket"] = {"sprite": "lunch_omelette", "size": KET_DISH[2:]}
    w["dish"] = {"sprite": "lunch_omelette_smile", "pos": (0, 0), "size": KET_DISH[2:]}
    (bx, by), _ = scene_of(KET_BOTTLE)
    w["ket"] = {"sprite": "lunch_ketchup", "pos": (bx, by + 250), "size": KET_BOTTLE[2:]}
    w["getsmile"] = {"sprite": "lunch_smile", "pos": (0, 0), "size": KET_SMILE[2:]}
    w["Roomlunchtable_toRoomlunchtime"] = back
    # the chair
    w["Roomchair"] = {"sprite": "roomchair"}
    w["chairlid1"] = drawn("chair_lid")
    w["chairlid2"] = drawn("chair_lid_up")
    w["closechair"] = at_box(None, PLACES["chair_lid_up"][1])
    w["getbandage"] = drawn("chair_bandage")
    w["chairlock"] = drawn("chair_lock")
    w["unlock11"] = drawn("chair_lock_open")
    w["Roomchair_toRoomlunchtime"] = back
    # the vending machine and what the kindness puts into it
    w["Roomvm"] = {"sprite": "roomvm"}
    w["setmoney"] = drawn("vm_slot")
    w["vmbtn1"] = drawn("vm_button")
    w["vmbtn2"] = drawn("vm_button_lit")
    w["vmAnim"] = drawn("vm_lights")
    w["kindness"] = drawn("vm_kindness")
    w["Roomvm_toRoomvending"] = back
    # the bin: the cans move, so only their pictures and sizes are set
    w["Roomtrash"] = {"sprite": "roomtrash"}
    for n in (1, 2, 3):
        w[f"pinkcan{n}"] = {"sprite": f"trash_can{n}", "size": CAN}
    w["gettrash"] = drawn("trash_paper")
    w["Roomtrash_toRoomvending"] = back
    w["trashBigpicture"] = {"sprite": "trash_caps"}
    return w


LEFTOVERS = ["Roomlunchtable_top", "Roomchair_box", "Roomchair_inside", "Roomvm_machine", "Roomvm_window", "Roomvm_drop",
             "Roomtrash_bin", "Roomtrash_inside"]
