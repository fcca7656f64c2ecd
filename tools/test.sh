#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and
# runs every test: unit tests, the scene check and the harness scripts. The benchmarks are
# built too, so that they keep compiling.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMAPLE_SANITIZE=ON -DMAPLE_WERROR=ON >/dev/null
# The compiler's warnings and errors, without a progress line per file.
cmake --build build-asan -j"$(nproc)" | awk '!/^\[ *[0-9]+%\] (Building|Linking|Built target)/'
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# One line per hundred passing tests instead of two per test; failures come with their output
# and ctest's closing summary is printed as it is.
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" --timeout 300 | bash tools/ctest-digest.sh
