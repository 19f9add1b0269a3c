#!/usr/bin/env bash
# Sets up the machine, builds everything (tests and benchmarks) with the
# sanitizers on and warnings as errors, and runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Both builds and the compiler cache need about 12 GB between them; a disk
# that fills part way stops the build with a compiler's or linker's crash,
# so a short disk is said before anything is built.
free_kb=$(df -Pk . | awk 'NR == 2 { print $4 }')
if [ "${free_kb:-0}" -lt $((12 * 1024 * 1024)) ]; then
  echo "test.sh: only $((free_kb / 1024 / 1024)) GB are free on this disk; the test builds need about 12 GB." >&2
fi

# A compiler cache, where the machine has one, serves every clone of the
# project alike: paths are hashed relative to the clone, and the build
# folder's own path is left out.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
# Room for both sanitizer builds (about 7 GB of objects between them), so a
# second run finds the first one's.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Line tables are all the sanitizers' reports need, and they cost the
# compiler far less than full debug information. The libraries below the
# screens are shared here: linked statically, every test and benchmark
# binary carried its own sanitized copy of them, and the build filled over
# 20 GB of disk (about 6.5 GB this way).
# Each target compiles as one unity batch (PLYFOLD_UNITY): the headers and
# the templates they instantiate are compiled once a target rather than once
# a file, which is most of the processor time a test file takes.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DPLYFOLD_SANITIZE=ON -DPLYFOLD_WERROR=ON -DPLYFOLD_SHARED_LIBS=ON -DPLYFOLD_UNITY=ON
cmake --build build/test -j "$(nproc)"
ctest --test-dir build/test --output-on-failure -j "$(nproc)" -LE gui

# The tests that start threads again, under ThreadSanitizer (a build of its
# own: it cannot share one with AddressSanitizer).
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DPLYFOLD_TSAN=ON -DPLYFOLD_WERROR=ON -DPLYFOLD_BENCH=OFF -DPLYFOLD_SHARED_LIBS=ON -DPLYFOLD_UNITY=ON
# Only what the `threads` label runs is built there: the binaries its tests
# name, each made of the test files that hold those tests (the target
# thread_tests, CMakeLists.txt).
cmake --build build/tsan -j "$(nproc)" --target thread_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" -L threads
# The real program in a virtual display: Mesa's llvmpipe draws OpenGL there.
xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" \
  ctest --test-dir build/test --output-on-failure -L gui
