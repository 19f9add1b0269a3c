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
elsewhere=$T/elsewhere
mkdir -p "$elsewhere"
cp "$fixture" "$elsewhere/"
job="$elsewhere/$(basename "$fixture")"

start_on_jobs_screen
click_node button 'Open\.\.\.'
node_rect heading "Open a job" >/dev/null || fail "Open... shows no picker"
node_rect text_field "Type a path" >/dev/null || fail "the picker has no path field"
shot file-picker

# A click selects the field's text, so the typed path replaces it.
click_node text_field "Type a path"
type_text "$job"
field_holds "Type a path" "\Q$job\E" \
  || fail "the path field holds '$(logged_line text_field "Type a path" | cut -f5)', not '$job'"
press Return
wait_for_window_name "$title" || fail "the window is named '$name', not '$title'"
node_gone heading "Open a job" || fail "the picker is still there after the job opened"
shot file-picker-opened
end_program "$renderer"
