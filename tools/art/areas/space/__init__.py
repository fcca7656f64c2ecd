"""Space and the finale: the alien's cabin, space in its three stages with its ships, the moon
and its door, the sunny cut open on the pink piece (`sky`); the brick wall with the happy lock's
clue, the happy lock's plate and places, the happy door on the second party wall (`happy`); the
curtain room with its tassels, the final view and the two cards (`finale`), drawn with the pieces
they share (`common`).

Its pictures go to assets/art/space/. The happy lock's presses and the tassels' pulls are read
from scenes/MAPLEATTIC/22_puzzles.json, so a change there redraws the clues with it.
"""
from art.areas.space import finale, happy, sky

FOLDER = "space"
# The finale's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["3g_space_finale.json", "3g_space_finale_panels.json"]
LEFTOVERS = sky.LEFTOVERS + happy.LEFTOVERS
PARTS = (sky, happy, finale)
