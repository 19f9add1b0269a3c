#!/usr/bin/env bash
# The open job's plan in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), for the software drawing and for OpenGL: the job named
# on the command line opens, and its plan pane shows the rooms' floors over
# the graph paper.
# Then, with OpenGL, a click on Den shows its handles; a click on the one
# logged as "Den wall 1" opens its length, 14' typed shows the wall thick
# with its arrow and the label "14'|" with its echo (the screenshot taken
# before Enter), and Enter and Ctrl+S save Den's first wall as 14'0.
# Then the pointer resting on the start point's name "Start A" shows
# where the section's numbers count from.
# Last, a copy of the job with Kitchen locked and Living's doorway noted on
# its far side, opened from the Jobs screen: Heights ticked in Contents
# shows the padlock in Kitchen and the doorway's level label on the plan;
# then M for the Measure tool and two clicks 120 points apart on the plan
# show both dots, the line with its end ticks and its length plate; with
# the copy's north of 20 degrees and Living's numbers counting from its
# corner 3, Esc and Living picked from the Contents
# table show Living's start mark, the scale bar at the canvas's lower left
# and the compass at its top right; TERM leaves the file as it was.
# Then the same job with its carpet off (its measured numbers shown) in a
# window made 1000 x 700, fitted with Ctrl+0: no number or wall is cut at
# the canvas's edges (a strip 3 pixels wide inside each edge holds no ink).
#   plan_canvas.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"


for renderer in warp opengl; do
  open_job_window "$renderer"
  shot "plan-$renderer"
  shot="$shots/plan-$renderer.png"
  # The light set's carpet fill laid over the plan, and its grid lines.
  floor=$(pixels_of "$shot" "#ECE3CC")
  grid=$(pixels_of "$shot" "#EDEEEA")
  [ "$floor" -gt 20000 ] || fail "$renderer: $floor pixels of room floor in $shot"
  [ "$grid" -gt 5000 ] || fail "$renderer: $grid pixels of grid in $shot"

  end_program "$renderer"
  echo "$renderer: $floor floor and $grid grid pixels; screenshot in $shot"
