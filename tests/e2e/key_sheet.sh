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
nodes=$T/nodes.txt
renderer=warp
start_on_jobs_screen
# A failure below must not leave the window running: ctest would wait for it.
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
# The folder's listing thread may still bring its first look; the row is
# read once the list has had two seconds to settle.
node_rect button "${title%%,*}" >/dev/null || fail "no row for ${title%%,*} in the node log"
sleep 2
open_job_from_list

# Keys go to the window under the pointer (Xvfb has no window manager):
# the pointer rests on the plan.
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
point_at_rect "$canvas"
node_gone heading 'Keyboard shortcuts' || fail "the list shows before '?' was pressed"
xdotool key question
node_rect heading 'Keyboard shortcuts' >/dev/null || fail "'?' didn't show the shortcut list"
for heading in Help Tools Views 'Work order' 'In a field' 'Rooms picked' 'The job' Marks; do
  node_rect heading "$heading" >/dev/null || fail "the list has no heading '$heading'"
done
node_rect label 'Measured number' >/dev/null || fail "the Marks legend isn't shown"
node_rect button 'Show the getting-started guide' >/dev/null || fail "no guide button on the list"
sleep 0.5
import -window root "$shots/key-sheet.png"

xdotool key Escape
node_gone heading 'Keyboard shortcuts' || fail "Escape didn't close the shortcut list"
node_gone group key-sheet || fail "the key-sheet window stayed after Escape"
sleep 0.3
import -window root "$shots/key-sheet-closed.png"

# A narrow window gives two columns, the Marks legend at the foot of the
# first (under Tools, Views and Work order).
xdotool windowsize "$wid" 900 640
xdotool windowmove "$wid" 0 0
sleep 1
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas after the window was made narrow"
point_at_rect "$canvas"
xdotool key question
node_rect heading 'Keyboard shortcuts' >/dev/null || fail "'?' didn't show the list again"
sleep 0.5
left_of() { node_rect heading "$1" | cut -d' ' -f1; }
[ "$(left_of Marks)" = "$(left_of Tools)" ] \
  || fail "narrow: Marks stands at $(left_of Marks), Tools at $(left_of Tools)"
[ "$(left_of 'In a field')" = "$(left_of 'The job')" ] \
  || fail "narrow: In a field and The job are not in one column"
import -window root "$shots/key-sheet-narrow.png"
xdotool key Escape
node_gone heading 'Keyboard shortcuts' || fail "Escape didn't close the narrow list"

end_with_term "$pid" warp
echo "key sheet: all good; screenshots in $shots"
