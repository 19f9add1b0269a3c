#!/usr/bin/env bash
# The Jobs screen in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), over three jobs: the window is named for it; typing "bak" in
# the search box leaves one of the three; Delete on a picked job asks
# first, Return keeps it, and the question's Delete sends the job to the
# Trash with its info file, the message saying so. Before that, the picked
# Baker job's customer is changed in place: Edit in the preview, a first
# name typed, Done writes it into the job file and says "Customer saved.".
# Screenshots of the screen, the customer form and the question are kept;
# TERM ends the window with 0.
#   jobs_home.sh <lathwork> <folder for screenshots> <fixture jobs folder> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=warp
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
cp "$(dirname "$0")/jobs_list/adams.json" "$PLYFOLD_JOBS/"
start_on_jobs_screen

node_rect label "3" >/dev/null || fail "the status row doesn't count 3 jobs"
shot jobs-home

click_node text_field home-search
type_text bak
node_rect label "1 of 3 jobs" >/dev/null || fail "typing bak doesn't show \"1 of 3 jobs\""
click_node button Clear
node_gone label "1 of 3 jobs" || fail "Clear left the count"

baker="$PLYFOLD_JOBS/baker.json"
click_node button Baker
click_node button Edit
node_rect text_field 'First name' >/dev/null || fail "Edit showed no customer form"
click_node text_field 'First name'
type_text Nell
field_holds "First name" Nell || fail "the first name didn't take Nell"
shot jobs-home-customer
click_node button Done
node_rect label "Customer saved\." >/dev/null || fail "Done didn't say the customer was saved"
grep -q '"first_name": "Nell"' "$baker" || fail "the job file has no first name Nell"

job="$PLYFOLD_JOBS/smith.json"
click_node button Smith
press Delete
node_rect heading "Delete Smith\\?" >/dev/null || fail "Delete on Smith asks nothing"
shot jobs-home-delete
press Return
node_gone heading "Delete Smith\\?" || fail "Return left the question up"
[ -f "$job" ] || fail "Return deleted the job"

press Delete
node_rect heading "Delete Smith\\?" >/dev/null || fail "the second Delete asks nothing"
click_node button Delete
no_job() { [ ! -f "$job" ]; }
wait_until no_job || fail "the question's Delete left the job in the folder"
[ -f "$XDG_DATA_HOME/Trash/files/smith.json" ] || fail "smith.json is not in the Trash"
[ -f "$XDG_DATA_HOME/Trash/info/smith.json.trashinfo" ] || fail "smith.json has no .trashinfo"
node_rect label ".*Trash.*" >/dev/null || fail "no message names the Trash"

end_program "$renderer"
echo "jobs home: searched, asked, kept and deleted; screenshots in $shots/jobs-home*.png"
