#!/usr/bin/env bash
# The keyboard-shortcut list in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), as a new user reaches it: the job is opened from
# the Jobs screen by a double-click on its row, "?" shows the Help window
# over the job with its headings "Help" and "Keyboard shortcuts", its
# groups and the Marks legend, and Escape closes it. Screenshots of the job
# with the list and after it closed are kept; TERM ends the window with 0.
#   key_sheet.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

# Waits up to 5 s for no node of that role and label to be logged.
node_gone() {
  for _ in $(seq 50); do
    grep -qP "^$1\t$2\t" "$nodes" || return 0
    sleep 0.1
  done
  return 1
}

fresh
cp "$fixture" "$PLYFOLD_JOBS/"
nodes=$T/nodes.txt
PLYFOLD_TEST_NODES=$nodes "$exe" --renderer warp 2>"$T/stderr" &
pid=$!
timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
  || fail "no window appeared: $(cat "$T/stderr")"
wait_for_window_name "Jobs — Plyfold Pro" || fail "the window is named '$name', not the Jobs screen's"
skip_guide

# The row shows the job's name: the title's part before its first comma.
row=$(node_rect button "${title%%,*}") || fail "no row for ${title%%,*} in the node log"
read -r left top right bottom <<<"$row"
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
sleep 0.3
xdotool click 1
sleep 0.08
xdotool click 1
wait_for_window_name "$title" || fail "the double-click left the window named '$name'"

# Keys go to the window under the pointer (Xvfb has no window manager):
# the pointer rests on the plan.
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
read -r left top right bottom <<<"$canvas"
xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
sleep 0.3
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

end_with_term "$pid" warp
echo "key sheet: all good; screenshots in $shots"
