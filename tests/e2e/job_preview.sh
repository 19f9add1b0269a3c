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
start_on_jobs_screen

click_node button Baker
log_has '^label\tBaker\t' || fail "the preview doesn't name Baker: $(cut -f1,2 "$nodes" | tr '\n' '|')"
node_rect label Customer >/dev/null || fail "the preview has no Customer heading"
node_rect image Plan >/dev/null || fail "the preview has no plan picture"
shot job-preview

click_node button Edit
node_rect text_field 'First name' >/dev/null || fail "Edit opened no form: $(cut -f1,2 "$nodes" | tr '\n' '|')"
click_node text_field 'First name'
type_text Robin
field_holds 'First name' Robin || fail "the first name didn't take Robin"
shot job-preview-form
click_node button Done
job="$PLYFOLD_JOBS/baker.json"
first_name_written() {
  [ "$(python3 -c 'import json,sys; print((json.load(open(sys.argv[1])).get("customer") or {}).get("first_name") or "")' "$job")" = Robin ]
}
wait_until first_name_written || fail "Done didn't write the first name into baker.json"
node_rect label 'Customer saved.' >/dev/null || fail "the message doesn't say \"Customer saved.\""
node_gone text_field 'First name' || fail "Done left the form open"

end_program "$renderer"
echo "job preview: Baker shown, its first name saved; screenshots in $shots"
