"""Where every drawing goes: its file under assets/art/ and the view box it takes.

A view is 720 x 920 units, y down, drawn in the coordinates of its background; the scene
files place a sprite by its box's centre (origin at the view's centre, y up) and its size.
`save` writes a picture and records it in PLACES, so the wiring reads each sprite's place
from the drawing itself.
"""
import os

from art import scene_text
from art.svg import VIEW_W as W, VIEW_H as H

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")
SCENES = os.path.join(ROOT, "scenes")

FLOOR_Y = 752  # the walls' floor line

# Every written picture: name -> (view, box or None for a whole picture).
PLACES = {}
# Every written picture: name -> its sprite path as the scene files write it.
SPRITES = {}
# Every file written under assets/art/ in this run, so that a whole redraw can remove what no
# module drew: the tools own every picture there, wherever a module writes.
WRITTEN = set()


def save(s, name, view, folder):
    """Writes picture s as assets/art/FOLDER/NAME.svg; a name is one drawing in the house."""
    if name in SPRITES and SPRITES[name] != f"art/{folder}/{name}.svg":
        raise SystemExit(f"two drawings named {name}: {SPRITES[name]} and art/{folder}/{name}.svg")
    path = os.path.join(ART, folder, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    WRITTEN.add(path)
    with open(path, "w") as fh:
        fh.write(s.text())
    PLACES[name] = (view, s.box)
    SPRITES[name] = f"art/{folder}/{name}.svg"


def art_path(folder, name):
    """assets/art/FOLDER/NAME, its folder made."""
    d = os.path.join(ART, folder)
    os.makedirs(d, exist_ok=True)
    WRITTEN.add(os.path.join(d, name))
    return os.path.join(d, name)


def write_text(relpath, text):
    """Writes a picture built as text (the title, opening and hint pictures) under assets/art/."""
    path = os.path.join(ART, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    WRITTEN.add(path)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def scene_of(box):
    """A view box's scene position (centre, y up) and size."""
    x0, y0, w, h = box
    return (x0 + w / 2 - W / 2, H / 2 - (y0 + h / 2)), (w, h)


def sbox(pos, size):
    """A view box from a scene position (centre, y up) and size."""
    return (pos[0] - size[0] / 2 + W / 2, H / 2 - pos[1] - size[1] / 2, size[0], size[1])


def puzzle_data(component):
    """A component of the house's puzzle data (scenes/MAPLEATTIC/22_puzzles.json), so that a
    clue picture draws the solution the game checks."""
    path = os.path.join(SCENES, "MAPLEATTIC", "22_puzzles.json")
    for o in scene_text.load(path)["objects"]:
        for c in o.get("components", []):
            if c.get("type") == component:
                return c
    raise KeyError(component)


def puzzle_target(lock):
    """A dial lock's target from the puzzle data."""
    return puzzle_data("DialLockTargets")["targets"][lock]
