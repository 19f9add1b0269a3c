#!/usr/bin/env bash
# Giving up a move of the jobs folder whose new folder is lost, in the real
# window under Xvfb (run by ctest -L gui inside xvfb-run), as a new user
# does it: folders.json records a move into a folder on a stick that isn't
# there; the Jobs screen says the move can't go on, the job opened from
# the list, Ctrl+, and the search find the Jobs folder row, which says so
# too and offers "Give up the move...". Its question is asked first (its
# screenshot is kept), and its answer drops the record: folders.json names
# the old jobs folder and no move, the job's folder still holds every job,
# and nothing is made where the stick was.
#   jobs_move_give_up.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
old=$PLYFOLD_JOBS
unset PLYFOLD_JOBS
data="$XDG_DATA_HOME/Plyfold Pro"
mkdir -p "$data"
lost=$T/stick/Jobs
printf '{\n  "jobs_folder": "%s",\n  "moving_jobs_to": "%s"\n}\n' "$old" "$lost" >"$data/folders.json"
cp "$fixture" "$old/"

start_on_jobs_screen
log_has "^label\tThe last move of the jobs folder didn't finish, and it can't go on now: " \
  || fail "the Jobs screen doesn't say the move can't go on"
open_job_from_list
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
point_at_rect "$canvas"
press ctrl+comma
node_rect group settings >/dev/null || fail "Ctrl+, didn't show the settings panel"
wait_settled || fail "the settings panel never settled"
click_node segment 'Shop defaults'
click_node text_field settings-find
type_text 'jobs folder'
field_holds settings-find 'jobs folder' || fail "the search doesn't hold 'jobs folder'"
wait_settled || fail "the settings panel never settled after the search"
shot give-up-offered
for attempt in 1 2 3; do
  click_rect "$(node_rect button 'Give up the move\.\.\.')" || fail "no Give up the move... on the panel"
  node_rect button 'Give up the move' >/dev/null && break
  [ "$attempt" = 3 ] && fail "no question before giving the move up"
done
log_has "^label\tGive up the move to \Q$lost\E\? The jobs still in \Q$old\E stay listed; any already on \Q$lost\E stay there\.\t" \
  || fail "the question isn't asked as it should be"
grep -q '"moving_jobs_to"' "$data/folders.json" || fail "the record went before the answer"
shot give-up-question
click_rect "$(node_rect button 'Give up the move')" || fail "the question has no Give up the move"
log_has "^label\tThe move to \Q$lost\E was given up\. The jobs folder is still \Q$old\E\.\t" \
  || { import -window root "$shots/give-up-told.png"; fail "no sentence of the move given up"; }
node_absent button 'Give up the move\.\.\.' || node_gone button 'Give up the move\.\.\.' \
  || fail "the panel still offers to give the move up"
shot give-up-done
if grep -q '"moving_jobs_to"' "$data/folders.json"; then fail "folders.json still records the move"; fi
grep -q "\"jobs_folder\": \"$old\"" "$data/folders.json" \
  || fail "folders.json doesn't name the old folder: $(cat "$data/folders.json")"
[ -e "$old/$(basename "$fixture")" ] || fail "the job left its folder"
[ ! -e "$T/stick" ] || fail "something was made where the stick was"
end_program "$renderer"
echo "jobs move given up: all good; screenshots in $shots"
