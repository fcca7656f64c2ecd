#!/usr/bin/env python3
"""Reruns the benchmarks behind the README's table of Release figures and rewrites its rows.

    python3 tools/readme_figures.py                 # run build-rel/bin/maple_bench, rewrite
    python3 tools/readme_figures.py --json RUN.json # rewrite from a run saved with
                                                    # --benchmark_format=json
    python3 tools/readme_figures.py --print         # print the rows, leave the README alone

Only the table's rows are written (load against parse, load against the compact document,
the durable key set against a bare replace, SQLite's upsert, the busiest view's frame); the
words around the table are the author's, to be read again when the figures move.
"""
import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README = os.path.join(ROOT, "README.md")
BENCH = os.path.join(ROOT, "build-rel", "bin", "maple_bench")
FILTER = "SceneLoad|Durable|Busiest"
COPIES = (1, 2, 4, 8)
HEADER = "| | 1x | 2x | 4x | 8x |"


def run_benchmarks():
    if not os.access(BENCH, os.X_OK):
        sys.exit(f"{BENCH} is missing: build it first with\n"
                 "  cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel")
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    # The game's own log lines go to stderr; they are shown only when the run fails.
    done = subprocess.run([BENCH, f"--benchmark_filter={FILTER}", "--benchmark_format=json"],
                          cwd=ROOT, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.stderr.write(done.stderr.decode(errors="replace")[-3000:])
        sys.exit(f"{BENCH} failed (exit status {done.returncode})")
    return json.loads(done.stdout)


def by_copies(run):
    """{benchmark family: {copies: counters}}, refusing a run with a failed benchmark."""
    found = {}
    for b in run["benchmarks"]:
        if b.get("error_occurred"):
            sys.exit(f"{b['name']} failed: {b.get('error_message', '')}")
        m = re.match(r"BM_(\w+)/(\d+)", b["name"])
        if m:
            found.setdefault(m.group(1), {})[int(m.group(2))] = b
    return found


def sig(v):
    """A figure as the table writes it: three significant digits."""
    if v >= 100:
        return f"{v:.0f}"
    if v >= 10:
        return f"{v:.1f}"
    if v >= 1:
        return f"{v:.2f}"
    return f"{v:.3f}".rstrip("0") if v >= 0.1 else f"{v:.3f}"


def pair(b, subject, reference, ratio="ratio", bold=False):
    r = f"{b[ratio]:.2f}x"
    return f"{sig(b[subject + '_ms'])} / {sig(b[reference + '_ms'])} ms = " + (f"**{r}**" if bold else r)


def rows(figures):
    load, key, frame = figures["SceneLoadVsParse"], figures["DurableKeySet"], figures["BusiestViewFrame"]
    out = [HEADER, "|---|---|---|---|---|"]
    out.append("| load / bare parse | " + " | ".join(pair(load[n], "load", "parse", bold=n == 1) for n in COPIES) + " |")
    doc = [f"{sig(load[1]['load_ms'])} / {sig(load[1]['document_ms'])} ms = {load[1]['ratio_document']:.2f}x"]
    doc += [f"{load[n]['ratio_document']:.2f}x" for n in COPIES[1:]]
    out.append("| load / compact document alone | " + " | ".join(doc) + " |")
    out.append("| durable key set / bare replace | " + " | ".join(pair(key[n], "keyset", "replace", bold=n == 1) for n in COPIES) + " |")
    out.append("| SQLite durable upsert | " + " | ".join(f"{sig(key[n]['sqlite_ms'])} ms" for n in COPIES) + " |")

    def frame_cell(n, bold):
        if n not in frame:
            return ""
        b = frame[n]
        total = f"{sig(b['frame_ms'])} ms"
        return (f"**{total}**" if bold else total) + f" ({sig(b['update_ms'])} + {sig(b['submit_ms'])})"
    out.append("| busiest view: update + submission | " + " | ".join(frame_cell(n, n == 1) for n in COPIES) + " |")
    return out


def rewrite(text, new_rows):
    lines = text.split("\n")
    try:
        start = lines.index(HEADER)
    except ValueError:
        sys.exit(f"README.md has no table headed {HEADER!r}")
    end = start
    while end < len(lines) and lines[end].startswith("|"):
        end += 1
    return "\n".join(lines[:start] + new_rows + lines[end:])


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--json", help="a saved run (--benchmark_format=json) instead of a new one")
    ap.add_argument("--print", action="store_true", help="print the rows only")
    args = ap.parse_args()
    run = json.load(open(args.json)) if args.json else run_benchmarks()
    new_rows = rows(by_copies(run))
    if args.print:
        print("\n".join(new_rows))
        return
    with open(README, encoding="utf-8") as fh:
        text = fh.read()
    with open(README, "w", encoding="utf-8") as fh:
        fh.write(rewrite(text, new_rows))
    print("README.md: the table of Release figures rewritten from this run")


if __name__ == "__main__":
    main()
