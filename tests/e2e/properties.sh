#!/usr/bin/env bash
# The Properties panel of a picked room in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run), with OpenGL: the job opened from the
# Jobs screen by a double-click, Den clicked on the plan shows its name
# field and its "SF", "Perimeter", "Less doors" and "Doors" rows; a new
# name typed into the field, a click on the plan's empty paper and Ctrl+S
# leave the room renamed in the job file.
#   properties.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt

renderer=opengl
start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
eval "$(xdotool getwindowgeometry --shell "$wid")"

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
centre_of() {
  local left top right bottom
  read -r left top right bottom <<<"$(printf '%s' "$1" | cut -f3)"
  printf '%s %s' $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
}
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}

open_job_from_list
pick_den_on_plan
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
for label in 'SF: ' 'Perimeter: ' 'Less doors: '; do
  grep -qP "^label\t$label" "$nodes" || fail "no '$label' row in Properties"
done
grep -qP "^heading\tDoors\t" "$nodes" || fail "no Doors heading in Properties"
sleep 0.5
import -window root "$shots/properties.png"

# The name field: a click selects the whole name, typing replaces it.
# shellcheck disable=SC2046
click_at $(centre_of "$(node_line text_field 'Room name')")
xdotool type --delay 40 'Family room'
sleep 0.3
import -window root "$shots/properties_typing.png"
# The plan's empty paper: its top-left corner, clear of every room.
click_at $((X + cl + 12)) $((Y + ct + 12))
xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q '"Family room"' "$job" && break
  sleep 0.1
done
grep -q '"Family room"' "$job" || fail "the saved job doesn't name the room Family room"
grep -q '"Den"' "$job" && fail "the saved job still names Den"
trap - EXIT
end_with_term "$pid" opengl
echo "properties: Den picked on the plan, renamed Family room and saved; screenshots in $shots"
