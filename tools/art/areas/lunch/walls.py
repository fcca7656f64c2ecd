"""The lunch floor's ring of walls: where the car lets the player out (`Roomlunchtime`: the
window, the lunch table, the box-seat chair), the cart wall (`Roomcart`: the daisy window, the
spice jar on its shelf, the little car with its crank), the elevator's wall (`Roomele3`) and the
vending wall (`Roomvending`: the vending machine, the bin, the two-sided paper); and the sprites
that hang on them (the paper's two sides, the crank's small copy, the spice jar's states).

The paper's back carries the perfumes' spray order, read from the puzzle data, each step a
numeral over its bottle, and each bottle its own shape as well as its colour."""
from art.kit import *  # noqa: F401,F403
from art.areas.lunch.pieces import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import elevator_front
from art.areas.bedroom.pieces import letter
from art.areas.bedroom.closeups import vbox

save = saver("lunch")
O = 4

TABLE_AT = (40, FLOOR_Y - TABLE[1])
CH_K = 0.4
CHAIR_AT = (440 - CH_BOX[0] * CH_K, FLOOR_Y - 760 * CH_K)
CAR_AT = (30, FLOOR_Y - CAR_SIZE[1])
VM_K = 0.58
VM_AT = (40 - VM_BODY[0] * VM_K, FLOOR_Y - VM_BODY[3] * VM_K)
BIN_K = 0.3
BIN_AT = (560 - BIN_MOUTH[0] * BIN_K, FLOOR_Y - BIN_FOOT * BIN_K)
PAPER = sbox((190, 200), (240, 300))    # the two-sided paper on the vending wall
DAISY_WIN = (70, 110, 390, 262)         # the cart wall's window onto the daisy bed
SPICE_SHELF = (492, 688, 262)           # the spice jar's shelf: x0, x1, its top


def spray_order():
    """The perfumes' spray order from the puzzle data, as perfume colours."""
    order = puzzle_data("PressOrders")["orders"]["perfume"]
    names = []
    for step in order:
        low = step.lower()
        names.append(next(p for p in PERFUMES if low.startswith(p[:3])))
    return names


# --- where the car lets the player out ---------------------------------------------------------

def lunchtime_furniture(s, o, chair_lid=True):
    window(s, 90, 120, 300, 300, o)
    wall_lamp(s, 380, 250, o)
    small_frame(s, 460, 150, 110, 96, "cat", k=O / o)
    at(s, *TABLE_AT, 1)
    table_side(s, o)
    s.end()
    at(s, *CHAIR_AT, CH_K)
    chair(s, o / CH_K, lid=chair_lid)
    s.end()


def roomlunchtime():
    s = Svg()
    lunch_shell(s)
    lunchtime_furniture(s, O)
    save(s, "roomlunchtime", "Roomlunchtime")


# --- the cart wall -----------------------------------------------------------------------------

def daisy_outside(s):
    x0, y0, x1, y1 = DAISY_WIN
    s.fill(f"M{x0},{y1 - 50} C{x0 + 100},{y1 - 80} {x1 - 120},{y1 - 70} {x1},{y1 - 60} L{x1},{y1} L{x0},{y1} Z", "#8cc37f")
    # the tree at the left, and the daisies in their bed
    s.shape(rr(x0 + 40, y0 + 60, 16, y1 - y0 - 90, 5), WALNUT, sw=3)
    s.shape(el(x0 + 48, y0 + 52, 40, 34), "#6fae68", sw=3)
    for i in range(9):
        dx = x0 + 96 + i * 26
        dy = y1 - 34 + (i % 3) * 8
        for a in range(0, 360, 60):
            s.fill(el(dx + 6 * math.cos(math.radians(a)), dy + 6 * math.sin(math.radians(a)), 4), WHITE)
        s.fill(el(dx, dy, 3), TONES["gold"])


