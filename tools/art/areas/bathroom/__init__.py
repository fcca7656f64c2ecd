"""The bathroom: the room behind the fourth wall's sea-glass door and its four close-ups
(`room`, `closeups`, drawn with the shared `pieces`), and the bathroom's things that stand in
the living room's views: the door, the towel on the second wall, the girl and the four hung
parts (`living_views`).

The bathroom's own pictures go to assets/art/bathroom/, the ones in the living room's views to
assets/art/living/. The close-ups hide the elevator's call order (see `closeups`).
"""
from art.areas.bathroom import closeups, living_views, room

FOLDER = "bathroom"
# The bathroom's own scene file: the only one whose leftover shapes it deletes.
FILES = ["36_bathroom.json"]
LEFTOVERS = room.LEFTOVERS + closeups.LEFTOVERS
PARTS = (room, closeups, living_views)
