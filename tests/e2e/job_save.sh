#!/usr/bin/env bash
# Saving in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run): unsaved work found for the job is restored from the recover
# dialog, the window's title marks it unsaved, a close request (TERM)
# brings up the unsaved-changes question instead of closing, and its Save
# writes the job, keeps what was there as the spare and closes the window.
# The recover dialog leads with "Restore it"; both dialogs are kept as
# screenshots.
#   job_save.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"

# A first start makes this desk's identity.
KEEP_GUIDE=1 start_program warp "Jobs — Plyfold Pro"
end_program "the first window"
desk=$(cat "$XDG_DATA_HOME/Plyfold Pro/desk.txt")

# Unsaved work of this desk for the job: the job with a note, written two
# hours ago, named after the job file's text.
fingerprint=$(python3 -c '
import sys
h = 0xcbf29ce484222325
for b in open(sys.argv[1], "rb").read():
    h = ((h ^ b) * 0x100000001b3) & 0xffffffffffffffff
print("%016x" % h)' "$job")
recovery="$job.$desk.$fingerprint.recover"
sed 's/"sections": \[\]/"notes": [\n    "Restored note"\n  ],\n  "sections": []/' "$job" >"$recovery"
touch -d '-2 hours' "$recovery"

start_program warp "$title" "$job"
node_line button "Restore it" >/dev/null || fail "no recover dialog in the node log"
wait_settled
first=$(awk -F'\t' '$1 == "group" && $2 == "recover" { on = 1; next } on && $1 == "button" { print $2; exit }' "$nodes")
[ "$first" = "Restore it" ] || fail "the recover dialog's first button is '$first'"
shot job-save-recover
click_node button 'Restore it'
wait_for_window_name "$title •" || fail "after Restore the window is named '$name'"
cmp "$fixture" "$job" || fail "restoring wrote the job's file"

kill -TERM "$pid"
node_line heading "Save your changes\?" >/dev/null || fail "no 'Save your changes?' after the close request"
shot job-save-unsaved
click_node button 'Save'
wait_for_exit "$pid" || fail "the window stayed open after Save"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the window ended with $rc: $(cat "$T/stderr")"

grep -q '"Restored note"' "$job" || fail "the saved job has no note: $(cat "$job")"
cmp "$fixture" "$job.bak" || fail "the spare isn't the file as it was"
echo "job save: all good"
