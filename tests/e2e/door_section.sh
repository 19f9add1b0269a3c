#!/usr/bin/env bash
# A picked door's section of Properties in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run), with OpenGL: the baker job opened from
# the Jobs screen, Living picked on the plan and its "Door 1" row clicked
# shows the door's heading, Width, Kind and Exterior, and under the shut
# "Opening: one room" the merge's own reason (the door on the wall between
# two measured rooms) without its "Not merged: "; the four arrow keys
# leave the focus on the first between-rooms choice while the second is
# shut, and move no door; Exterior ticked shows
# the Threshold rows, "garage" typed into Leads to, a click on the plan's
# empty paper and Ctrl+S leave Living's opening with an exterior leading to
# garage in the job file, and the heading reads "Door, to garage".
#   door_section.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen

canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}

# Living (named Front room on the plan) lies at the left of the measured
# rooms' row at the top: the pointer walks a grid there until a click
# shows its name field.
picked=""
for fy in 15 20 25; do
  for fx in 25 30 33; do
    click_at $((cl + (cr - cl) * fx / 100)) $((ct + (cb - ct) * fy / 100))
    wait_settled
    if grep -qP "^text_field\tRoom name\t.*\tFront room$" "$nodes"; then picked=yes; break 2; fi
  done
done
[ -n "$picked" ] || fail "no click on the plan's top left picked Living"

click_node button 'Door 1: .*'
node_rect label 'Width: .*' >/dev/null || fail "no Width row for the picked door"
grep -qP "^label\tDoor[^\t]*\t" "$nodes" || fail "no Door heading for the picked door"
node_rect label 'Kind' >/dev/null || fail "no Kind row for the picked door"
node_rect label 'Between .* and .*' >/dev/null || fail "no between-rooms heading for Living's door"
shot door_between
# Living's rooms can't be made one: the second choice is shut, so the arrow
# keys on the focused first choice leave the focus there (and are not the
# plan's).
grep -qP "^button\tOpening: one room\t[^\t]*\td" "$nodes" || fail "Opening: one room isn't shut for Living's door"
why="There is a door on the wall between Front room and DS1, and a door only becomes an opening when every room in the merge is a room you drew. Draw a box across the doorway instead, then merge."
grep -qF "label	$why	" "$nodes" || fail "the shut choice doesn't give the merge's reason: $(grep -P '^label\t' "$nodes" | grep -i merge || true)"
if grep -q "can't be made one room as they stand" "$nodes"; then fail "the shut choice still gives the plain reason"; fi
click_node button 'Door: two rooms'
wait_flag button 'Door: two rooms' f || fail "a click on Door: two rooms doesn't focus it"
for arrow in Down Right Up Left; do
  press "$arrow"
  wait_settled
  flag_is button 'Door: two rooms' f || fail "$arrow took the focus off Door: two rooms"
done
shot door_between_focus
click_node check_box 'Exterior'
node_rect heading 'Threshold' >/dev/null || fail "no Threshold rows after ticking Exterior"

click_node text_field 'Leads to'
type_text 'garage'
press Return
node_rect label 'Door, to garage' >/dev/null || fail "the heading doesn't read Door, to garage"
shot door_section
# The plan's empty paper (its top-left corner, clear of every room) lets
# the door go.
click_at $((cl + 12)) $((ct + 12))
wait_settled

press ctrl+s
wait_for_file "$job" '"garage"' || fail "the saved job doesn't name garage"
python3 - "$job" <<'PY' || fail "Living's door in the saved job doesn't lead to garage: $(cat "$job")"
import json, sys
job = json.load(open(sys.argv[1]))
living = [r for s in job["sections"] for r in s["rooms"] if r["id"] == "LS1"][0]
opening = living["openings"][0]
if opening.get("exterior", {}).get("leads_to") != "garage":
    raise SystemExit("opening is %s" % opening)
# The arrows on the choices moved no door.
if opening.get("wall") != [1, 2] or opening.get("width") != "3'0" or opening.get("at") is not None:
    raise SystemExit("the door moved: %s" % opening)
print("saved: Living's door leads to garage")
PY
end_program opengl
echo "door section: Living's door made exterior to garage and saved; screenshot in $shots/door_section.png"
