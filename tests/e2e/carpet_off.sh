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

open_fixture_from_jobs_screen

node_rect label 'Carpet: off for this job' >/dev/null \
  || fail "the job panel doesn't say the carpet is off"
node_rect button 'Turn on' >/dev/null || fail "no Turn on button by the carpet line"
shot carpet_off

click_node button 'Turn on'
wait_settled
press ctrl+s
carpet_on() {
  local carpet
  carpet=$(python3 -c 'import json,sys; print(json.dumps((json.load(open(sys.argv[1])).get("layout") or {}).get("carpet")))' "$job")
  [ "$carpet" != false ]
}
wait_until carpet_on || fail "the saved layout still turns the carpet off"
node_rect label 'Carpet to order' >/dev/null || fail "the job summary has no Carpet to order"
shot carpet_on
end_program opengl
echo "carpet off: Turn on saved; screenshots in $shots/carpet_off.png and carpet_on.png"
