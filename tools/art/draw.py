#!/usr/bin/env python3
"""Redraws every picture, sound and wiring of the house.

    python3 tools/art/draw.py                  # everything: pictures, sounds, wiring
    python3 tools/art/draw.py --area living    # one area's pictures and wiring (repeatable)
    python3 tools/art/draw.py --no-sounds      # pictures and wiring only
    python3 tools/art/draw.py --places         # also print each sprite's scene pos and size
    python3 tools/art/draw.py --preview DIR BG SPRITE[@x,y,w,h]...   # a look-at scene

Every picture under assets/art/ is the tools': a whole run ends by removing each SVG there that
no module wrote in that run, wherever it lies, so a drawing that no module makes any more (or
one put there by hand) does not linger. A new area's folder needs no registering. Wiring an object that no scene file holds (or that two hold), or
to a drawing that no module drew, is an error: the command names it and exits with status 1
before any scene file is written.
"""
import importlib
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from art import interior  # noqa: E402
from art.geometry import fm  # noqa: E402
from art.places import ART, ROOT, PLACES, SPRITES, WRITTEN, W, H, scene_of  # noqa: E402
from art.wiring import Scenes, WiringError  # noqa: E402

# Areas in drawing order: each a module with build() and, if it wires, wiring(), or a package
# whose PARTS are such modules (drawn and wired in that order).
AREAS = ["living", "bathroom", "elevator", "corridor", "kitchen", "pantry", "bedroom", "lunch", "cabin", "butter", "party",
         "space"]
# The game's frame: each a module under screens/ with build().
SCREENS = ["title", "panels", "opening", "hints", "dials"]


class House:
    """The pieces every area shares: the arrows."""

    @staticmethod
    def build():
        for kind in ("left", "right", "back"):
            interior.arrow(kind)


def area_module(name):
    return importlib.import_module("art.areas." + name)


def parts_of(mod):
    """An area drawn in several files names them in PARTS; a one-file area is its own part."""
    return getattr(mod, "PARTS", (mod,))


def build_area(mod):
    for part in parts_of(mod):
        part.build()


def area_wiring(mod):
    w = {}
    for part in parts_of(mod):
        if hasattr(part, "wiring"):
            w.update(part.wiring())
    return w


def remove_undrawn():
    """Removes every SVG under assets/art/ that no module wrote in this run."""
    for top, _, files in os.walk(ART):
        for fn in files:
            path = os.path.join(top, fn)
            if fn.endswith(".svg") and path not in WRITTEN:
                os.remove(path)


def start_sounds():
    script = os.path.join(ROOT, "tools", "make_sounds.py")
    return subprocess.Popen([sys.executable, script], stdout=subprocess.DEVNULL)


def wire(areas):
    scenes = Scenes()
    try:
        for name in areas:
            mod = area_module(name)
            if hasattr(mod, "LEFTOVERS"):
                scenes.remove(mod.LEFTOVERS, name, mod.FILES)
            scenes.wire(area_wiring(mod), name)
    except WiringError as e:
        print("wiring failed, no scene file written:\n" + str(e), file=sys.stderr)
        return False
    for rel in scenes.save():
        print("wired", os.path.join("scenes", rel))
    return True


def preview(folder, bg, sprites):
    """A scene of one view and some of its sprites, to look at without the game's scene."""
    children = []
    for name in sprites:
        if "@" in name:
            name, at = name.split("@")
            v = [float(x) for x in at.split(",")]
            pos, size = (v[0], v[1]), (v[2], v[3])
        else:
            view, box = PLACES[name]
            if box is None:
                pos, size = (0, 0), (W, H)
            else:
                pos, size = scene_of(box)
        children.append({"name": name + str(len(children)), "pos": [round(pos[0], 2), round(pos[1], 2)], "size": [size[0], size[1]],
                         "components": [{"type": "Image", "sprite": SPRITES[name], "raycastTarget": False}]})
    doc = {"objects": [{"name": "Canvas", "size": [720, 1280], "components": [{"type": "Image", "color": "#33272a"}],
                        "children": [{"name": "View", "pos": [0, 60], "size": [W, H],
                                      "components": [{"type": "Image", "sprite": SPRITES[bg]}],
                                      "children": children}]}]}
    os.makedirs(os.path.join(folder, "Preview"), exist_ok=True)
    with open(os.path.join(folder, "Preview", "00_preview.json"), "w") as fh:
        json.dump(doc, fh, indent=1)


def main(argv):
    areas = [argv[i + 1] for i, a in enumerate(argv) if a == "--area"]
    for a in areas:
        if a not in AREAS:
            print(f"no area named {a}; the areas are: " + ", ".join(AREAS), file=sys.stderr)
            return 2
    whole = not areas
    areas = areas or AREAS
    sounds = start_sounds() if whole and "--no-sounds" not in argv else None
    House.build()
    if whole:
        for name in SCREENS:
            importlib.import_module("art.screens." + name).build()
    for name in areas:
        build_area(area_module(name))
    if whole:
        remove_undrawn()
    ok = wire(areas)
    if "--places" in argv:
        for name in sorted(PLACES):
            view, box = PLACES[name]
            if box:
                pos, size = scene_of(box)
                print(f"{name:28s} {view or '':16s} pos [{fm(pos[0])}, {fm(pos[1])}] size [{fm(size[0])}, {fm(size[1])}]")
    if "--preview" in argv:
        i = argv.index("--preview")
        preview(argv[i + 1], argv[i + 2], argv[i + 3:])
    if sounds and sounds.wait() != 0:
        print("the sounds failed", file=sys.stderr)
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