def spice_shelf(s, o):
    x0, x1, y = SPICE_SHELF
    s.fill(rr(x0 + 8, y + 6, x1 - x0, 12, 3), SHADOW, op=0.15)
    for bx in (x0 + 20, x1 - 30):
        s.shape(poly((bx, y + 12), (bx + 10, y + 12), (bx + 10, y + 36), (bx, y + 22)), WOOD_DK, sw=o * 0.8)
    s.shape(rr(x0, y, x1 - x0, 12, 3), s.two(WOOD, WOOD_DK, 0, y, 0, y + 12, 0.5), sw=o)
    # two little jars beside the locked one
    for cx, c in ((x0 + 22, TONES["green"]), (x1 - 22, TONES["red"])):
        s.shape(rr(cx - 14, y - 40, 28, 40, 6), lt(SKY, 0.6), sw=o * 0.8)
        s.fill(rr(cx - 11, y - 26, 22, 24, 4), c)
        s.shape(rr(cx - 15, y - 48, 30, 10, 3), WOOD, sw=o * 0.7)


def cart_furniture(s, o, handle=True):
    window(s, *DAISY_WIN, o, outside=daisy_outside)
    spice_shelf(s, o)
    at(s, *CAR_AT, 1)
    car_side(s, o, handle=False)
    s.end()
    if handle:
        handle_mini(s, o)


SPICE_JAR = sbox((230, 282), (110, 140))
SPICE_LOCK = sbox((230, 240), (88, 88))
SPICE_LOCK_OPEN = sbox((230, 150), (88, 100))   # opened, it hangs from the shelf's edge, clear of the jar
SPICE_GET = sbox((230, 274), (92, 160))     # the spice standing in the open crock, with the crock's front
HANDLE_MINI = (CAR_AT[0] + CAR_HANDLE[0] - 4, CAR_AT[1] + CAR_HANDLE[1] - 6, CAR_HANDLE[2] - CAR_HANDLE[0] + 8, CAR_HANDLE[3] - CAR_HANDLE[1] + 12)


def handle_mini(s, o):
    at(s, *CAR_AT, 1)
    crank(s, *CAR_HANDLE, o)
    s.end()


CROCK, CROCK_DK = "#f4ead8", "#dccbb0"


def crock_front(s, o, cx, base, top, lip=False):
    """The crock's glazed body with its orange band and painted chilli; with lip, its top edge
    is the near rim of the open mouth, so what stands in the mouth shows above it."""
    fill = s.two(CROCK, CROCK_DK, cx - 40, top, cx + 40, base, 0.6)
    if lip:
        d = (f"M{fm(cx - 40)},{fm(top + 4)} C{fm(cx - 30)},{fm(top + 16)} {fm(cx + 30)},{fm(top + 16)} {fm(cx + 40)},{fm(top + 4)} "
             f"L{fm(cx + 40)},{fm(base - 14)} Q{fm(cx + 40)},{fm(base)} {fm(cx + 26)},{fm(base)} L{fm(cx - 26)},{fm(base)} "
             f"Q{fm(cx - 40)},{fm(base)} {fm(cx - 40)},{fm(base - 14)} Z")
    else:
        d = rr(cx - 40, top, 80, base - top, 14)
    s.shape(d, fill, sw=o)
    s.shape(rr(cx - 40, base - 58, 80, 14, 2), TONES["orange"], sw=o * 0.6)
    s.shape(f"M{fm(cx - 16)},{fm(base - 22)} C{fm(cx - 6)},{fm(base - 34)} {fm(cx + 10)},{fm(base - 36)} {fm(cx + 18)},{fm(base - 30)} "
            f"C{fm(cx + 8)},{fm(base - 22)} {fm(cx - 4)},{fm(base - 18)} {fm(cx - 16)},{fm(base - 22)} Z", TONES["red"], sw=o * 0.5)
    s.shine(f"M{fm(cx - 30)},{fm(top + 18)} L{fm(cx - 30)},{fm(base - 66)}", sw=o, op=0.7)


