#!/usr/bin/env bash
# Files dropped on the real window under Xvfb (run by ctest -L gui inside
# xvfb-run). Xvfb has no drag source, so PLYFOLD_TEST_DROP has the window
# take one dropped file after its first frame, by the same events a real
# drop sends. Started on the Jobs screen with a job file dropped, the job
# opens and the window takes its title; with a PNG dropped on that job while
# it is open, the picture lands beside the job as its measure sheet and the
# job file itself is not touched. Screenshots of both are kept.
#   drop_files.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl

# A job file dropped on the Jobs screen opens.
fresh
elsewhere=$T/elsewhere
mkdir -p "$elsewhere"
cp "$fixture" "$elsewhere/"
PLYFOLD_TEST_DROP="$elsewhere/$(basename "$fixture")" start_program "$renderer" "$title"
shot drop-job
end_program "$renderer"

# A picture dropped on the open job becomes its measure sheet.
pictures=$(mktemp -d)
convert -size 60x40 xc:orange "$pictures/sheet.png"
export PLYFOLD_TEST_DROP="$pictures/sheet.png"
open_job_window "$renderer"
sheet="$PLYFOLD_JOBS/$(basename "$fixture" .json)_sheet.png"
wait_for_file "$sheet" || fail "no $(basename "$sheet") beside the job after the drop: $(ls "$PLYFOLD_JOBS")"
node_rect label "sheet\.png is this job's measure sheet now.*" >/dev/null \
  || fail "the job's message strip doesn't say the sheet was taken"
cmp -s "$pictures/sheet.png" "$sheet" || fail "the measure sheet is not the dropped picture"
cmp -s "$fixture" "$job" || fail "the job file changed when its measure sheet was dropped"
shot drop-sheet
unset PLYFOLD_TEST_DROP
end_program "$renderer"
rm -rf "$pictures"
