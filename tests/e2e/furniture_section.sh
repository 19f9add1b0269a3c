#!/usr/bin/env bash
# A picked furniture piece's section of Properties in the real window
# under Xvfb (run by ctest -L gui inside xvfb-run), with OpenGL: the baker
# job opened from the Jobs screen, the Furniture tool taken, a click inside
# Den and the sofa chosen show the "Furniture" section with its Name,
# Width, Depth, From left wall and From top wall rows, Turn and Delete
# furniture; "Piano" typed into Name, a click on the plan's empty paper
# and Ctrl+S leave Den's piece named Piano in the job file.
#   furniture_section.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
before="$T/before.png"
shot "$before"
spot=$(den_middle "$before" "$cl" "$ct" "$cr" "$cb") || fail "no Den on the plan in $before"
read -r den_x den_y <<<"$spot"

click_node segment 'Furniture tool'
click_at "$den_x" "$den_y"
click_node button "Sofa 7'0 x 3'0"

node_rect label 'Furniture' >/dev/null || fail "no Furniture section for the new piece"
for label in 'Name' 'Width' 'Depth' 'From left wall' 'From top wall'; do
  node_rect text_field "$label" >/dev/null || fail "no '$label' row in the Furniture section"
done
node_rect button 'Turn' >/dev/null || fail "no Turn button"
node_rect button 'Delete furniture' >/dev/null || fail "no Delete furniture button"
shot furniture_section

# The name in the field is taken back a key at a time, then typed anew.
click_node text_field 'Name'
wait_flag text_field 'Name' f || fail "a click on Name didn't focus it"
press End
press BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text 'Piano'
press Return
wait_settled
node_rect button 'Room: Den' >/dev/null || fail "the section went away on Enter"
# The plan's empty paper lets the piece go.
click_at $((cl + 12)) $((ct + 12))
wait_settled
press ctrl+s
wait_for_file "$job" '"Piano"' || fail "the saved job doesn't name Piano"
python3 - "$job" <<'PY' || fail "Den's furniture in the saved job isn't named Piano: $(cat "$job")"
import json, sys
job = json.load(open(sys.argv[1]))
den = [r for r in job.get("drawn", []) if r["id"] == "D1"][0]
names = [f.get("name") for f in den.get("furniture", [])]
if names != ["Piano"]:
    raise SystemExit("Den's furniture is %s" % names)
print("saved: Den's piece is named Piano")
PY
end_program opengl
echo "furniture section: a sofa put in Den, renamed Piano and saved; screenshot in $shots/furniture_section.png"
