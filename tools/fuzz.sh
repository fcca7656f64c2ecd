#!/usr/bin/env bash
# Runs the fuzz targets longer than the test command does: SECONDS each (default 600), one
# after the other, or only the TARGETs named (save_document, scene_loader, settings,
# script). Builds them with Clang in build-clang/ first. What a target finds is kept in
# build-clang/fuzz-work/TARGET; a crash is written there as crash-*: copy it into
# fuzz/regressions/TARGET/ once its fault is fixed, so that every test run replays it.
#   bash tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(save_document scene_loader settings script)
cmake -S . -B build-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DMAPLE_SANITIZE=ON -DMAPLE_FUZZ=ON >/dev/null
cmake --build build-clang -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  work=build-clang/fuzz-work/$t
  mkdir -p "$work"
  dirs=("$work" "fuzz/corpus/$t")
  [ -d "fuzz/regressions/$t" ] && dirs+=("fuzz/regressions/$t")
  echo "== $t for $seconds s"
  build-clang/bin/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$work/" "${dirs[@]}"
done
