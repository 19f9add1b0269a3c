#!/usr/bin/env bash
# The picked job's preview on the Jobs screen in the real window under Xvfb
# (run by ctest -L gui inside xvfb-run): a click on Baker's row shows its
# name, "Customer" and the plan picture at the right (a screenshot is
# kept); Edit opens the customer form with the keyboard in Last name, a
# first name typed in First name and Done write it into the job file,
# which keeps its name, and the message says "Customer saved.".
#   job_preview.sh <lathwork> <folder for screenshots> <fixture jobs folder> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
nodes=$T/nodes.txt
start_on_jobs_screen
stop() { kill -TERM "$pid" 2>/dev/null || true; }
trap stop EXIT

click_rect "$(node_rect button Baker)"
sleep 0.5
grep -qP '^label\tBaker\t' "$nodes" || fail "the preview doesn't name Baker: $(cut -f1,2 "$nodes" | tr '\n' '|')"
node_rect label Customer >/dev/null || fail "the preview has no Customer heading"
node_rect image Plan >/dev/null || fail "the preview has no plan picture"
import -window root "$shots/job-preview.png"

click_rect "$(node_rect button Edit)"
sleep 0.5
first=$(node_rect text_field 'First name') || fail "Edit opened no form: $(cut -f1,2 "$nodes" | tr '\n' '|')"
click_rect "$first"
xdotool type --delay 50 Robin
sleep 0.3
import -window root "$shots/job-preview-form.png"
click_rect "$(node_rect button Done)"
job="$PLYFOLD_JOBS/baker.json"
written=""
for _ in $(seq 50); do
  written=$(python3 -c 'import json,sys; print((json.load(open(sys.argv[1])).get("customer") or {}).get("first_name") or "")' "$job")
  [ "$written" = Robin ] && break
  sleep 0.1
done
[ "$written" = Robin ] || fail "Done didn't write the first name into baker.json"
node_rect label 'Customer saved.' >/dev/null || fail "the message doesn't say \"Customer saved.\""
node_gone text_field 'First name' || fail "Done left the form open"

trap - EXIT
end_with_term "$pid" "$renderer"
echo "job preview: Baker shown, its first name saved; screenshots in $shots"
