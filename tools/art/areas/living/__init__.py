"""The living room: its four walls, every close-up and every sprite that changes state.

Every picture is drawn in the coordinates of the view it belongs to (720 x 920, y down); a
sprite is the same drawing cut to its own box, so a sprite always sits exactly where its
background expects it, and a wall's small copy of a piece of furniture is the close-up's
drawing scaled down. Clue pictures read their solutions from scenes/MAPLEATTIC/22_puzzles.json
(the tulips: CA, the book: FR, the magazine's clocks: G), so a redraw after a change there
keeps art and data together.
"""
from art.kit import *  # noqa: F401,F403
from art.areas.living.first_wall import *  # noqa: F401,F403
from art.areas.living.second_wall import *  # noqa: F401,F403
from art.areas.living.third_fourth_walls import *  # noqa: F401,F403

FOLDER = "living"
# The living room's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["31_lamps_hangers_letter.json", "32_second_wall.json", "33_third_fourth_walls.json"]


def build():
    room1()
    for which in (1, 2):
        lamp_closeup(which)
    for state, colour in CORD_STATES:
        cord_button(state, colour)
    for n in range(1, 5):
        hang_closeup(n)
    room2()
    window_closeup()
    wallart_closeup()
    girlup_view()
    ottoman_closeup()
    cabinet_closeup()
    record_closeup()
    book_closeup()
    room3()
    furbag_closeup()
    elewall_closeup()
    room4()
    monday_closeup()
    lefttable_closeup()
    righttable_closeup()
    bathdoor_closeup()


# --- wiring: which scene object shows which picture, and where ------------------------------------

# The blockout's flat stand-ins for what the walls' pictures now draw: clear, untappable and
# used by nothing, so they go from the scene files.
LEFTOVERS = (
    ["Room1_floor", "Room1_rail", "Room1_lamp1pole", "Room1_lamp1shade", "Room1_lamp2pole", "Room1_lamp2shade"]
    + [f"Room1_hook{n}" for n in range(1, 5)]
    + [f"Roomhang{n}_{part}" for n in range(1, 5) for part in ("board", "hook")]
    + [f"Roomlamp{which}_{part}" for which in (1, 2) for part in ("pole", "base", "shade")]
    + ["Room2_floor", "Room2_window", "Room2_wallart", "Room2_cabinet", "Room2_recordplayer", "Room2_ottoman",
       "Room2_magazine", "Roomottoman_floor", "Roomottoman_seat", "Roomwindow_frame", "Roomwindow_glass",
       "Roomwindow_sill", "Roomwindow_house", "Roomwallart_frame", "Roomwallart_canvas", "Roomgirlup_picture",
       "Roomcabinet_body", "Roomcabinet_inside", "Roomrecord_body", "Roombook_cover", "Roombook_pages",
       "Roombook_spine"]
    + ["Room3_floor", "Room3_furbag", "Room3_elevatorframe", "Room3_elevatordoors", "Roomfurbag_floor",
       "Roomelewall_floor", "Roomelewall_frame", "Roomelewall_doors"]
    + ["Room4_floor", "Room4_kitchendoor", "Room4_bathdoor", "Room4_mondayframe", "Room4_lefttable",
       "Room4_righttable", "Roommonday_frame", "Roommonday_canvas", "Roomlefttable_top", "Roomlefttable_plate",
       "Roomrighttable_top", "Roomrighttable_eggcup", "Roombathdoor_floor", "Roombathdoor_frame"])

