#!/usr/bin/env bash
# A picked room's walls and several picked rooms in Properties, in the
# real window under Xvfb (run by ctest -L gui inside xvfb-run), with
# OpenGL: the baker job opened from the Jobs screen, Den picked on the plan
# and Tab pressed shows "Wall 1" with the step buttons and Done; "Next
# (Tab)" picks Wall 2; Escape, then Shift+click on Study shows the two
# rooms' summary, "Selected", Merge and Cut out.
#   room_walls.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen
pick_den_on_plan
grep -qP "^label\tFrom: Drawn by you\t" "$nodes" || fail "Den's Walls don't say Drawn by you"

press Tab
node_rect label 'Wall 1: .*' >/dev/null || fail "Tab on Den picked no Wall 1"
for label in 'Previous \(Shift\+Tab\)' 'Next \(Tab\)' 'Flip arrow \(F\)' 'Done \(Esc\)'; do
  node_rect button "$label" >/dev/null || fail "no '$label' button for the picked wall"
done
shot room_walls
click_node button 'Next \(Tab\)'
node_rect label "Wall 2: .*" >/dev/null \
  || fail "Next (Tab) did not pick Wall 2: $(grep -P "^(label|button)\t" "$nodes" | tail -30)"
press Escape
wait_settled

# Study lies right of Den, at the same height: with Den picked again, the
# pointer walks right of it with Shift held until two rooms are picked (a
# Shift+click on the empty paper lets Den go, so it is picked each time).
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
picked=""
for fy in 90 80 70; do
  for fx in 50 55 60 65 70; do
    pick_den_on_plan
    pointer_to $((cl + (cr - cl) * fx / 100)) $((ct + (cb - ct) * fy / 100))
    shift_click
    wait_settled
    if grep -qP "^heading\tSelected\t" "$nodes"; then picked=yes; break 2; fi
  done
done
[ -n "$picked" ] || fail "Shift+click found no second room"
node_rect label '2 rooms, [0-9.]+ SF' >/dev/null || fail "no summary line for the two rooms"
node_rect button 'Merge' >/dev/null || fail "no Merge button for two rooms"
node_rect button 'Cut out' >/dev/null || fail "no Cut out button for two rooms"
shot several_rooms
end_program opengl
echo "room walls: Den's walls stepped and two rooms picked; screenshots in $shots"
