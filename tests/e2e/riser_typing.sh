#!/usr/bin/env bash
# A measured flight's top riser typed in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run), with OpenGL: the key 3 shows the Seams
# view, the flight picked from the Contents rooms shows its Top riser;
# ticking Add top riser on a flight whose sheet gives no riser opens the
# riser's typing line, "7" typed shows on it, Return puts it in ("Add top
# riser: 7"") and Ctrl+S writes the flight's top riser to the job file.
#   riser_typing.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window
show_seams_view

click_node button 'Room ST1'
click_node check_box 'Add top riser'
node_rect label 'Riser height: .*' >/dev/null || fail "ticking Add top riser opened no riser line"
type_text '7'
node_rect label 'Riser height: 7.*' >/dev/null || fail "the riser line doesn't show the 7 typed"
# The pointer off the tick box, so its hover help leaves the line clear.
point_at heading 'Top riser'
shot riser-typing
press Return
node_rect check_box 'Add top riser: 7"' >/dev/null \
  || fail "Return didn't put the riser in: $(grep -P 'riser' "$nodes" | tail -n5)"
shot riser-typed

press ctrl+s
top_riser_saved() {
  python3 - "$job" <<'PY'
import json, sys
job = json.load(open(sys.argv[1]))
flight = [f for s in job["sections"] for f in s.get("flights", []) if f["id"] == "ST1"][0]
sys.exit(0 if flight.get("top_riser") in ("0'7", '7"') else 1)
PY
}
wait_until top_riser_saved || fail "the flight's top riser isn't in the saved job: $(cat "$job")"
end_program opengl
echo "riser typing: ST1's top riser typed and saved; screenshots in $shots"
