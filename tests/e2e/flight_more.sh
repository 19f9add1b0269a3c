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
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
read -r cl ct cr cb <<<"$canvas"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}

# The flight stands right of the measured rooms' row at the top.
picked=""
for fy in 10 14 18; do
  for fx in 70 72 74 76; do
    click_at $((cl + (cr - cl) * fx / 100)) $((ct + (cb - ct) * fy / 100))
    wait_settled
    if grep -qP "^heading\tStairs\t" "$nodes"; then picked=yes; break 2; fi
  done
done
[ -n "$picked" ] || fail "no click picked the flight ST1"
for label in 'Width: ' 'Steps: ' 'Each step: ' 'Cut: '; do
  grep -qP "^label\t$label" "$nodes" || fail "no '$label' row for the flight"
done
shot flight

pick_den_on_plan
# The fold ends Den's sections, below the panel's fold: the wheel brings it
# up.
point_at label 'SF: .*'
wheel down 12
click_node heading 'More about this room'
wheel down 12
node_rect label "Placed: By you, not measured" >/dev/null \
  || fail "Den's More doesn't say it was placed by you: $(grep -P "^(label|heading|button)\t" "$nodes" | head -60)"
node_rect label 'Numbers count from: .*' >/dev/null || fail "no start corner row in Den's More"
shot more_fold
grep -qP "^button\tUndo \(Ctrl\+Z\)\t[^\t]*\td" "$nodes" || fail "the job has an undo step before Turn"
click_node button 'Turn'
log_has "^button\tUndo \(Ctrl\+Z\)\t[^\t]*\t\t" || fail "Turn left no undo step"
press ctrl+s
python3 - "$fixture" "$job" <<'PY' || fail "Den isn't turned in the saved job"
import json, os, sys, time
def den(path):
    return [r for r in json.load(open(path))["drawn"] if r["id"] == "D1"][0]["corners"]
before = den(sys.argv[1])
for _ in range(int(os.environ["E2E_WAIT"]) * 10):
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
end_program opengl
echo "flight and More: ST1's stairs rows, Den's More fold and Turn; screenshots in $shots"