def spice_jar(s, o, open_=False):
    """The spice crock on the shelf: glazed stoneware, so what is inside shows only when its
    wooden lid is off (set aside on the shelf)."""
    x, y, w, h = SPICE_JAR
    cx, base = x + w / 2, SPICE_SHELF[2]
    top = base - 96
    if open_:
        # the crock's dark mouth, and the lid taken off, lying on the shelf against it
        s.shape(el(cx, top + 4, 40, 9), "#4a3228", sw=o * 0.8)
        crock_front(s, o, cx, base, top, lip=True)
        s.shape(rr(cx + 22, base - 20, 50, 20, 6), s.two(WOOD_LT, WOOD, 0, base - 20, 0, base, 0.5), sw=o * 0.8)
    else:
        crock_front(s, o, cx, base, top)
        s.shape(rr(cx - 46, base - 118, 92, 26, 7), s.two(WOOD_LT, WOOD, 0, base - 118, 0, base - 92, 0.5), sw=o)
        s.shape(rr(cx - 12, base - 130, 24, 14, 5), WOOD_DK, sw=o * 0.7)


def spice_in_crock(s, o):
    """The spice (the item's little jar) standing in the open crock's mouth, the crock's near
    wall drawn again over its foot."""
    x, y, w, h = SPICE_JAR
    cx, base = x + w / 2, SPICE_SHELF[2]
    top = base - 96
    item_picture(s, "spice", cx, top - 18, 80, o * 0.8)
    crock_front(s, o, cx, base, top, lip=True)


def spice_lock(s, o, open_=False):
    x, y, w, h = SPICE_LOCK_OPEN if open_ else SPICE_LOCK
    padlock(s, x + w / 2, y + 58, 0.75, o, open_=open_)
    if not open_:
        for i, shape_ in enumerate(("heart", "star", "circle")):
            cx, cy = x + w / 2 - 14 + i * 14, y + 66
            s.shape(el(cx, cy, 5), CREAM, sw=o * 0.4)


def roomcart():
    s = Svg()
    lunch_shell(s)
    cart_furniture(s, O, handle=False)
    save(s, "roomcart", "Roomcart")
    for name, fn in (("cart_handlemini", handle_mini),):
        m = Svg(box=HANDLE_MINI)
        fn(m, O)
        save(m, name, "Roomcart")
    jar_box = (SPICE_JAR[0] - 10, SPICE_JAR[1] - 10, SPICE_JAR[2] + 20, SPICE_JAR[3] + 14)
    for name, open_ in (("spice_jar_shut", False), ("spice_jar_open", True)):
        m = Svg(box=jar_box)
        spice_jar(m, O, open_=open_)
        save(m, name, "Roomcart")
    for name, open_ in (("spice_lock", False), ("spice_lock_open", True)):
        m = Svg(box=SPICE_LOCK_OPEN if open_ else SPICE_LOCK)
        spice_lock(m, O, open_=open_)
        save(m, name, "Roomcart")
    m = Svg(box=SPICE_GET)
    spice_in_crock(m, O)
    save(m, "cart_spice", "Roomcart")


# --- the elevator's wall -------------------------------------------------------------------------

ELE_FRAME = (210, 190, 510, FLOOR_Y)
ELE_DOORS = (232, 212, 488, FLOOR_Y - 4)


def ele3_furniture(s, o):
    elevator_front(s, *ELE_FRAME, *ELE_DOORS, o)
    for cx in (110, 610):
        wall_lamp(s, cx, 260, o)
    # a potted lemon tree at the left, a sign with a fork and spoon at the right
    s.fill(el(120, FLOOR_Y, 70, 10), SHADOW, op=0.18)
    s.shape(poly((76, 640), (164, 640), (150, FLOOR_Y), (90, FLOOR_Y)), s.two(MAPLE, MAPLE_DK, 76, 0, 164, 0, 0.6), sw=o)
    s.shape(rr(70, 628, 100, 18, 5), MAPLE_DK, sw=o)
    s.line([(120, 628), (120, 520)], c=WALNUT, sw=o * 2)
    s.shape(el(120, 480, 64, 56), "#7fb86f", sw=o)
    for lx, ly in ((96, 462), (140, 492), (118, 440), (150, 456)):
        s.shape(el(lx, ly, 10, 12), MUSTARD, sw=o * 0.6)
    s.shape(rr(560, 420, 110, 110, 14), s.two(CREAM, PAPER_DK, 560, 420, 670, 530, 0.62), sw=o)
    s.shape(el(615, 475, 34), WHITE_T, sw=o * 0.7)
    s.line([(600, 450), (600, 500)], sw=o)
    s.line([(594, 450), (594, 466), (606, 466), (606, 450)], sw=o * 0.7)
    s.shape(el(630, 460, 7, 10), STEEL, sw=o * 0.7)
    s.line([(630, 470), (630, 500)], sw=o)


