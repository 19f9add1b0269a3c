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
nodes=$T/nodes.txt

# A first start makes this desk's identity.
"$exe" --renderer warp 2>"$T/stderr" &
pid=$!
timeout 20 xdotool search --sync --name 'Plyfold Pro' >/dev/null || fail "no first window"
kill -TERM "$pid"
wait "$pid" || fail "the first window ended badly: $(cat "$T/stderr")"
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

# Clicks the centre of the button with that label, once the log has it and
# a moment has passed for its window to settle.
click_button() {
  local line=""
  for _ in $(seq 100); do
    grep -qP "^button\t$1\t" "$nodes" 2>/dev/null && break
    sleep 0.1
  done
  sleep 0.5
  line=$(grep -P "^button\t$1\t" "$nodes" 2>/dev/null | head -n1 || true)
  [ -n "$line" ] || fail "no '$1' button in the node log"
  read -r left top right bottom <<<"$(printf '%s' "$line" | cut -f3)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + (left + right) / 2)) $((Y + (top + bottom) / 2))
  sleep 0.3
  xdotool click 1
}

# Waits until a line of the node log matches; gives the line.
node_line() {
  for _ in $(seq 100); do
    grep -P "$1" "$nodes" 2>/dev/null | head -n1 && return 0
    sleep 0.1
  done
  return 1
}

PLYFOLD_TEST_NODES=$nodes "$exe" --renderer warp "$job" 2>"$T/stderr" &
pid=$!
timeout 20 xdotool search --sync --name 'Plyfold Pro' >/dev/null || fail "no window appeared"
wait_for_window_name "$title" || fail "the window is named '$name', not '$title'"
node_line "^button\tRestore it\t" >/dev/null || fail "no recover dialog in the node log"
sleep 0.5
first=$(awk -F'\t' '$1 == "group" && $2 == "recover" { on = 1; next } on && $1 == "button" { print $2; exit }' "$nodes")
[ "$first" = "Restore it" ] || fail "the recover dialog's first button is '$first'"
import -window root "$shots/job-save-recover.png"
click_button 'Restore it'
wait_for_window_name "$title •" || fail "after Restore the window is named '$name'"
cmp "$fixture" "$job" || fail "restoring wrote the job's file"

kill -TERM "$pid"
node_line "^heading\tSave your changes\?\t" >/dev/null || fail "no 'Save your changes?' after the close request"
sleep 0.5
import -window root "$shots/job-save-unsaved.png"
click_button 'Save'
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  import -window root "$shots/job-save-stuck.png" || true
  kill -KILL "$pid"
  fail "the window stayed open after Save"
fi
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || fail "the window ended with $rc: $(cat "$T/stderr")"

grep -q '"Restored note"' "$job" || fail "the saved job has no note: $(cat "$job")"
cmp "$fixture" "$job.bak" || fail "the spare isn't the file as it was"
echo "job save: all good"
