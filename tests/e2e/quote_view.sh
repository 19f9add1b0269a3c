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

click_rect "$(node_rect button View)" || true
sleep 0.3
quote=$(node_rect button Quote) || fail "no Quote row in the View menu: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$quote"
# The rows wait for the background layout, which wakes the window itself.
sleep 3
grep -qP "^label\tType these into [^\t]+\t" "$nodes" \
  || fail "no list title: $(cut -f1,2 "$nodes" | tr '\n' '|')"
for card in 'Done so far' 'With the customer' 'The plan' 'Needs a look'; do
  node_rect label "$card" >/dev/null || fail "no \"$card\" card"
done
copy=$(node_rect button 'Copy Last name') || fail "no Copy on the last name row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$copy"
sleep 1
node_rect label 'Copied Baker' >/dev/null || fail "the strip does not say \"Copied Baker\""
node_rect button 'Copied Last name' >/dev/null || fail "the last name row is not ticked"
if command -v xclip >/dev/null; then
  [ "$(xclip -o -selection clipboard)" = Baker ] || fail "the clipboard does not hold Baker"
fi
import -window root "$shots/quote-view.png"

trap - EXIT
end_with_term "$pid" opengl
echo "quote view: the list, the cards and Copied Baker; screenshot in $shots"