def roomele3():
    s = Svg()
    lunch_shell(s)
    ele3_furniture(s, O)
    save(s, "roomele3", "Roomele3")


# --- the vending wall ------------------------------------------------------------------------------

def vending_furniture(s, o):
    at(s, *VM_AT, VM_K)
    vending_machine(s, o / VM_K)
    s.end()
    at(s, *BIN_AT, BIN_K)
    bin_body(s, o / BIN_K)
    bin_rubbish(s, o / BIN_K)
    s.end()
    # the cans' tops peek over the bin's rim
    for dx, tilt in ((-22, -14), (10, 10)):
        pink_can(s, 560 + dx, BIN_AT[1] + BIN_MOUTH[1] * BIN_K - 4, 20, 30, o * 0.7, tilt=tilt)


def roomvending():
    s = Svg()
    lunch_shell(s)
    vending_furniture(s, O)
    save(s, "roomvending", "Roomvending")
    for name, back in (("paper_front", False), ("paper_back", True)):
        m = Svg(box=PAPER)
        paper(m, O, back)
        save(m, name, "Roomvending")


def paper(s, o, back):
    """The two-sided paper pinned to the wall: a menu on its front, the perfumes' order on its back."""
    x, y, w, h = PAPER
    d = f"M{fm(x + 8)},{fm(y + 10)} L{fm(x + w - 8)},{fm(y + 8)} L{fm(x + w - 6)},{fm(y + h - 34)} L{fm(x + w - 34)},{fm(y + h - 6)} L{fm(x + 10)},{fm(y + h - 8)} Z"
    s.g("translate(6,6)")
    s.fill(d, SHADOW, op=0.15)
    s.end()
    s.solid(d, "#fffaf0" if not back else PAPER, PAPER_DK, at=0.8, sw=o)
    # the turned-up corner: each side shows the other's colour there
    s.shape(f"M{fm(x + w - 6)},{fm(y + h - 34)} L{fm(x + w - 34)},{fm(y + h - 6)} L{fm(x + w - 38)},{fm(y + h - 38)} Z",
            PAPER if not back else "#fffaf0", sw=o * 0.7)
    pin(s, x + w / 2, y + 22, o)
    if not back:
        # the front: the floor's lunch menu, each dish drawn beside its price line
        s.fill(rr(x + 30, y + 40, w - 60, 26, 8), LOW, op=0.8)
        for dx in (-8, 8):
            s.line([(x + w / 2 + dx, y + 45), (x + w / 2 + dx, y + 61)], c=WHITE, sw=3)
        s.fill(el(x + w / 2 + 8, y + 47, 3, 4), WHITE)
        rows = ((burger, 18), (pizza, 20), (hotdog, 20), (apple, 14))
        for i, (fn, r) in enumerate(rows):
            cy = y + 100 + i * 46
            fn(s, x + 52, cy, r, o * 0.6)
            for j in range(3):
                s.line([(x + 90 + j * 28, cy + 2), (x + 108 + j * 28, cy + 2)], c=PAPER_DK, sw=3)
            s.line([(x + 184, cy + 2), (x + w - 30, cy + 2)], c=LOW_DK, sw=4)
        return
    # the back: a spray bottle in a banner, then six steps, each a numeral over its perfume
    s.fill(rr(x + 30, y + 40, w - 60, 30, 8), TONES["rose"], op=0.8)
    spray_mist(s, x + w / 2 - 10, y + 55, 12, WHITE)
    s.shape(rr(x + w / 2 - 2, y + 46, 18, 20, 4), WHITE, sw=o * 0.4)
    order = spray_order()
    for i, kind in enumerate(order):
        col, row = i % 3, i // 3
        cx = x + 48 + col * 70
        top = y + 86 + row * 96
        s.shape(el(cx, top + 10, 13), CREAM, sw=o * 0.5)
        letter(s, str(i + 1), cx, top + 10, 16, c=INK, sw=2.6)
        perfume(s, kind, cx - 4, top + 90, 66, o * 0.55)
        if col < 2:
            s.line([(cx + 28, top + 54), (cx + 40, top + 54)], c=PAPER_DK, sw=3)
            s.line([(cx + 34, top + 48), (cx + 40, top + 54), (cx + 34, top + 60)], c=PAPER_DK, sw=3)


