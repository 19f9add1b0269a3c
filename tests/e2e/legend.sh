#!/usr/bin/env bash
# The products legend in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL, on a job of two products (Dining and
# Kitchen on Oak, the rest on Berber), opened from the Jobs screen: the
# legend's rows are logged in the canvas's bottom-right corner, and a click
# on the first row picks Berber's rooms, and only those, in Contents.
#   legend.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
cp "$fixture" "$PLYFOLD_JOBS/$(basename "$fixture")"
nodes=$T/nodes.txt
start_on_jobs_screen
open_job_from_list
eval "$(xdotool getwindowgeometry --shell "$wid")"
sleep 1

read -r cl ct cr cb <<<"$(plan_canvas_rect "$nodes")" || fail "no plan canvas logged"
berber=$(node_rect button "Berber, 3 rooms, 1 flight") || fail "no legend row for Berber"
oak=$(node_rect button "Oak, 2 rooms") || fail "no legend row for Oak"
read -r _ _ br bb <<<"$oak"
# In the canvas's bottom-right corner: 12 in from its right, 8 up from its foot.
python3 - "$br" "$bb" "$cr" "$cb" <<'PY' || fail "the legend is not in the canvas's corner"
import sys
right, bottom, cr, cb = map(float, sys.argv[1:])
assert abs(right - (cr - 12)) <= 2, (right, cr)
assert cb - 8 - 12 <= bottom <= cb - 8, (bottom, cb)
PY

# The Contents row's flags, from the latest frame's log.
flags() { grep -P "^button\tRoom $1\t" "$nodes" | tail -n1 | cut -f4; }
click_rect "$berber"
sleep 0.5
xdotool mousemove "$X" "$Y"
sleep 0.5
for room in LS1 D1 D2; do
  [[ "$(flags "$room")" == *s* ]] || fail "Room $room is not selected after the Berber row's click"
done
for room in DS1 KS1; do
  [[ "$(flags "$room")" != *s* ]] || fail "Room $room (on Oak) is selected after the Berber row's click"
done
shot="$shots/legend.png"
import -window root "$shot"
end_with_term "$pid" legend
echo "legend: Berber's rooms picked from its row; screenshot in $shot"
