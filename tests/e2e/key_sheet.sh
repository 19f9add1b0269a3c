#!/usr/bin/env bash
# The keyboard-shortcut list in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), as a new user reaches it: the job is opened from
# the Jobs screen by a double-click on its row, "?" shows the Help window
# over the job with its headings "Help" and "Keyboard shortcuts", its
# groups and the Marks legend, and Escape closes it. Screenshots of the job
# with the list, after it closed and in a narrow window (two columns, the
# legend at the foot of the first) are kept; TERM ends the window with 0.
#   key_sheet.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
cp "$fixture" "$PLYFOLD_JOBS/"
job="$PLYFOLD_JOBS/$(basename "$fixture")"
renderer=warp
start_on_jobs_screen
open_job_from_list

# Keys go to the window under the pointer (Xvfb has no window manager):
# the pointer rests on the plan.
point_at_rect "$(plan_canvas_rect)"
node_gone heading 'Keyboard shortcuts' || fail "the list shows before '?' was pressed"
press question
node_rect heading 'Keyboard shortcuts' >/dev/null || fail "'?' didn't show the shortcut list"
for heading in Help Tools Views 'Work order' 'In a field' 'Rooms picked' 'The job' Marks; do
  node_rect heading "$heading" >/dev/null || fail "the list has no heading '$heading'"
done
node_rect label 'Measured number' >/dev/null || fail "the Marks legend isn't shown"
node_rect button 'Show the getting-started guide' >/dev/null || fail "no guide button on the list"
shot key-sheet

press Escape
node_gone heading 'Keyboard shortcuts' || fail "Escape didn't close the shortcut list"
node_gone group key-sheet || fail "the key-sheet window stayed after Escape"
shot key-sheet-closed

# A narrow window gives two columns, the Marks legend at the foot of the
# first (under Tools, Views and Work order).
xdotool windowmove "$wid" 0 0
resize_window 900 640
point_at_rect "$(plan_canvas_rect)"
press question
node_rect heading 'Keyboard shortcuts' >/dev/null || fail "'?' didn't show the list again"
wait_settled
left_of() { node_rect heading "$1" | cut -d' ' -f1; }
[ "$(left_of Marks)" = "$(left_of Tools)" ] \
  || fail "narrow: Marks stands at $(left_of Marks), Tools at $(left_of Tools)"
[ "$(left_of 'In a field')" = "$(left_of 'The job')" ] \
  || fail "narrow: In a field and The job are not in one column"
shot key-sheet-narrow
press Escape
node_gone heading 'Keyboard shortcuts' || fail "Escape didn't close the narrow list"

end_program warp
echo "key sheet: all good; screenshots in $shots"
