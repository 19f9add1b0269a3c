#!/usr/bin/env bash
# The Quote view's carpet figure in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run): a carpet job opened from the Jobs screen
# by a double-click, the View menu's Quote row, then Copy on the
# "Carpet to order" row: the strip says "Copied <figure> SY", the row is
# ticked and the clipboard holds the bare figure (a screenshot is kept).
#   quote_figure.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen

click_node button View
click_node button Quote
# The rows wait for the background layout, which wakes the window itself.
node_rect button 'Copy Carpet to order' >/dev/null \
  || fail "no Copy on the carpet row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
figure=$(grep -P '^label\t[0-9.,]+ square yards\t' "$nodes" | head -n1 | cut -f2)
figure=${figure% square yards}
[ -n "$figure" ] || fail "no carpet figure in square yards: $(cut -f1,2 "$nodes" | tr '\n' '|')"
click_node button 'Copy Carpet to order'
node_rect label "Copied $figure SY" >/dev/null || fail "the strip does not say \"Copied $figure SY\""
node_rect button 'Copied Carpet to order' >/dev/null || fail "the carpet row is not ticked"
if command -v xclip >/dev/null; then
  [ "$(xclip -o -selection clipboard)" = "$figure" ] || fail "the clipboard does not hold $figure"
fi
shot quote-figure

end_program opengl
echo "quote figure: Copied $figure SY; screenshot in $shots/quote-figure.png"
