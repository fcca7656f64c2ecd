#!/usr/bin/env python3
"""The walkthrough played floor by floor.

tests/scripts/walkthrough.maple marks the start of each floor with a comment line
"# floor: NAME", put where a player could stop (no panel open, no item selected, nothing
running). Two walks are made from those marks at the time they run, so that they follow the
walkthrough as it grows:

  continue  the walkthrough with a quit and a Continue from the title at every mark: what
            the save keeps must be enough to play on to the walkthrough's end; there it quits
            and continues once more, and what the walkthrough's last lines expect of the
            house (views shown or hidden, keys) must hold again.
  monkey    a save made at every mark (and one at the walkthrough's end), and from each a
            few seeds of the monkey (--monkey N --seed S --save-dir COPY): every view of the
            house must be seen by one of them. Views still in blockout are named as not
            reached yet and do not fail the run; every other view missed does.

  python3 tools/floor_walks.py continue --game build-asan/bin/maple-attic --work DIR
  python3 tools/floor_walks.py monkey --game build-asan/bin/maple-attic --work DIR [--taps N] [--seeds S]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WALKTHROUGH = ROOT / "tests/scripts/walkthrough.maple"
MARK = "# floor: "

# A player who quits and comes back: the game closes as a player closes it, starts on the
# title, and Continue runs its loading with the interstitial that the house's load brings,
# closed once its countdown lets it go.
CONTINUE = [
    "quit",
    "expect shown Contbutton",
    "press PushContinueButton",
    "wait 6",
    "wait 3",
    "tap AdCloseButton",
]

# Views that no player can reach, each with the reason; the monkey is not asked to see them.
UNREACHABLE_BY_DESIGN = {}

# Finished views whose way in belongs to an area still to be built: named as not reached yet
# instead of failing, until a run sees them; then the run asks for the line to go.
WAY_IN_TO_COME = {}

# The game's own files stay where they are; a copy of a save folder leaves these behind (the
# log's older parts included).
SAVE_FOLDER_RUN_FILES = ("maple-attic.lock", "maple-attic.log")


def read_walkthrough(path=WALKTHROUGH):
    return path.read_text(encoding="utf-8").split("\n")


def floor_marks(lines):
    """(index, floor name) of every mark, in the walkthrough's order."""
    marks = [(i, line[len(MARK):].strip()) for i, line in enumerate(lines) if line.startswith(MARK)]
    names = [name for _, name in marks]
    doubles = sorted({n for n in names if names.count(n) > 1})
    if doubles:
        raise SystemExit(f"{WALKTHROUGH}: a floor is marked twice: {', '.join(doubles)}")
    if not marks:
        raise SystemExit(f"{WALKTHROUGH}: no floor is marked ('{MARK}NAME' lines)")
    return marks


# The lines that say what stands when the walkthrough ends: they must hold again after a
# quit and Continue there, as a player who comes back to a finished game sees it.
STATE_EXPECTATIONS = ("expect shown ", "expect hidden ", "expect key ", "expect nokey ")


def closing_expectations(lines):
    """(line number, line) of the state expectations the walkthrough ends on."""
    closing = []
    for number in range(len(lines), 0, -1):
        line = lines[number - 1].strip()
        if line.startswith(STATE_EXPECTATIONS):
            closing.append((number, line))
        elif line and not line.startswith("#"):
            break
    return closing[::-1]


def continue_walk(lines):
    """The walkthrough with a quit and a Continue at every mark and at its end, and where each
    line came from: a walkthrough line number, or the mark (its line number and floor) it
    follows."""
    script, origin = [], []
    for number, line in enumerate(lines, start=1):
        script.append(line)
        origin.append(("walk", number, None))
        if line.startswith(MARK):
            floor = line[len(MARK):].strip()
            for step in CONTINUE:
                script.append(step)
                origin.append(("continue", number, floor))
    closing = closing_expectations(lines)
    if closing:
        for step in CONTINUE:
            script.append(step)
            origin.append(("continue", len(lines), "walkthrough's end"))
        for number, line in closing:
            script.append(line)
            origin.append(("again", number, None))
    return script, origin


def where(origin, line_number):
    kind, number, floor = origin[line_number - 1]
    rel = WALKTHROUGH.relative_to(ROOT)
    if kind == "walk":
        return f"{rel}:{number}"
    if kind == "again":
        return f"{rel}:{number} (again, after a quit and Continue at the walkthrough's end)"
    if floor == "walkthrough's end":
        return f"{rel}:{number} (the quit and Continue at the walkthrough's end)"
    return f"{rel}:{number} (the quit and Continue at the start of the {floor})"


