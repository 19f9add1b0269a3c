#!/usr/bin/env bash
# The program's own file picker in the real window under Xvfb (run by ctest
# -L gui inside xvfb-run): on the Jobs screen of an empty jobs folder, a
# click on Open... shows the "Open a job" picker (its screenshot is kept);
# the fixture job's path typed into its path field and Return open the job,
# the window taking the job's title. TERM then ends the program with 0.
#   file_picker.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
nodes=$T/nodes.txt
elsewhere=$T/elsewhere
mkdir -p "$elsewhere"
cp "$fixture" "$elsewhere/"
job="$elsewhere/$(basename "$fixture")"

start_on_jobs_screen
click_rect "$(node_rect button 'Open\.\.\.')" || fail "no Open... button on the Jobs screen"
node_rect heading "Open a job" >/dev/null || fail "Open... shows no picker"
path_field=$(node_rect text_field "Type a path") || fail "the picker has no path field"
sleep 0.7
import -window root "$shots/file-picker.png"

# A click selects the field's text, so the typed path replaces it.
click_rect "$path_field"
xdotool type --delay 20 "$job"
typed=""
for _ in $(seq 100); do
  typed=$(grep -P "^text_field\tType a path\t" "$nodes" | tail -n1 | cut -f5)
  [ "$typed" = "$job" ] && break
  sleep 0.1
done
[ "$typed" = "$job" ] || fail "the path field holds '$typed', not '$job'"
xdotool key Return
wait_for_window_name "$title" || fail "the window is named '$name', not '$title'"
node_gone heading "Open a job" || fail "the picker is still there after the job opened"
sleep 0.5
import -window root "$shots/file-picker-opened.png"
end_with_term "$pid" "$renderer"
