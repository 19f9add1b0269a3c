#!/usr/bin/env bash
# The sample jobs that come with the program, in the real window under Xvfb
# (run by ctest -L gui inside xvfb-run), as a new user meets them: a fresh
# home with no jobs folder yet. The first start puts the five sample jobs in
# the default jobs folder (Documents/Plyfold Pro/jobs) and lists them; the
# guide opens, Enter walks it to its last step, which offers "Open a sample
# job" (its screenshot is kept), and a click on it opens the main floor
# sample, the window taking its title (its screenshot is kept too).
#   sample_jobs.sh <lathwork> <folder for screenshots> <main floor sample> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
unset PLYFOLD_JOBS LATHWORK_JOBS
jobs="$HOME/Documents/Plyfold Pro/jobs"
KEEP_GUIDE=1 start_program opengl "Jobs — Plyfold Pro"
# Keys go to the window under the pointer: rest it in a corner, clear of
# the guide.
pointer_to 20 $((HEIGHT - 20))

for stem in 2026-06-22_whole-house 2026-09-22_stairs-hall 2026-10-02_main-floor \
  2026-10-20_bsmt 2026-10-23_mbr; do
  [ -f "$jobs/$stem.json" ] || fail "the first start put no $stem.json in $jobs"
done
cmp -s "$fixture" "$jobs/2026-10-02_main-floor.json" \
  || fail "the main floor in the jobs folder is not the sample that comes with the program"
node_rect label "From a blank page to the work order" >/dev/null \
  || fail "the guide didn't open on a first start"
for step in 2 3 4 5 6 7 8 9; do
  press Return
  node_rect label "Step $step of 9" >/dev/null || fail "Enter didn't go on to step $step"
done
open=$(node_rect button "Open a sample job") || fail "the last step offers no sample job"
shot sample-jobs-guide
click_rect "$open"
wait_for_window_name "$title" || fail "the window is named '$name', not the main floor's '$title'"
shot sample-jobs-open
end_program opengl
echo "sample_jobs: five samples put in the new jobs folder, the guide's last step opened the main floor; shots in $shots/sample-jobs-*.png"
