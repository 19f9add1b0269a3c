#!/usr/bin/env bash
# The Jobs screen's list in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run): a jobs folder of three jobs (one handed off, one written
# by a newer version) shows "Needs you" and "With someone else"; a
# double-click on a row opens that job, which renames the window. A
# screenshot of the list is kept.
#   jobs_list.sh <lathwork> <folder for screenshots> <fixture jobs folder> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=warp
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
start_on_jobs_screen

node_rect heading "Needs you" >/dev/null || fail "no \"Needs you\" in the node log"
node_rect heading "With someone else" >/dev/null || fail "no \"With someone else\" in the node log"
node_rect button "${title%%,*}" >/dev/null || fail "no row for ${title%%,*} in the node log"
point_at button "${title%%,*}"
shot jobs-list

open_job_from_list

end_program "$renderer"
echo "jobs list: '$name' after the double-click; screenshot in $shots/jobs-list.png"
