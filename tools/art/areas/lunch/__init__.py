"""The lunch floor and the perfumes: the lunch floor's ring of walls and the sprites on them
(`walls`), its close-ups with every state and the chair lock's clue (`closeups`), the perfume
shelf, the car's front and trunk, the wide view, the wheel and the healed teddy (`perfumes`),
drawn with the floor's shared pieces (`pieces`).

Its pictures go to assets/art/lunch/. The chair lock's caps and the perfumes' spray order are
read from scenes/MAPLEATTIC/22_puzzles.json, so a change there redraws the clues with it.
"""
from art.areas.lunch import closeups, perfumes, walls

FOLDER = "lunch"
# The floor's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["3a_lunch_floor.json", "3b_perfumes_garage.json"]
LEFTOVERS = walls.LEFTOVERS + closeups.LEFTOVERS + perfumes.LEFTOVERS
PARTS = (walls, closeups, perfumes)
