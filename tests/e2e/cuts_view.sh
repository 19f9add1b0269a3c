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

click_rect "$(node_rect button View)" || true
sleep 0.3
cuts=$(node_rect button Cuts) || fail "no Cuts row in the View menu: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$cuts"
# The layout comes from its thread and wakes the window by itself.
sleep 3
node_rect label 'Cuts off the roll' >/dev/null \
  || node_rect heading 'Cuts off the roll' >/dev/null \
  || fail "no \"Cuts off the roll\" title: $(cut -f1,2 "$nodes" | tr '\n' '|')"
grep -qP "^button\tPlush cut 1, [^\t]+\t" "$nodes" || fail "no row \"Plush cut 1, …\""
grep -qP "^button\tBerber cut 1, [^\t]+\t" "$nodes" || fail "no row \"Berber cut 1, …\""
import -window root "$shots/cuts-dock.png"

trap - EXIT
end_with_term "$pid" opengl
echo "cuts view: the dock lists Plush and Berber; screenshot in $shots"
