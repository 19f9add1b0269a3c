#!/usr/bin/env bash
# A room drawn wall by wall in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), with OpenGL: the By wall button on the ribbon, a
# click on free plan right of the job's rooms, 12 Right Enter taken back
# with the panel's "Take back the last wall", then 12 Right Enter, 8 Down
# Enter, 12 Left Enter and C close a room of 12'0 by 8'0; the message strip
# says it was drawn, the new room shows on the plan, and Ctrl+S writes it.
#   draw_by_wall.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
# The fixture's measured rooms alone: no drawn rooms, no stairs.
python3 - "$fixture" "$job" <<'PY'
import json, sys
j = json.load(open(sys.argv[1]))
j.pop("drawn", None)
for s in j.get("sections", []):
    s.pop("flights", None)
json.dump(j, open(sys.argv[2], "w"), indent=2)
PY
start_program opengl "$title" "$job"

click_node segment 'By wall tool'
wait_settled

read -r left top right bottom <<<"$(plan_canvas_rect)" || fail "no plan canvas in the node log"
# Four wheel notches out about the canvas's middle leave free plan round
# the job's rooms, so the new room fits without the view moving; the start
# is a spot in the canvas's right quarter, clear of the rooms.
pointer_to $(((left + right) / 2)) $(((top + bottom) / 2))
wheel down 4
sx=$((left + (right - left) * 76 / 100))
sy=$((top + (bottom - top) * 25 / 100))
before="$T/before.png"
shot "$before"
click_at "$sx" "$sy"
wait_settled
# The first wall, then the panel beside the plan takes it back: it offers
# the button once a wall is drawn, and after the click the drawing is down
# to its start and the panel asks for wall 1 again.
type_text 12
press Right
press Return
node_line button 'Take back the last wall' >/dev/null || fail "no 'Take back the last wall' button in the panel"
node_line button "Wall 1: Right 12'0" >/dev/null || fail "the panel lists no 'Wall 1: Right 12'0'"
# The job summary folded, so the whole panel shows down to Snap to.
click_node button 'Job summary'
node_line heading 'Snap to' >/dev/null || fail "the panel has no Snap to"
shot draw_by_wall_panel
click_node button 'Take back the last wall'
node_line label 'Wall 1: type its length[^\t]*' >/dev/null \
  || fail "after Take back the panel doesn't ask for wall 1"
grep -qP "\tWall 1: Right 12'0\t" "$nodes" && fail "wall 1 is still listed after Take back"
for step in "12 Right" "8 Down" "12 Left"; do
  read -r length arrow <<<"$step"
  type_text "$length"
  press "$arrow"
  press Return
  wait_settled
done
# Three walls drawn, with their lengths outside the room and the closing
# guide back to the start; the pointer off the canvas puts the preview's
# words at the wall's middle.
pointer_to 20 10
shot draw_by_wall_walls
press c
log_has "drawn: 96\.00 SF\." || fail "no '… drawn: 96.00 SF.' in the message strip"
drawn=$(grep -oP "drawn: 96\.00 SF\." "$nodes" | head -n1)
# The pointer off the canvas, so the next start's label does not cover
# the new room.
pointer_to 20 10
shot draw_by_wall
shot="$shots/draw_by_wall.png"

# The view stayed put (the room fitted), so the new room's floor is floor
# colour where the shot before it had empty plan: the light set's carpet
# fill laid over the plan, counted in both.
floor_before=$(pixels_of "$before" "#ECE3CC")
floor_after=$(pixels_of "$shot" "#ECE3CC")
[ "$floor_after" -gt $((floor_before + 2000)) ] \
  || fail "the new room shows no floor: $floor_before floor pixels before, $floor_after after, in $shot"

# Ctrl+S writes the job with the new room.
press ctrl+s
wait_for_file "$job" '"drawn"' || fail "Ctrl+S wrote no drawn room"
python3 - "$job" <<'PY' || fail "the saved job has no 12'0 by 8'0 drawn room: $(cat "$job")"
import json, re, sys
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    if not m:
        raise SystemExit("unread length " + text)
    v = (int(m[2]) * 12 + int(m[3])) * 16
    if m[4]:
        v += int(m[4]) * 16 // int(m[5])
    return -v if m[1] else v
rooms = json.load(open(sys.argv[1])).get("drawn", [])
if len(rooms) != 1:
    raise SystemExit("%d drawn rooms" % len(rooms))
pts = [(sixteenths(x), sixteenths(y)) for x, y in rooms[0]["corners"]]
xs = sorted({p[0] for p in pts})
ys = sorted({p[1] for p in pts})
if len(pts) != 4 or len(xs) != 2 or len(ys) != 2 or xs[1] - xs[0] != 2304 or ys[1] - ys[0] != 1536:
    raise SystemExit("corners %s" % pts)
print("saved: %s with corners %s" % (rooms[0].get("name"), pts))
PY

end_program "draw by wall"
echo "draw by wall: $drawn, floor pixels $floor_before then $floor_after; screenshot in $shot"
