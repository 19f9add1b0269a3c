#!/usr/bin/env bash
# The Contents panel in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL: a click on the rooms table's Dining row
# picks it (the row shows selected), a click on the Grid layer unticks it,
# and TERM ends the program without touching the job file.
#   contents.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
[ "$WIDTH" -ge 1400 ] || fail "the window is $WIDTH wide: Contents starts shut under 1400"

node_line check_box Rooms >/dev/null || fail "no layer rows in the Contents panel"
wait_flag check_box Grid c || fail "the Grid layer starts unticked"
wait_flag check_box Heights '!c' || fail "the Heights layer starts ticked"
node_line label Total >/dev/null || fail "no totals under the rooms table"

click_node button 'Room DS1'
wait_flag button 'Room DS1' s || fail "the Dining row isn't selected after its click"
click_node check_box Grid
wait_flag check_box Grid '!c' || fail "the Grid layer is still ticked after its click"
# The pointer on the plan, away from the rows, so no hover help shows.
point_at_rect "$(plan_canvas_rect)"

shot contents
end_program opengl
cmp -s "$fixture" "$job" || fail "the job file changed"
echo "contents: Dining picked from the table, Grid hidden; screenshot in $shots/contents.png"
