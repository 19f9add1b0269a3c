#!/usr/bin/env bash
# The line a start of the real program writes first on standard error when
# a window check's test switch is set: every switch set named, a held move
# whose count file is missing told, and nothing at all when none is set.
# The starts are refused command lines (two job files), which end before
# any window, so no display is needed.
#   test_switches.sh <lathwork>
set -euo pipefail
exe=$(readlink -f "$1")
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export HOME=$T/home XDG_DATA_HOME=$T/data XDG_CONFIG_HOME=$T/config PLYFOLD_JOBS=$T/shop/jobs
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$PLYFOLD_JOBS"
usage="usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]"
switches=(PLYFOLD_TEST_NODES PLYFOLD_TEST_DROP PLYFOLD_TEST_HOLD_READ PLYFOLD_TEST_HOLD_MOVE
  PLYFOLD_TEST_HOLD_TOASTS PLYFOLD_TEST_FAIL_LAYOUT)
for s in "${switches[@]}"; do unset "$s"; done
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program with the environment given; sets said (its standard
# error) and checks that it was refused.
start() {
  local rc=0
  said=$(env "$@" "$exe" a.json b.json 2>&1 >/dev/null) || rc=$?
  [ "$rc" -eq 2 ] || fail "the refused start exited $rc: $said"
}

start
[ "$said" = "$usage" ] || fail "with no switch set it said: $said"

start PLYFOLD_TEST_HOLD_MOVE="$T/gate" PLYFOLD_TEST_NODES="$T/nodes.txt"
want="Test switches set: PLYFOLD_TEST_NODES=$T/nodes.txt, PLYFOLD_TEST_HOLD_MOVE=$T/gate"
want+=" (no such file: a move of the jobs folder waits for it)"
[ "$said" = "$want"$'\n'"$usage" ] || fail "with a held move and no count file it said: $said"

printf 0 >"$T/gate"
start PLYFOLD_TEST_HOLD_MOVE="$T/gate" PLYFOLD_TEST_FAIL_LAYOUT="$T/fail"
want="Test switches set: PLYFOLD_TEST_HOLD_MOVE=$T/gate, PLYFOLD_TEST_FAIL_LAYOUT=$T/fail"
[ "$said" = "$want"$'\n'"$usage" ] || fail "with the count file there it said: $said"

echo "test switches: all good"
