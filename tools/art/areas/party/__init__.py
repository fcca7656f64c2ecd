"""The party floor: the party room off the elevator and its cake lift close-up with the card
girl and the birthday card (`room`); the four party walls in their ring, with the balloons, the
guests and their bubbles, the pink gift's garland and the snack table seen small (`walls`); the
pink gift, the happy art, the snack table and the green card up close (`closeups`); all drawn
with the floor's shared pieces (`pieces`).

Its pictures go to assets/art/party/. The cake lock's digits and the gift lock's shapes are read
from scenes/MAPLEATTIC/22_puzzles.json, so a change there redraws the clues with it.
"""
from art.areas.party import closeups, room, walls

FOLDER = "party"
# The party floor's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["3f_party.json", "3f_party_room.json", "3f_party_panels.json"]
LEFTOVERS = room.LEFTOVERS + walls.LEFTOVERS + closeups.LEFTOVERS
PARTS = (room, walls, closeups)
