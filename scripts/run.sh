#!/usr/bin/env bash
# Sets up the machine, builds the release program and starts it with the
# arguments given. While it builds, Ninja's [n/N] lines show how far it is,
# and a failed step is shown in full; with nothing to build the program
# starts at once, and nothing else is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=build/release

# The build has work to do when it has never been configured, or when
# Ninja's dry run finds a step to take (a changed CMakeLists.txt included).
needs_build() {
  [ -f "$build/build.ninja" ] || return 0
  ! ninja -C "$build" -n lathwork 2>&1 | grep -q '^ninja: no work to do'
}

if needs_build; then
  echo "Building Plyfold Pro (the first build takes a few minutes)..."
  if [ ! -f "$build/build.ninja" ]; then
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
  cmake --build "$build" -j "$(nproc)" --target lathwork \
    || { echo "run.sh: the build failed (above)." >&2; exit 1; }
fi
exec "$build/app/lathwork" "$@"
