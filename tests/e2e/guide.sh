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
nodes=$T/nodes.txt

# Waits up to 20 s for this run's own window (found by its process, so a
# window another run left behind is never taken for it) to take the name
# given; sets wid and name.
wait_for_own_name() {
  local want=$1
  name=""
  wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --all --pid "$pid" --name 'Plyfold Pro' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && name=$(xdotool getwindowname "$wid" 2>/dev/null || true)
    [ "$name" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}

start() {
  : >"$nodes"
  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl 2>"$T/stderr" &
  pid=$!
  wait_for_own_name "Jobs — Plyfold Pro" || fail "the window is named '$name', not the Jobs screen's"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  # Keys go to the window under the pointer: rest it in a corner, clear of
  # the guide.
  xdotool mousemove $((X + 20)) $((Y + HEIGHT - 20))
}
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT

start
node_rect label "From a blank page to the work order" >/dev/null \
  || fail "the guide didn't open on a first start"
node_rect image "guide picture" >/dev/null || fail "the guide's first step has no picture"
node_rect image "The work order" >/dev/null || fail "the first picture has no captions"
sleep 0.5
import -window root "$shots/guide-step-1.png"

for step in 2 3 4 5 6 7 8 9; do
  xdotool key Return
  node_rect label "Step $step of 9" >/dev/null || fail "Enter didn't go on to step $step"
  sleep 0.3
  import -window root "$shots/guide-step-$step.png"
done
node_rect button "Open a sample job" >/dev/null || fail "the last step offers no sample job"
xdotool key Return
wait_for_own_name "$title" || fail "the window is named '$name', not the sample's '$title'"
sleep 0.5
import -window root "$shots/guide-sample.png"
end_with_term "$pid" opengl

# This computer's folder holds the jobs folder.
settings="$HOME/Documents/Plyfold Pro/settings.json"
[ -f "$settings" ] || fail "no settings.json beside the jobs folder"
python3 - "$settings" <<'PY' || fail "settings.json doesn't have the guide seen: $(cat "$settings")"
import json, sys
sys.exit(0 if json.load(open(sys.argv[1])).get("getting_started_seen") is True else 1)
PY

start
sleep 1.5
if grep -qP "^button\tSkip the guide\t" "$nodes"; then fail "the guide opened again on the second start"; fi
node_rect button "New job" >/dev/null || fail "the second start shows no Jobs screen"
import -window root "$shots/guide-second-start.png"
end_with_term "$pid" opengl
trap - EXIT
echo "guide: opened on the first start, walked by Enter to the sample job, and seen; shots in $shots/guide-*.png"
