#!/usr/bin/env bash
# Sets up the machine, builds the release program and starts it with the
# arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPLYFOLD_TESTS=OFF -DPLYFOLD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target lathwork >/dev/null
exec build/release/app/lathwork "$@"
