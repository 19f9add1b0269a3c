#!/usr/bin/env bash
# The roll strip in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), with OpenGL: the key 3 shows the Seams view, whose strip shows
# both rolls over a ruler with the totals in its status line (a screenshot
# is kept); its bars are named by roll and cut, and the pointer on Plush's
# first bar tells that cut in the status line and lights the pieces cut
# from Plush on the plan, Den's Berber left unlit (a screenshot of the lit
# cut is kept); a click on the fold switch leaves a 20-point band.
#   roll_strip.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
point_at_rect "$(plan_canvas_rect)" || fail "no plan canvas in the node log"
press 3
# The layout comes from its thread and wakes the window by itself.
node_rect heading Rolls >/dev/null || fail "no \"Rolls\" heading in the strip"
# Off the plan's rooms, so that the status line gives the totals.
point_at heading Rolls
log_has "^label\t[^\t]* on 2 rolls, [0-9]+ cuts\t" \
  || fail "no two-roll status line: $(grep -P '^label\t' "$nodes" | tail -n5)"
status=$(grep -P "^label\t[^\t]* on 2 rolls, [0-9]+ cuts\t" "$nodes" | tail -n1 | cut -f2)
shot roll-strip

node_rect button 'Plush cut 1' >/dev/null || fail "no bar named \"Plush cut 1\""
node_rect button 'Berber cut 1' >/dev/null || fail "no bar named \"Berber cut 1\""
point_at button 'Plush cut 1'
log_has "^label\tPlush cut 1, " || fail "the status line doesn't tell Plush's first cut under the pointer"
hovered=$(grep -P "^label\tPlush cut 1, " "$nodes" | tail -n1 | cut -f2)
case "$hovered" in
  *" covers "*) ;;
  *) fail "the hovered cut's status names no rooms: $hovered" ;;
esac
shot roll-strip-lit-cut

click_node button Rolls
wait_settled
read -r _ stop_top _ stop_bottom <<<"$(node_rect group centre)"
read -r _ band_top _ _ <<<"$(node_rect button Rolls)"
band=$(python3 -c "print(round(${stop_bottom} - ${band_top}))")
[ "$band" -eq 20 ] || fail "the folded band is $band points high, not 20"
shot roll-strip-folded

end_program opengl
echo "roll strip: $status; $hovered; folded to 20 points; screenshots in $shots"
