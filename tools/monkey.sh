#!/usr/bin/env bash
# The monkey's long run: TAPS random taps on the game (default 1000000), shared out over
# SEEDS seeds (default 8, seeds 1 to SEEDS) played side by side, in a Release build
# (build-release/). Prints each seed's line and the sums; exits 1 if any seed found a fault,
# whose report (the fault and the steps before it) is in build-release/monkey/seed-S.err.
# Then the monkey from a save at every floor the walkthrough marks (tools/floor_walks.py),
# FLOOR_TAPS taps a run (default 200000), SEEDS seeds from each save: every finished view
# of the house must be seen.
#   bash tools/monkey.sh [TAPS] [SEEDS]
set -euo pipefail
cd "$(dirname "$0")/.."
taps="${1:-1000000}"
seeds="${2:-8}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DMAPLE_BENCH=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target maple-attic >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p build-release/monkey
per=$(( (taps + seeds - 1) / seeds ))
for s in $(seq 1 "$seeds"); do
  build-release/bin/maple-attic --headless --monkey "$per" --seed "$s" \
    >build-release/monkey/seed-"$s".out 2>build-release/monkey/seed-"$s".err &
done
status=0
wait || status=1
for s in $(seq 1 "$seeds"); do
  tail -n 1 build-release/monkey/seed-"$s".out
  # The report of a fault is the last part of the error stream, after the game's own lines.
  grep -q '^monkey: seed' build-release/monkey/seed-"$s".err && status=1
done
# The last line of each seed's output is its summary; the ones before are progress lines.
for s in $(seq 1 "$seeds"); do tail -n 1 build-release/monkey/seed-"$s".out; done | awk '
  { taps += $4; restarts += $6; quits += $8; found += ($(NF-1) != "0") }
  END { printf "monkey: %d seeds: %d taps, %d restarts, %d quits, %d findings\n", NR, taps, restarts, quits, found }'
floor_taps="${FLOOR_TAPS:-200000}"
python3 tools/floor_walks.py monkey --game build-release/bin/maple-attic --work build-release/floor-monkey \
  --taps "$floor_taps" --seeds "$seeds" --jobs "$(nproc)" --timeout 36000 || status=1
exit "$status"
