#!/usr/bin/env bash
# A picked flight of stairs and a picked room's More fold in the real
# window under Xvfb (run by ctest -L gui inside xvfb-run), with OpenGL: the
# baker job opened from the Jobs screen, its flight ST1 clicked on the plan
# shows "Stairs" with Width, Steps, Each step and Cut; Den picked and
# "More" opened shows "Placed: By you, not measured" with Turn, and a click
# on Turn makes one undo step; saved, Den lies turned.
#   flight_more.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}

# The flight stands right of the measured rooms' row at the top.
picked=""
for fy in 10 14 18; do
  for fx in 70 72 74 76; do
    xdotool mousemove $((X + cl + (cr - cl) * fx / 100)) $((Y + ct + (cb - ct) * fy / 100))
    sleep 0.2
    xdotool click 1
    sleep 0.4
    if grep -qP "^heading\tStairs\t" "$nodes"; then picked=yes; break 2; fi
  done
done
[ -n "$picked" ] || { import -window root "$shots/flight_more_fail.png"; fail "no click picked the flight ST1"; }
for label in 'Width: ' 'Steps: ' 'Each step: ' 'Cut: '; do
  grep -qP "^label\t$label" "$nodes" || fail "no '$label' row for the flight"
done
sleep 0.5
import -window root "$shots/flight.png"

pick_den_on_plan
# The fold ends Den's sections, below the panel's fold: the wheel brings it
# up.
point_at_rect "$(node_rect label 'SF: .*')"
for _ in $(seq 12); do xdotool click 5; sleep 0.05; done
sleep 0.5
click_rect "$(node_rect heading 'More about this room')" || fail "no More fold for Den"
for _ in $(seq 12); do xdotool click 5; sleep 0.05; done
sleep 0.5
node_rect label "Placed: By you, not measured" >/dev/null || { import -window root "$shots/flight_more_fail.png"; grep -P "^(label|heading|button)\t" "$nodes" | head -60; false; } || fail "Den's More doesn't say it was placed by you"
node_rect label 'Numbers count from: .*' >/dev/null || fail "no start corner row in Den's More"
sleep 0.5
shot="$shots/more_fold.png"
import -window root "$shot"
grep -qP "^button\tUndo \(Ctrl\+Z\)\t[^\t]*\td" "$nodes" || fail "the job has an undo step before Turn"
click_rect "$(node_rect button 'Turn')" || fail "no Turn in Den's More"
undo_on() {
  for _ in $(seq 50); do
    grep -qP "^button\tUndo \(Ctrl\+Z\)\t[^\t]*\t\t" "$nodes" && return 0
    sleep 0.1
  done
  return 1
}
undo_on || { import -window root "$shots/flight_more_fail.png"; fail "Turn left no undo step"; }
xdotool key ctrl+s
python3 - "$fixture" "$job" <<'PY' || fail "Den isn't turned in the saved job"
import json, sys, time
def den(path):
    return [r for r in json.load(open(path))["drawn"] if r["id"] == "D1"][0]["corners"]
before = den(sys.argv[1])
for _ in range(50):
    after = den(sys.argv[2])
    if after != before:
        break
    time.sleep(0.1)
def span(corners, i):
    return sorted({c[i] for c in corners})
if span(after, 0) == span(before, 0):
    raise SystemExit("Den's corners are still %s" % after)
print("saved: Den turned to", after)
PY
trap - EXIT
end_with_term "$pid" opengl
echo "flight and More: ST1's stairs rows, Den's More fold and Turn; screenshots in $shots"
