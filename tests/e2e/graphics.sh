#!/usr/bin/env bash
# The real program's graphics under Xvfb (run by ctest -L gui inside
# xvfb-run): the graphics check, the software drawing's window, and the
# refused command lines without a display.
#   graphics.sh <lathwork> <folder for screenshots>
set -euo pipefail
exe=$(readlink -f "$1")
shots=$2
mkdir -p "$shots"

# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

[ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"

# The graphics check (lathwork --probe-graphics) on a fresh home, the
# environment given first; sets rc. Its children must paint within the
# program's time limit (5 s), which a machine loaded past its cores leaves
# them too little processor time for: the check runs ahead of the load
# (where the user may raise a process's priority; elsewhere nice only
# warns), and where a child still ran out of time and the check came out
# other than it should (the first argument), it runs again, three times at
# most.
probe() {
  local want=$1 attempt
  shift
  for attempt in 1 2 3; do
    fresh
    rc=0
    env "$@" nice -n -10 "$exe" --probe-graphics || rc=$?
    [ "$rc" -ne "$want" ] && grep -q "didn't open a window and paint within" "$LOG" 2>/dev/null || return 0
    echo "the graphics check's child ran out of time (try $attempt): $(cat "$LOG")" >&2
  done
}

# The check alone, on a machine whose only GL is llvmpipe: dx12 is refused,
# OpenGL starts and is remembered.
probe 0
[ "$rc" -eq 0 ] || fail "--probe-graphics exited $rc: $(cat "$LOG")"
grep -q '^   OpenGL (graphics card): no graphics card to draw with through OpenGL. Found: ' "$LOG" \
  || fail "no dx12 refusal in start.log: $(cat "$LOG")"
grep -qx '   Graphics: OpenGL.' "$LOG" || fail "no 'Graphics: OpenGL.' in start.log: $(cat "$LOG")"
[ "$(head -n1 "$GRAPHICS")" = opengl ] || fail "graphics.txt says: $(cat "$GRAPHICS")"
echo "start.log after --probe-graphics:"; sed 's/^/  | /' "$LOG"

# Without OpenGL only the software drawing passes.
probe 3 SDL_VIDEO_GL_DRIVER=/nonexistent.so
[ "$rc" -eq 3 ] || fail "--probe-graphics without GL exited $rc: $(cat "$LOG")"
[ "$(head -n1 "$GRAPHICS")" = warp ] || fail "graphics.txt says: $(cat "$GRAPHICS")"

# The software drawing's window: its name, a screenshot, and TERM ends it.
fresh
PLYFOLD_TIMING=1 KEEP_GUIDE=1 start_program warp "Jobs — Plyfold Pro"
shot warp
colours=$(convert "$shots/warp.png" -format %k info:)
[ "$colours" -gt 1 ] || fail "the screenshot has $colours colour"
end_program warp
grep 'first frame painted' "$T/stderr" || fail "no timing line: $(cat "$T/stderr")"

# A restarted start whose back end fails before painting starts the
# program again with the next one, the job argument carried along.
fresh
rc=0
PLYFOLD_TRIED='[{"renderer":"warp","error":"made up"}]' "$exe" --renderer dx12 job.json \
  2>"$T/stderr" || rc=$?
[ "$rc" -eq 0 ] || fail "the handing-over process exited $rc"
wid=$(timeout "$E2E_WAIT" xdotool search --sync --name 'Plyfold Pro' | head -n1) || fail "no restarted window"
pid=$(xdotool getwindowpid "$wid")
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "$exe --renderer opengl job.json " ] \
  || fail "restarted as: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
wait_for_file "$LOG" 'Started with OpenGL' || fail "no 'Started with OpenGL': $(cat "$LOG")"
grep -qx '   Trying OpenGL (opengl) next.' "$LOG" || fail "no hand-over entry: $(cat "$LOG")"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "the restarted window stayed open after TERM"
trap - EXIT

# Refused command lines, with no display at all.
fresh
rc=0; out=$(env -u DISPLAY "$exe" --renderer 2>&1) || rc=$?
[ "$rc" -eq 2 ] || fail "--renderer alone exited $rc"
[ "$out" = "--renderer takes a name: dx12, opengl, warp or auto" ] || fail "said: $out"
rc=0; out=$(env -u DISPLAY "$exe" a.json b.json 2>&1) || rc=$?
[ "$rc" -eq 2 ] || fail "two job files exited $rc"
[ "$out" = "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]" ] || fail "said: $out"

echo "graphics: all good; screenshot in $shots/warp.png"
