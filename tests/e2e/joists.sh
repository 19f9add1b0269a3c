#!/usr/bin/env bash
# A nail-down room's Joists question in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), with OpenGL: Baker with Den on Oak planks
# nailed down, Den clicked on the plan, "Which way do the joists run?"
# shown with its three choices, "Across the plan" clicked (the message
# strip says so) and Ctrl+S leaving `"joists": "x"` in Den's details.
#   joists.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
python3 - "$fixture" "$job" <<'PY'
import json, sys
job = json.load(open(sys.argv[1]))
for room in job["layout"]["rooms"]:
    if room["room"] == "D1":
        room["product"] = "Oak"
for product in job["layout"]["products"]:
    if product["name"] == "Oak":
        product["install"] = "nail-down"
json.dump(job, open(sys.argv[2], "w"), indent=1)
PY
renderer=opengl
start_on_jobs_screen
open_job_from_list
pick_den_on_plan

node_rect label 'Which way do the joists run\?' >/dev/null || fail "Den doesn't ask about its joists"
for choice in 'Up-down on the plan' 'Across the plan' "Don't know yet"; do
  node_rect segment "Joists: $choice" >/dev/null || fail "no '$choice' joists choice"
done
node_rect segment 'Planks: Across the joists' >/dev/null || fail "no Planks choices"
node_rect heading 'Subfloor' >/dev/null || fail "no Subfloor section in Den's notes"
shot joists_asked

click_node segment 'Joists: Across the plan'
log_has "Den: joists run across the plan\." || fail "no 'Den: joists run across the plan.' in the message strip"
shot joists_answered
press ctrl+s
den_joists_x() {
  python3 - "$job" <<'PY'
import json, sys
drawn = json.load(open(sys.argv[1])).get("drawn", [])
den = [r for r in drawn if r.get("id") == "D1"]
sys.exit(0 if den and den[0].get("details", {}).get("joists") == "x" else 1)
PY
}
wait_until den_joists_x || fail "the saved job doesn't hold joists x for Den"
end_program opengl
echo "joists: Den asked, answered across the plan and saved; screenshots in $shots"
