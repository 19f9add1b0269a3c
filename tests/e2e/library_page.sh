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
renderer=warp
start_on_jobs_screen
open_job_from_list

click_node segment Products
click_node button 'From the library'
click_node button 'Product library'
node_rect group 'library top' >/dev/null || fail "the library page didn't show"
node_rect button 'Back to the job' >/dev/null || fail "no Back to the job row"
node_rect button "Product: Starter carpet 12' A" >/dev/null || fail "no Starter rows"
shot library-page

click_node button 'Add carpet'
node_rect group 'library form' >/dev/null || fail "the form didn't open on the new carpet"
wait_flag text_field Name f || fail "the Name field didn't take the focus"
type_text "Wool"
press Tab
products=""
products_hold() {
  products=$(find "$T" -name products.json -print -quit)
  [ -n "$products" ] && grep -qP -- "$1" "$products"
}
wait_until products_hold '"Wool"' || fail "no products.json holding Wool was written"
node_rect label 'Saved to the library.' >/dev/null || fail "the note doesn't say it was saved"
shot library-form

# The form's thickness and pad section saves a pad choice at once.
point_at heading 'Thickness and pad' || fail "the form has no Thickness and pad section"
wheel down 6
wait_settled
click_node button 'No pad'
wait_until products_hold '"underlayment": "none"' || fail "products.json doesn't hold the pad choice"
shot library-thickness

# The swatch set through its colour picker is stored as a code in capitals.
point_at heading 'Thickness and pad'
wheel up 6
wait_settled
click_node button "Pick the swatch's color"
node_rect group 'Swatch color' >/dev/null || fail "the colour picker didn't open"
wait_settled
picker=$(node_rect group 'Swatch color') || fail "the colour picker closed"
read -r pl pt pr pb <<<"$picker"
pl=${pl%.*} pt=${pt%.*} pr=${pr%.*} pb=${pb%.*}
click_at $((pl + (pr - pl) * 3 / 10)) $((pt + (pb - pt) * 4 / 10))
wait_until products_hold '"color": *"#[0-9A-Fa-f]{6}"' \
  || fail "no swatch code in products.json: $(cat "$products")"
code=$(grep -oP '"color": *"#[0-9A-Fa-f]{6}"' "$products")
[[ "$code" =~ \"#[0-9A-F]{6}\" ]] || fail "the swatch code isn't in capitals: $code"
shot library-swatch

# Esc with nothing focused goes back to the job.
if point_at label 'Saved as you go\. Jobs that picked it keep their own copy\.'; then click; fi
press Escape
node_gone group 'library top' || fail "Esc didn't leave the page"
wait_for_window_name "$title" || fail "not back on the job: the window is named '$name'"
end_program "library page"
echo "library page: all good; screenshots in $shots"
