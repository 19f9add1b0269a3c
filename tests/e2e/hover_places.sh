#!/usr/bin/env bash
# Where help and switches stand in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), with OpenGL, at 1920 x 1080: a menu's help
# shows under the title bar and covers none of the menus; a ribbon
# button's help goes when the pointer leaves the window; a box drawn on
# the plan leaves its size box and the corner's help apart, both inside
# the plan; the numbers switch shows on the Plan with the numbers in force
# picked, and not over the Seams view. The screenshots are kept for a
# person to look at.
#   hover_places.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window opengl
resize_window 1920 1080

# Two rectangles (left top right bottom) that share some area.
meet() {
  local a b
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  python3 -c 'import sys; a = list(map(float, sys.argv[1:5])); b = list(map(float, sys.argv[5:9]))
sys.exit(0 if a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3] else 1)' "${a[@]}" "${b[@]}"
}
tooltip() { grep -P "^tooltip\t$1\t" "$nodes" | tail -n1 | cut -f3; }
has_tooltip() { [ -n "$(tooltip "$1")" ]; }

# The menus' captions are the first buttons of their names in the log
# (Properties has an Edit of its own).
caption_of() { grep -P "^button\t$1\t" "$nodes" | head -n1 | cut -f3; }

# The Edit menu's help, under the bar and clear of every caption.
point_at_rect "$(caption_of Edit)"
wait_until has_tooltip 'Undo, redo, and what to do with the rooms picked' \
  || fail "no help over the Edit menu"
help=$(tooltip 'Undo, redo, and what to do with the rooms picked')
read -r _ _ _ bar_bottom <<<"$(node_rect group title)"
read -r _ help_top _ _ <<<"$help"
[ "${help_top%.*}" -ge "${bar_bottom%.*}" ] || fail "the Edit menu's help ($help) lies over the bar"
for menu in File Edit View Draw Layout Print Help; do
  caption=$(caption_of "$menu")
  ! meet "$help" "$caption" || fail "the Edit menu's help covers $menu ($caption)"
done
shot hover-places-menu-help

# A ribbon button's help goes once the pointer leaves the window, though no
# frame of the window had the pointer anywhere but on the button: the
# screen's top left corner lies outside the window.
point_at segment 'Box tool'
wait_until has_tooltip 'Draw a room as a box.*' || fail "no help over the ribbon's Box button"
[ "$X" -gt 10 ] && [ "$Y" -gt 10 ] || fail "the window at $X $Y leaves no screen outside it"
xdotool mousemove 5 5
pointer_left() { read_input && [[ "$in_flags" == *o* ]]; }
wait_until pointer_left || fail "the window never took the pointer's leaving"
wait_settled || fail "the window never settled once the pointer left"
! has_tooltip '.*' || fail "a help stays after the pointer left the window: $(grep -P '^tooltip\t' "$nodes")"
shot hover-places-left

# A box dragged out on open floor: its size box opens at the corner the
# pointer rests on, where the corner's help shows too.
click_node segment 'Box tool'
read -r left top right bottom <<<"$(plan_canvas_rect)" || fail "no plan canvas in the node log"
left=${left%.*} top=${top%.*} right=${right%.*} bottom=${bottom%.*}
pointer_to $((right - 260)) $((bottom - 320))
press_button
for _ in 1 2 3 4; do move_by 15 30; done
release_button
log_has "^text_field\tSize\t" || fail "no size box after the box was drawn"
wait_until has_tooltip 'Drag the corner.*' || fail "no help at the new box's corner"
help=$(tooltip 'Drag the corner.*')
size=$(node_rect text_field Size)
! meet "$help" "$size" || fail "the corner's help ($help) lies over the size box ($size)"
read -r hl ht hr hb <<<"$help"
[ "${hl%.*}" -ge "$left" ] && [ "${ht%.*}" -ge "$top" ] && [ "${hr%.*}" -le "$right" ] \
  && [ "${hb%.*}" -le "$bottom" ] || fail "the corner's help ($help) runs out of the plan"
shot hover-places-box
press Escape
press ctrl+z

# The numbers switch: shown on the Plan with Running picked, not over the
# Seams view, whose plan draws no numbers; Fit plan stays.
pointer_to $(((left + right) / 2)) $(((top + bottom) / 2))
press 1
wait_flag segment Running s || fail "Running is not shown picked on the Plan"
show_seams_view
wait_settled || fail "the Seams view never settled"
last_frame_has() { grep -qP "^segment\t$1\t" "$nodes"; }
! last_frame_has Running || fail "the numbers switch shows over the Seams view"
last_frame_has 'Fit plan' || fail "no Fit plan over the Seams view"
shot hover-places-seams
end_program opengl
echo "hover_places: the help keeps off the bar's captions and the size box; the switch only on the Plan; shots in $shots/hover-places-*.png"
