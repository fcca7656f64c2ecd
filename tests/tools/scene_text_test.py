"""The art tool reads scene files as the game does: one tokeniser for strings, escapes and both
kinds of comment under every edit, and an edit that wires one object leaves every other
object's bytes as they were."""
import os
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
from art import scene_text  # noqa: E402
from art.places import SPRITES  # noqa: E402
from art.wiring import Scenes, WiringError, scene_objects  # noqa: E402

SPRITES.setdefault("fixture_lamp", "art/fixture/lamp.svg")

# Three objects around the one that is wired, each written in a way that fooled a reading by
# patterns: a compact object, a quote and braces in comments, a URL in a string.
FIXTURE = """// The fixture's "lamp corner {
/* a block comment with "quotes", { braces } and [brackets] */
{
  "parent": "Views",
  "objects": [
    {"name": "Before", "pos": [1, 2], "size": [30, 40],
     "components": [{"type": "Text", "text": "see https://example.org/a//b \\"quoted\\" {x}"}]},
    // a quote " in a comment before the wired object
    {"name":"Lamp","pos":[-259,104], "size":[1,1],"blockout":true,
     "components":[{"type":"Image","color":"#5f6f7a"},{"type":"Button","onClick":"GameManager.Pushlamp"}],
     "children": [
       {"name": "LampChild", "pos": [0, 0], "size": [5, 5], "components": [{"type": "Image", "color": "#000000"}]}
     ]},
    /* } a closing brace in a comment */
    {"name": "After", "size": [7, 8], "components": [{"type": "Image", "sprite": "art/x.svg", "color": [1, 1, 1, 0.5]}]}
  ]
}
"""


def spans(text):
    """Each object's own text by name."""
    return {name: text[v.start:v.end] for name, v in scene_objects(text)}


class Fixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="maple-scene-text-")
        os.makedirs(os.path.join(self.tmp.name, "MAPLEATTIC"))
        self.file = os.path.join(self.tmp.name, "MAPLEATTIC", "10_fixture.json")
        self.write(FIXTURE)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, text):
        with open(self.file, "w", encoding="utf-8") as fh:
            fh.write(text)

    def read(self):
        with open(self.file, encoding="utf-8") as fh:
            return fh.read()

    def wire(self, table):
        scenes = Scenes(self.tmp.name)
        scenes.wire(table, "fixture")
        scenes.save()
        return self.read()


class Reading(Fixture):
    def test_objects_are_found_however_they_are_written(self):
        self.assertEqual([n for n, _ in scene_objects(FIXTURE)], ["Before", "Lamp", "LampChild", "After"])

    def test_the_plain_reading_keeps_strings_and_drops_comments(self):
        doc = scene_text.load(self.file)
        before = doc["objects"][0]["components"][0]["text"]
        self.assertEqual(before, 'see https://example.org/a//b "quoted" {x}')
        self.assertEqual([o["name"] for o in doc["objects"]], ["Before", "Lamp", "After"])

    def test_malformed_text_names_its_line(self):
        cases = [
            ('{"objects": [\n{"name": "A\n}]}', ":2: a string is never closed"),
            ('{"objects": []}\n/* never closed', ":2: a /* comment is never closed"),
            ('{"objects": [\n\n{"name" "A"}]}', ":3: expected ':'"),
            ('{"objects": []} {}', ":1: more text after the document's end"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(scene_text.SceneTextError) as e:
                    scene_text.parse(text, "f.json")
                self.assertIn("f.json" + message, str(e.exception))


class Wiring(Fixture):
    def test_a_compact_object_is_wired_and_no_other_object_changes(self):
        before = spans(FIXTURE)
        after_text = self.wire({"Lamp": {"sprite": "fixture_lamp", "pos": (10, -20.5), "size": (120, 96)}})
        after = spans(after_text)
        lamp = after["Lamp"]
        self.assertIn('"pos":[10, -20.5]', lamp)
        self.assertIn('"size":[120, 96]', lamp)
        self.assertIn('{"type":"Image", "sprite": "art/fixture/lamp.svg"}', lamp)
        self.assertNotIn("blockout", lamp)
        for name in ("Before", "LampChild", "After"):
            self.assertEqual(after[name], before[name], name)
        # everything outside the wired object is the same text
        a, b = FIXTURE.index('{"name":"Lamp"'), FIXTURE.index("    /* } a closing")
        self.assertTrue(after_text.startswith(FIXTURE[:a]))
        self.assertTrue(after_text.endswith(FIXTURE[b:]))
        self.assertEqual(scene_text.load(self.file)["objects"][1]["pos"], [10, -20.5])

    def test_a_position_and_size_it_lacks_are_added_after_its_name(self):
        text = self.wire({"After": {"sprite": None, "pos": (3, 4), "size": (88, 90)}})
        self.assertIn('{"name": "After", "pos": [3, 4], "size": [88, 90], "components": '
                      '[{"type": "Image", "color": [1, 1, 1, 0]}]}', text)
        text = self.wire({"After": {"sprite": None, "pos": (3, 4), "size": (88, 90)}})
        self.assertEqual(text.count('"pos": [3, 4]'), 1)

    def test_a_redraw_of_a_wired_file_changes_nothing(self):
        table = {"Lamp": {"sprite": "fixture_lamp", "pos": (10, 20), "size": (120, 96)},
                 "After": {"sprite": "fixture_lamp", "alpha": 0}}
        once = self.wire(table)
        self.assertEqual(self.wire(table), once)

    def test_a_leftover_goes_with_its_comma_and_nothing_else(self):
        scenes = Scenes(self.tmp.name)
        scenes.remove(["Before"], "fixture", ["10_fixture.json"])
        scenes.save()
        text = self.read()
        self.assertNotIn("Before", text)
        self.assertEqual(spans(text)["Lamp"], spans(FIXTURE)["Lamp"])
        scene_text.load(self.file)

    def test_a_malformed_scene_file_stops_the_wiring_with_its_name_and_line(self):
        self.write(FIXTURE.replace('"size": [7, 8]', '"size": [7, 8'))
        with self.assertRaises(WiringError) as e:
            Scenes(self.tmp.name)
        self.assertIn("10_fixture.json:15:", str(e.exception))


if __name__ == "__main__":
    unittest.main()
