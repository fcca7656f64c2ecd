#!/usr/bin/env bash
# Builds the game (build/) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAPLE_TESTS=OFF -DMAPLE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target maple-attic
exec build/bin/maple-attic "$@"
