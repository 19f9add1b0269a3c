#!/usr/bin/env bash
# Sets up the machine, builds the release program and starts it with the
# arguments given. While it builds, Ninja's [n/N] lines show how far it is,
# and a failed step is shown in full; with nothing to build the program
# starts at once, and nothing else is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release

say_first_build() { echo "Building Plyfold Pro (the first build takes a few minutes)..."; }

if [ ! -f "$build/build.ninja" ]; then
  say_first_build
  said=yes
  log=$(mktemp)
  if ! cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPLYFOLD_TESTS=OFF -DPLYFOLD_BENCH=OFF >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "run.sh: the build couldn't be set up (above)." >&2
    exit 1
  fi
  rm -f "$log"
fi
# Ninja's lines as they come, the compiler's words on a failure among
# them; a build with nothing to do says nothing (its check of the source
# folders and its "no work to do" are dropped).
set +e
cmake --build "$build" -j "$(nproc)" --target lathwork 2>&1 | {
  said=${said:-}
  while IFS= read -r line; do
    case "$line" in
      "ninja: no work to do." | "[0/"*"] Re-checking globbed directories...") continue ;;
    esac
    [ -n "$said" ] || { say_first_build; said=yes; }
    printf '%s\n' "$line"
  done
}
built=${PIPESTATUS[0]}
set -e
[ "$built" -eq 0 ] || { echo "run.sh: the build failed (above)." >&2; exit 1; }
exec "$build/app/lathwork" "$@"
