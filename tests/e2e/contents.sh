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

# The logged line for a node of that role and label, waiting up to 5 s.
node_line() {
  local line
  for _ in $(seq 50); do
    line=$(grep -P "^$1\t$2\t" "$nodes" 2>/dev/null | head -n1 || true)
    if [ -n "$line" ]; then printf '%s' "$line"; return 0; fi
    sleep 0.1
  done
  return 1
}
flags_of() { printf '%s' "$1" | cut -f4; }
click_node() {
  local line left top right bottom
  line=$(node_line "$1" "$2") || fail "no $1 '$2' in the node log"
  read -r left top right bottom <<<"$(printf '%s' "$line" | cut -f3)"
  xdotool mousemove $((X + (left + right) / 2)) $((Y + (top + bottom) / 2))
  sleep 0.2
  xdotool click 1
  sleep 0.5
}
# Waits up to 5 s for the node's flags to hold (or, with !, to lack) a letter.
wait_flag() {
  local line
  for _ in $(seq 50); do
    line=$(node_line "$1" "$2") || true
    case "$3" in
      !*) [[ "$(flags_of "$line")" != *"${3#!}"* ]] && return 0 ;;
      *) [[ "$(flags_of "$line")" == *"$3"* ]] && return 0 ;;
    esac
    sleep 0.1
  done
  return 1
}

node_line check_box Rooms >/dev/null || fail "no layer rows in the Contents panel"
wait_flag check_box Grid c || fail "the Grid layer starts unticked"
wait_flag check_box Heights '!c' || fail "the Heights layer starts ticked"
node_line label Total >/dev/null || fail "no totals under the rooms table"

click_node button 'Room DS1'
wait_flag button 'Room DS1' s || fail "the Dining row isn't selected after its click"
click_node check_box Grid
wait_flag check_box Grid '!c' || fail "the Grid layer is still ticked after its click"
# The pointer on the plan, away from the rows, so no hover help shows.
canvas=$(node_line canvas plan | cut -f3)
read -r cl ct cr cb <<<"$canvas"
xdotool mousemove $((X + (cl + cr) / 2)) $((Y + (ct + cb) / 2))
sleep 0.8

shot="$shots/contents.png"
import -window root "$shot"
trap - EXIT
end_with_term "$pid" opengl
cmp -s "$fixture" "$job" || fail "the job file changed"
echo "contents: Dining picked from the table, Grid hidden; screenshot in $shot"
