#!/usr/bin/env bash
# A room dragged on the plan in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), with OpenGL: a click on Den picks it, a press on it
# moved right in steps with the button held shows Den at its new place,
# outlined in the accent blue, over the plan (the screenshot taken before
# letting go), the release moves it, and Ctrl+S writes it: every corner of
# Den one whole-inch amount to the right, its y as it was, no other room
# changed.
#   drag_room.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "no plan canvas in the node log"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}

before="$T/before.png"
shot "$before"
spot=$(den_middle "$before" "$cl" "$ct" "$cr" "$cb") || fail "no Den on the plan in $before"
read -r den_x den_y <<<"$spot"

# A click picks Den; a press on it moved 96 points right in steps, the
# button held, drags it. (With the button held the window has the pointer
# grabbed, and Xvfb passes only relative moves of xdotool through.)
click_at "$den_x" "$den_y"
wait_settled
press_button 1
for _ in $(seq 1 12); do move_by 8 0; done
shot drag_room
release_button 1
wait_settled
accent_before=$(pixels_of "$before" "#1F5C99")
accent=$(pixels_of "$shots/drag_room.png" "#1F5C99")
[ "$accent" -gt $((accent_before + 200)) ] \
  || fail "no accent outline while dragging: $accent_before accent pixels before, $accent in $shots/drag_room.png"

press ctrl+s
job_changed() { ! cmp -s "$fixture" "$job"; }
wait_until job_changed || fail "Ctrl+S didn't write the job"
python3 - "$fixture" "$job" <<'PY' || fail "the saved job does not have Den moved right alone: $(cat "$job")"
import json, re, sys
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    if not m:
        raise SystemExit("unread length " + text)
    v = (int(m[2]) * 12 + int(m[3])) * 16
    if m[4]:
        v += int(m[4]) * 16 // int(m[5])
    return -v if m[1] else v
before = json.load(open(sys.argv[1]))
after = json.load(open(sys.argv[2]))
def rooms(job):
    return {r["id"]: r for r in job.get("drawn", [])}
old, new = rooms(before), rooms(after)
if set(old) != set(new):
    raise SystemExit("drawn rooms %s became %s" % (sorted(old), sorted(new)))
for rid in old:
    if rid != "D1" and old[rid] != new[rid]:
        raise SystemExit("%s changed" % rid)
if before.get("sections") != after.get("sections"):
    raise SystemExit("the measured rooms changed")
was = [(sixteenths(x), sixteenths(y)) for x, y in old["D1"]["corners"]]
now = [(sixteenths(x), sixteenths(y)) for x, y in new["D1"]["corners"]]
moves = {b[0] - a[0] for a, b in zip(was, now)}
if len(now) != len(was) or len(moves) != 1 or any(b[1] != a[1] for a, b in zip(was, now)):
    raise SystemExit("Den's corners went from %s to %s" % (was, now))
move = moves.pop()
if move <= 0 or move % 16:
    raise SystemExit("Den moved %d sixteenths" % move)
print("saved: Den moved %d inches right, corners %s" % (move // 16, now))
PY

end_program "drag room"
echo "drag room: $accent accent pixels while dragging ($accent_before before); screenshot in $shots/drag_room.png"
