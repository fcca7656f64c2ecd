"""The house's one palette: a warm outline, the interior's soft walls and woods, the pastel
families the items and the game's frame use, and each floor's own accents.

Every drawing takes its colours from here, so the rooms read as one house. A floor's accents
sit beside the house colours; an area adds its own there rather than in its module.
"""

# --- the house --------------------------------------------------------------------------------
OL = "#5a3826"          # the warm outline of everything
INK = "#3a2216"         # the darkest brown: drop shadows, eyes, text-like strokes
SHADOW = OL             # contact and wall shadows are the outline at low opacity
WHITE = "#ffffff"

WALL = "#f7e8d2"        # cream wallpaper
WALL_ST = "#f1dcc0"     # its stripes
WALL_DOT = "#e9c9a6"
WAIN = "#bfd3ae"        # sage wainscot
WAIN_DK = "#9fb98f"
WAIN_LT = "#d3e2c4"
RAIL = "#cf9562"
RAIL_DK = "#a86b42"
FLOOR = "#c78a58"
FLOOR_DK = "#9f6638"
FLOOR_LT = "#d79c66"
BEAM = "#d79c66"
BEAM_DK = "#a9713f"
WOOD = "#cf9562"
WOOD_DK = "#a86b42"
WOOD_LT = "#e4b887"
WALNUT = "#a86a44"
WALNUT_DK = "#7f4c2e"
WALNUT_LT = "#c48657"
CREAM = "#fff4e2"
PAPER = "#f7e6cb"
PAPER_DK = "#e6cca6"
BRASS = "#e7b955"
BRASS_DK = "#bf8f33"
MAPLE = "#e8714a"
MAPLE_DK = "#c4532f"
ROSE = "#e27c8e"
PINK = "#f4a9b8"
PINK_DK = "#dc8499"
MINT = "#a9dcc0"
SKY = "#a6d5ea"
SKY_DK = "#73b1cf"
STEEL = "#d9dde0"
STEEL_DK = "#aeb5bb"
SKIN = "#f8cfae"
SKIN_DK = "#e6aa86"

# The pastel families of the items, locks and the game's frame, each with its shade.
TONES = {
    "cream": CREAM, "paper": PAPER, "paper_dk": PAPER_DK,
    "wood": WOOD, "wood_dk": WOOD_DK, "wood_lt": WOOD_LT,
    "maple": MAPLE, "maple_dk": MAPLE_DK,
    "red": "#e0615a", "red_dk": "#b9463f",
    "pink": PINK, "pink_dk": PINK_DK, "pink_lt": "#fbd3dc",
    "rose": ROSE, "rose_dk": "#c15d72",
    "mint": MINT, "mint_dk": "#7fbf9e",
    "green": "#8cc37f", "green_dk": "#63a05a",
    "sage": "#b7c99a", "sage_dk": "#93a877",
    "sky": SKY, "sky_dk": SKY_DK,
    "blue": "#7aa6dc", "blue_dk": "#5a84bd",
    "navy": "#4d5f8c", "navy_dk": "#3a4a70",
    "butter": "#f7d774", "butter_dk": "#e2b64a",
    "gold": "#f3c350", "gold_dk": "#cf9a2e",
    "lilac": "#bba6dd", "lilac_dk": "#9a84c0",
    "plum": "#8f6aa3", "plum_dk": "#6f4d84",
    "choc": "#86553a", "choc_dk": "#663d28",
    "skin": SKIN, "skin_dk": SKIN_DK,
    "steel": STEEL, "steel_dk": STEEL_DK,
    "grey": "#cfc6bb", "grey_dk": "#a89d90",
    "black": "#4a3a36", "black_dk": "#33272a",
    "white": "#fffaf2",
    "wine": "#8e3b55", "wine_dk": "#6c2940",
    "orange": "#f29b52", "orange_dk": "#d47a34",
}

# The colour dials' clear colours (a dial picture is read at a glance).
DIAL_COLOURS = {"red": "#e0574f", "blue": "#5f8fd0", "green": "#6fb266", "yellow": "#f3c350",
                "purple": "#9a7bc8", "pink": "#ef98b2", "orange": "#f0914a", "white": "#fffaf2",
                "black": "#4a3a36"}

# The title's and the opening's paper: a touch warmer than the rooms' cream.
TITLE_PAPER = "#fff4e0"
# The fallen maple leaves of the title, the opening and the garlands: fill and shaded half.
LEAVES = [("#e8623a", "#c94a2a"), ("#f4be4a", "#dea23a"), ("#f19a3e", "#d77d2a")]

# The hint panel's bulb and its second, night-time set.
MAPLE_LT = "#f0a389"
BULB = "#f7cf4f"
BULB_DK = "#e3a933"
GLOW = "#fff1b8"
LILAC = "#9c86c2"
LILAC_DK = "#7a66a3"
LILAC_LT = "#c9b8e6"
NIGHT = "#4a3f6b"
NIGHT_DK = "#3a3157"
STAR = "#ffe58a"

