#!/usr/bin/env bash
# Choosing another jobs folder in the real window under Xvfb (run by ctest
# -L gui inside xvfb-run), as a new user does it: the jobs folder comes from
# folders.json; the job opened from the Jobs screen, Ctrl+, shows the
# Settings panel, Shop defaults, the search finds the Jobs folder row, and
# "Change folder..." opens the folder picker; the new folder's path typed
# and "Use this folder" raise "Use this jobs folder?" (its screenshot is
# kept), and "Just look there" makes it the jobs folder: folders.json names
# it with its other keys kept, the old job stays where it was; "Shared
# folder" on an empty folder asks (its screenshot is kept) and Copy puts
# this computer's shop files there; back on the Jobs screen the list is the
# new folder's. Then, with a jobs folder
# that can't be reached, the Jobs screen's card offers "Change folder...",
# and the folder picked there is looked at. TERM ends each window with 0.
#   jobs_folder.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
#     <second fixture job file>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
other_fixture=$5

renderer=opengl
fresh
old=$PLYFOLD_JOBS
unset PLYFOLD_JOBS
data="$XDG_DATA_HOME/Plyfold Pro"
mkdir -p "$data"
printf '{\n  "jobs_folder": "%s",\n  "desk_note": "front"\n}\n' "$old" >"$data/folders.json"
cp "$fixture" "$old/"
new=$T/elsewhere/jobs
mkdir -p "$new"
cp "$other_fixture" "$new/"

# The folder picker that $1 opened: the folder typed and taken.
use_in_picker() {
  node_rect heading "Pick a folder" >/dev/null || fail "$1 shows no folder picker"
  click_node text_field 'Type a path'
  type_text "$2"
  press Return
  wait_settled || fail "the picker never settled after Return"
  click_node button 'Use this folder'
}

start_on_jobs_screen
open_job_from_list
canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
point_at_rect "$canvas"
press ctrl+comma
node_rect group settings >/dev/null || fail "Ctrl+, didn't show the settings panel"
click_node segment 'Shop defaults'
click_node text_field settings-find
type_text 'jobs folder'
click_node button 'Change folder\.\.\.'
use_in_picker "Change folder..." "$new"
node_rect heading "Use this jobs folder\?" >/dev/null || fail "no jobs folder question"
shot jobs-folder-ask
click_node button 'Just look there'
node_gone heading "Use this jobs folder\?" || fail "the question stays after its answer"

wait_for_file "$data/folders.json" "\"jobs_folder\": \"\Q$new\E\"" \
  || fail "folders.json doesn't name the new folder: $(cat "$data/folders.json")"
grep -q '"desk_note": "front"' "$data/folders.json" || fail "folders.json lost its other key"
[ -f "$old/$(basename "$fixture")" ] || fail "the old folder's job moved"
node_rect label "Jobs folder: $new\. The jobs in $old stay where they are\." >/dev/null \
  || fail "no message of the change"
shot jobs-folder-changed

# The shop's files to a shared folder that has none yet: asked, then copied.
shared=$T/shared
mkdir -p "$shared"
click_node segment 'Shared folder'
use_in_picker "Shared folder" "$shared"
node_rect button 'Not now' >/dev/null || fail "no question about the empty shared folder"
shot shared-folder-ask
click_node button 'Copy'
wait_for_file "$shared/products.json" && wait_for_file "$shared/settings.json" \
  || fail "Copy left the shared folder with: $(ls "$shared")"
wait_for_file "$data/folders.json" "\"shared_folder\": \"\Q$shared\E\"" \
  || fail "folders.json doesn't name the shared folder: $(cat "$data/folders.json")"
shot shared-folder-used

# Back on the Jobs screen, the list is the new folder's.
press Escape
point_at_rect "$canvas"
press ctrl+o
wait_for_window_name "Jobs — Plyfold Pro" || fail "Ctrl+O left the window named '$name'"
other=$(grep -o '"last_name": *"[^"]*"' "$other_fixture" | head -n1 | sed 's/.*: *"//; s/"$//')
node_rect button "$other" >/dev/null || fail "the Jobs list doesn't show $other of the new folder"
node_gone button "${title%%,*}" || fail "the Jobs list still shows ${title%%,*} of the old folder"
shot jobs-folder-list
end_program "$renderer"

# A jobs folder that can't be reached: the Jobs screen's card offers
# Change folder..., and the folder picked there is looked at.
gone=$T/gone
printf 'a file where the folder would be' >"$gone"
printf '{\n  "jobs_folder": "%s"\n}\n' "$gone/jobs" >"$data/folders.json"
start_on_jobs_screen
node_rect label "The jobs folder can't be.*" >/dev/null || fail "no note of the jobs folder"
shot jobs-folder-card
click_node button 'Change folder\.\.\.'
use_in_picker "The card's Change folder..." "$new"
node_rect heading "Use this jobs folder\?" >/dev/null || fail "no jobs folder question from the card"
click_node button 'Just look there'
node_rect button "$other" >/dev/null || fail "the Jobs list doesn't show $other after the card's pick"
node_gone button 'Change folder\.\.\.' || fail "the card still offers Change folder..."
shot jobs-folder-card-done
end_program "$renderer"
echo "jobs folder: all good; screenshots in $shots"
