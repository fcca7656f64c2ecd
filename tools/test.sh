#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# unit tests, the scene check, the harness scripts, the monkey and the restart replay. The
# benchmarks are built too, so that they keep compiling.
#
# It builds twice where both compilers are installed: with GCC in build-asan/, then with
# Clang in build-clang/, where the fuzz targets are built as well and each fuzzes for a few
# seconds after replaying its seeds and the inputs that once crashed it (fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

build_and_test() {
  local dir="$1"
  shift
  echo "== $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DMAPLE_SANITIZE=ON -DMAPLE_WERROR=ON "$@" >/dev/null
  # The compiler's warnings and errors, without a progress line per file.
  cmake --build "$dir" -j"$(nproc)" | awk '!/^\[ *[0-9]+%\] (Building|Linking|Built target)/'
  # One line per hundred passing tests instead of two per test; failures come with their
  # output and ctest's closing summary is printed as it is.
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 | bash tools/ctest-digest.sh
}

build_and_test build-asan
if command -v clang++ >/dev/null; then
  build_and_test build-clang -DCMAKE_CXX_COMPILER=clang++ -DMAPLE_FUZZ=ON
else
  echo "== clang++ is not installed: the Clang build and the fuzz targets are left out"
fi