def wiring():
    w = {}
    # first wall
    w["Room1"] = {"sprite": "room1"}
    w["Room1_door"] = {"sprite": None, "pos": (0, -116), "size": (208, 352)}
    w["Room1_letter"] = at_box("letter_floor", PLACES["letter_floor"][1])
    for which in (1, 2):
        for c in LAMP_ORDER:
            w[f"lamp{which}{c}mini"] = at_box(f"lamp{which}{c}mini", PLACES[f"lamp{which}{c}mini"][1])
    w["allsetA"] = at_box("allset_garland", PLACES["allset_garland"][1])
    w["floorAnim"] = at_box("floor_glow", PLACES["floor_glow"][1])
    for i in (1, 2, 3):
        w[f"floorsparkle{i}"] = {"sprite": "sparkle", "alpha": 0, "size": (52, 52)}
    w["getchocolate"] = at_box("chocolate_floor", PLACES["chocolate_floor"][1])
    w["Room1_toRoomlamp1"] = {"sprite": None, "pos": (L1[0] - 360, -20)}
    w["Room1_toRoomlamp2"] = {"sprite": None, "pos": (L2[0] - 360, -20)}
    w["Room1_toRoom4"] = arrow_at("left")
    w["Room1_toRoom2"] = arrow_at("right")
    for n in range(1, 5):
        w[f"Roomhang{n}"] = {"sprite": f"roomhang{n}"}
        w[f"Roomhang{n}_toRoom1"] = arrow_at("back")
    cords = dict(CORD_STATES)
    for which in (1, 2):
        w[f"Roomlamp{which}"] = {"sprite": f"roomlamp{which}"}
        for c in LAMP_ORDER:
            w[f"lamp{which}{c}"] = full(f"lamp{which}{c}")
        box = (CORD_X[which] - 48, CORD_TOP, 96, 150)
        off = "lamp1btn1" if which == 1 else "lamp2btn2"
        w[off] = at_box("cord_off", box)
        for state, colour in CORD_STATES[1:]:
            w[f"lamp{which}btn{state}"] = at_box(f"cord_{state}", box)
        w[f"Roomlamp{which}_toRoom1"] = arrow_at("back")
    # second wall
    w["Room2"] = {"sprite": "room2"}
    w["Room2A"] = full("room2_dusk")
    w["Room2_toRoom1"] = arrow_at("left")
    w["Room2_toRoom3"] = arrow_at("right")
    w["Roomottoman"] = {"sprite": "roomottoman"}
    w["mag1"] = at_box("mag_closed", PLACES["mag_closed"][1])
    w["mag2"] = at_box("mag_open", PLACES["mag_open"][1])
    w["magback"] = {"sprite": "mag_print", "size": (440 * MAG_K2, 170 * MAG_K2)}
    w["magmask"] = {"sprite": None, "pos": (110 * MAG_K2, 0), "size": (160 * MAG_K2, 140 * MAG_K2)}
    w["setgum"] = {"sprite": None, "size": (460 * MAG_K2, 190 * MAG_K2)}
    w["maggum"] = {"sprite": "mag_gum", "size": (80, 60)}
    w["magpress"] = {"sprite": "mag_puff", "size": (152, 114)}
    w["Roomottoman_toRoom2"] = arrow_at("back")
    w["Roomwindow"] = {"sprite": "roomwindow"}
    # the lamps in the house across the street: the window's picture draws them
    for n in ("windowlampleft", "windowlampright"):
        w[n] = CLEAR
    w["Roomwindow_toRoom2"] = arrow_at("back")
    w["Roomwallart"] = {"sprite": "roomwallart"}
    for i, v in enumerate(CA_TARGET):
        w[f"wallarttulip{i + 1}"] = {"sprite": "tulip_red" if v == 0 else "tulip_blue", "size": (48, 120)}
    w["Roomwallart_toRoom2"] = arrow_at("back")
    w["Roomgirlup"] = {"sprite": "roomgirlup"}
    w["Roomgirlup_toRoomwallart"] = arrow_at("back")
    w["Roomcabinet"] = {"sprite": "roomcabinet"}
    w["Roomcabinet_recordplayer"] = {"sprite": None, "pos": (0, 220), "size": (340, 200)}
    w["cabidoor1"] = at_box("cabinet_door_closed", CAB_DOOR_BOX)
    w["cabidoor2"] = at_box("cabinet_door_open", PLACES["cabinet_door_open"][1])
    w["tobook"] = at_box("cabinet_book", BOOK_BOX)
    pos, size = scene_of(CAB_DOOR_BOX)
    w["cabidoor"] = {"sprite": None, "pos": pos, "size": size}
    w["cabilock"] = at_box("cabinet_lock", PLACES["cabinet_lock"][1])
    w["unlock1"] = at_box("cabinet_lock_open", PLACES["cabinet_lock_open"][1])
    w["Roomcabinet_toRoom2"] = arrow_at("back")
    w["Roomrecord"] = {"sprite": "roomrecord"}
    w["recordAnim"] = at_box("record_turning", PLACES["record_turning"][1])
    w["recordglint"] = {"sprite": "record_glint"}
    w["recordlabel"] = {"sprite": "record_label"}
    for i in (1, 2, 3):
        w[f"recordnote{i}"] = {"sprite": f"note{i}", "alpha": 0}
    w["recordback"] = at_box("record_still", PLACES["record_still"][1])
    w["simpAnim"] = at_box("record_armrest", SIMP_BOX)
    w["simparm"] = {"sprite": "record_arm", "size": (SIMPARM_BOX[2], SIMPARM_BOX[3])}
    w["simpheart1"] = {"sprite": "heart_big", "alpha": 0}
    w["simpheart2"] = {"sprite": "heart_small", "alpha": 0}
    w["Roomrecord_toRoomcabinet"] = arrow_at("back")
    w["Roombook"] = {"sprite": "roombook"}
    w["Roombook_toRoomcabinet"] = arrow_at("back")
    # third wall
    w["Room3"] = {"sprite": "room3"}
    w["Room3_toRoom2"] = arrow_at("left")
    w["Room3_toRoom4"] = arrow_at("right")
    w["Roomfurbag"] = {"sprite": "roomfurbag"}
    w["fur1"] = at_box("furbag_closed", PLACES["furbag_closed"][1])
    w["fur2"] = at_box("furbag_open", PLACES["furbag_open"][1])
    w["getliner"] = at_box("eyeliner_inbag", PLACES["eyeliner_inbag"][1])
    w["Roomfurbag_toRoom3"] = arrow_at("back")
    w["Roomelewall"] = {"sprite": "roomelewall"}
    w["Roomelewall_toRoom3"] = arrow_at("back")
    # fourth wall
    w["Room4"] = {"sprite": "room4"}
    w["monart1mini"] = at_box("monart1mini", PLACES["monart1mini"][1])
    w["monart2mini"] = at_box("monart2mini", PLACES["monart2mini"][1])
    w["shrimpmini"] = at_box("shrimp_mini", PLACES["shrimp_mini"][1])
    w["eggmini"] = at_box("egg_mini", PLACES["egg_mini"][1])
    w["Room4_toRoom3"] = arrow_at("left")
    w["Room4_toRoom1"] = arrow_at("right")
    w["Roommonday"] = {"sprite": "roommonday"}
    w["Roommonday_toRoom4"] = arrow_at("back")
    w["Roomlefttable"] = {"sprite": "roomlefttable"}
    for i in (1, 2, 3):
        w[f"shrimp{i}"] = at_box(f"shrimp{i}", PLACES[f"shrimp{i}"][1])
    w["Roomlefttable_toRoom4"] = arrow_at("back")
    w["Roomrighttable"] = {"sprite": "roomrighttable"}
    w["egg1"] = at_box("egg_whole", PLACES["egg_whole"][1])
    w["egg2"] = at_box("egg_bitten", PLACES["egg_bitten"][1])
    w["Roomrighttable_toRoom4"] = arrow_at("back")
    w["Roombathdoor"] = {"sprite": "roombathdoor"}
    w["Roombathdoor_toRoom4"] = arrow_at("back")
    # the living room's pictures that other areas' files show in its views
    w["cabilight"] = at_box("cabinet_light", PLACES["cabinet_light"][1])
    w["recordlight"] = at_box("record_light", PLACES["record_light"][1])
    w["wallartA"] = full("wallart_dusk")
    w["girlupA"] = full("girlup_dusk")
    w["monart"] = {"sprite": "monart1"}
    return w
