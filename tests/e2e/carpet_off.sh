#!/usr/bin/env bash
# A job whose carpet is switched off, in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run): opened from the Jobs screen by a
# double-click, nothing picked, the job panel says "Carpet: off for this
# job" with "Turn on"; a click on Turn on and Ctrl+S save a layout that no
# longer turns the carpet off, and the job summary lists the carpet to order.
#   carpet_off.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
renderer=opengl

start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT
row=$(node_rect button "${title%%,*}") || fail "no row for ${title%%,*} on the Jobs screen"
point_at_rect "$row"
xdotool click 1
sleep 0.08
xdotool click 1
wait_for_window_name "$title" || fail "the job didn't open: the window is named '$name'"

node_rect label 'Carpet: off for this job' >/dev/null \
  || fail "the job panel doesn't say the carpet is off"
turn_on=$(node_rect button 'Turn on') || fail "no Turn on button by the carpet line"
sleep 0.3
import -window root "$shots/carpet_off.png"

click_rect "$turn_on"
sleep 0.5
xdotool key ctrl+s
carpet=""
for _ in $(seq 50); do
  carpet=$(python3 -c 'import json,sys; print(json.dumps((json.load(open(sys.argv[1])).get("layout") or {}).get("carpet")))' "$job")
  [ "$carpet" != false ] && break
  sleep 0.1
done
[ "$carpet" != false ] || fail "the saved layout still turns the carpet off"
node_rect label 'Carpet to order' >/dev/null || fail "the job summary has no Carpet to order"
sleep 0.3
import -window root "$shots/carpet_on.png"
trap - EXIT
end_with_term "$pid" opengl
echo "carpet off: Turn on saved; screenshots in $shots/carpet_off.png and carpet_on.png"