done
open_job_window opengl
read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "handles: no plan canvas logged"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
shot "$T/plan.png"
spot=$(den_middle "$T/plan.png" "$cl" "$ct" "$cr" "$cb") || fail "handles: no Den on the plan"
read -r den_x den_y <<<"$spot"
click_at "$den_x" "$den_y"
click_node button "Den wall 1"
type_text "14'"
pointer_to 0 0
shot plan-handles
shot="$shots/plan-handles.png"
press Return
wait_settled
press ctrl+s
job_changed() { ! cmp -s "$fixture" "$job"; }
wait_until job_changed || fail "handles: Ctrl+S didn't write the job"
python3 - "$job" <<'PY' || fail "handles: Den's first wall is not 14'0 in the saved job: $(cat "$job")"
import json, math, re, sys
def sixteenths(text):
    m = re.fullmatch(r"(-?)(\d+)'(\d+)(?: (\d+)/(\d+))?", text.strip())
    v = (int(m[2]) * 12 + int(m[3])) * 16 + (int(m[4]) * 16 // int(m[5]) if m[4] else 0)
    return -v if m[1] else v
den = [r for r in json.load(open(sys.argv[1]))["drawn"] if r["id"] == "D1"][0]
(ax, ay), (bx, by) = [(sixteenths(x), sixteenths(y)) for x, y in den["corners"][:2]]
if round(math.hypot(bx - ax, by - ay)) != 14 * 12 * 16:
    raise SystemExit("Den's corners %s" % den["corners"])
print("saved: Den's first wall 14'0, corners %s" % den["corners"])
PY
point_at label "Start A" || fail "start label: no node 'Start A' on the plan"
move_by 1 0
want="Start point Start A: the measured numbers count from this corner, the way its arrows point."
node_rect tooltip "$want" >/dev/null \
  || fail "start label: no tooltip '$want' over the start point's name"
shot plan-start-label
echo "start label: the hint shows over 'Start A'"
end_program handles
echo "handles: Den's wall 1 set to 14'0; screenshot in $shot"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
python3 - "$fixture" "$job" <<'PY'
import json, sys
job = json.load(open(sys.argv[1]))
rooms = {r["name"]: r for s in job["sections"] for r in s["rooms"]}
job["locked"] = [rooms["Kitchen"]["id"]]
job["north"] = 20
job["starts"] = [{"room": rooms["Living"]["id"], "corner": 2}]
living = rooms["Living"]
living["openings"][0]["to"] = "HALL"
living["openings"][0]["heights"] = {"other_side": {"words": "Hall", "thickness": "1/2"}}
json.dump(job, open(sys.argv[2], "w"), indent=2, ensure_ascii=False)
PY
cp "$job" "$T/before.json"
renderer=opengl
start_on_jobs_screen
open_job_from_list
node_rect image "KS1 is locked" >/dev/null || fail "heights: no padlock logged in Kitchen"
wait_settled
node_absent label "NOT MEASURED" || fail "heights: a level label shows with Heights unticked"
click_node check_box Heights
label=$(node_rect label "NOT MEASURED") || fail "heights: no level label once Heights is ticked"
# The pointer off the plan, so no hint covers it.
pointer_to 0 0
shot plan-heights
echo "heights: padlock in Kitchen, the label at $label; screenshot in $shots/plan-heights.png"

read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "measure: no plan canvas logged"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
mx=$((cl + (cr - cl) * 30 / 100)) my=$((ct + (cb - ct) * 60 / 100))
pointer_to "$mx" "$my"
press m
wait_settled
click
wait_settled
click_at $((mx + 120)) "$my"
log_has "^label\t[0-9]+'[0-9]+\t" || fail "measure: no length plate after two clicks"
pointer_to $((mx + 60)) $((my + 150))
plate=$(grep -P "^label\t[0-9]+'[0-9]+\t" "$nodes" | tail -n1 | cut -f2)
[ -n "$plate" ] || fail "measure: no length plate after two clicks"
shot plan-measure
echo "measure: the plate reads $plate; screenshot in $shots/plan-measure.png"

# The first Esc drops the measured points, the second goes back to Select.
press Escape
wait_settled
press Escape
wait_settled
click_node button 'Room LS1'
node_rect button ".* corner 1" >/dev/null || fail "start mark: Living's handles don't show"
bar=$(node_rect image "Scale bar, [0-9]+ feet") || fail "start mark: no scale bar logged"
compass=$(node_rect image "North compass") || fail "start mark: no compass with a north set"
read -r bl _ _ bb <<<"$bar"
read -r _ ct2 cr2 _ <<<"$compass"
[ "${bl%.*}" -lt $((cl + 20)) ] && [ "${bb%.*}" -ge $((cb - 2)) ] \
  || fail "start mark: the scale bar at $bar is not at the canvas's lower left"
[ "${cr2%.*}" -ge $((cr - 2)) ] && [ "${ct2%.*}" -le $((ct + 2)) ] \
  || fail "start mark: the compass at $compass is not at the canvas's top right"
pointer_to 0 0
shot plan-start-mark
end_program heights
cmp -s "$T/before.json" "$job" || fail "heights: the job file changed"
echo "start mark: Living picked, the scale bar at $bar, the compass at $compass; screenshot in $shots/plan-start-mark.png"
fixture=$(dirname "$0")/carpet_off/baker_no_carpet.json
open_job_window
resize_window 1000 700
pointer_to 500 400
press ctrl+0
wait_settled
read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "fit: no plan canvas logged"
cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
[ "$WIDTH" -le 1000 ] || fail "fit: the window is $WIDTH wide, not 1000"
shot plan-fit-1000x700
shot="$shots/plan-fit-1000x700.png"
python3 - "$shot" $((X + cl)) $((Y + ct)) $((X + cr)) $((Y + cb)) <<'PY' || fail "fit: ink at the canvas's edge in $shot"
import subprocess, sys
shot, l, t, r, b = sys.argv[1], *map(int, sys.argv[2:])
w, h = r - l, b - t
raw = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{l}+{t}", "-colorspace", "gray",
                      "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
dark = 0
for y in range(h):
    for x in list(range(3)) + list(range(w - 3, w)) if 3 <= y < h - 3 else range(w):
        if raw[y * w + x] < 128:
            dark += 1
if dark:
    raise SystemExit(f"{dark} dark pixels within 3 of the canvas's edges ({w} x {h})")
print(f"fit: the canvas {w} x {h} has no ink at its edges")
PY
end_program fit
echo "fit: screenshot in $shot"
echo "plan canvas: all good"
