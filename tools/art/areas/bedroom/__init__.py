"""The bed floor: its ring of four walls and their small copies (`walls`), every close-up and
the sprites of each state (`closeups`), drawn with the floor's shared pieces (`pieces`).

Its pictures go to assets/art/bedroom/. The drawer's word and the snake's bands are read from
scenes/MAPLEATTIC/22_puzzles.json, so a change there redraws the clues with it.
"""
from art.areas.bedroom import box_figures, closeups, walls

FOLDER = "bedroom"
# The bed floor's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["38_bedroom.json", "38_bedroom_marshmallows.json", "39_green_cabinets.json"]
LEFTOVERS = walls.LEFTOVERS + closeups.LEFTOVERS
PARTS = (walls, closeups, box_figures)
