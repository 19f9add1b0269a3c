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

open_fixture_from_jobs_screen

click_node button 'Room KS1'
scroll_to_node heading 'Built-ins' || fail "Built-ins never scrolled into view"
click_node heading 'Built-ins'
scroll_to_node button 'Add built-in' || fail "Add built-in never scrolled into view"
click_node button 'Add built-in'
# The notes end below the panel's fold: its list scrolls them up.
scroll_panel() {
  point_at heading 'Built-ins'
  wheel down 10
  wait_settled
}
scroll_panel
click_node segment 'Built-in: Vanity'
node_rect segment 'Built-in 1 base: Not noted' >/dev/null || fail "no base choices for the new vanity"
node_rect label "A cabinet base takes shoe molding; furniture style \\(legs or detailed trim\\) doesn't\\." \
  >/dev/null || fail "no note asking for the vanity's base"
shot built_ins_added
scroll_panel
click_node segment 'Built-in 1 base: Cabinet base'
node_rect label 'Takes shoe molding\.' >/dev/null || fail "no 'Takes shoe molding.' under the base"
shot built_ins
press ctrl+s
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
wait_until kitchen_vanity || fail "the saved job doesn't hold Kitchen's vanity with a cabinet base"
end_program opengl
echo "built_ins: Kitchen's vanity added with a cabinet base and saved; screenshots in $shots"
