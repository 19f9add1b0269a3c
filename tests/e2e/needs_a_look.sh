#!/usr/bin/env bash
# The View menu's "Show what needs a look" row in the real window under
# Xvfb (run by ctest -L gui inside xvfb-run): a job whose notes hold one
# starting "UNKNOWN", opened from the Jobs screen with a double-click on its
# row, has the row enabled; the same job without that note has it
# disabled ("Nothing to look at.").
#   needs_a_look.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
renderer=warp

# The View menu's row as the job with these notes shows it: its node line
# in row_line.
view_row_with_notes() {
  local notes=$1 shot=$2
  fresh
  sed "s/\"Gate code 4411\"/$notes/" "$fixture" >"$PLYFOLD_JOBS/$(basename "$fixture")"
  start_on_jobs_screen
  open_job_from_list
  click_node button View
  row_line=$(node_line button "Show what needs a look") \
    || fail "the View menu has no 'Show what needs a look' row"
  shot "$shot"
  end_program "$shot"
}

view_row_with_notes '"Gate code 4411", "UNKNOWN: which door is the front"' needs-a-look-open
[ -z "$(printf '%s' "$row_line" | cut -f4 | tr -d cs)" ] \
  || fail "with an UNKNOWN note the row is disabled: $row_line"

view_row_with_notes '"Gate code 4411"' needs-a-look-none
printf '%s' "$row_line" | cut -f4 | grep -q d \
  || fail "with no open item the row is enabled: $row_line"
echo "needs a look: the View menu's row follows the job's open items;" \
  "screenshots in $shots/needs-a-look-open.png and needs-a-look-none.png"
