#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# unit tests, the scene check, the harness scripts, the kill, monkey and restart runs. The
# benchmarks are built too, so that they keep compiling.
#
# It builds twice where both compilers are installed: with GCC in build-asan/, then with
# Clang in build-clang/, where the fuzz targets are built as well and each fuzzes for a few
# seconds after replaying its seeds and the inputs that once crashed it (fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs="$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

build_and_test() {
  local dir="$1"
  shift
  echo "== $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DMAPLE_SANITIZE=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
}

build_and_test build-asan
if command -v clang++ >/dev/null; then
  build_and_test build-clang -DCMAKE_CXX_COMPILER=clang++ -DMAPLE_FUZZ=ON
else
  echo "== clang++ is not installed: the Clang build and the fuzz targets are left out"
fi
