"""The art check on a scratch copy of the repository: a hand edit of a drawing or of a wired
position is caught and named, and wiring an object that no scene file holds stops the wiring
with an error, before any scene file is written."""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECK = os.path.join(REPO, "tools", "art", "check.py")
sys.path.insert(0, os.path.join(REPO, "tools", "art"))
import check  # noqa: E402


class ScratchCopy(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="maple-art-test-")
        self.root = self.tmp.name
        for top in ("tools", "assets", "scenes"):
            shutil.copytree(os.path.join(REPO, top), os.path.join(self.root, top),
                            ignore=shutil.ignore_patterns("__pycache__"))

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, rel):
        return os.path.join(self.root, rel)

    def read(self, rel):
        with open(self.path(rel)) as fh:
            return fh.read()

    def edit(self, rel, old, new):
        text = self.read(rel)
        self.assertIn(old, text, rel)
        with open(self.path(rel), "w") as fh:
            fh.write(text.replace(old, new, 1))

    def check(self):
        return subprocess.run([sys.executable, CHECK, "--root", self.root, "--no-sounds"],
                              capture_output=True, text=True)


class HandEdits(ScratchCopy):
    def test_the_untouched_copy_passes(self):
        run = self.check()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_an_edited_drawing_and_a_moved_object_are_both_named(self):
        svg = "assets/art/living/letter_floor.svg"
        self.edit(svg, "</svg>", '<path d="M0,0 L10,10" stroke="#000000"/>\n</svg>')
        scene = "scenes/MAPLEATTIC/31_lamps_hangers_letter.json"
        text = self.read(scene)
        pos = re.search(r'"name": "Room1_letter", "pos": \[[^\]]*\]', text).group(0)
        self.edit(scene, pos, '"name": "Room1_letter", "pos": [111, -345]')
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout)
        self.assertIn(svg + ": differs", run.stdout)
        self.assertIn(scene + ": differs", run.stdout)

    def test_a_hand_made_file_is_named_in_any_art_folder(self):
        # a finished area's folder, the item pictures, and a folder no module writes yet
        for extra in ("assets/art/living/hand_made.svg", "assets/art/kitchen/hand_made.svg",
                      "assets/art/items/hand_made.svg", "assets/art/attic/hand_made.svg"):
            with self.subTest(extra=extra):
                os.makedirs(os.path.dirname(self.path(extra)), exist_ok=True)
                shutil.copy(self.path("assets/art/living/letter_floor.svg"), self.path(extra))
                run = self.check()
                os.remove(self.path(extra))
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn(extra + ": committed, but no tool makes it", run.stdout)


class UnknownObjects(ScratchCopy):
    def draw(self, *args):
        return subprocess.run([sys.executable, self.path("tools/art/draw.py"), "--no-sounds", *args],
                              capture_output=True, text=True)

    def scene_texts(self):
        out = {}
        for folder, _, files in os.walk(self.path("scenes")):
            for fn in files:
                out[fn] = self.read(os.path.join(folder, fn))
        return out

    def test_wiring_an_object_no_scene_holds_fails_and_writes_nothing(self):
        # the ending corridor's table names one object that no scene file has, beside a real
        # one moved, so a half-done wiring would show in its file
        self.edit("tools/art/areas/corridor/record.py", '    w["goodAnim"] = CLEAR\n',
                  '    w["goodAnim"] = CLEAR\n    w["Nosuchthing"] = CLEAR\n'
                  '    w["pinkrec"] = {"sprite": "record_pink", "pos": (1, 2)}\n')
        before = self.scene_texts()
        run = self.draw("--area", "corridor")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("Nosuchthing", run.stderr)
        self.assertEqual(self.scene_texts(), before)

    def test_wiring_to_a_drawing_no_module_drew_fails(self):
        self.edit("tools/art/areas/corridor/record.py", '{"sprite": "record_black_micro"}', '{"sprite": "record_grey_micro"}')
        run = self.draw("--area", "corridor")
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("record_grey_micro", run.stderr)

    def test_an_unknown_area_is_refused(self):
        run = self.draw("--area", "attic")
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("attic", run.stderr)


def ogg_page(serial, seq, crc, body):
    """One Ogg page holding body as a single segment."""
    head = b"OggS" + bytes([0, 0]) + struct.pack("<qIII", 0, serial, seq, crc) + bytes([1, len(body)])
    return head + body


class OggStreams(unittest.TestCase):
    """An encoder may pick each stream's serial number at random, which also changes every
    page's checksum: two encodings of the same sound match, two different sounds do not."""

    def compare(self, a, b):
        with tempfile.TemporaryDirectory() as tmp:
            pa, pb = os.path.join(tmp, "a.ogg"), os.path.join(tmp, "b.ogg")
            for path, data in ((pa, a), (pb, b)):
                with open(path, "wb") as fh:
                    fh.write(data)
            return check.same(pa, pb)

    def test_serials_and_checksums_aside_the_pages_must_match(self):
        first = ogg_page(11, 0, 111, b"vorbis head") + ogg_page(11, 1, 112, b"sound")
        again = ogg_page(99, 0, 991, b"vorbis head") + ogg_page(99, 1, 992, b"sound")
        other = ogg_page(11, 0, 111, b"vorbis head") + ogg_page(11, 1, 112, b"noise")
        reordered = ogg_page(11, 1, 111, b"vorbis head") + ogg_page(11, 0, 112, b"sound")
        self.assertTrue(self.compare(first, again))
        self.assertFalse(self.compare(first, other))
        self.assertFalse(self.compare(first, reordered))
        self.assertFalse(self.compare(first, first[:-1]))


if __name__ == "__main__":
    unittest.main()
