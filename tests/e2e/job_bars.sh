#!/usr/bin/env bash
# The open job's menus, ribbon and keys in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run): a click on the File menu opens its list,
# a click on one of its rows runs it and closes the list, the W key picks
# the Draw by wall tool (its ribbon button shows lit), Escape puts Select
# back, a click on a ribbon tab moves the band to it, and TERM ends it.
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

kill -TERM "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the window ended with $rc after TERM: $(cat "$T/stderr")"
cmp "$fixture" "$job" || fail "the job's file changed"
echo "job bars: all good; screenshots in $shots"
