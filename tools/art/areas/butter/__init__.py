"""The butter wall's other side: the crack behind the buttered wall with the key in it and the
knife that spreads the butter (`crack`); the daisy bed behind the cart with the pink box's
figures standing in it, and the card with the spice lock's shapes (`daisy`); the car's trunk open and empty under its lid (`trunk`).

Its pictures go to assets/art/butter/.
"""
from art.areas.butter import crack, daisy, trunk

FOLDER = "butter"
# The butter wall's own scene files: the only ones whose leftover shapes it deletes.
FILES = ["3d_butter_wall.json", "3d_butter_wall_butter_side.json", "3d_butter_wall_pink_box.json", "3d_butter_wall_wall.json"]
LEFTOVERS = crack.LEFTOVERS + daisy.LEFTOVERS
PARTS = (crack, daisy, trunk)
