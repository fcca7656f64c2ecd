#!/usr/bin/env python3
"""Measures the player's window build where a player meets it, against a bare SDL2 window.

Every figure comes from `maple-attic` itself, in its own window on an X server (a private
Xvfb, started here, unless --display names one), playing tests/scripts/walkthrough.maple
through real input events (`--drive`: mouse presses and releases pushed into SDL's queue at
each object's place, the real loop, SDL's dummy audio unless --audio says otherwise):

  frames   every frame's time (`--frame-log`) at each --size: per view entered, the longest
           frame from the moment the view is entered until half a second after, and when its
           whole picture was first on screen; over the whole walk the 50th and 99th
           percentile and the longest frame. The frame time is the pass of the loop without
           its wait for the next frame (events, update, drawing, present); the interval
           between passes is printed beside it.
  memory   peak resident memory (the kernel's maxrss of the finished process) over the
           walkthrough, with the default renderer and with the software one, against a bare
           SDL2 window opened the same way (same size, renderer, hints and audio driver).
  start    process start to the first present of the title, against the bare window's
           first present, the two started in turns in one run.
  idle     CPU time of the still title as a share of one core, against the bare window
           presenting every frame.

    python3 tools/measure_window.py [frames|memory|start|idle|all] [--runs 3] [--build build-rel]
                                    [--renderers default,software] [--json FILE]

--json writes every figure of the run to FILE as well, for tools/readme_figures.py --window,
which rewrites the README's tables of these figures from it.

Xvfb comes from Debian's `xvfb` package; where it is missing the tool installs it when it
runs as root with apt-get, and otherwise says so and stops (exit status 77).
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

BARE_SDL = r"""
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
/* bare_sdl W H SECONDS [textured]: the window, renderer and audio device the game opens,
   presenting an empty frame every 16 ms (or one small picture blended over it: what any
   drawing costs in the driver); prints the monotonic time of its first present. */
