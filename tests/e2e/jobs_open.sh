#!/usr/bin/env bash
# A job opened from the Jobs screen in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), for the software drawing and for OpenGL:
# a double-click on the job's row gives the window the job's title with no
# further input (the pointer stays where it clicked, and the window takes
# no key, wheel or text after the clicks), and the window draws no frame
# while nothing happens, on the Jobs screen and on the job's screen alike
# (the frame log has one line per frame drawn): once what it was doing has
# settled, three seconds pass without a frame.
#   jobs_open.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

frames() { log_lines "$frame_log"; }

# Three seconds without a frame, once what the window was doing has settled.
quiet_for_three_seconds() {
  local before
  before=$(frames)
  sleep 3
  [ "$before" -eq "$(frames)" ]
}
stays_idle() {
  wait_settled || fail "$renderer: $1 never settled"
  wait_until quiet_for_three_seconds || fail "$renderer: $1 keeps drawing frames while nothing happens"
}

for renderer in warp opengl; do
  fresh
  cp "$fixture" "$PLYFOLD_JOBS/"
  frame_log=$T/frames.tsv
  PLYFOLD_FRAME_LOG=$frame_log start_on_jobs_screen
  stays_idle "the Jobs screen"

  # The row shows the job's name: the title's part before its first comma.
  read_input
  others="$in_wheel $in_keys $in_chars"
  open_job_from_list
  read_input
  [ "$in_wheel $in_keys $in_chars" = "$others" ] \
    || fail "$renderer: the window took other input than the double-click"
  row_x=$in_x row_y=$in_y
  shot "jobs-open-$renderer"
  stays_idle "the job's screen"
  read_input
  [ "$in_x $in_y" = "$row_x $row_y" ] || fail "$renderer: the pointer moved"

  end_program "$renderer"
  echo "$renderer: '$name' after the double-click; screenshot in $shots/jobs-open-$renderer.png"
done
echo "jobs open: all good"
