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

# The rectangle (left top right bottom) of the node with that role and
# label, waiting up to 10 s for the log to name it.
node_rect() {
  local line=""
  for _ in $(seq 100); do
    line=$(grep -P "^$1\t$2\t" "$nodes" 2>/dev/null | tail -n1 || true)
    if [ -n "$line" ]; then printf '%s' "$line" | cut -f3; return 0; fi
    sleep 0.1
  done
  return 1
}

point_at() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + ${left%.*} + 300)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
  sleep 0.3
}

renderer=warp
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
nodes=$T/nodes.txt
PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "$renderer" 2>"$T/stderr" &
pid=$!
timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
  || fail "no window appeared: $(cat "$T/stderr")"
wait_for_window_name "Jobs — Plyfold Pro" || fail "the window is named '$name', not the Jobs screen's"

sleep 0.5
if grep -qP "^button\tSkip the guide\t" "$nodes"; then
  point_at "$(node_rect button 'Skip the guide')"
  xdotool click 1
  for _ in $(seq 50); do
    grep -qP "^button\tSkip the guide\t" "$nodes" || break
    sleep 0.1
  done
fi

node_rect heading "Needs you" >/dev/null || fail "no \"Needs you\" in the node log"
node_rect heading "With someone else" >/dev/null || fail "no \"With someone else\" in the node log"
row=$(node_rect button "${title%%,*}") || fail "no row for ${title%%,*} in the node log"
point_at "$row"
sleep 0.6
import -window root "$shots/jobs-list.png"

open_job_from_list

end_with_term "$pid" "$renderer"
echo "jobs list: '$name' after the double-click; screenshot in $shots/jobs-list.png"
