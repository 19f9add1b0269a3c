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
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
before="$T/before.png"
shot "$before"
spot=$(den_middle "$before" "$cl" "$ct" "$cr" "$cb") || fail "no Den on the plan in $before"
read -r den_x den_y <<<"$spot"

click_node segment 'Furniture tool'
click_at "$den_x" "$den_y"
node_rect label 'Add furniture' >/dev/null || fail "no Add furniture menu after a click in Den"
for label in "Sofa 7'0 x 3'0" "Loveseat 5'0 x 3'0" "Queen bed 5'0 x 6'8" "King bed 6'4 x 6'8" \
  "Table 6'0 x 3'6" "Dresser 5'0 x 1'8" "Other 3'0 x 3'0" 'Cancel'; do
  node_rect button "$label" >/dev/null || fail "no '$label' in the menu"
done
shot furniture_menu
click_node button "Other 3'0 x 3'0"
node_gone label 'Add furniture' || fail "the menu stayed open after a choice"
press ctrl+s
python3 - "$job" <<'PY' || fail "Den holds no 3'0 by 3'0 piece in the saved job: $(cat "$job")"
import json, os, sys, time
for _ in range(int(os.environ["E2E_WAIT"]) * 10):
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
end_program opengl
echo "furniture menu: Other put in Den and saved; screenshot in $shots/furniture_menu.png"
