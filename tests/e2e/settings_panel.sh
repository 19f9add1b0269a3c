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
renderer=opengl
start_on_jobs_screen
open_job_from_list

canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
point_at_rect "$canvas"
press ctrl+comma
node_rect group settings >/dev/null || fail "Ctrl+, didn't show the settings panel"
wait_settled

# A row's typed field: the text field logged level with the row's name.
field_of() {
  local r
  r=$(node_rect label "$1") || fail "no row '$1' on the panel"
  local mid
  mid=$(echo "$r" | awk '{print ($2 + $4) / 2}')
  grep -P "^text_field\t" "$nodes" | tail -n 200 | cut -f3 \
    | awk -v m="$mid" '$2 <= m + 4 && $4 >= m - 4 && $1 > 100 {print; exit}'
}
# Clicks the row's field and waits for it to take the focus.
click_field_of() {
  local rect
  rect=$(field_of "$1")
  [ -n "$rect" ] || fail "no field beside '$1'"
  click_rect "$rect"
  log_has "^text_field\t[^\t]*\t$rect\t[^\t]*f" || fail "the field beside '$1' didn't take the focus"
}

click_field_of 'Wall thickness'
press End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text '6'
press Return
node_rect label "Wall thickness 0'6 for this job" >/dev/null \
  || fail "no confirmation of the job's wall"
point_at_rect "$canvas"
press ctrl+s
wait_for_file "$job" '"wall": "0'"'"'6"' || fail "the saved job holds no wall of 0'6: $(cat "$job")"

click_node segment 'Shop defaults'
wait_settled
# The shop's page is long: the search finds the row.
click_node text_field settings-find
type_text 'roll width'
wait_settled
click_field_of 'Roll width'
press End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
type_text "13'6"
press Return
node_rect label "Shop default: Roll width 13'6" >/dev/null \
  || fail "no confirmation of the shop's roll width"
settings=$(find "$T" -name settings.json | head -n1)
[ -n "$settings" ] || fail "no settings.json was written"
grep -q '"roll": "13'"'"'6"' "$settings" || fail "settings.json holds no roll of 13'6: $(cat "$settings")"
shot settings-shop-defaults

end_program opengl
echo "settings panel: all good; screenshots in $shots"
