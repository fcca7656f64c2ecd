#!/usr/bin/env python3
"""Checks that the committed art, sounds and wired scene files are what the tools produce.

    python3 tools/art/check.py                 # the repository this script is in
    python3 tools/art/check.py --root DIR      # another copy of it
    python3 tools/art/check.py --no-sounds     # leave the (slower) sounds out

Copies the tree's tools/, assets/ and scenes/ into a scratch folder, runs tools/art/draw.py
there and compares every file under assets/ and scenes/ with the tree's own. Each file that
differs, that the tools no longer make, or that they make but the tree lacks is named, and the
exit status is 1. Ogg streams are compared with their stream serial numbers and page checksums
left out, since an encoder may pick the serial at random; everything else byte for byte.
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
COPIED = ["tools", "assets", "scenes"]
COMPARED = ["assets", "scenes"]


def ogg_pages_without_serials(data):
    """The stream with each page's serial number and checksum zeroed."""
    out = bytearray(data)
    i = 0
    while i + 27 <= len(out) and out[i:i + 4] == b"OggS":
        out[i + 14:i + 18] = b"\0\0\0\0"
        out[i + 22:i + 26] = b"\0\0\0\0"
        nseg = out[i + 26]
        body = sum(out[i + 27:i + 27 + nseg])
        i += 27 + nseg + body
    return bytes(out)


def same(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        da, db = fa.read(), fb.read()
    if da == db:
        return True
    if a.endswith(".ogg"):
        return ogg_pages_without_serials(da) == ogg_pages_without_serials(db)
    return False


def files_under(root):
    found = set()
    for top in COMPARED:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if d != "__pycache__"]
            for fn in files:
                found.add(os.path.relpath(os.path.join(folder, fn), root))
    return found


def differences(root, scratch):
    ours, theirs = files_under(root), files_under(scratch)
    problems = []
    for rel in sorted(ours | theirs):
        if rel not in theirs:
            problems.append(f"{rel}: committed, but no tool makes it")
        elif rel not in ours:
            problems.append(f"{rel}: the tools make it, but it is not committed")
        elif not same(os.path.join(root, rel), os.path.join(scratch, rel)):
            problems.append(f"{rel}: differs from what the tools make")
    return problems


def main(argv):
    root = os.path.dirname(os.path.dirname(HERE))
    if "--root" in argv:
        root = os.path.abspath(argv[argv.index("--root") + 1])
    with tempfile.TemporaryDirectory(prefix="maple-art-") as scratch:
        for top in COPIED:
            shutil.copytree(os.path.join(root, top), os.path.join(scratch, top),
                            ignore=shutil.ignore_patterns("__pycache__"))
        cmd = [sys.executable, os.path.join(scratch, "tools", "art", "draw.py")]
        if "--no-sounds" in argv:
            cmd.append("--no-sounds")
        run = subprocess.run(cmd, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print("the tools failed (status %d) in the scratch copy" % run.returncode)
            return 1
        problems = differences(root, scratch)
    if problems:
        print("committed files that the tools would not produce (redraw with python3 tools/art/draw.py):")
        for p in problems:
            print("  " + p)
        return 1
    print("art, sounds and wiring match their tools")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
