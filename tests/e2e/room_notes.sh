#!/usr/bin/env bash
# A picked hard-surface room's notes in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), with OpenGL: Baker with Den laid on the
# Oak planks opened from the Jobs screen, Den clicked on the plan, the
# three note sections shown open, "Add vent" clicked (the vent row shows
# 4x10), "Add other appliance" clicked and "Freezer" typed at once, with no
# click into the new row (its name field has the keyboard) and Enter, and
# Ctrl+S leaving one 4x10 vent and the freezer in Den's details in the job file.
#   room_notes.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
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
json.dump(job, open(sys.argv[2], "w"), indent=1)
PY
renderer=opengl
start_on_jobs_screen
open_job_from_list
pick_den_on_plan

for title in 'Heat vents' 'Appliances' 'Plumbing fixtures'; do
  node_rect heading "$title" >/dev/null || fail "no $title section for Den"
done
node_rect button 'Add vent' >/dev/null || fail "the Heat vents section isn't open for a hard surface"
node_rect button 'Toilet' >/dev/null || fail "no Toilet row under Plumbing fixtures"
shot room_notes_open
node_rect check_box 'Dishwasher \(built in\)' >/dev/null || fail "no dishwasher tick box"

scroll_to_node button 'Add vent' || fail "Add vent never scrolled into view"
click_node button 'Add vent'
node_rect text_field 'Vent size, row 1' >/dev/null || fail "no vent row after Add vent"
node_rect label 'Size across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12.' >/dev/null \
  || fail "no size note under the vent row"
shot room_notes_vent

scroll_to_node button 'Add other appliance' || fail "Add other appliance never scrolled into view"
click_node button 'Add other appliance'
type_text 'Freezer'
field_holds 'Other appliance, row 1' 'Freezer' \
  || fail "the name typed right after Add other appliance isn't in the new row"
shot room_notes_other_typed
press Return  # a room's note is committed by leaving its field, not by Save
press ctrl+s
den_has_vent() {
  python3 - "$job" <<'PY'
import json, sys
drawn = json.load(open(sys.argv[1])).get("drawn", [])
den = [r for r in drawn if r.get("id") == "D1"]
vents = den[0].get("details", {}).get("vents", []) if den else []
other = den[0].get("details", {}).get("appliances", {}).get("other", []) if den else []
vent = len(vents) == 1 and vents[0].get("size") == "4x10" and vents[0].get("count") == 1
sys.exit(0 if vent and "Freezer" in json.dumps(other) else 1)
PY
}
wait_until den_has_vent || fail "the saved job doesn't hold one 4x10 vent and the freezer for Den"
end_program opengl
echo "room_notes: Den's notes shown, a vent and a freezer added and saved; screenshots in $shots"