# --- the ground floor: the living room and the rooms off it -----------------------------------
# The cabinet lock's two swatches (as its dial pictures draw them) and the lamps' colours.
CA_RED = "#d9534f"
CA_BLUE = "#4a7fc1"
LAMP = {
    "blue":   ("#9fd0f5", "#5fa6e0"),
    "grn":    ("#a6e59a", "#5fbf5a"),
    "pink":   ("#fbb3cf", "#ee7aa8"),
    "purp":   ("#c8a3f0", "#9a6ad8"),
    "yellow": ("#fbe27a", "#eec23c"),
}
LAMP_ORDER = ["blue", "grn", "pink", "purp", "yellow"]
SHADE_CREAM = "#f6e9cf"       # the lamps' shades
SHADE_CREAM_DK = "#e2c9a3"
MAG_PINK = "#f6c6d0"          # the magazine
BOOK_RED = "#b8503f"          # the recipe book
FUR = "#f3d6c8"               # the fur bag
FUR_DK = "#dfb5a4"
ELE = "#f4b8c8"               # the elevator's pink front
ELE_DK = "#dc8fa6"
FRAME = "#efe2d2"             # the elevator's casing
FRAME_DK = "#d6c2aa"
BATH = "#9fd3c7"              # the bathroom's door

# Each floor's accents by name, for the areas that share a floor.
ACCENTS = {
    "ground": {"ca_red": CA_RED, "ca_blue": CA_BLUE, "shade": SHADE_CREAM, "shade_dk": SHADE_CREAM_DK,
               "magazine": MAG_PINK, "book": BOOK_RED, "fur": FUR, "fur_dk": FUR_DK,
               "elevator": ELE, "elevator_dk": ELE_DK, "casing": FRAME, "casing_dk": FRAME_DK,
               "bath": BATH},
}

# --- the kitchen and the pantry: a teal fridge, tomato-red enamel, copper, a butter wall -------------
ACCENTS["kitchen"] = {"teal": "#86c9b8", "teal_dk": "#5fa595", "teal_lt": "#a8dccd",
                      "tomato": "#e2574c", "tomato_dk": "#b9403a", "copper": "#d68a4c", "copper_dk": "#b06a32",
                      "wall": "#f8ecc8", "wall_dk": "#ead8a8", "tile": "#fbf5e8", "tile_dk": "#cfe8df"}

# --- the bathroom: sea-glass tiles, coral enamel, pearl porcelain -------------------------------------
ACCENTS["bathroom"] = {"glass": BATH, "glass_dk": "#74b3a5", "glass_lt": "#c9e9e0", "paint": "#e6f3ee",
                       "coral": "#f08a72", "coral_dk": "#cc6752", "coral_lt": "#f8b7a6",
                       "pearl": "#fbf6ee", "pearl_dk": "#e4d8c8", "grout": "#f4faf7"}

# --- the elevator car: rose-quilted walls, brass trim, a cream ceiling; each floor's button and
# the glimpse of it through the open door in that floor's colours --------------------------------
ACCENTS["elevator"] = {"car": "#f9dfe4", "car_st": "#f4ccd6", "car_dk": "#e3a9b8", "trim": "#d98fa6",
                       "ceiling": "#fff1e4", "carfloor": "#e8c6ae", "carfloor_dk": "#cfa184",
                       "screen": "#4a3326", "lamp_on": "#ffd96b", "lamp_off": "#8b6d5b",
                       # the floors: badge colour, wall, wall's stripe, wainscot
                       "living": "#93b874", "bed": "#c48ba0", "lunch": "#f0b948", "party": "#a98fd0",
                       "bed_wall": "#ecd9de", "bed_st": "#e2c6ce", "bed_low": "#c79aa6",
                       "lunch_wall": "#f6ebc6", "lunch_st": "#eadfb8", "lunch_low": "#d9a86a",
                       "party_wall": "#e6dbef", "party_st": "#ddd0e8", "party_low": "#b7a1d4"}

# --- the bed floor: rose-striped paper with small stars over a washed mauve dado (as the
# elevator's door shows it), a rose quilt, cherry and rose pillows, sage-green cabinets,
# a pink dolls' house and marshmallow white ------------------------------------------------------
ACCENTS["bedroom"] = {"wall": ACCENTS["elevator"]["bed_wall"], "wall_st": ACCENTS["elevator"]["bed_st"],
                      "low": ACCENTS["elevator"]["bed_low"], "quilt": ACCENTS["elevator"]["bed"],
                      "cherry": "#e0615a", "cherry_dk": "#b9463f", "rosepil": "#f4b6c4", "rosepil_dk": "#dc8ea2",
                      "green": "#9cc08f", "green_dk": "#739a67", "green_in": "#5f7f56",
                      "house": "#f7cdd6", "house_dk": "#e0a3b2", "roof": "#b86a7e", "roof_dk": "#97506a",
                      "mallow": "#fffaf4", "mallow_dk": "#efdccf", "plaster": "#e9dcc4", "plaster_dk": "#cdbb9a",
                      "butter": "#f7d774", "butter_dk": "#e2b64a", "night": "#5a5a8c", "night_dk": "#45457a"}