def run(cmd, timeout):
    return subprocess.run(cmd, capture_output=True, text=True, timeout=timeout,
                          env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"))


def play_continue(args):
    lines = read_walkthrough()
    marks = floor_marks(lines)
    script, origin = continue_walk(lines)
    work = Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    path = work / "continue_on_every_floor.maple"
    path.write_text("\n".join(script), encoding="utf-8")
    r = run([args.game, "--headless", "--script", str(path)], args.timeout)
    # Failures name the derived script's lines; say which walkthrough line each one is.
    pattern = re.compile(re.escape(str(path)) + r":(\d+):")
    for text, stream in ((r.stdout, sys.stdout), (r.stderr, sys.stderr)):
        stream.write(pattern.sub(lambda m: where(origin, int(m.group(1))) + ":", text))
    floors = ", ".join(name for _, name in marks)
    if r.returncode != 0:
        print(f"the walkthrough with a quit and Continue on every floor ({floors}) stopped", file=sys.stderr)
        return 1
    print(f"the walkthrough with a quit and Continue on every floor ({floors}) reached its end")
    return 0


def slug(name):
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


def make_save(game, lines, upto, folder, timeout):
    """A save folder as a player leaves it who played the walkthrough up to line `upto` and
    quit there."""
    if folder.exists():
        shutil.rmtree(folder)
    script = folder.parent / (folder.name + ".maple")
    script.write_text("\n".join(lines[:upto] + ["quit"]), encoding="utf-8")
    r = run([game, "--headless", "--script", str(script), "--save-dir", str(folder)], timeout)
    if r.returncode != 0:
        raise SystemExit(f"the walkthrough up to line {upto} does not play:\n{r.stdout}{r.stderr}")


def copy_save(save, folder):
    if folder.exists():
        shutil.rmtree(folder)
    shutil.copytree(save, folder, ignore=lambda _dir, names: [n for n in names if n.startswith(SAVE_FOLDER_RUN_FILES)])


def read_views(path):
    """{view: (seen, where, blockout)} from a --views-seen list."""
    views = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        words = line.split()
        if words[0] == "seen":
            views[words[1]] = (True, "", words[-1] == "blockout")
        else:
            views[words[1]] = (False, words[2], words[-1] == "blockout")
    return views


def monkey_run(game, save, folder, seed, taps, timeout):
    copy_save(save, folder)
    listing = folder.parent / (folder.name + ".views")
    listing.unlink(missing_ok=True)  # a run that writes none must not be read by an older one
    # The monkey starts in the house as a continued game does; a kill or a quit starts it
    # there again on the same save.
    r = run([game, "--headless", "--monkey", str(taps), "--seed", str(seed), "--save-dir", str(folder),
             "--scene", "MAPLEATTIC", "--keep-save", "--wander", "--views-seen", str(listing)], timeout)
    views = read_views(listing) if listing.exists() else {}
    return r, views


def play_monkey(args):
    lines = read_walkthrough()
    starts = [(name, index) for index, name in floor_marks(lines)] + [("end of the walkthrough", len(lines))]
    work = Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    saves = {}
    for name, index in starts:
        saves[name] = work / f"save-{slug(name)}"
        make_save(args.game, lines, index, saves[name], args.timeout)

    runs = [(name, seed) for name, _ in starts for seed in range(1, args.seeds + 1)]
    seen_from, everything, findings = {}, {}, []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(monkey_run, args.game, saves[name], work / f"monkey-{slug(name)}-{seed}",
                               seed, args.taps, args.timeout): (name, seed) for name, seed in runs}
        for future in concurrent.futures.as_completed(futures):
            name, seed = futures[future]
            r, views = future.result()
            summary = r.stdout.strip().splitlines()[-1] if r.stdout.strip() else "(no summary)"
            if r.returncode != 0:
                findings.append(f"from the save at the {name}, {summary}\n{r.stderr}")
            for view, (seen, place, blockout) in views.items():
                if seen:
                    seen_from.setdefault(view, set()).add(name)
                if view not in everything or place:
                    everything[view] = (place, blockout)

    for name, _ in starts:
        here = sorted(v for v, froms in seen_from.items() if name in froms)
        print(f"from the save at the {name}: {len(here)} views: {' '.join(here)}")
    missed = {v: everything[v] for v in everything if v not in seen_from and v not in UNREACHABLE_BY_DESIGN}
    unbuilt = sorted(v for v, (_, blockout) in missed.items() if blockout)
    to_come = sorted(v for v, (_, blockout) in missed.items() if not blockout and v in WAY_IN_TO_COME)
    lost = sorted(v for v, (_, blockout) in missed.items() if not blockout and v not in WAY_IN_TO_COME)
    stale = sorted(v for v in WAY_IN_TO_COME if v in seen_from)
    print(f"the monkey from {len(starts)} saves, {args.seeds} seeds each, {args.taps} taps a run: "
          f"{len(seen_from)} of {len(everything)} views seen")
    for view, reason in sorted(UNREACHABLE_BY_DESIGN.items()):
        print(f"  not looked for: {view}: {reason}")
    for view in unbuilt:
        print(f"  not reached yet, still in blockout: {view} ({missed[view][0]})")
    for view in to_come:
        print(f"  not reached yet, its way in is still to come: {view} ({missed[view][0]}): {WAY_IN_TO_COME[view]}")
    for view in stale:
        print(f"  warning: {view} is seen now: take it out of WAY_IN_TO_COME in {Path(__file__).name}")
    for view in lost:
        print(f"  missed: {view} ({missed[view][0]})", file=sys.stderr)
    for f in findings:
        print(f"monkey found a fault {f}", file=sys.stderr)
    if lost:
        print(f"{len(lost)} finished views were seen by no run: give the walkthrough a mark before "
              f"them, or the runs more taps (tools/monkey.sh runs them long)", file=sys.stderr)
    return 1 if lost or findings else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("walk", choices=["continue", "monkey"])
    parser.add_argument("--game", required=True, help="the maple-attic binary")
    parser.add_argument("--work", required=True, help="a folder for the scripts and saves made")
    parser.add_argument("--taps", type=int, default=4000, help="monkey: taps a run")
    parser.add_argument("--seeds", type=int, default=3, help="monkey: seeds from each save")
    parser.add_argument("--jobs", type=int, default=2, help="monkey: runs side by side")
    parser.add_argument("--timeout", type=int, default=1200, help="seconds a single run may take")
    args = parser.parse_args()
    return play_continue(args) if args.walk == "continue" else play_monkey(args)


if __name__ == "__main__":
    sys.exit(main())