int main(int argc, char** argv) {
    int w = atoi(argv[1]), h = atoi(argv[2]);
    double seconds = atof(argv[3]);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_AudioSpec want, got;
    memset(&want, 0, sizeof want);
    want.freq = 44100; want.format = AUDIO_S16SYS; want.channels = 2; want.samples = 1024;
    SDL_AudioDeviceID audio = SDL_OpenAudioDevice(NULL, 0, &want, &got, 0);
    if (audio) SDL_PauseAudioDevice(audio, 0);
    SDL_Texture* picture = NULL;
    if (argc > 4 && strcmp(argv[4], "textured") == 0) {
        static Uint32 pixels[64 * 64];
        for (int i = 0; i < 64 * 64; ++i) pixels[i] = 0x80ff8000u;
        picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        SDL_UpdateTexture(picture, NULL, pixels, 64 * 4);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    Uint64 end = SDL_GetPerformanceCounter() + (Uint64)(seconds * SDL_GetPerformanceFrequency());
    int first = 1;
    while (SDL_GetPerformanceCounter() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (picture) {
            SDL_Rect where = {w / 4, h / 4, w / 2, h / 2};
            SDL_RenderCopy(r, picture, NULL, &where);
        }
        SDL_RenderPresent(r);
        if (first) {
            struct timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            printf("first-present %.6f\n", t.tv_sec + t.tv_nsec / 1e9);
            fflush(stdout);
            first = 0;
        }
        SDL_Delay(16);
    }
    return 0;
}
"""

SIZES = ["405x720", "1080x1920"]
RENDERERS = {"default": None, "software": "software"}
ENTRY_SECONDS = 0.5  # a view's entry: from the frame it is entered until this much later


def build_bare(folder):
    src = os.path.join(folder, "bare_sdl.c")
    exe = os.path.join(folder, "bare_sdl")
    with open(src, "w") as f:
        f.write(BARE_SDL)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True, capture_output=True,
                           text=True).stdout.split()
    subprocess.run(["cc", "-O2", src, "-o", exe] + flags, check=True)
    return exe


def find_xvfb():
    if shutil.which("Xvfb"):
        return shutil.which("Xvfb")
    if os.geteuid() == 0 and shutil.which("apt-get"):
        print("Xvfb is missing: installing Debian's xvfb package", file=sys.stderr)
        subprocess.run(["apt-get", "install", "-y", "-q", "xvfb"], stdout=subprocess.DEVNULL)
    if shutil.which("Xvfb"):
        return shutil.which("Xvfb")
    print("measure_window: skipped: no Xvfb (apt-get install xvfb), and no --display given", file=sys.stderr)
    sys.exit(77)


class Xvfb:
    """A private X server, on a display number it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        # Large enough for a 1080 x 1920 window and its decorations.
        self.proc = subprocess.Popen([find_xvfb(), "-displayfd", str(write), "-screen", "0", "1280x2048x24",
                                      "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def peak_of(cmd, env):
    """Runs cmd to its end and returns (status, peak RSS MiB, stdout, stderr), the peak being the
    kernel's maxrss of the process itself."""
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    # communicate() would reap the child; wait4 is called by hand to keep its resource usage.
    out_chunks, err_chunks = [], []

    def pump(stream, into):
        into.append(stream.read())

    threads = [threading.Thread(target=pump, args=(proc.stdout, out_chunks)),
               threading.Thread(target=pump, args=(proc.stderr, err_chunks))]
    for t in threads:
        t.start()
    _, status, usage = os.wait4(proc.pid, 0)
    for t in threads:
        t.join()
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, usage.ru_maxrss / 1024, "".join(out_chunks), "".join(err_chunks)


def game_cmd(args, tmp, size, extra):
    save = tempfile.mkdtemp(dir=tmp, prefix="save-")
    return [os.path.join(args.build, "bin", "maple-attic"), "--save-dir", save, "--size", size] + extra


def env_for(base, renderer):
    env = dict(base)
    env.pop("SDL_RENDER_DRIVER", None)
    if renderer:
        env["SDL_RENDER_DRIVER"] = renderer
    return env


def read_frame_log(path, memory=None):
    """(first present, frames); the log's memory lines go into `memory` (KiB by name)."""
    frames = []
    first_present = 0.0
    with open(path) as f:
        first_present = float(f.readline().split()[1])
        for line in f:
            if line.startswith("memory "):
                _, name, kib = line.split()
                if memory is not None:
                    memory[name] = int(kib)
                continue
            head, _, action = line.rstrip("\n").partition(" | ")
            p = head.split(" ", 7)
            frames.append({"t": float(p[0]), "interval": float(p[1]), "work": float(p[2]), "draw": float(p[3]),
                           "present": float(p[4]), "drew": p[5] == "1", "held": p[6] == "1", "view": p[7],
                           "action": action})
    return first_present, frames


def percentile(values, q):
    values = sorted(values)
    if not values:
        return 0.0
    k = min(len(values) - 1, max(0, int(round(q / 100 * len(values) + 0.5)) - 1))
    return values[k]


def entries(frames):
    """Each view entered: (view, longest frame in its entry, ms until its whole picture showed)."""
    out = []
    i = 0
    while i < len(frames):
        if i > 0 and frames[i]["view"] == frames[i - 1]["view"]:
            i += 1
            continue
        start = frames[i]["t"]
        longest, shown = 0.0, None
        j = i
        while j < len(frames) and frames[j]["view"] == frames[i]["view"] and frames[j]["t"] - start <= ENTRY_SECONDS * 1000:
            longest = max(longest, frames[j]["work"])
            if shown is None and frames[j]["drew"] and not frames[j]["held"]:
                shown = frames[j]["t"] - start
            j += 1
        out.append((frames[i]["view"], longest, shown if shown is not None else 0.0))
        i += 1
    return out


def walk_once(args, tmp, size, env):
    log = os.path.join(tmp, "frames.log")
    cmd = game_cmd(args, tmp, size, ["--drive", args.script, "--frame-log", log])
    status, peak, out, err = peak_of(cmd, env)
    if status != 0:
        sys.exit(f"the walkthrough failed in the window ({' '.join(cmd)}):\n{err}")
    memory = {}
    _, frames = read_frame_log(log, memory)
    return frames, peak, memory


def summary(frames):
    work = [f["work"] for f in frames]
    own = [f["work"] - f["present"] for f in frames]
    presents = [f["present"] for f in frames if f["drew"]]
    return {"p50": percentile(work, 50), "p99": percentile(work, 99), "max": max(work),
            "own_p99": percentile(own, 99), "own_max": max(own),
            "present_p50": percentile(presents, 50), "late_presents": sum(p > 16.7 for p in presents),
            "presents": len(presents),
            "interval_p50": percentile([f["interval"] for f in frames], 50),
            "interval_p99": percentile([f["interval"] for f in frames], 99),
            "interval_max": max(f["interval"] for f in frames),
            "held": sum(f["held"] for f in frames), "frames": len(frames)}


def spread(values, fmt="{:.1f}"):
    values = sorted(values)
    if len(values) == 1:
        return fmt.format(values[0])
    return (fmt + " (" + fmt + " to " + fmt + ")").format(statistics.median(values), values[0], values[-1])


def frames_mode(args, tmp, env, results):
    for size in args.sizes:
        runs = []
        views = {}
        for n in range(args.runs):
            frames, _, _ = walk_once(args, tmp, size, env)
            s = summary(frames)
            ent = entries(frames)
            s["entry_max"] = max(e[1] for e in ent)
            s["shown_max"] = max(e[2] for e in ent)
            runs.append(s)
            for view, longest, shown in ent:
                v = views.setdefault(view, {"entries": 0, "longest": 0.0, "shown": 0.0})
                v["entries"] += 1
                v["longest"] = max(v["longest"], longest)
                v["shown"] = max(v["shown"], shown)
            print(f"{size} run {n + 1}: {s['frames']} frames; frame p50 {s['p50']:.2f} ms, p99 {s['p99']:.2f} ms, "
                  f"longest {s['max']:.2f} ms; longest at a view's entry {s['entry_max']:.2f} ms; interval p50 "
                  f"{s['interval_p50']:.2f}, p99 {s['interval_p99']:.2f}, longest {s['interval_max']:.2f} ms; "
                  f"{s['held']} frames kept the last picture, a view's picture whole at most "
                  f"{s['shown_max']:.0f} ms after it was entered; without the present: p99 {s['own_p99']:.2f} ms, "
                  f"longest {s['own_max']:.2f} ms; {s['presents']} presents, median {s['present_p50']:.2f} ms, "
                  f"{s['late_presents']} over 16.7 ms", flush=True)
        print(f"\n{size}, per view entered over {args.runs} runs: longest frame at its entry, and the latest its "
              f"whole picture came")
        for view, v in sorted(views.items(), key=lambda kv: -kv[1]["longest"]):
            if args.verbose or v["longest"] > 16.7:
                print(f"  {view:24s} {v['entries'] // args.runs:3d} entries  longest {v['longest']:6.2f} ms  "
                      f"whole after {v['shown']:5.0f} ms")
        if not args.verbose:
            print(f"  (the other {sum(1 for v in views.values() if v['longest'] <= 16.7)} views: no entry frame "
                  f"over 16.7 ms; --verbose lists them)")
        results.setdefault("frames", {})[size] = {
            "runs": runs, "views": views, "entries": [{"view": k, **v} for k, v in views.items()]}
        print(f"{size} over {args.runs} runs, median (min to max): frame p50 {spread([r['p50'] for r in runs], '{:.2f}')} ms, "
              f"p99 {spread([r['p99'] for r in runs], '{:.2f}')} ms, longest {spread([r['max'] for r in runs])} ms, "
              f"longest at an entry {spread([r['entry_max'] for r in runs])} ms; without the present p99 "
              f"{spread([r['own_p99'] for r in runs], '{:.2f}')} ms, longest {spread([r['own_max'] for r in runs])} ms; "
              f"presents over 16.7 ms {spread([100 * r['late_presents'] / max(1, r['presents']) for r in runs])}%; interval p99 "
              f"{spread([r['interval_p99'] for r in runs], '{:.2f}')} ms\n", flush=True)


def memory_mode(args, tmp, env, bare, results):
    for size in args.sizes[:1] if not args.all_sizes else args.sizes:
        w, h = size.split("x")
        for name, renderer in args.renderers.items():
            e = env_for(env, renderer)
            games, bares, drawing, parts = [], [], [], []
            for _ in range(args.runs):
                _, peak, memory = walk_once(args, tmp, size, e)
                games.append(peak)
                parts.append(memory)
                status, bpeak, _, err = peak_of([bare, w, h, "3"], e)
                if status != 0:
                    sys.exit("the bare window failed: " + err)
                bares.append(bpeak)
                status, dpeak, _, err = peak_of([bare, w, h, "3", "textured"], e)
                if status != 0:
                    sys.exit("the bare window failed: " + err)
                drawing.append(dpeak)
            diffs = [g - b for g, b in zip(games, bares)]
            results.setdefault("memory", {}).setdefault(size, {})[name] = {
                "game": games, "bare": bares, "bare_drawing": drawing, "parts": parts}
            print(f"memory {size}, {name} renderer, {args.runs} runs: walkthrough peak {spread(games)} MiB, bare window "
                  f"{spread(bares)} MiB, difference {spread(diffs)} MiB = {spread([d * 1.048576 for d in diffs])} MB",
                  flush=True)
            print(f"  the bare window blending one small picture: {spread(drawing)} MiB, "
                  f"{spread([d - b for d, b in zip(drawing, bares)])} MiB over the empty one (the driver's own cost of "
                  f"drawing); the game over it {spread([g - d for g, d in zip(games, drawing)])} MiB", flush=True)
            if parts and parts[-1]:
                m = parts[-1]
                print("  at the end of the last walk (MiB): " + ", ".join(
                    f"{label} {m[key] / 1024:.1f}" for key, label in
                    [("textures-peak", "textures at their peak (the cache's count)"), ("sounds", "decoded sounds"),
                     ("RssAnon", "resident private (heap: scene, fonts, textures, driver)"),
                     ("RssFile", "resident files (code and libraries, font files)"), ("RssShmem", "shared")]
                    if key in m), flush=True)


def start_mode(args, tmp, env, bare, results):
    quick = os.path.join(tmp, "settle.maple")
    with open(quick, "w") as f:
        f.write("wait 1\n")
    for name, renderer in args.renderers.items():
        e = env_for(env, renderer)
        size = args.sizes[0]
        w, h = size.split("x")
        game_t, bare_t = [], []
        for _ in range(args.start_runs):
            log = os.path.join(tmp, "start.log")
            cmd = game_cmd(args, tmp, size, ["--drive", quick, "--frame-log", log])
            began = time.monotonic()
            status, _, _, err = peak_of(cmd, e)
            if status != 0:
                sys.exit("the game failed: " + err)
            first, _ = read_frame_log(log)
            game_t.append((first - began) * 1000)
            began = time.monotonic()
            status, _, out, err = peak_of([bare, w, h, "1"], e)
            if status != 0:
                sys.exit("the bare window failed: " + err)
            bare_t.append((float(out.split()[1]) - began) * 1000)
        ratios = [g / b for g, b in zip(game_t, bare_t)]
        results.setdefault("start", {})[name] = {"size": size, "game": game_t, "bare": bare_t}
        print(f"start {size}, {name} renderer, {args.start_runs} turns: first present of the title "
              f"{spread(game_t)} ms, bare window {spread(bare_t)} ms, ratio {spread(ratios, '{:.2f}')} "
              f"(ratio of medians {statistics.median(game_t) / statistics.median(bare_t):.2f})", flush=True)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")  # utime + stime


def idle_share(cmd, env, settle, seconds):
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        return 100 * (cpu_seconds(proc.pid) - start_cpu) / (time.monotonic() - start)
    finally:
        proc.wait(timeout=60)


def idle_mode(args, tmp, env, bare, results):
    still = os.path.join(tmp, "still.maple")
    with open(still, "w") as f:
        f.write("wait 14\n")
    size = args.sizes[0]
    w, h = size.split("x")
    for name, renderer in args.renderers.items():
        e = env_for(env, renderer)
        game = idle_share(game_cmd(args, tmp, size, ["--drive", still]), e, 4, 8)
        plain = idle_share([bare, w, h, "14"], e, 4, 8)
        results.setdefault("idle", {})[name] = {"game": game, "bare": plain}
        print(f"idle {size}, {name} renderer: the still title {game:.2f}% of a core, the bare window {plain:.2f}%",
              flush=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("mode", nargs="?", default="all", choices=["frames", "memory", "start", "idle", "all"])
    ap.add_argument("--build", default=os.path.join(root, "build-rel"), help="build folder holding bin/maple-attic")
    ap.add_argument("--script", default=os.path.join(root, "tests", "scripts", "walkthrough.maple"))
    ap.add_argument("--runs", type=int, default=3, help="walkthroughs per figure")
    ap.add_argument("--start-runs", type=int, default=9, help="starts of each program for the start-up figure")
    ap.add_argument("--sizes", default=",".join(SIZES), help="window sizes, comma separated (memory and start use the first)")
    ap.add_argument("--all-sizes", action="store_true", help="measure memory at every size")
    ap.add_argument("--display", help="an X display to use instead of a private Xvfb")
    ap.add_argument("--audio", default="dummy", help="SDL's audio driver (dummy, or pulseaudio, alsa, ...)")
    ap.add_argument("--verbose", action="store_true", help="list every view entered")
    ap.add_argument("--renderers", default=",".join(RENDERERS), help="renderers for memory, start and idle")
    ap.add_argument("--json", help="also write every figure of the run to this file")
    args = ap.parse_args()
    args.sizes = args.sizes.split(",")
    unknown = [r for r in args.renderers.split(",") if r not in RENDERERS]
    if unknown:
        ap.error(f"unknown renderer {unknown[0]!r} (known: {', '.join(RENDERERS)})")
    args.renderers = {r: RENDERERS[r] for r in args.renderers.split(",")}
    results = {"cores": os.cpu_count(), "load": []}

    env = dict(os.environ)
    for k in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "SDL_RENDER_DRIVER"):
        env.pop(k, None)
    env["SDL_AUDIODRIVER"] = args.audio
    xvfb = None
    if args.display:
        env["DISPLAY"] = args.display
    else:
        xvfb = Xvfb()
        env["DISPLAY"] = xvfb.display
    try:
        with tempfile.TemporaryDirectory() as tmp:
            bare = build_bare(tmp)
            print(f"X display {env['DISPLAY']}{' (Xvfb)' if xvfb else ''}, audio {args.audio}, {os.cpu_count()} cores, "
                  f"load average {os.getloadavg()[0]:.1f}", flush=True)
            results["load"].append(os.getloadavg()[0])
            for mode, run in (("start", lambda: start_mode(args, tmp, env, bare, results)),
                              ("idle", lambda: idle_mode(args, tmp, env, bare, results)),
                              ("memory", lambda: memory_mode(args, tmp, env, bare, results)),
                              ("frames", lambda: frames_mode(args, tmp, env, results))):
                if args.mode in (mode, "all"):
                    run()
                    results["load"].append(os.getloadavg()[0])
            print(f"load average over the run: {spread(results['load'])}", flush=True)
            if args.json:
                with open(args.json, "w") as f:
                    json.dump(results, f, indent=1)
    finally:
        if xvfb:
            xvfb.close()


if __name__ == "__main__":
    main()
