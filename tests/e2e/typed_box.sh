#!/usr/bin/env bash
# A box room sized by typing, in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), with OpenGL: the ribbon's Box button, then 12 x 10
# and Enter draw a 12'0 by 10'0 room in the middle of the view, picked
# alone (its name field shows in Properties), and Ctrl+S writes it.
#   typed_box.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
open_job_window opengl
before_rooms=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1])).get("drawn", [])))' "$job")

click_node segment 'Box tool'
# The pointer rests on the plan, as a user's would after picking the tool.
point_at_rect "$(plan_canvas_rect)" || fail "no plan canvas in the node log"
type_text "12 x 10"
field_holds Size '12 x 10' || fail "the size box doesn't show 12 x 10 over the plan"
shot typed_box_typing
press Return

log_has "^text_field\tRoom name\t.*\tRoom \d+$" || fail "no new room picked after Enter"
picked=$(grep -P "^text_field\tRoom name\t.*\tRoom \d+$" "$nodes" | tail -n1)
pointer_to 20 10
shot typed_box

press ctrl+s
python3 - "$job" "$before_rooms" <<'PY' || fail "the saved job has no new 12'0 by 10'0 room: $(cat "$job")"
import json, os, re, sys, time
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    if not m:
        raise SystemExit("unread length " + text)
    v = (int(m[2]) * 12 + int(m[3])) * 16
    if m[4]:
        v += int(m[4]) * 16 // int(m[5])
    return -v if m[1] else v
for _ in range(int(os.environ["E2E_WAIT"]) * 10):
    rooms = json.load(open(sys.argv[1])).get("drawn", [])
    if len(rooms) == int(sys.argv[2]) + 1:
        break
    time.sleep(0.1)
else:
    raise SystemExit("%d drawn rooms" % len(rooms))
pts = [(sixteenths(x), sixteenths(y)) for x, y in rooms[-1]["corners"]]
xs = sorted({p[0] for p in pts})
ys = sorted({p[1] for p in pts})
if len(pts) != 4 or len(xs) != 2 or len(ys) != 2 or xs[1] - xs[0] != 2304 or ys[1] - ys[0] != 1920:
    raise SystemExit("corners %s" % pts)
print("saved: %s with corners %s" % (rooms[-1].get("name"), pts))
PY
end_program opengl
echo "typed box: $(printf '%s' "$picked" | cut -f4) picked; screenshot in $shots/typed_box.png"
