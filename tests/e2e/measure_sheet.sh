#!/usr/bin/env bash
# The measure-sheet photo beside the plan in the real window under Xvfb
# (run by ctest -L gui inside xvfb-run), with OpenGL: a job with its
# _sheet.jpg, opened from the Jobs screen, shows the "Measure sheet" panel
# at the left of the plan (a screenshot is kept); "[" folds it away and
# "[" brings it back.
#   measure_sheet.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
cp "$fixture" "$PLYFOLD_JOBS/"
stem=$(basename "$fixture" .json)
# A sheet with dark writing lines on paper, so that it shows on screenshots.
convert -size 600x800 xc:'#f4f1e8' -fill '#203060' \
  -draw 'rectangle 40,60 560,70' -draw 'rectangle 40,160 560,170' -draw 'rectangle 40,260 400,270' \
  "$PLYFOLD_JOBS/${stem}_sheet.jpg"
renderer=opengl
start_on_jobs_screen
open_job_from_list

panel=$(node_rect group photo) || fail "no measure-sheet panel beside the plan"
node_rect heading 'Measure sheet' >/dev/null || fail "no \"Measure sheet\" title on the panel"
node_rect image 'Measure sheet picture' >/dev/null || fail "no picture in the panel"
read -r pl _ pr _ <<<"$panel"
read -r cl _ _ _ <<<"$(plan_canvas_rect)"
python3 -c "import sys; sys.exit(0 if float('$cl') >= float('$pr') - 1 else 1)" \
  || fail "the plan ($cl) starts inside the panel ($pl .. $pr)"
shot measure-sheet

# Keys go to the window with the pointer over the plan.
point_at_rect "$(plan_canvas_rect)"
press bracketleft
node_gone heading 'Measure sheet' || fail "\"[\" didn't fold the measure sheet away"
shot measure-sheet-folded
press bracketleft
node_rect heading 'Measure sheet' >/dev/null || fail "\"[\" didn't bring the measure sheet back"

end_program opengl
echo "measure sheet: shown at $panel, folded and shown again; screenshots in $shots"
