#!/usr/bin/env bash
# Builds the game (build/) and starts it. Extra arguments go to the game.
#
# The terminal shows one line for each step; what the package installer and the build print
# goes to build/play.log, and a step that fails shows the end of it.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
log=build/play.log
: >"$log"

step() {
  local what="$1"
  shift
  echo "$what"
  if ! "$@" >>"$log" 2>&1; then
    echo "that failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAPLE_TESTS=OFF -DMAPLE_BENCH=OFF
  cmake --build build -j"$(nproc)" --target maple-attic
}

step "Checking the packages Maple Attic needs..." bash tools/install-deps.sh
step "Building the game (progress in $log)..." build
echo "Starting Maple Attic."
exec build/bin/maple-attic "$@"
