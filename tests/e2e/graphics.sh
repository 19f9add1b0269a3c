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

# The check alone, on a machine whose only GL is llvmpipe: dx12 is refused,
# OpenGL starts and is remembered.
fresh
rc=0; "$exe" --probe-graphics || rc=$?
[ "$rc" -eq 0 ] || fail "--probe-graphics exited $rc"
grep -q '^   OpenGL (graphics card): no graphics card to draw with through OpenGL. Found: ' "$LOG" \
  || fail "no dx12 refusal in start.log: $(cat "$LOG")"
grep -qx '   Graphics: OpenGL.' "$LOG" || fail "no 'Graphics: OpenGL.' in start.log: $(cat "$LOG")"
[ "$(head -n1 "$GRAPHICS")" = opengl ] || fail "graphics.txt says: $(cat "$GRAPHICS")"
echo "start.log after --probe-graphics:"; sed 's/^/  | /' "$LOG"

# Without OpenGL only the software drawing passes.
fresh
rc=0; SDL_VIDEO_GL_DRIVER=/nonexistent.so "$exe" --probe-graphics || rc=$?
[ "$rc" -eq 3 ] || fail "--probe-graphics without GL exited $rc"
[ "$(head -n1 "$GRAPHICS")" = warp ] || fail "graphics.txt says: $(cat "$GRAPHICS")"

# The software drawing's window: its name, a screenshot, and TERM ends it.
fresh
PLYFOLD_TIMING=1 "$exe" --renderer warp 2>"$T/stderr" &
pid=$!
timeout 10 xdotool search --sync --name 'Plyfold Pro' >/dev/null || fail "no window appeared"
wait_for_window_name "Jobs — Plyfold Pro" || fail "the window is named '$name'"
sleep 0.3
import -window root "$shots/warp.png"
colours=$(convert "$shots/warp.png" -format %k info:)
[ "$colours" -gt 1 ] || fail "the screenshot has $colours colour"
kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the window ended with $rc after TERM: $(cat "$T/stderr")"
grep 'first frame painted' "$T/stderr" || fail "no timing line: $(cat "$T/stderr")"

# A restarted start whose back end fails before painting starts the
# program again with the next one, the job argument carried along.
fresh
rc=0
PLYFOLD_TRIED='[{"renderer":"warp","error":"made up"}]' "$exe" --renderer dx12 job.json \
  2>"$T/stderr" || rc=$?
[ "$rc" -eq 0 ] || fail "the handing-over process exited $rc"
wid=$(timeout 10 xdotool search --sync --name 'Plyfold Pro' | head -n1) || fail "no restarted window"
pid=$(xdotool getwindowpid "$wid")
[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "$exe --renderer opengl job.json " ] \
  || fail "restarted as: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
for _ in $(seq 50); do grep -q 'Started with OpenGL' "$LOG" 2>/dev/null && break; sleep 0.1; done
grep -qx '   Trying OpenGL (opengl) next.' "$LOG" || fail "no hand-over entry: $(cat "$LOG")"
grep -q 'Started with OpenGL' "$LOG" || fail "no 'Started with OpenGL': $(cat "$LOG")"
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done

# Refused command lines, with no display at all.
fresh
rc=0; out=$(env -u DISPLAY "$exe" --renderer 2>&1) || rc=$?
[ "$rc" -eq 2 ] || fail "--renderer alone exited $rc"
[ "$out" = "--renderer takes a name: dx12, opengl, warp or auto" ] || fail "said: $out"
rc=0; out=$(env -u DISPLAY "$exe" a.json b.json 2>&1) || rc=$?
[ "$rc" -eq 2 ] || fail "two job files exited $rc"
[ "$out" = "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]" ] || fail "said: $out"

echo "graphics: all good; screenshot in $shots/warp.png"
