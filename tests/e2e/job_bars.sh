#!/usr/bin/env bash
# The open job's menus, ribbon and keys in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run): a click on the File menu opens its list,
# a click on one of its rows runs it and closes the list, the W key picks
# the Draw by wall tool (its ribbon button shows lit), Escape puts Select
# back, a click on a ribbon tab moves the band to it; the view row's
# Quote and Plan tabs switch the view, View > Set north... sets north 20
# and Ctrl+S saves it, Ctrl+2 shows the Quote view with its tabs, and
# TERM ends it.
#   job_bars.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window warp

# The last logged frame's line for a node of that role and label, waiting
# up to 5 s for it to show (or, with "gone", to go).
node_line() {
  local role=$1 label=$2 want=${3:-there} line
  for _ in $(seq 50); do
    line=$(grep -P "^$role\t$label\t" "$nodes" 2>/dev/null | head -n1 || true)
    if [ "$want" = there ] && [ -n "$line" ]; then printf '%s' "$line"; return 0; fi
    if [ "$want" = gone ] && [ -z "$line" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Clicks the centre of the node on the screen.
click_node() {
  local line left top right bottom
  line=$(node_line "$1" "$2") || fail "no $1 '$2' in the node log"
  read -r left top right bottom <<<"$(printf '%s' "$line" | cut -f3)"
  xdotool mousemove $((X + (left + right) / 2)) $((Y + (top + bottom) / 2))
  sleep 0.2
  xdotool click 1
}

# Keys go to the window under the pointer (Xvfb has no window manager).
key() { xdotool key "$1"; }

click_node button File
node_line button 'Save as PDF\.\.\.' >/dev/null || fail "the File menu's list didn't open"
sleep 0.3
import -window root "$shots/job-file-menu.png"

# A click outside closes the list; Properties, from the View menu, hides
# that panel, whose strip then stands in its place.
xdotool mousemove $((X + 5)) $((Y + 300)) click 1
node_line button 'Save as PDF\.\.\.' gone || fail "the File list stayed open after a click outside"
click_node button View
click_node button Properties
node_line button 'Fit plan' gone || fail "the View list stayed open after its row was clicked"
node_line group 'properties strip' >/dev/null || fail "View > Properties didn't hide the panel"

key w
line=$(node_line segment 'By wall tool') || fail "no By wall button on the ribbon"
for _ in $(seq 30); do
  line=$(node_line segment 'By wall tool')
  [ "$(printf '%s' "$line" | cut -f4)" = s ] && break
  sleep 0.1
done
[ "$(printf '%s' "$line" | cut -f4)" = s ] || fail "W didn't pick Draw by wall: $line"
sleep 0.3
import -window root "$shots/job-draw-by-wall.png"
key Escape
for _ in $(seq 30); do
  line=$(node_line segment 'By wall tool')
  [ -z "$(printf '%s' "$line" | cut -f4)" ] && break
  sleep 0.1
done
[ -z "$(printf '%s' "$line" | cut -f4)" ] || fail "Escape left the Draw by wall tool: $line"

click_node segment Print
for _ in $(seq 30); do
  line=$(node_line segment Print)
  [ "$(printf '%s' "$line" | cut -f4)" = s ] && break
  sleep 0.1
done
[ "$(printf '%s' "$line" | cut -f4)" = s ] || fail "the Print tab didn't become current: $line"
sleep 0.3
import -window root "$shots/job-print-tab.png"

# Waits up to 3 s for the segment of that label to be shown selected.
wait_selected() {
  local line=""
  for _ in $(seq 30); do
    line=$(node_line segment "$1") || true
    [ "$(printf '%s' "$line" | cut -f4)" = s ] && return 0
    sleep 0.1
  done
  return 1
}

# The view row over the plan: a click on the Quote tab shows the Quote
# view, one on the Plan tab the plan again; the window keeps its title.
title_before=$(xdotool getwindowname "$wid")
click_node segment Quote
wait_selected Quote || fail "the Quote tab didn't become the view shown"
node_line canvas plan gone || fail "the plan stayed on show in the Quote view"
click_node segment Plan
wait_selected Plan || fail "the Plan tab didn't bring the plan back"
node_line canvas plan >/dev/null || fail "no plan canvas after the Plan tab"
[ "$(xdotool getwindowname "$wid")" = "$title_before" ] || fail "the tabs changed the window's title"
for tab in Seams Cuts 'Work order'; do
  node_line segment "$tab" >/dev/null || fail "no '$tab' tab in the row"
done
node_line segment Running >/dev/null || fail "no Running / Wall lengths switch in the row"
node_line segment 'Fit plan' >/dev/null || fail "no Fit plan in the row"
node_line button 'Quote it' >/dev/null || fail "the next step of a drawn job isn't Quote it"
sleep 0.3
import -window root "$shots/job-view-row.png"
cmp "$fixture" "$job" || fail "the job's file changed"

# View > Set north...: the "set-north" modal over the plan; 20 typed and
# set, then saved.
click_node button View
click_node button 'Set north(\.\.\.|…)'
node_line group set-north >/dev/null || fail "View > Set north didn't open the set-north window"
sleep 0.3
import -window root "$shots/job-set-north.png"
click_node text_field 'Degrees, clockwise from up'
key ctrl+a
xdotool type 20
key Return
sleep 0.3
click_node button 'Set north'
node_line group set-north gone || fail "Set north didn't close the window"
key ctrl+s
for _ in $(seq 50); do
  grep -q '"north": 20' "$job" && break
  sleep 0.1
done
grep -q '"north": 20' "$job" || fail "the saved job's north isn't 20"

# Ctrl+2: the Quote view has the row with the view tabs too.
key ctrl+2
wait_selected Quote || fail "Ctrl+2 didn't show the Quote view's tabs"
node_line segment Plan >/dev/null || fail "no Plan tab over the Quote view"
sleep 0.3
import -window root "$shots/job-quote-row.png"

kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the window ended with $rc after TERM: $(cat "$T/stderr")"
echo "job bars: all good; screenshots in $shots"
