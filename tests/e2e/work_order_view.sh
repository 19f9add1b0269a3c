#!/usr/bin/env bash
# The Work order step in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL: the View menu's Work order row shows the
# pages as they print, one caption "Page <n>: …" for each page of the saved
# PDF (pdfinfo), and Ctrl+= makes the first page wider (a screenshot of
# page 1 is kept).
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

trap - EXIT
end_with_term "$pid" opengl
echo "work order view: $captions pages as the PDF has, Ctrl+= zooms; screenshots in $shots"
