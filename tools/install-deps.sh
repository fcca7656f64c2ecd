#!/usr/bin/env bash
# Installs the Debian 12 packages Maple Attic needs to build, run and test, when missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev nlohmann-json3-dev
  fonts-noto-cjk
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
  vorbis-tools  # oggenc: tools/make_sounds.py compresses the music loop with it
  # The second compiler (Android's toolchain is Clang) and its sanitizer and libFuzzer runtimes.
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
