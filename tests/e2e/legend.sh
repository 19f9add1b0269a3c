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
start_on_jobs_screen
open_job_from_list
wait_settled

read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "no plan canvas logged"
node_rect button "Berber, 3 rooms, 1 flight" >/dev/null || fail "no legend row for Berber"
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
click_node button "Berber, 3 rooms, 1 flight"
wait_flag button 'Room LS1' s || fail "Room LS1 is not selected after the Berber row's click"
pointer_to 0 0
wait_settled
for room in LS1 D1 D2; do
  flag_is button "Room $room" s || fail "Room $room is not selected after the Berber row's click"
done
for room in DS1 KS1; do
  flag_is button "Room $room" '!s' || fail "Room $room (on Oak) is selected after the Berber row's click"
done
shot legend
end_program legend
echo "legend: Berber's rooms picked from its row; screenshot in $shots/legend.png"
