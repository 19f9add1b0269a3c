#!/usr/bin/env bash
# A wall of the picked room dragged in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), with OpenGL: a click on Den picks it, a
# press on the handle logged as "Den wall 2" (its right wall) moved 48
# points right with the button held shows Den's moved outline with its
# handles following the wall (the screenshot taken before letting go), the
# release moves the wall, and Ctrl+S writes it: the two corners on that
# wall further right in whole inches, the other two as they were.
#   drag_wall.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "no plan canvas in the node log"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
shot "$T/plan.png"
spot=$(den_middle "$T/plan.png" "$cl" "$ct" "$cr" "$cb") || fail "no Den on the plan"
read -r den_x den_y <<<"$spot"
click_at "$den_x" "$den_y"
wait_settled

# The press on the wall's handle, moved right in steps with the button
# held (Xvfb passes only relative moves of xdotool through a grab).
point_at button "Den wall 2" || fail "no node 'Den wall 2' once Den is picked"
press_button 1
for _ in $(seq 1 8); do move_by 6 0; done
shot drag_wall
release_button 1
wait_settled
press ctrl+s
job_changed() { ! cmp -s "$fixture" "$job"; }
wait_until job_changed || fail "Ctrl+S didn't write the job"
python3 - "$fixture" "$job" <<'PY' || fail "the saved Den does not have its right wall moved: $(cat "$job")"
import json, re, sys
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    if not m:
        raise SystemExit("unread length " + text)
    v = (int(m[2]) * 12 + int(m[3])) * 16 + (int(m[4]) * 16 // int(m[5]) if m[4] else 0)
    return -v if m[1] else v
def den(path):
    room = [r for r in json.load(open(path))["drawn"] if r["id"] == "D1"][0]
    return [(sixteenths(x), sixteenths(y)) for x, y in room["corners"]]
was, now = den(sys.argv[1]), den(sys.argv[2])
if len(now) != 4:
    raise SystemExit("Den has corners %s" % now)
for k in (0, 3):
    if now[k] != was[k]:
        raise SystemExit("corner %d moved: %s to %s" % (k + 1, was, now))
for k in (1, 2):
    if now[k][1] != was[k][1] or now[k][0] <= was[k][0] or now[k][0] % 16:
        raise SystemExit("corner %d went from %s to %s" % (k + 1, was[k], now[k]))
print("saved: Den's right wall moved %d inches, corners %s" % ((now[1][0] - was[1][0]) // 16, now))
PY

end_program "drag wall"
echo "drag wall: screenshot in $shots/drag_wall.png"
