#!/usr/bin/env bash
# A room's built-ins in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL: Baker opened from the Jobs screen, Kitchen
# picked from the rooms table, its "Built-ins" section opened, "Add
# built-in" then "Vanity" clicked (its base choices and the note asking
# for its base show),
# "Cabinet base" clicked ("Takes shoe molding." shows) and Ctrl+S leaving
# one vanity of count 1 with a cabinet base in Kitchen's details.
#   built_ins.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
renderer=opengl
start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
open_job_from_list

click_rect "$(node_rect button 'Room KS1')"
scroll_to_node heading 'Built-ins' || fail "Built-ins never scrolled into view"
click_rect "$(node_rect heading 'Built-ins')"
scroll_to_node button 'Add built-in' || fail "Add built-in never scrolled into view"
click_rect "$(node_rect button 'Add built-in')"
# The notes end below the panel's fold: its list scrolls them up.
scroll_panel() {
  point_at_rect "$(node_rect heading 'Built-ins')"
  xdotool click --repeat 10 --delay 30 5
  sleep 0.4
}
scroll_panel
click_rect "$(node_rect segment 'Built-in: Vanity')"
node_rect segment 'Built-in 1 base: Not noted' >/dev/null || { import -window root "$shots/built_ins_failed.png"; fail "no base choices for the new vanity"; }
node_rect label "A cabinet base takes shoe molding; furniture style \\(legs or detailed trim\\) doesn't\\." \
  >/dev/null || fail "no note asking for the vanity's base"
sleep 0.3
import -window root "$shots/built_ins_added.png"
scroll_panel
click_rect "$(node_rect segment 'Built-in 1 base: Cabinet base')"
node_rect label 'Takes shoe molding\.' >/dev/null || fail "no 'Takes shoe molding.' under the base"
sleep 0.3
import -window root "$shots/built_ins.png"
xdotool key ctrl+s
kitchen_vanity() {
  python3 - "$job" <<'PY'
import json, sys
details = json.load(open(sys.argv[1])).get("details", [])
k = [d for d in details if d.get("room") == "KS1"]
b = k[0].get("built_ins", []) if k else []
ok = len(b) == 1 and b[0].get("what") == "vanity" and b[0].get("count") == 1 and b[0].get("base") == "cabinet"
sys.exit(0 if ok else 1)
PY
}
for _ in $(seq 50); do
  kitchen_vanity && break
  sleep 0.1
done
kitchen_vanity || fail "the saved job doesn't hold Kitchen's vanity with a cabinet base"
trap - EXIT
end_with_term "$pid" opengl
echo "built_ins: Kitchen's vanity added with a cabinet base and saved; screenshots in $shots"
