#!/usr/bin/env python3
"""Measures the window build against a bare SDL2 window with the same renderer.

Idle: starts `maple-attic` (the player's window, not the headless harness) on SDL's
offscreen driver, or on whatever display DISPLAY names (run it under xvfb-run for an X
server), leaves it on its still title screen, and samples /proc: CPU time over the idle
stretch as a share of one core, and peak resident memory (VmHWM).

Walkthrough: runs `maple-window-walkthrough`, which plays tests/scripts/walkthrough.maple and
draws every frame in the player's window with the player's renderer and texture cache, and
reads its peak resident memory.

The reference is a bare SDL2 program, built here from the C source below, that opens a
window of the same size with the same renderer flags and presents an empty frame at the same
rate (same hints, same fallbacks). Prints one line per program and the differences.

    python3 tools/measure_window.py [--build build-rel] [--seconds 10]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

BARE_SDL = r"""
#include <SDL.h>
#include <string.h>
int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    const char* driver = SDL_GetCurrentVideoDriver();
    int nowhere = driver && (!strcmp(driver, "offscreen") || !strcmp(driver, "dummy"));
    if (nowhere) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 405, 720,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = nowhere ? NULL : SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) return 0;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
}
"""


def build_bare(folder):
    src = os.path.join(folder, "bare_sdl.c")
    exe = os.path.join(folder, "bare_sdl")
    with open(src, "w") as f:
        f.write(BARE_SDL)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", src, "-o", exe] + flags, check=True)
    return exe


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks  # utime + stime


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def measure(cmd, env, settle, seconds):
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(settle)
        if proc.poll() is not None:
            sys.exit(f"{cmd[0]} ended early with status {proc.returncode}")
        start_cpu, start = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(seconds)
        used = cpu_seconds(proc.pid) - start_cpu
        share = 100 * used / (time.monotonic() - start)
        return share, peak_rss_mib(proc.pid)
    finally:
        proc.terminate()
        proc.wait(timeout=10)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(root, "build-rel"), help="build folder holding bin/maple-attic")
    ap.add_argument("--seconds", type=float, default=10, help="length of the idle stretch measured")
    ap.add_argument("--settle", type=float, default=5, help="seconds to let the game load before measuring")
    args = ap.parse_args()

    env = dict(os.environ)
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    with tempfile.TemporaryDirectory() as tmp:
        bare = build_bare(tmp)
        game = [os.path.join(args.build, "bin", "maple-attic"), "--save-dir", os.path.join(tmp, "save"), "--offline"]
        game_cpu, game_rss = measure(game, env, args.settle, args.seconds)
        bare_cpu, bare_rss = measure([bare], env, args.settle, args.seconds)
        walk = [os.path.join(args.build, "bin", "maple-window-walkthrough")]
        out = subprocess.run(walk, env=env, capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit("the walkthrough failed:\n" + out.stderr)
        walk_rss = int(out.stdout.split("peak RSS ")[1].split()[0]) / 1024
    print(f"video driver: {env.get('SDL_VIDEODRIVER', 'the display')}, {os.cpu_count()} cores")
    print(f"maple-attic (still title)  CPU {game_cpu:5.2f}% of a core   peak RSS {game_rss:6.1f} MiB")
    print(f"bare SDL2 window           CPU {bare_cpu:5.2f}% of a core   peak RSS {bare_rss:6.1f} MiB")
    print(f"difference                 CPU {game_cpu - bare_cpu:+5.2f}%            peak RSS {game_rss - bare_rss:+6.1f} MiB")
    print(f"maple-attic walkthrough                                peak RSS {walk_rss:6.1f} MiB"
          f" ({walk_rss - bare_rss:+.1f} MiB over the bare window)")


if __name__ == "__main__":
    main()