def build():
    roomlunchtime()
    roomcart()
    roomele3()
    roomvending()


def wiring():
    w = {"Roomlunchtime": {"sprite": "roomlunchtime"}, "Roomcart": {"sprite": "roomcart"},
         "Roomele3": {"sprite": "roomele3"}, "Roomvending": {"sprite": "roomvending"}}
    # where the car lets the player out
    w["Roomlunchtime_toRoomlunchtable"] = at_box(None, (TABLE_AT[0] - 10, TABLE_AT[1] - 30, TABLE[0] + 30, TABLE[1] + 30))
    w["Roomlunchtime_toRoomchair"] = at_box(None, vbox(CHAIR_AT, CH_K, 100, 0, 620, 760))
    w["Roomlunchtime_toRoomvending"] = arrow_at("left")
    w["Roomlunchtime_toRoomelevator3"] = arrow_at("back")
    # the cart wall
    w["Roomcart_toRoomdaisy"] = at_box(None, (DAISY_WIN[0] - 14, DAISY_WIN[1] - 14, DAISY_WIN[2] - DAISY_WIN[0] + 28, DAISY_WIN[3] - DAISY_WIN[1] + 28))
    w["handlemini"] = drawn("cart_handlemini")
    w["Roomcart_toRoomfront"] = at_box(None, (CAR_AT[0], CAR_AT[1], 300, CAR_SIZE[1]))
    w["Roomcart_toRoomtrunk"] = at_box(None, (CAR_AT[0] + 360, CAR_AT[1], 300, CAR_SIZE[1]))
    jar = PLACES["spice_jar_shut"][1]
    w["spicelid1"] = at_box("spice_jar_shut", jar)
    w["spicelid2"] = at_box("spice_jar_open", jar)
    w["getspice"] = drawn("cart_spice")
    w["spicelock"] = drawn("spice_lock")
    w["unlock12"] = drawn("spice_lock_open")
    w["Roomcart_toRoomlunchtime"] = arrow_at("left")
    w["Roomcart_toRoomele3"] = arrow_at("right")
    # the elevator's wall
    w["Roomele3_toRoomelevator3"] = at_box(None, (ELE_DOORS[0], ELE_DOORS[1], ELE_DOORS[2] - ELE_DOORS[0], ELE_DOORS[3] - ELE_DOORS[1]))
    w["Roomele3_toRoomvending"] = arrow_at("right")
    # the vending wall
    w["Roomvending_toRoomvm"] = at_box(None, vbox(VM_AT, VM_K, *VM_BODY))
    w["Roomvending_toRoomtrash"] = at_box(None, vbox(BIN_AT, BIN_K, BIN_MOUTH[0] - BIN_MOUTH[2] - 20, BIN_MOUTH[1] - BIN_MOUTH[3] - 20,
                                                     BIN_MOUTH[0] + BIN_MOUTH[2] + 20, BIN_FOOT))
    w["take1"] = at_box("paper_front", PAPER)
    w["take2"] = at_box("paper_back", PAPER)
    w["Roomvending_toRoomele3"] = arrow_at("left")
    w["Roomvending_toRoomlunchtime"] = arrow_at("right")
    return w


LEFTOVERS = ["Roomlunchtime_table", "Roomlunchtime_chair", "Roomcart_daisies", "Roomcart_car", "Roomcart_shelf",
             "Roomele3_doors", "Roomvending_machine", "Roomvending_bin"]
