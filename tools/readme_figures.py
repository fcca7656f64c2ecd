#!/usr/bin/env python3
"""Reruns the benchmarks behind the README's table of Release figures and rewrites its rows.

    python3 tools/readme_figures.py                 # run build-rel/bin/maple_bench, rewrite
    python3 tools/readme_figures.py --json RUN.json # rewrite from a run saved with
                                                    # --benchmark_format=json
    python3 tools/readme_figures.py --print         # print the rows, leave the README alone
    python3 tools/readme_figures.py --window        # run tools/measure_window.py (all of it,
                                                    # several runs: about an hour) and rewrite
                                                    # the tables of the game in its window
    python3 tools/readme_figures.py --window-json RUN.json...   # ... from saved runs of
                                                    # measure_window.py --json RUN.json (runs
                                                    # of different modes or renderers merge)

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


def spread(values, fmt="{:.1f}", unit=""):
    """Median (min to max) of a figure over runs."""
    values = sorted(values)
    median = values[len(values) // 2] if len(values) % 2 else (values[len(values) // 2 - 1] + values[len(values) // 2]) / 2
    if len(values) == 1 or values[0] == values[-1]:
        return fmt.format(median) + unit
    return (fmt + unit + " (" + fmt + " to " + fmt + ")").format(median, values[0], values[-1])


def cell(values, fmt="{:.1f}", unit="", bold=False):
    """The median, in bold if asked, with the range over the runs."""
    text = fmt.format(median(values)) + unit
    text = f"**{text}**" if bold else text
    lo, hi = min(values), max(values)
    return text if lo == hi else text + (" (" + fmt + " to " + fmt + ")").format(lo, hi)


def median(values):
    values = sorted(values)
    n = len(values)
    return values[n // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2


def window_tables(results):
    """{the start of a table's header: its rows} for the tables of the game in its window."""
    tables = {}
    frames = results.get("frames", {})
    if frames:
        sizes = list(frames)
        head = "| frames, default renderer | " + " | ".join(s.replace("x", " x ") for s in sizes) + " |"

        def row(label, cell):
            return f"| {label} | " + " | ".join(cell(frames[s]["runs"]) for s in sizes) + " |"
        def ms(key, fmt="{:.2f}", bold=False):
            return lambda runs: cell([r[key] for r in runs], fmt, " ms", bold)
        out = [head, "|---" * (len(sizes) + 1) + "|",
               row("frame, 50th percentile", ms("p50")),
               row("frame, 99th percentile", ms("p99", bold=True)),
               row("longest frame", ms("max", "{:.1f}")),
               row("longest frame at a view's entry", ms("entry_max", "{:.1f}", bold=True)),
               row("... without the present: 99th percentile, longest", lambda runs: (
                   f"{median([r['own_p99'] for r in runs]):.2f} ms, {median([r['own_max'] for r in runs]):.1f} ms")),
               row("presents over 16.7 ms", lambda runs: spread(
                   [100 * r["late_presents"] / max(1, r["presents"]) for r in runs], "{:.1f}", "%")),
               row("frames that kept the last picture", lambda runs: (
                   f"{min(r['held'] for r in runs)} to {max(r['held'] for r in runs)} of about "
                   f"{round(median([r['frames'] for r in runs]), -2):,.0f}")),
               row("a view's whole picture, at the latest after", lambda runs: (
                   f"{max(r['shown_max'] for r in runs):.0f} ms"))]
        tables["| frames, default renderer |"] = out
    memory = results.get("memory", {})
    for size, by_renderer in memory.items():
        names = list(by_renderer)
        head = f"| memory over the walkthrough, {size.replace('x', ' x ')} | " + " | ".join(
            f"{n} renderer" for n in names) + " |"
        m = [by_renderer[n] for n in names]
        diff = lambda r: [g - b for g, b in zip(r["game"], r["bare"])]
        out = [head, "|---" * (len(names) + 1) + "|",
               "| maple-attic, peak RSS | " + " | ".join(spread(r["game"], unit=" MiB") for r in m) + " |",
               "| bare SDL2 window, same renderer | " + " | ".join(spread(r["bare"], unit=" MiB") for r in m) + " |",
               "| ... blending one small picture | " + " | ".join(
                   spread(r.get("bare_drawing", r["bare"]), unit=" MiB") for r in m) + " |",
               "| difference to the bare window | " + " | ".join(
                   f"**+{median(diff(r)):.1f} MiB = {median(diff(r)) * 1.048576:.1f} MB**" +
                   (f" (+{min(diff(r)):.1f} to +{max(diff(r)):.1f} MiB)" if len(diff(r)) > 1 else "") for r in m) + " |"]
        tables["| memory over the walkthrough, " + size.replace("x", " x ") + " |"] = out
        break  # the README holds the first size's table
    start = results.get("start", {})
    if start:
        names = list(start)
        first = start[names[0]]
        head = f"| start-up, {first['size'].replace('x', ' x ')}, {len(first['game'])} turns | " + " | ".join(
            f"{n} renderer" for n in names) + " |"
        out = [head, "|---" * (len(names) + 1) + "|",
               "| process start to the title's first present | " + " | ".join(
                   spread(start[n]["game"], unit=" ms") for n in names) + " |",
               "| bare SDL2 window, its first present | " + " | ".join(
                   spread(start[n]["bare"], unit=" ms") for n in names) + " |",
               "| ratio (medians) | " + " | ".join(
                   f"**{median(start[n]['game']) / median(start[n]['bare']):.2f}x**" for n in names) + " |"]
        tables["| start-up, "] = out
    return tables


def rewrite_table(text, head_start, new_rows):
    """The text with the table whose header starts so replaced by new_rows."""
    lines = text.split("\n")
    start = next((i for i, l in enumerate(lines) if l.startswith(head_start)), None)
    if start is None:
        sys.exit(f"README.md has no table headed {head_start!r}...")
    end = start
    while end < len(lines) and lines[end].startswith("|"):
        end += 1
    return "\n".join(lines[:start] + new_rows + lines[end:])


def merged(runs):
    """The figures of several saved runs as one: each mode's sizes and renderers side by side,
    the load averages of all of them."""
    out = {"load": []}
    for run in runs:
        out["load"] += run.get("load", [])
        for mode in ("frames", "start", "idle"):
            out.setdefault(mode, {}).update(run.get(mode, {}))
        for size, by_renderer in run.get("memory", {}).items():
            out.setdefault("memory", {}).setdefault(size, {}).update(by_renderer)
    return out


def run_window(path):
    done = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "measure_window.py"), "all", "--json", path],
                          cwd=ROOT)
    if done.returncode != 0:
        sys.exit(f"tools/measure_window.py failed (exit status {done.returncode})")
    return json.load(open(path))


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
    ap.add_argument("--window", action="store_true", help="measure the game in its window and rewrite those tables")
    ap.add_argument("--window-json", nargs="+", help="saved runs of tools/measure_window.py --json instead of a new one")
    args = ap.parse_args()
    if args.window or args.window_json:
        results = merged(json.load(open(f)) for f in args.window_json) if args.window_json else run_window(
            os.path.join(ROOT, "build-rel", "window_figures.json"))
        tables = window_tables(results)
        if args.print:
            for new_rows in tables.values():
                print("\n".join(new_rows) + "\n")
            return
        with open(README, encoding="utf-8") as fh:
            text = fh.read()
        for head_start, new_rows in tables.items():
            text = rewrite_table(text, head_start, new_rows)
        with open(README, "w", encoding="utf-8") as fh:
            fh.write(text)
        print("README.md: the tables of the game in its window rewritten from this run (load average "
              f"{spread(results.get('load', [0]))})")
        return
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
