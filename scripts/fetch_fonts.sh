#!/usr/bin/env bash
# Puts the six built-in font files and their licences into assets/fonts/,
# taken from the two published npm packages, and checks every file against
# the committed assets/fonts/SHA256SUMS. The fonts are never committed; the
# build embeds them from there. Safe to run again: when every file is there
# with its sum it does nothing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dest="$root/assets/fonts"
sums="$dest/SHA256SUMS"

if (cd "$dest" && sha256sum --check --quiet --status SHA256SUMS) 2>/dev/null &&
   [ -f "$dest/LICENSE-SourceSans3.md" ] && [ -f "$dest/LICENSE-SourceSerif4.md" ]; then
  exit 0
fi

command -v npm >/dev/null || { echo "fetch_fonts: npm is needed to fetch the fonts" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name@version, the packed tarball's SHA-256, the name its licence gets
# here, and the TTF files taken from it.
fetch() {
  local package="$1" tarball_sum="$2" licence="$3"
  shift 3
  (cd "$work" && npm pack --silent "$package" >/dev/null)
  local tarball
  tarball="$(ls "$work"/*.tgz)"
  if [ "$(sha256sum "$tarball" | cut -d' ' -f1)" != "$tarball_sum" ]; then
    echo "fetch_fonts: $package did not come as the published tarball" >&2
    exit 1
  fi
  mkdir -p "$work/x"
  tar -xzf "$tarball" -C "$work/x"
  for f in "$@"; do
    cp "$work/x/package/TTF/$f" "$dest/$f"
  done
  cp "$work/x/package/LICENSE.md" "$dest/$licence"
  rm -rf "$work/x" "$tarball"
}

fetch source-sans@3.52.0 49cf78ddd79b436591ee696785222b54ff28102922e3d3df297fe382d7fdfa88 \
  LICENSE-SourceSans3.md \
  SourceSans3-Regular.ttf SourceSans3-Semibold.ttf SourceSans3-Bold.ttf \
  SourceSans3-It.ttf SourceSans3-SemiboldIt.ttf
fetch source-serif@4.5.1 19a448df98f4aa777de3452b0a1e29aa7ffe29252fe552c8a2d2531702d80746 \
  LICENSE-SourceSerif4.md SourceSerif4-Semibold.ttf

if ! (cd "$dest" && sha256sum --check --quiet SHA256SUMS); then
  echo "fetch_fonts: a fetched font does not match $sums; nothing is embedded from it" >&2
  exit 1
fi
