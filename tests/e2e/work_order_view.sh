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
sleep 1
click_rect "$(node_rect button View)" || fail "no View menu"
row=$(node_rect button 'Work order') || fail "no Work order row in the View menu: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$row"
first=""
for _ in $(seq 100); do
  first=$(grep -P "^image\tPage 1: " "$nodes" | tail -n1 | cut -f3 || true)
  [ -n "$first" ] && break
  sleep 0.1
done
[ -n "$first" ] || fail "no page 1 in the Work order step: $(grep -P '^label\t' "$nodes" | cut -f2 | tail -n 20 | tr '\n' '|')"
wait_for_quiet "$nodes" || true
import -window root "$shots/work-order-page-1.png"
# The last frame's captions.
frame_captions() { awk -F'\t' '$1 == "label" && $2 ~ /^Page [0-9]+: /' "$nodes" | cut -f2 | sort -u; }
captions=$(frame_captions | wc -l)

click_rect "$(node_rect button File)" || fail "no File menu"
click_rect "$(node_rect button 'Save as PDF...')" || fail "no Save as PDF row"
saved="${job%.*}.pdf"
for _ in $(seq 100); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "Save as PDF wrote nothing beside the job"
pages=$(pdfinfo "$saved" | awk '/^Pages:/ {print $2}')
[ "$captions" -eq "$pages" ] || fail "$captions page captions on screen, $pages pages in the PDF: $(frame_captions | tr '\n' '|')"

read -r l _ r _ <<<"$first"
point_at_rect "$first"
xdotool key --window "$wid" ctrl+equal
sleep 1
wider=$(grep -P "^image\tPage 1: " "$nodes" | tail -n1 | cut -f3)
read -r l2 _ r2 _ <<<"$wider"
[ "$(echo "($r2) - ($l2) > ($r) - ($l) + 1" | bc)" -eq 1 ] \
  || fail "Ctrl+= left page 1 at $first (now $wider)"
import -window root "$shots/work-order-zoomed.png"

for card in 'What prints' 'Pages' 'With the installer'; do
  node_rect label "$card" >/dev/null || fail "no \"$card\" card"
done
click_rect "$(node_rect button print-pages)" || fail "no page choice"
sleep 0.5
# The drop-down's entry, not the ribbon's button of the same words.
entry=$(grep -P "^button\tRoom plan only\t" "$nodes" | tail -n1 | cut -f3)
click_rect "$entry"
for _ in $(seq 100); do
  [ "$(frame_captions | wc -l)" -lt "$captions" ] && break
  sleep 0.1
done
wait_for_quiet "$nodes" || true
plan_only=$(awk -F'\t' '$1 == "label" && $2 ~ /^Page [0-9]+: /' "$nodes" | tail -n 40 | cut -f2 | sort -u | wc -l)
rm -f "$saved"
click_rect "$(node_rect button 'Save as PDF')" || fail "no Save as PDF in What prints"
for _ in $(seq 100); do [ -s "$saved" ] && break; sleep 0.1; done
plan_pages=$(pdfinfo "$saved" | awk '/^Pages:/ {print $2}')
[ "$plan_only" -eq "$plan_pages" ] || fail "room plan only: $plan_only captions, $plan_pages pages in the PDF"
click_rect "$(node_rect button 'Mark handed off')" || fail "no Mark handed off"
sleep 0.5
grep -qP "^label\tMarked handed off \d\d-\d\d-\d{4}\. Jobs lists it under With someone else\.\t" "$nodes" \
  || fail "the strip does not say the job was marked handed off"
node_rect button 'Take off the handed off mark' >/dev/null || fail "the mark's button did not turn"
import -window root "$shots/work-order-side.png"
# The mark is an edit: saved, so that the window ends without asking.
xdotool key --window "$wid" ctrl+s
wait_for_window_name "$title" || fail "the job didn't save: the window is named '$name'"

trap - EXIT
end_with_term "$pid" opengl
echo "work order view: $captions pages as the PDF has, Ctrl+= zooms; screenshots in $shots"
