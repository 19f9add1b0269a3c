#!/usr/bin/env bash
# A room drawn wall by wall against another, in the real window under Xvfb
# (run by ctest -L gui inside xvfb-run), with OpenGL, on a job with no rooms
# yet: the Box tool, 12 x 14 and Enter draw Room 1; the Draw menu opened
# and Escape close the list and leave the pick as it was; then By wall from
# Room 1's bottom-left corner (snapping to 1'), 6 Down, 8 Right, 6 Up, each
# with Enter, and C close Room 2 of 48 SF against Room 1, which Ctrl+S
# writes.
#   by_wall_against_room.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
empty=$(mktemp -d)/$(basename "$fixture")
python3 - "$fixture" "$empty" <<'PY'
import json, sys
j = json.load(open(sys.argv[1]))
j.pop("drawn", None)
j["sections"] = []
json.dump(j, open(sys.argv[2], "w"), indent=2)
PY
fixture=$empty
open_job_window opengl

# Room 1, as a typed box in the middle of the view.
click_rect "$(node_rect segment 'Box tool')"
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
point_at_rect "$canvas"
type_text "12 x 14"
field_holds Size '12 x 14' || fail "the size box doesn't show 12 x 14"
press Return
node_rect text_field 'Room name' >/dev/null || fail "Room 1 wasn't drawn and picked"

# Escape on an open menu closes the list only: the tool stays Select and
# Room 1 stays picked.
click_rect "$(node_rect button Draw)"
node_rect button Furniture >/dev/null || fail "the Draw menu's list didn't open"
press Escape
node_gone button Furniture || fail "Escape left the Draw menu's list open"
shot by_wall_menu_closed
node_rect text_field 'Room name' >/dev/null || fail "Escape on the menu also dropped the pick"

# Room 1's floor on the screen, 12'0 across: the fill of a room with no
# product yet, inside its walls.
press Escape
node_gone text_field 'Room name' || fail "Escape didn't drop the pick"
shot "$T/room1.png"
read -r cl ct cr cb <<<"$canvas"
read -r fw fh fx fy <<<"$(colour_box "$T/room1.png" "#EEF0F2" "${cl%.*}" "${ct%.*}" "${cr%.*}" "${cb%.*}")"
[ "$fw" -gt 40 ] && [ "$fh" -gt 40 ] || fail "no floor of Room 1 on the plan (${fw}x${fh})"

# By wall from Room 1's bottom-left corner: snapping to whole feet, the
# pointer just under the outer face of its bottom wall, by the corner.
click_rect "$(node_rect segment 'By wall tool')"
click_rect "$(node_rect segment "1'")"
pointer_to "$fx" $((fy + fh + fw * 4 / 144 + 2))
shot by_wall_start
for wall in "6 Down" "8 Right" "6 Up"; do
  read -r length way <<<"$wall"
  type_text "$length"
  press "$way" Return
  wait_settled || fail "the window never settled after the wall $length $way"
done
type_text c
strip=""
log_has "^label\tRoom 2 drawn: " && strip=$(grep -P "^label\tRoom 2 drawn: " "$nodes" | tail -n1 | cut -f2)
shot by_wall_against_room
[ "$strip" = "Room 2 drawn: 48.00 SF." ] || fail "the strip says '$strip', not Room 2 drawn: 48.00 SF."

press ctrl+s
python3 - "$job" <<'PY' || fail "the saved job has no 8'0 by 6'0 Room 2: $(cat "$job")"
import json, os, re, sys, time
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    v = (int(m[2]) * 12 + int(m[3])) * 16 + (int(m[4]) * 16 // int(m[5]) if m[4] else 0)
    return -v if m[1] else v
for _ in range(int(os.environ["E2E_WAIT"]) * 10):
    rooms = json.load(open(sys.argv[1])).get("drawn", [])
    if len(rooms) == 2:
        break
    time.sleep(0.1)
else:
    raise SystemExit("%d drawn rooms" % len(rooms))
pts = [(sixteenths(x), sixteenths(y)) for x, y in rooms[1]["corners"]]
xs, ys = sorted({p[0] for p in pts}), sorted({p[1] for p in pts})
if rooms[1].get("name") != "Room 2" or xs[-1] - xs[0] != 1536 or ys[-1] - ys[0] != 1152:
    raise SystemExit("%s with corners %s" % (rooms[1].get("name"), pts))
PY
end_program opengl
echo "Room 2 closed against Room 1; screenshots in $shots"
