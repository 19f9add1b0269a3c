#!/usr/bin/env bash
# The Quote view in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), with OpenGL: the View menu's Quote row shows the list of rows
# to copy beside the cards "Done so far", "With the customer", "The plan"
# and "Needs a look"; Copy on the last name row ticks it and the strip
# says "Copied Baker" (a screenshot of the view is kept).
#   quote_view.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window

click_node button View
click_node button Quote
# The rows wait for the background layout, which wakes the window itself.
log_has "^label\tType these into [^\t]+\t" \
  || fail "no list title: $(cut -f1,2 "$nodes" | tr '\n' '|')"
for card in 'Done so far' 'With the customer' 'The plan' 'Needs a look'; do
  node_rect label "$card" >/dev/null || fail "no \"$card\" card"
done
node_rect button 'Copy Last name' >/dev/null \
  || fail "no Copy on the last name row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_node button 'Copy Last name'
node_rect label 'Copied Baker' >/dev/null || fail "the strip does not say \"Copied Baker\""
node_rect button 'Copied Last name' >/dev/null || fail "the last name row is not ticked"
if command -v xclip >/dev/null; then
  [ "$(xclip -o -selection clipboard)" = Baker ] || fail "the clipboard does not hold Baker"
fi
shot quote-view

end_program opengl
echo "quote view: the list, the cards and Copied Baker; screenshot in $shots"
