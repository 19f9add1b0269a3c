#!/usr/bin/env bash
# The digit that opens the typed size box goes into it and nowhere else, in
# the real window under Xvfb (run by ctest -L gui inside xvfb-run), with
# OpenGL: the Box tool, the pointer on the plan, the key 2, then x and 3:
# the box shows "2x3", the view row still shows the Plan with Running
# numbers (2 is also Wall lengths' key, 3 the Seams view's), and the job
# stays unchanged, its title without the unsaved mark.
#   typed_box_digit.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
open_job_window opengl

# The logged state of the view row's segment of that label: "s" when shown
# picked.
segment_state() { grep -P "^segment\t$1\t" "$nodes" | head -n1 | cut -f4; }

click_rect "$(node_rect segment 'Box tool')"
point_at_rect "$(plan_canvas_rect "$nodes")" || fail "no plan canvas in the node log"
[ "$(segment_state Running)" = s ] || fail "the job doesn't open on Running numbers"
press 2
field_holds Size 2 || fail "the key 2 didn't open the size box with 2"
press x 3
field_holds Size 2x3 || fail "x and 3 didn't go into the size box"
shot typed_box_digit
[ "$(segment_state Running)" = s ] || fail "a digit in the box switched the plan's numbers off Running"
[ "$(segment_state 'Wall lengths')" != s ] || fail "the key 2 also switched to Wall lengths"
[ "$(segment_state Plan)" = s ] || fail "a digit in the box left the Plan view"
[ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "the job is marked unsaved"
cmp "$fixture" "$job" || fail "the job's file changed"
end_program opengl
echo "typed box: 2x3 in the box, the view row unchanged; screenshot in $shots"
