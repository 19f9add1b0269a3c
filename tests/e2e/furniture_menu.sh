#!/usr/bin/env bash
# The Furniture tool's menu in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), with OpenGL: the baker job opened from the Jobs
# screen, the Furniture tool taken and a click inside Den open "Add
# furniture" with "Sofa 7'0 x 3'0" … "Other 3'0 x 3'0" and Cancel beside
# the click; "Other 3'0 x 3'0" clicked and Ctrl+S leave a 3'0 by 3'0 piece
# in Den in the job file.
#   furniture_menu.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen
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
node_rect label 'Add furniture' >/dev/null || fail "no Add furniture menu after a click in Den"
for label in "Sofa 7'0 x 3'0" "Loveseat 5'0 x 3'0" "Queen bed 5'0 x 6'8" "King bed 6'4 x 6'8" \
  "Table 6'0 x 3'6" "Dresser 5'0 x 1'8" "Other 3'0 x 3'0" 'Cancel'; do
  node_rect button "$label" >/dev/null || fail "no '$label' in the menu"
done
sleep 0.5
shot="$shots/furniture_menu.png"
import -window root "$shot"
click_rect "$(node_rect button "Other 3'0 x 3'0")" || fail "no Other to choose"
node_gone label 'Add furniture' || fail "the menu stayed open after a choice"
xdotool key ctrl+s
python3 - "$job" <<'PY' || fail "Den holds no 3'0 by 3'0 piece in the saved job: $(cat "$job")"
import json, sys, time
for _ in range(50):
    job = json.load(open(sys.argv[1]))
    den = [r for r in job.get("drawn", []) if r["id"] == "D1"][0]
    pieces = den.get("furniture", [])
    if pieces:
        break
    time.sleep(0.1)
sizes = [(p.get("width"), p.get("depth")) for p in pieces]
if sizes != [("3'0", "3'0")]:
    raise SystemExit("Den's furniture is %s" % pieces)
print("saved: Den holds a 3'0 by 3'0 piece")
PY
trap - EXIT
end_with_term "$pid" opengl
echo "furniture menu: Other put in Den and saved; screenshot in $shot"
