#!/usr/bin/env bash
# The Work order step in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL: the View menu's Work order row shows the
# pages as they print, one caption "Page <n>: …" for each page of the saved
# PDF (pdfinfo), and Ctrl+= makes the first page wider (a screenshot of
# page 1 is kept). Beside them stand the cards "What prints", "Pages" and
# "With the installer": Room plan only leaves as many captions as the room
# plan PDF has pages, and Mark handed off says so in the message strip (a
# screenshot of the side column is kept).
#   work_order_view.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
wait_settled
click_node button View
click_node button 'Work order'
log_has "^image\tPage 1: " \
  || fail "no page 1 in the Work order step: $(grep -P '^label\t' "$nodes" | cut -f2 | tail -n 20 | tr '\n' '|')"
shot work-order-page-1
first=$(grep -P "^image\tPage 1: " "$nodes" | tail -n1 | cut -f3)
# The last frame's captions.
frame_captions() { awk -F'\t' '$1 == "label" && $2 ~ /^Page [0-9]+: /' "$nodes" | cut -f2 | sort -u; }
captions=$(frame_captions | wc -l)

click_node button File
click_node button 'Save as PDF\.\.\.'
saved="${job%.*}.pdf"
node_rect label "Saved $(basename "$saved"), next to the job\." >/dev/null \
  || fail "the strip does not say the PDF was saved next to the job"
[ -s "$saved" ] || fail "Save as PDF wrote nothing beside the job"
pages=$(pdfinfo "$saved" | awk '/^Pages:/ {print $2}')
[ "$captions" -eq "$pages" ] || fail "$captions page captions on screen, $pages pages in the PDF: $(frame_captions | tr '\n' '|')"

read -r l _ r _ <<<"$first"
point_at_rect "$first"
press ctrl+equal
page_wider() {
  local l2 r2
  read -r l2 _ r2 _ <<<"$(grep -P "^image\tPage 1: " "$nodes" | tail -n1 | cut -f3)"
  [ "$(echo "($r2) - ($l2) > ($r) - ($l) + 1" | bc)" -eq 1 ]
}
wait_until page_wider \
  || fail "Ctrl+= left page 1 at $first (now $(grep -P "^image\tPage 1: " "$nodes" | tail -n1 | cut -f3))"
shot work-order-zoomed

for card in 'What prints' 'Pages' 'With the installer'; do
  node_rect label "$card" >/dev/null || fail "no \"$card\" card"
done
click_node button print-pages
wait_settled
# The drop-down's entry, not the ribbon's button of the same words.
entry=$(grep -P "^button\tRoom plan only\t" "$nodes" | tail -n1 | cut -f3)
[ -n "$entry" ] || fail "no Room plan only entry in the page choice"
click_rect "$entry"
fewer_captions() { [ "$(frame_captions | wc -l)" -lt "$captions" ]; }
wait_until fewer_captions || fail "Room plan only left $captions captions"
wait_settled
plan_only=$(frame_captions | wc -l)
rm -f "$saved"
click_node button 'Save as PDF'
wait_for_file "$saved" && node_rect label "Saved $(basename "$saved"), next to the job\." >/dev/null \
  || fail "Save as PDF in What prints wrote nothing"
plan_pages=$(pdfinfo "$saved" | awk '/^Pages:/ {print $2}')
[ "$plan_only" -eq "$plan_pages" ] || fail "room plan only: $plan_only captions, $plan_pages pages in the PDF"
click_node button 'Mark handed off'
log_has "^label\tMarked handed off \d\d-\d\d-\d{4}\. Jobs lists it under With someone else\.\t" \
  || fail "the strip does not say the job was marked handed off"
node_rect button 'Take off the handed off mark' >/dev/null || fail "the mark's button did not turn"
shot work-order-side
# The mark is an edit: saved, so that the window ends without asking.
press ctrl+s
wait_for_window_name "$title" || fail "the job didn't save: the window is named '$name'"

end_program opengl
echo "work order view: $captions pages as the PDF has, Ctrl+= zooms; screenshots in $shots"
