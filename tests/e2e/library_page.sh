#!/usr/bin/env bash
# The product library page in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run): a job opened from the Jobs screen, the ribbon's
# Products tab, From the library, then the window's Product library button;
# the page shows its top bar with "Back to the job" and the Starter rows.
# Add carpet, "Wool" typed into the Name field that takes the focus, and Tab:
# this computer's products.json holds "Wool" and the note says it was saved.
# "No pad" in the form's thickness and pad section is saved at once, and a
# colour picked for the swatch is stored as a code in capitals. Esc then
# leaves the page for the job.
#   library_page.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
renderer=warp
start_on_jobs_screen
open_job_from_list

click_rect "$(node_rect segment Products)" || fail "no Products tab on the ribbon"
click_rect "$(node_rect button 'From the library')" || fail "no From the library button on the ribbon"
click_rect "$(node_rect button 'Product library')" || fail "no Product library button in the picker"
node_rect group 'library top' >/dev/null || fail "the library page didn't show"
node_rect button 'Back to the job' >/dev/null || fail "no Back to the job row"
node_rect button "Product: Starter carpet 12' A" >/dev/null || fail "no Starter rows"
wait_for_quiet "$nodes" || true
import -window root "$shots/library-page.png"

click_rect "$(node_rect button 'Add carpet')" || fail "no Add carpet button"
node_rect group 'library form' >/dev/null || fail "the form didn't open on the new carpet"
for _ in $(seq 50); do
  grep -qP "^text_field\tName\t.*\ttrue" "$nodes" 2>/dev/null && break
  sleep 0.1
done
xdotool type --delay 60 "Wool"
xdotool key Tab
products=""
for _ in $(seq 50); do
  products=$(find "$T" -name products.json -print -quit)
  [ -n "$products" ] && grep -q '"Wool"' "$products" && break
  sleep 0.1
done
[ -n "$products" ] || fail "no products.json was written"
grep -q '"Wool"' "$products" || fail "products.json doesn't hold Wool: $(cat "$products")"
node_rect label 'Saved to the library.' >/dev/null || fail "the note doesn't say it was saved"
wait_for_quiet "$nodes" || true
import -window root "$shots/library-form.png"

# The form's thickness and pad section saves a pad choice at once.
heading=$(node_rect heading 'Thickness and pad') || fail "the form has no Thickness and pad section"
point_at_rect "$heading"
for _ in $(seq 6); do
  xdotool click 5
  sleep 0.1
done
sleep 0.4
click_rect "$(node_rect button 'No pad')" || fail "no No pad choice in the form"
for _ in $(seq 50); do
  grep -q '"underlayment": "none"' "$products" && break
  sleep 0.1
done
grep -q '"underlayment": "none"' "$products" || fail "products.json doesn't hold the pad choice"
wait_for_quiet "$nodes" || true
import -window root "$shots/library-thickness.png"

# The swatch set through its colour picker is stored as a code in capitals.
point_at_rect "$heading"
for _ in $(seq 6); do
  xdotool click 4
  sleep 0.1
done
wait_for_quiet "$nodes" || true
click_rect "$(node_rect button "Pick the swatch's color")" || fail "no swatch button"
node_rect group 'Swatch color' >/dev/null || fail "the colour picker didn't open"
wait_for_quiet "$nodes" || true
picker=$(node_rect group 'Swatch color') || fail "the colour picker closed"
read -r pl pt pr pb <<<"$picker"
pl=${pl%.*} pt=${pt%.*} pr=${pr%.*} pb=${pb%.*}
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + pl + (pr - pl) * 3 / 10)) $((Y + pt + (pb - pt) * 4 / 10))
sleep 0.3
xdotool click 1
code=""
for _ in $(seq 50); do
  code=$(grep -oP '"color": *"#[0-9A-Fa-f]{6}"' "$products" || true)
  [ -n "$code" ] && break
  sleep 0.1
done
[ -n "$code" ] || fail "no swatch code in products.json: $(cat "$products")"
[[ "$code" =~ \"#[0-9A-F]{6}\" ]] || fail "the swatch code isn't in capitals: $code"
wait_for_quiet "$nodes" || true
import -window root "$shots/library-swatch.png"

# Esc with nothing focused goes back to the job.
click_rect "$(node_rect label 'Saved as you go. Jobs that picked it keep their own copy.')" || true
xdotool key Escape
node_gone group 'library top' || fail "Esc didn't leave the page"
wait_for_window_name "$title" || fail "not back on the job: the window is named '$name'"
end_with_term "$pid" "library page"
echo "library page: all good; screenshots in $shots"
