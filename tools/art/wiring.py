"""Sets scene objects to their drawings: sprite (or a clear tap area), position and size.

A wiring table maps an object's name to an entry:
    {}                          the drawing named after the object, where the scene has it
    {"sprite": "room1"}         another drawing (one drawing shared by several objects)
    {"sprite": None}            a clear tap area, or a part the view's background already draws
    "pos": (x, y), "size": (w, h)   its place in scene units (centre, y up); "alpha": a start
                                alpha for things a clip fades in
Objects are found by name across every scene file, indexed once, by reading each file with
the one tokeniser the tools share (`scene_text.py`: strings, escapes, // and /* */ comments),
so an object is found however it is written and a quote or a brace inside a comment or a string
is never taken for structure. A name that no scene file holds, or that two hold, stops the
wiring with an error. Only the named objects' sprite, colour, position and size change (a
position or size the object lacks is added after its name), and their blockout mark goes;
names, components and handlers stay as they are, and every other byte of a file, other objects'
above all, is kept.
"""
import os
import re

from art.places import PLACES, SPRITES, SCENES, W, H, scene_of
from art.scene_text import SceneTextError, line_of, parse

CLEAR = {"sprite": None}


class WiringError(Exception):
    pass


# --- entries ----------------------------------------------------------------------------------

def full(name):
    return {"sprite": name, "pos": (0, 0), "size": (W, H)}


def at_box(name, box):
    pos, size = scene_of(box)
    return {"sprite": name, "pos": pos, "size": size}


def drawn(name):
    """Drawing NAME, placed where it was drawn."""
    return at_box(name, PLACES[name][1])


def arrow_at(kind):
    return {"sprite": "arrow_" + kind, "size": (96, 96)}


# --- finding and editing objects in a scene file's text ----------------------------------------
# Every edit is a (start, end, replacement) of the original text, inside the one object it
# wires: its own members and its image component, never its children or another object.

def scene_objects(text, where="scene file"):
    """(name, Value) of every scene object literal in a scene file's text: the named objects of
    an "objects" or "children" list (an animation clip's name is not an object's)."""
    found = []

    def walk(lst):
        for o in lst.items:
            if o.kind != "object":
                continue
            name = o.get("name")
            if name is not None and name.kind == "str":
                found.append((name.string(text), o))
            children = o.get("children")
            if children is not None and children.kind == "array":
                walk(children)

    def visit(v):
        if v.kind == "object":
            for key, _, child in v.members:
                if key in ("objects", "children") and child.kind == "array":
                    walk(child)
                elif child.kind in ("object", "array"):
                    visit(child)
        elif v.kind == "array":
            for child in v.items:
                visit(child)

    visit(parse(text, where))
    return found


