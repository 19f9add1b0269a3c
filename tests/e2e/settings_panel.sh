#!/usr/bin/env bash
# The open job's Settings panel in the real window under Xvfb (run by ctest
# -L gui inside xvfb-run), as a new user reaches it: the job opened from
# the Jobs screen, Ctrl+, shows the panel, 6 typed into Wall thickness and
# Enter says so in the message strip, Ctrl+S saves the wall into the job
# file; then Shop defaults, 13'6 into Roll width and Enter saves it into
# this computer's settings.json and says so. A screenshot of the panel in
# Shop defaults is kept; TERM ends the window with 0.
#   settings_panel.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
cp "$fixture" "$PLYFOLD_JOBS/"
job="$PLYFOLD_JOBS/$(basename "$fixture")"
nodes=$T/nodes.txt
renderer=opengl
start_on_jobs_screen
# A failure below must not leave the window running: ctest would wait for it.
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
# The folder's listing thread may still bring its first look; the row is
# read once the list has had two seconds to settle.
node_rect button "${title%%,*}" >/dev/null || fail "no row for ${title%%,*} in the node log"
sleep 2
open_job_from_list

canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
point_at_rect "$canvas"
xdotool key ctrl+comma
node_rect group settings >/dev/null || fail "Ctrl+, didn't show the settings panel"
sleep 0.5

# A row's typed field: the text field logged level with the row's name.
field_of() {
  local r
  r=$(node_rect label "$1") || fail "no row '$1' on the panel"
  local mid
  mid=$(echo "$r" | awk '{print ($2 + $4) / 2}')
  grep -P "^text_field\t" "$nodes" | tail -n 200 | cut -f3 \
    | awk -v m="$mid" '$2 <= m + 4 && $4 >= m - 4 && $1 > 100 {print; exit}'
}

click_rect "$(field_of 'Wall thickness')"
sleep 0.2
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 '6'
xdotool key Return
node_rect label "Wall thickness 0'6 for this job" >/dev/null \
  || { import -window root "$shots/settings-wall.png"; fail "no confirmation of the job's wall"; }
point_at_rect "$canvas"
xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q '"wall": "0'"'"'6"' "$job" && break
  sleep 0.1
done
grep -q '"wall": "0'"'"'6"' "$job" || fail "the saved job holds no wall of 0'6: $(cat "$job")"

scope=$(node_rect segment 'Shop defaults') || fail "no Shop defaults switch"
click_rect "$scope"
sleep 0.3
# The shop's page is long: the search finds the row.
click_rect "$(node_rect text_field settings-find)"
xdotool type --delay 50 'roll width'
sleep 0.5
click_rect "$(field_of 'Roll width')"
sleep 0.2
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 50 "13'6"
xdotool key Return
node_rect label "Shop default: Roll width 13'6" >/dev/null \
  || { import -window root "$shots/settings-roll.png"; fail "no confirmation of the shop's roll width"; }
settings=$(find "$T" -name settings.json | head -n1)
[ -n "$settings" ] || fail "no settings.json was written"
grep -q '"roll": "13'"'"'6"' "$settings" || fail "settings.json holds no roll of 13'6: $(cat "$settings")"
sleep 0.5
import -window root "$shots/settings-shop-defaults.png"

end_with_term "$pid" opengl
echo "settings panel: all good; screenshots in $shots"
