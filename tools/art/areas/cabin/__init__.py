"""The cabin: the way to it and its front with the dark pictures over it (`outside`), the
painting wall, the desk, the candles, the second painting and its side (`inside`), drawn with
the cabin's shared pieces (`pieces`).

Its pictures go to assets/art/cabin/. The candle set is read from
scenes/MAPLEATTIC/22_puzzles.json, so a change there redraws the painting's clue with it.
"""
from art.areas.cabin import inside, outside

FOLDER = "cabin"
# The cabin's own scene file: the only one whose leftover shapes it deletes.
FILES = ["3c_cabin.json"]
LEFTOVERS = outside.LEFTOVERS + inside.LEFTOVERS
PARTS = (outside, inside)
