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

open_fixture_from_jobs_screen
pick_den_on_plan

# The Product row names Den's carpet; a click opens its list under it.
click_node button 'Product: Berber'
node_rect button 'Oak' >/dev/null || fail "the Product row's list shows no Oak"
node_rect button 'Berber' >/dev/null || fail "the Product row's list shows no Berber"
node_rect button 'A different product for this room...' >/dev/null \
  || fail "the list has no entry for another product"
shot floor_rows_list

# Oak chosen: the row reads it and "Planks run" shows for the floating
# floor; the saved job has Den on Oak.
click_node button 'Oak'
node_rect button 'Product: Oak' >/dev/null || fail "the Product row doesn't read Oak after the pick"
node_rect segment 'Not set' >/dev/null || fail "no Planks run row for Den on Oak"
shot floor_rows_oak
press ctrl+s
den_on_oak() {
  python3 - "$job" <<'PY'
import json, sys
layout = json.load(open(sys.argv[1])).get("layout", {})
rooms = [r for r in layout.get("rooms", []) if r.get("room") == "D1"]
sys.exit(0 if rooms and rooms[0].get("product") == "Oak" else 1)
PY
}
wait_until den_on_oak || fail "the saved job doesn't put Den on Oak"
end_program opengl
echo "floor_rows: Den's Product row opened, Oak chosen and saved; screenshots in $shots"