def num(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def pair(v):
    return "[%s, %s]" % (num(v[0]), num(v[1]))


def _skip_space(text, i):
    while i < len(text) and text[i] in " \t\r\n":
        i += 1
    return i


def _skip_space_back(text, i):
    while i > 0 and text[i - 1] in " \t\r\n":
        i -= 1
    return i


def delete_member(text, obj, key):
    """The edit that takes member KEY out of object OBJ with one of its commas, or None."""
    for m, (k, ks, v) in enumerate(obj.members):
        if k != key:
            continue
        ve = v.end
        if text.startswith(", ", ve):
            return (ks, ve + 2, "")
        if m > 0 and text[ks - 2:ks] == ", ":
            return (ks - 2, ve, "")
        after = _skip_space(text, ve)
        if m + 1 < len(obj.members) and text.startswith(",", after):
            return (ks, _skip_space(text, after + 1), "")
        if m > 0:
            comma = _skip_space_back(text, ks) - 1
            if text[comma] == ",":
                return (comma, ve, "")
        return (ks, ve, "")
    return None


def image_edits(text, image, entry, sprite_path):
    """The edits that give an image component its sprite (or a clear colour): its sprite and
    colour members go, and the new ones stand right after its type."""
    if sprite_path is None:
        new = ', "color": [1, 1, 1, 0]'
    else:
        new = ', "sprite": "%s"' % sprite_path
        if "alpha" in entry:
            new += ', "color": [1, 1, 1, %s]' % num(entry["alpha"])
    keys = [k for k, _, _ in image.members]
    t = keys.index("type")
    run_end = t + 1
    while run_end < len(keys) and keys[run_end] in ("sprite", "color"):
        run_end += 1
    last = image.members[run_end - 1][2]
    edits = [(image.members[t][2].end, last.end, new)]
    for m in range(run_end, len(keys)):
        if keys[m] in ("sprite", "color"):
            prev_end = image.members[m - 1][2].end
            edits.append((prev_end, image.members[m][2].end, ""))
    return edits


def wire_edits(text, obj, name, entry, sprite_path):
    """The edits that wire one object: its blockout mark goes, its position and size are set
    (added after its name where it has none), its image shows the drawing."""
    edits = []
    gone = delete_member(text, obj, "blockout")
    if gone:
        edits.append(gone)
    missing = ""
    for key in ("pos", "size"):
        if key not in entry:
            continue
        v = obj.get(key)
        if v is not None:
            edits.append((v.start, v.end, pair(entry[key])))
        else:
            missing += '"%s": %s, ' % (key, pair(entry[key]))
    if missing:
        name_member = obj.member("name")
        ve = name_member[1].end
        after = _skip_space(text, ve)
        if text.startswith(",", after):
            edits.append((ve, _skip_space(text, after + 1), ", " + missing))
        else:
            edits.append((ve, ve, ", " + missing[:-2]))
    components = obj.get("components")
    if components is not None and components.kind == "array":
        for c in components.items:
            kind = c.get("type") if c.kind == "object" else None
            if kind is not None and kind.kind == "str" and kind.string(text) == "Image":
                edits.extend(image_edits(text, c, entry, sprite_path))
                break
    return edits


def remove_edit(text, obj):
    """The edit that takes an object (and its children) out of its list, with its line and
    its comma."""
    a, b = obj.start, obj.end
    line_start = text.rfind("\n", 0, a) + 1
    if text[line_start:a].strip() == "":
        a = line_start
    m = re.match(r"[ \t]*,[ \t]*\n?", text[b:])
    if m:
        b += m.end()
    else:
        # the last of its list: the comma before it goes instead
        k = a - 1
        while k >= 0 and text[k] in " \t\r\n":
            k -= 1
        if k >= 0 and text[k] == ",":
            a = k
    return (a, b, "")


def apply_edits(text, edits, where):
    """The text with the edits made, last first; two edits that overlap are an error."""
    edits = sorted(edits, key=lambda e: (e[0], e[1]))
    for (a0, b0, _), (a1, b1, _) in zip(edits, edits[1:]):
        if a1 < b0:
            raise WiringError(f"{where}: two edits overlap at {line_of(text, a1)}")
    for a, b, rep in reversed(edits):
        text = text[:a] + rep + text[b:]
    return text


# --- the scene files, indexed once -------------------------------------------------------------

class Scenes:
    """Every scene file under scenes/, read once, with the objects each holds by name. Changes
    are collected and applied per file from its end backwards, so that the places found by
    the one index stay right."""

    def __init__(self, root=SCENES):
        self.root = root
        self.texts, self.where, self.changes = {}, {}, {}
        for folder, _, files in sorted(os.walk(root)):
            for fn in sorted(files):
                if not fn.endswith(".json"):
                    continue
                rel = os.path.relpath(os.path.join(folder, fn), root)
                with open(os.path.join(folder, fn), encoding="utf-8") as fh:
                    text = fh.read()
                self.texts[rel] = text
                try:
                    objects = scene_objects(text, os.path.join("scenes", rel))
                except SceneTextError as e:
                    raise WiringError(str(e))
                for name, obj in objects:
                    self.where.setdefault(name, []).append((rel, obj))
        self.wired = {}

    def wire(self, table, owner):
        """Records one area's table; every problem is collected and raised together."""
        problems = []
        for name, entry in table.items():
            places = self.where.get(name, [])
            if len(places) != 1:
                problems.append(f"{owner}: wires {name}, which " +
                                ("no scene file holds" if not places else
                                 "several objects are named: " + ", ".join(rel for rel, _ in places)))
                continue
            if name in self.wired:
                problems.append(f"{owner}: wires {name}, which {self.wired[name]} wires too")
                continue
            sprite = entry.get("sprite", name)
            path = None
            if sprite is not None:
                path = SPRITES.get(sprite)
                if path is None:
                    problems.append(f"{owner}: wires {name} to {sprite}, which no module drew")
                    continue
            rel, obj = places[0]
            self.changes.setdefault(rel, []).append(wire_edits(self.texts[rel], obj, name, entry, path))
            self.wired[name] = owner
        if problems:
            raise WiringError("\n".join(problems))

    def remove(self, names, owner, allowed):
        """Deletes leftover blockout shapes that have no role, from the owner's own files only;
        one already gone is fine, one found in another area's file is an error."""
        problems = []
        for name in names:
            places = self.where.get(name, [])
            if not places:
                continue
            if len(places) > 1 or os.path.basename(places[0][0]) not in allowed:
                problems.append(f"{owner}: would delete {name} from " + ", ".join(rel for rel, _ in places))
                continue
            if name in self.wired:
                problems.append(f"{owner}: deletes {name}, which {self.wired[name]} wires")
                continue
            rel, obj = places[0]
            self.changes.setdefault(rel, []).append([remove_edit(self.texts[rel], obj)])
            self.wired[name] = owner
        if problems:
            raise WiringError("\n".join(problems))

    def save(self):
        """Applies the changes and writes the files whose text changed; returns their names.
        Every file's new text is made before the first is written, so an edit that cannot be
        made leaves every file as it was."""
        new = {}
        for rel, changes in sorted(self.changes.items()):
            text = apply_edits(self.texts[rel], [e for edits in changes for e in edits], os.path.join("scenes", rel))
            if text != self.texts[rel]:
                new[rel] = text
        for rel, text in new.items():
            with open(os.path.join(self.root, rel), "w", encoding="utf-8") as fh:
                fh.write(text)
            self.texts[rel] = text
        self.changes = {}
        return sorted(new)
