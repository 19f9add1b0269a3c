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

open_fixture_from_jobs_screen
pick_den_on_plan
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
for label in 'SF: ' 'Perimeter: ' 'Less doors: '; do
  grep -qP "^label\t$label" "$nodes" || fail "no '$label' row in Properties"
done
grep -qP "^heading\tDoors\t" "$nodes" || fail "no Doors heading in Properties"
shot properties

# The name field: a click selects the whole name, typing replaces it.
click_node text_field 'Room name'
type_text 'Family room'
field_holds 'Room name' 'Family room' || fail "the name field doesn't hold Family room"
shot properties_typing
# The plan's empty paper: its top-left corner, clear of every room.
click_at $((cl + 12)) $((ct + 12))
wait_settled
press ctrl+s
wait_for_file "$job" '"Family room"' || fail "the saved job doesn't name the room Family room"
grep -q '"Den"' "$job" && fail "the saved job still names Den"
end_program opengl
echo "properties: Den picked on the plan, renamed Family room and saved; screenshots in $shots"
