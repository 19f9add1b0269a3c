#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, then fetches
# the built-in fonts (scripts/fetch_fonts.sh). Safe to run again: when
# everything is already there it does nothing.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++ lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev
  libpolyclipping-dev
  clang-format python3
  strace
  tzdata xdg-utils libglib2.0-bin
  libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core
  libgl-dev libgl1-mesa-dri libx11-dev
  xvfb xauth xdotool imagemagick x11-apps
  libcairo2-dev libfreetype-dev poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# The fonts come from npm packages; a machine with its own Node keeps it.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "${BASH_SOURCE[0]}")/fetch_fonts.sh"
