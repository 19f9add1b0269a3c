#!/usr/bin/env bash
# The job panel in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), with OpenGL: the job opened from the Jobs screen by a
# double-click, nothing picked, Properties shows the customer row
# ("Baker"), the Product section with its one card (the carpet, none
# picked yet) and the notes; a click on "Baker" opens the customer form at
# its full width and Done closes it; "Edit" by the notes opens the notes
# field with the keyboard in it, Ctrl+End, Enter and "Dog in yard" typed
# into it, a click on the plan's empty paper commits it, and Ctrl+S writes
# both notes to the job file.
#   job_panel.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen

node_rect group Customer >/dev/null || fail "no customer row in the job panel"
node_rect button Baker >/dev/null || fail "the customer row doesn't name Baker"
node_rect label Product >/dev/null || fail "no Product section in the job panel"
# A job with no products yet: one card for its carpet, still to be picked.
node_rect group 'Product card' >/dev/null || fail "the job's carpet isn't drawn as a card"
node_rect label Carpet >/dev/null || fail "the carpet's card isn't titled Carpet"
node_rect label 'No product picked yet' >/dev/null || fail "the carpet's card doesn't say none is picked"
node_rect button 'Edit product' >/dev/null || fail "the carpet's card has no Edit button"
node_rect label 'Gate code 4411' >/dev/null || fail "the notes don't list Gate code 4411"
grep -qP "^label\tNotes for the installer\t" "$nodes" || fail "no Notes section in the job panel"

# A click on the customer's line opens the form, its fields at their full
# width with the pointer left still (the table fits its columns without
# waiting for the pointer to move); Done closes it again.
# The pointer rests until the line's hover help has shown, so that no
# timer is left to draw a frame after the click.
point_at button Baker
log_has "^tooltip\t" || fail "no hover help over the customer's line"
click
wait_settled
box=$(node_rect text_field 'Last name') || fail "a click on Baker didn't open the customer form"
read -r gl _ _ _ <<<"$(node_rect group Customer)"
read -r bl _ _ _ <<<"$box"
# Squeezed columns put the box over its label, at the panel's left edge.
[ $(( ${bl%.*} - ${gl%.*} )) -ge 50 ] \
  || fail "the Last name box starts $(( ${bl%.*} - ${gl%.*} )) points into the panel, over its label"
shot job_panel_customer
click_node button Done
node_gone text_field 'Last name' || fail "Done didn't close the customer form"

# The notes' Edit button: the last "Edit" of the panel (the customer's
# button reads Edit too, above it).
edit=$(grep -P "^button\tEdit\t" "$nodes" | cut -f3 | sort -t' ' -k2 -n | tail -n1)
[ -n "$edit" ] || fail "no Edit button by the notes"
click_rect "$edit"
# Edit gives the field the keyboard: no click into it before the keys.
wait_flag text_field 'Notes for the installer' f \
  || fail "Edit by the notes didn't give the notes field the keyboard"
press ctrl+End
press Return
type_text 'Dog in yard'
shot job_panel_typing

# The plan's empty paper: its top-left corner, clear of every room.
read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "no plan canvas in the node log"
click_at $((${cl%.*} + 12)) $((${ct%.*} + 12))
wait_settled
press ctrl+s
wait_for_file "$job" '"Dog in yard"' || fail "the saved job has no Dog in yard"
notes=$(python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1])).get("notes")))' "$job")
[ "$notes" = '["Gate code 4411", "Dog in yard"]' ] || fail "the saved notes are $notes"
shot job_panel
end_program opengl
echo "job_panel: the job panel's customer, Product and notes shown, a note typed and saved; screenshots in $shots"
