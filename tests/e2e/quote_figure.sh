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

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
renderer=opengl

start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
open_job_from_list

click_rect "$(node_rect button View)" || true
sleep 0.3
quote=$(node_rect button Quote) || fail "no Quote row in the View menu: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$quote"
# The rows wait for the background layout, which wakes the window itself.
copy=""
for _ in $(seq 50); do
  copy=$(node_rect button 'Copy Carpet to order' 2>/dev/null) && break
  sleep 0.1
done
[ -n "$copy" ] || fail "no Copy on the carpet row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
figure=$(grep -P '^label\t[0-9.,]+ square yards\t' "$nodes" | head -n1 | cut -f2)
figure=${figure% square yards}
[ -n "$figure" ] || fail "no carpet figure in square yards: $(cut -f1,2 "$nodes" | tr '\n' '|')"
click_rect "$copy"
sleep 1
node_rect label "Copied $figure SY" >/dev/null || fail "the strip does not say \"Copied $figure SY\""
node_rect button 'Copied Carpet to order' >/dev/null || fail "the carpet row is not ticked"
if command -v xclip >/dev/null; then
  [ "$(xclip -o -selection clipboard)" = "$figure" ] || fail "the clipboard does not hold $figure"
fi
import -window root "$shots/quote-figure.png"

trap - EXIT
end_with_term "$pid" opengl
echo "quote figure: Copied $figure SY; screenshot in $shots/quote-figure.png"
