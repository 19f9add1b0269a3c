#!/usr/bin/env bash
# The Cuts view in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), with OpenGL: the View menu's Cuts row shows the dock under the
# plan, titled "Cuts off the roll", with a block for each carpet whose
# rows are named by carpet and cut (a screenshot of the dock is kept).
#   cuts_view.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window

click_node button View
click_node button Cuts
# The layout comes from its thread and wakes the window by itself.
log_has "^(label|heading)\tCuts off the roll\t" \
  || fail "no \"Cuts off the roll\" title: $(cut -f1,2 "$nodes" | tr '\n' '|')"
log_has "^button\tPlush cut 1, [^\t]+\t" || fail "no row \"Plush cut 1, …\""
log_has "^button\tBerber cut 1, [^\t]+\t" || fail "no row \"Berber cut 1, …\""
shot cuts-dock

end_program opengl
echo "cuts view: the dock lists Plush and Berber; screenshot in $shots"
