#!/usr/bin/env bash
# The getting-started guide in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run), as a new user meets it: a fresh home whose jobs
# folder (the default one, under Documents) holds only the sample job
# "2026-10-23_mbr.json". The guide opens by itself at "From a blank page to
# the work order" with its drawn picture (each step's kept as a
# screenshot); Enter nine times walks it and opens the sample job,
# the window taking its title; settings.json then records the guide as
# seen, and a second start shows no guide.
#   guide.sh <lathwork> <folder for screenshots> <sample job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
unset PLYFOLD_JOBS LATHWORK_JOBS
jobs="$HOME/Documents/Plyfold Pro/jobs"
mkdir -p "$jobs"
cp "$fixture" "$jobs/2026-10-23_mbr.json"

# Keys go to the window under the pointer: it rests in a corner, clear of
# the guide.
start() {
  KEEP_GUIDE=1 start_program opengl "Jobs — Plyfold Pro"
  pointer_to 20 $((HEIGHT - 20))
}

start
node_rect label "From a blank page to the work order" >/dev/null \
  || fail "the guide didn't open on a first start"
node_rect image "guide picture" >/dev/null || fail "the guide's first step has no picture"
node_rect image "The work order" >/dev/null || fail "the first picture has no captions"
shot guide-step-1

for step in 2 3 4 5 6 7 8 9; do
  press Return
  node_rect label "Step $step of 9" >/dev/null || fail "Enter didn't go on to step $step"
  shot "guide-step-$step"
done
node_rect button "Open a sample job" >/dev/null || fail "the last step offers no sample job"
press Return
wait_for_window_name "$title" || fail "the window is named '$name', not the sample's '$title'"
shot guide-sample
end_program opengl

# This computer's folder holds the jobs folder.
settings="$HOME/Documents/Plyfold Pro/settings.json"
[ -f "$settings" ] || fail "no settings.json beside the jobs folder"
python3 - "$settings" <<'PY' || fail "settings.json doesn't have the guide seen: $(cat "$settings")"
import json, sys
sys.exit(0 if json.load(open(sys.argv[1])).get("getting_started_seen") is True else 1)
PY

start
# The Jobs screen's first frames would show the guide: once they have
# settled, it isn't there.
node_rect button "New job" >/dev/null || fail "the second start shows no Jobs screen"
wait_settled
if grep -qP "^button\tSkip the guide\t" "$nodes"; then fail "the guide opened again on the second start"; fi
shot guide-second-start
end_program opengl
echo "guide: opened on the first start, walked by Enter to the sample job, and seen; shots in $shots/guide-*.png"
