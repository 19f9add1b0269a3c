#!/usr/bin/env bash
# A picked room's floor rows in the real window under Xvfb (run by ctest
# -L gui inside xvfb-run), with OpenGL: the job with a carpet and a hard
# surface opened from the Jobs screen, Den clicked on the plan, its Product
# row clicked open to show both products with their swatches and room
# counts, the hard surface chosen (the row reads it and "Planks run"
# shows), and Ctrl+S leaving Den on it in the job file.
#   floor_rows.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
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
open_job_from_list
pick_den_on_plan

# The Product row names Den's carpet; a click opens its list under it.
product=$(node_rect button 'Product: Berber') || fail "no Product row reading Berber"
click_rect "$product"
oak=$(node_rect button 'Oak') || fail "the Product row's list shows no Oak"
node_rect button 'Berber' >/dev/null || fail "the Product row's list shows no Berber"
node_rect button 'A different product for this room...' >/dev/null \
  || fail "the list has no entry for another product"
sleep 0.5
import -window root "$shots/floor_rows_list.png"

# Oak chosen: the row reads it and "Planks run" shows for the floating
# floor; the saved job has Den on Oak.
click_rect "$oak"
node_rect button 'Product: Oak' >/dev/null || fail "the Product row doesn't read Oak after the pick"
node_rect segment 'Not set' >/dev/null || fail "no Planks run row for Den on Oak"
sleep 0.3
import -window root "$shots/floor_rows_oak.png"
xdotool key ctrl+s
den_on_oak() {
  python3 - "$job" <<'PY'
import json, sys
layout = json.load(open(sys.argv[1])).get("layout", {})
rooms = [r for r in layout.get("rooms", []) if r.get("room") == "D1"]
sys.exit(0 if rooms and rooms[0].get("product") == "Oak" else 1)
PY
}
for _ in $(seq 50); do
  den_on_oak && break
  sleep 0.1
done
den_on_oak || fail "the saved job doesn't put Den on Oak"
trap - EXIT
end_with_term "$pid" opengl
echo "floor_rows: Den's Product row opened, Oak chosen and saved; screenshots in $shots"