# --- the lunch floor: butter-striped paper with small dots over a caramel gingham dado (as the
# elevator's door shows it), a checked tablecloth, a powder-blue car, a coral vending machine,
# a sage bin and the perfumes' four glass colours ----------------------------------------------
ACCENTS["lunch"] = {"wall": ACCENTS["elevator"]["lunch_wall"], "wall_st": ACCENTS["elevator"]["lunch_st"],
                    "low": ACCENTS["elevator"]["lunch_low"], "low_dk": "#b9854a",
                    "car": "#9cc8de", "car_dk": "#6f9fbb", "car_lt": "#c4e0ee", "chrome": "#e9eef0", "tyre": "#4a3a36",
                    "vend": "#ef8a76", "vend_dk": "#cf6654", "vend_lt": "#f7b3a4", "glass": "#dff1f4",
                    "bin": "#a9c3a4", "bin_dk": "#809d7b", "bin_in": "#4f5f4c",
                    "ketchup": "#d9483f", "mustard": "#f0c548", "bun": "#e8ab5e", "bun_dk": "#c98a3e",
                    "caps": {"red": "#e0574f", "blue": "#5f8fd0", "green": "#6fb266", "yellow": "#f3c350"},
                    "per_red": "#e46a6a", "per_green": "#7cc08a", "per_blue": "#6fa0dc", "per_purple": "#a886d0"}

# --- the cabin: walnut planks under a maple roof among pines; the path's dusk, the night over the
# cabin until the letters go, beeswax candles and their flames, the desk's dark screen ----------
ACCENTS["cabin"] = {"log": WALNUT, "log_dk": WALNUT_DK, "log_lt": WALNUT_LT, "roof": MAPLE, "roof_dk": MAPLE_DK,
                    "pine": "#5f9a5a", "pine_dk": "#467a45", "grass": "#a6d08f", "grass_dk": "#8cc37f",
                    "path": "#e9d7a8", "sky": "#bfe3f2", "sky_lo": "#eaf6ee", "dusk": "#f4d3b0",
                    "night": NIGHT, "night_dk": NIGHT_DK, "cloud": "#6d6a86", "cloud_dk": "#55526e",
                    "bramble": "#3f4a3c", "bramble_dk": "#2f382d", "inside": "#7a5a48", "inside_dk": "#5e4536",
                    "wax": "#fbf1dc", "wax_dk": "#e8d3b0", "flame": "#ffd25a", "flame_dk": "#f29b52",
                    "flame_in": "#fff6c8", "glow": GLOW, "screen": "#36434c", "screen_lt": "#9fe0c8",
                    "key": "#fffaf2", "key_dk": "#e4dccf", "board": "#cfc6bb", "board_dk": "#a89d90"}

# --- space and the finale: a lilac-navy night with warm stars, the moon's pale stone, the sunny's
# gold, the alien's green, brick red, the curtain's plum velvet and the tassels' three colours --
ACCENTS["space"] = {"night": NIGHT, "night_dk": NIGHT_DK, "deep": "#2b2447", "deep_dk": "#1f1a36",
                    "nebula": "#8e6fb8", "nebula_lt": "#c9a9e0", "star": STAR, "glow": GLOW,
                    "hull": "#d6d2e6", "hull_dk": "#a9a3c4", "hull_lt": "#eeebf7", "panel": "#6f6896", "panel_dk": "#564f7c",
                    "moon": "#e9e4d6", "moon_dk": "#c7bfac", "crater": "#d4ccb8", "sun": "#f7c84a", "sun_dk": "#e8a233",
                    "sun_lt": "#fde58f", "corona": "#f9a24a", "brick": "#c8735a", "brick_dk": "#a3553f", "mortar": "#eedfcf",
                    "velvet": "#9c4f6c", "velvet_dk": "#7a3852", "velvet_lt": "#c0708c", "cord": "#e7b955", "cord_dk": "#bf8f33",
                    "tassel": {"OR": ("#f29b52", "#d47a34"), "YEL": ("#f6d35a", "#dcae32"), "PUR": ("#a886d0", "#8464b0")},
                    "party": "#f6e3ee", "party_dk": "#e8c9dc"}

# --- the ending corridor behind the record player: dusty-rose paper with small hearts over a
# plum dado, the last door's pink arch (as the record and cabinet views show it small), the
# desk's walnut under an evening window -----------------------------------------------------------
ACCENTS["corridor"] = {"wall": "#f3d6da", "wall_st": "#ecc6cd", "dot": "#e2a7b4", "low": "#b88aa6", "low_dk": "#96698a",
                       "low_lt": "#cda3bd", "arch": "#e3a3b8", "arch_dk": "#c98aa0", "heart": "#fbd3dc",
                       "ceiling": "#fbeee6", "lit": "#fff0cf", "lit_dk": "#f6d7a4", "rug": "#d77f96", "rug_dk": "#b5607a"}
