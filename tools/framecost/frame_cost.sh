#!/usr/bin/env bash
# The canvas's frame cost in the real window on Mesa's llvmpipe: opens the
# many-rooms job in lathwork at 1920x1080 with the frame log on, drives 300
# pointer moves over the canvas, a 300-point middle-button pan and 20 wheel
# notches, and prints the median, p95 and max frame time of each phase
# with its counters. A measurement, never a test: run it by hand.
#   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
#     bash tools/framecost/frame_cost.sh <lathwork> <many_rooms_file> <rooms> [screenshot.png]
set -euo pipefail
exe=$(readlink -f "$1")
writer=$(readlink -f "$2")
rooms=$3
shot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=../../tests/e2e/window_lib.sh
. "$here/../../tests/e2e/window_lib.sh"
[ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"

fresh
job="$PLYFOLD_JOBS/many-$rooms.json"
"$writer" "$rooms" "$job"
frames=$T/frames.tsv
nodes=$T/nodes.txt
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=${LP_NUM_THREADS:-4}

PLYFOLD_FRAME_LOG=$frames PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl "$job" \
  2>"${FRAME_STDERR:-$T/stderr}" &
pid=$!
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
  || fail "no window appeared: $(cat "$T/stderr")"
wid=$(xdotool search --name 'Plyfold Pro' | head -n1)
# The whole screen, as a person would run it on a 1080p monitor.
xdotool windowmove "$wid" 0 0 windowsize "$wid" 1920 1080
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"

canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
read -r left top right bottom <<<"$canvas"
cx=$((X + (left + right) / 2))
cy=$((Y + (top + bottom) / 2))

mark() { wc -l <"$frames" 2>/dev/null || echo 0; }
marks=()

# Still: the pointer wanders over the canvas, the view stays put.
xdotool mousemove "$cx" "$cy"
sleep 1
marks+=("still $(mark)")
for i in $(seq 300); do
  xdotool mousemove $((cx - 150 + i)) $((cy - 100 + (i * 7) % 200))
  sleep 0.01
done
sleep 0.5
marks+=("end $(mark)")
[ -z "$shot" ] || import -window root "$shot"

# Pan: the middle button held over 300 points.
xdotool mousemove "$cx" "$cy" mousedown 2
sleep 0.2
marks+=("pan $(mark)")
for i in $(seq 300); do
  xdotool mousemove $((cx + i)) "$cy"
  sleep 0.01
done
marks+=("end $(mark)")
xdotool mouseup 2
sleep 0.5

# Wheel: 20 notches in about the middle, each one a new drawing scale.
marks+=("wheel $(mark)")
for _ in $(seq 20); do
  xdotool click 4
  sleep 0.15
done
sleep 0.5
marks+=("end $(mark)")

# RESIDENT_AT_END=<command>: run with the pid after the wheel (resident.sh).
if [ -n "${RESIDENT_AT_END:-}" ]; then
  sleep 1
  # shellcheck disable=SC2086 # a command and its words
  echo "resident $($RESIDENT_AT_END "$pid")"
fi
trap - EXIT
kill -TERM "$pid"
# FRAMES_OUT keeps the frame log for a closer look.
[ -z "${FRAMES_OUT:-}" ] || cp "$frames" "$FRAMES_OUT"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done

echo "rooms: $rooms; window ${WIDTH}x${HEIGHT}; LP_NUM_THREADS=$LP_NUM_THREADS; $(nproc) cores"
echo "Mesa: $(dpkg-query -W -f '${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown)"
grep -m1 '^GL_RENDERER: ' "${FRAME_STDERR:-$T/stderr}" || true
if command -v glxinfo >/dev/null; then
  glxinfo -B 2>/dev/null | grep -E 'OpenGL renderer|OpenGL core profile version' || true
fi
[ -f "$GRAPHICS" ] && sed 's/^/graphics.txt: /' "$GRAPHICS"
python3 - "$frames" "${marks[@]}" <<'PY'
import statistics, sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
marks = [m.split() for m in sys.argv[2:]]
print("%-6s %6s %9s %9s %9s %9s %9s %9s" %
      ("phase", "frames", "median ms", "p95 ms", "max ms", "vertices", "indices", "rebuilds"))
for (name, start), (_, end) in zip(marks[0::2], marks[1::2]):
    part = rows[int(start):int(end)]
    if not part:
        print("%-6s no frames" % name)
        continue
    ms = sorted(float(r[1]) for r in part)
    p95 = ms[min(len(ms) - 1, int(round(0.95 * (len(ms) - 1))))]
    rebuilt = int(part[-1][4]) - int(rows[int(start) - 1][4] if int(start) > 0 else 0)
    print("%-6s %6d %9.3f %9.3f %9.3f %9d %9d %9d" %
          (name, len(part), statistics.median(ms), p95, ms[-1],
           max(int(r[2]) for r in part), max(int(r[3]) for r in part), rebuilt))
PY
