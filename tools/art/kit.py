"""Everything an area module draws with, in one import: `from art.kit import *`."""
import math  # noqa: F401

from art.palette import *  # noqa: F401,F403
from art.geometry import (fm, hexrgb, rgbhex, mix, dk, lt, poly, rr, el, ellipse, star, star_pts,  # noqa: F401
                          leaf_path, heart_path, crescent)
from art.svg import Svg  # noqa: F401
from art.places import (W, H, FLOOR_Y, PLACES, SPRITES, save, art_path, write_text, scene_of, sbox,  # noqa: F401
                        puzzle_data, puzzle_target)
from art.interior import (wallpaper, wainscot, baseboard, beam, floor, near_wall, room_shell, closeup_shell,  # noqa: F401
                          cast_shadow, wall_shadow, door, arrow, rug, small_frame, padlock, numeral)
from art.wiring import CLEAR, full, at_box, drawn, arrow_at  # noqa: F401


def saver(folder):
    """An area's save: its pictures go to assets/art/FOLDER/."""
    def save_in(s, name, view=None):
        save(s, name, view, folder)
    return save_in
