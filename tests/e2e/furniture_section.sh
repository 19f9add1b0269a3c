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

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt

renderer=opengl
start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
open_job_from_list
eval "$(xdotool getwindowgeometry --shell "$wid")"
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
sleep 1
before="$T/before.png"
import -window root "$before"
spot=$(den_middle "$before" "$cl" "$ct" "$cr" "$cb") || fail "no Den on the plan in $before"
read -r den_x den_y <<<"$spot"

click_rect "$(node_rect segment 'Furniture tool')" || fail "no Furniture tool on the ribbon"
xdotool mousemove $((X + den_x)) $((Y + den_y))
sleep 0.3
xdotool click 1
sleep 0.5
click_rect "$(node_rect button "Sofa 7'0 x 3'0")" || fail "no Sofa to choose after a click in Den"

node_rect label 'Furniture' >/dev/null || { import -window root "$shots/furniture_fail.png"; fail "no Furniture section for the new piece"; }
for label in 'Name' 'Width' 'Depth' 'From left wall' 'From top wall'; do
  node_rect text_field "$label" >/dev/null || fail "no '$label' row in the Furniture section"
done
node_rect button 'Turn' >/dev/null || fail "no Turn button"
node_rect button 'Delete furniture' >/dev/null || fail "no Delete furniture button"
sleep 0.5
shot="$shots/furniture_section.png"
import -window root "$shot"

# The name in the field is taken back a key at a time, then typed anew.
click_rect "$(node_rect text_field 'Name')"
sleep 0.3
xdotool key End
for _ in $(seq 8); do xdotool key BackSpace; done
xdotool type --delay 40 'Piano'
sleep 0.3
xdotool key Return
sleep 0.3
node_rect button 'Room: Den' >/dev/null || fail "the section went away on Enter"
# The plan's empty paper lets the piece go.
xdotool mousemove $((X + cl + 12)) $((Y + ct + 12))
sleep 0.2
xdotool click 1
sleep 0.5
xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q '"Piano"' "$job" && break
  sleep 0.1
done
python3 - "$job" <<'PY' || fail "Den's furniture in the saved job isn't named Piano: $(cat "$job")"
import json, sys
job = json.load(open(sys.argv[1]))
den = [r for r in job.get("drawn", []) if r["id"] == "D1"][0]
names = [f.get("name") for f in den.get("furniture", [])]
if names != ["Piano"]:
    raise SystemExit("Den's furniture is %s" % names)
print("saved: Den's piece is named Piano")
PY
trap - EXIT
end_with_term "$pid" opengl
echo "furniture section: a sofa put in Den, renamed Piano and saved; screenshot in $shot"
