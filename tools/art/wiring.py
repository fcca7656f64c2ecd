"""Sets scene objects to their drawings: sprite (or a clear tap area), position and size.

A wiring table maps an object's name to an entry:
    {}                          the drawing named after the object, where the scene has it
    {"sprite": "room1"}         another drawing (one drawing shared by several objects)
    {"sprite": None}            a clear tap area, or a part the view's background already draws
    "pos": (x, y), "size": (w, h)   its place in scene units (centre, y up); "alpha": a start
                                alpha for things a clip fades in
Objects are found by name across every scene file, indexed once; a name that no scene file
holds, or that two hold, stops the wiring with an error. Only the named objects' sprite,
colour, position and size change, and their blockout mark goes; names, components and
handlers stay as they are, and every other byte of a file is kept.
"""
import os
import re

from art.places import PLACES, SPRITES, SCENES, W, H, scene_of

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


# --- finding objects in a scene file's text ---------------------------------------------------

def scene_objects(text):
    """(name, start) of every scene object literal in a scene file's text: the named literals
    of an "objects" or "children" list (an animation clip's name is not an object's)."""
    found = []
    stack = []          # per open bracket: (bracket, key of the list or None)
    key, i, n = None, 0, len(text)
    while i < n:
        ch = text[i]
        if ch == "/" and text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if ch == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            s = text[i + 1:j]
            k = j + 1
            while k < n and text[k] in " \t\r\n":
                k += 1
            if k < n and text[k] == ":":
                key = s
            elif key == "name" and len(stack) >= 2 and stack[-1][0] == "{" and stack[-1][1] is not None:
                found.append((s, stack[-1][1]))
            i = j + 1
            continue
        if ch == "[":
            stack.append(("[", key))
        elif ch == "{":
            parent = stack[-1] if stack else None
            in_list = parent is not None and parent[0] == "[" and parent[1] in ("objects", "children")
            stack.append(("{", i if in_list else None))
        elif ch in "]}":
            stack.pop()
        if ch in "[{,":
            key = None
        i += 1
    return found


def object_span(text, start):
    """(start, end of its own fields, end) of the object literal that begins at start."""
    i = start
    depth, j, instr = 0, i, False
    while j < len(text):
        ch = text[j]
        if instr:
            if ch == "\\":
                j += 2
                continue
            if ch == '"':
                instr = False
        elif ch == '"':
            instr = True
        elif ch in "{[":
            depth += 1
        elif ch in "}]":
            depth -= 1
            if depth == 0:
                break
        j += 1
    end = j + 1
    c = text[i:end].find('"children"')
    own_end = i + c if c >= 0 else end
    return i, own_end, end


def num(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def wire_one(text, start, name, entry, sprite_path):
    a, b, _ = object_span(text, start)
    own = text[a:b]
    own = own.replace('"blockout": true, ', "").replace(', "blockout": true', "")
    if "pos" in entry:
        p = "[%s, %s]" % (num(entry["pos"][0]), num(entry["pos"][1]))
        if '"pos":' in own:
            own = re.sub(r'"pos": \[[^\]]*\]', '"pos": ' + p, own, count=1)
        else:
            own = re.sub(r'"name": "%s",\s*' % re.escape(name), '"name": "%s", "pos": %s, ' % (name, p), own, count=1)
    if "size" in entry:
        z = "[%s, %s]" % (num(entry["size"][0]), num(entry["size"][1]))
        own = re.sub(r'"size": \[[^\]]*\]', '"size": ' + z, own, count=1)
    img = re.search(r'\{"type": "Image", ("sprite": "[^"]*"|"color": ("[^"]*"|\[[^\]]*\]))(, "color": \[[^\]]*\])?', own)
    if img:
        if sprite_path is None:
            rep = '{"type": "Image", "color": [1, 1, 1, 0]'
        else:
            rep = '{"type": "Image", "sprite": "%s"' % sprite_path
            if "alpha" in entry:
                rep += ', "color": [1, 1, 1, %s]' % num(entry["alpha"])
        own = own[:img.start()] + rep + own[img.end():]
    return text[:a] + own + text[b:]


def remove_one(text, start):
    """The text without the object at start (and its children), its line and its comma."""
    a, _, b = object_span(text, start)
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
    return text[:a] + text[b:]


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
                text = open(os.path.join(folder, fn), encoding="utf-8").read()
                self.texts[rel] = text
                for name, start in scene_objects(text):
                    self.where.setdefault(name, []).append((rel, start))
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
            rel, start = places[0]
            self.changes.setdefault(rel, []).append((start, "wire", name, entry, path))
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
            rel, start = places[0]
            self.changes.setdefault(rel, []).append((start, "remove", name, None, None))
            self.wired[name] = owner
        if problems:
            raise WiringError("\n".join(problems))

    def save(self):
        """Applies the changes and writes the files whose text changed; returns their names."""
        written = []
        for rel, changes in sorted(self.changes.items()):
            text = self.texts[rel]
            for start, what, name, entry, path in sorted(changes, key=lambda c: -c[0]):
                if what == "wire":
                    text = wire_one(text, start, name, entry, path)
                else:
                    text = remove_one(text, start)
            if text != self.texts[rel]:
                with open(os.path.join(self.root, rel), "w", encoding="utf-8") as fh:
                    fh.write(text)
                self.texts[rel] = text
                written.append(rel)
        self.changes = {}
        return written
