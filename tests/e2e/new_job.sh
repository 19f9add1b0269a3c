#!/usr/bin/env bash
# The New job dialog in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), over an empty jobs folder: Ctrl+N shows the dialog with
# the focus in Last name; typing O'Brien and Return makes
# <jobs>/<today>_o-brien.json and opens it, the window taking the new job's
# title, with the photo picked through Choose... copied beside it as its
# measure sheet. A second run answers Ctrl+N with Esc, which makes nothing.
# Screenshots of the dialog and of the opened job are kept; TERM ends each
# run with 0.
#   new_job.sh <lathwork> <folder for screenshots>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$1" "$2" "" ""

renderer=warp
fresh
today=$(date -u +%Y-%m-%d)
shown_today=$(date -u +%m-%d-%Y)

# Starts the program on the Jobs screen with the pointer over its window.
start() {
  start_on_jobs_screen
  pointer_to $((WIDTH / 2)) $((HEIGHT - 60))
}

# Until the last logged line of the text field of that label (its
# rectangle, f while it has the focus, its text) matches the pattern.
field_matches() { logged_line text_field "$1" | grep -qP -- "$2"; }
field_line() { wait_until field_matches "$1" "$2"; }

start
press ctrl+n
node_rect heading "New job" >/dev/null || fail "Ctrl+N shows no New job dialog"
field_line "Date" "\t$shown_today$" || fail "the Date field doesn't hold $shown_today"
field_line "Last name" "\tf\t" || fail "Last name hasn't the focus"
shot new-job
type_text "O'Brien"
node_rect label "Saves with your jobs as O'Brien, ${shown_today}\\." >/dev/null \
  || fail "the note doesn't say the job saves as O'Brien, ${shown_today}"
# Choose... picks the measure-sheet photo in the program's picker, which
# opens on Pictures.
photo=$HOME/Pictures/sheet.png
mkdir -p "$HOME/Pictures"
convert -size 60x40 xc:orange "$photo"
click_node button 'Choose\.\.\.'
node_rect heading "Choose the measure sheet" >/dev/null || fail "Choose... shows no picker"
wait_settled
click_node button 'sheet\.png.*'
click_node button 'Choose'
node_rect label "sheet\.png" >/dev/null || fail "the picked photo doesn't show in the dialog"
node_gone heading "Choose the measure sheet" || fail "the picker is still up after the pick"
shot new-job-photo
press Return
job="$PLYFOLD_JOBS/${today}_o-brien.json"
want="O'Brien, $shown_today — Plyfold Pro"
wait_for_window_name "$want" || fail "the window is named '$name', not '$want'"
[ -f "$job" ] || fail "Return made no $job"
cmp -s "$photo" "$PLYFOLD_JOBS/${today}_o-brien_sheet.png" || fail "the photo wasn't copied beside the job"
shot new-job-opened
end_program "$renderer"

rm -f "$PLYFOLD_JOBS"/*
start
press ctrl+n
node_rect heading "New job" >/dev/null || fail "the second Ctrl+N shows no dialog"
field_line "Last name" "\tf\t" || fail "Last name hasn't the focus the second time"
type_text "Lee"
press Escape
node_gone heading "New job" || fail "Esc left the dialog up"
[ -z "$(ls -A "$PLYFOLD_JOBS")" ] || fail "Esc made something: $(ls "$PLYFOLD_JOBS")"
end_program "$renderer"
echo "new job: made and opened ${today}_o-brien.json with its photo, Esc made nothing; screenshots in $shots/new-job*.png"
