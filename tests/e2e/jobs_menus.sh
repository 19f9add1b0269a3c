#!/usr/bin/env bash
# The Jobs screen's menus in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run): File opens with its five rows; View's Large makes
# the words bigger (the menu bar about 15% taller) and view.json remembers
# it. Screenshots of the open File menu and of the larger screen are kept.
#   jobs_menus.sh <lathwork> <folder for screenshots> <fixture jobs folder> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
start_on_jobs_screen

height_of() {
  local l t r b
  read -r l t r b <<<"$1"
  python3 -c 'import sys; print(float(sys.argv[2]) - float(sys.argv[1]))' "$t" "$b"
}

# The window's width in the program's own points: the text size scales
# every point on screen, so a bar's height on screen is its height in
# points times the window's pixels per point.
width_of() {
  local l t r b
  read -r l t r b <<<"$1"
  python3 -c 'import sys; print(float(sys.argv[2]) - float(sys.argv[1]))' "$l" "$r"
}
file=$(node_rect button File) || fail "no File menu on the Jobs screen"
before=$(height_of "$file")
title_group=$(node_rect group 'home title')
points_before=$(width_of "$title_group")
click_node button File
for row in 'New job' 'Open\.\.\.' 'Open the job' 'Product library\.\.\.' 'Show in folder'; do
  node_rect button "$row" >/dev/null || fail "the File menu has no \"$row\" row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
done
shot jobs-menu-file

# With File open, pointing at View opens View in its place.
point_at button View
node_rect button Large >/dev/null || fail "View's list didn't open: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_node button Large
view_written() {
  view=$(find "$T" -name view.json -print -quit)
  [ -n "$view" ] && grep -qi 'large\|1' "$view"
}
view=""
wait_until view_written || fail "no view.json with the larger text was written"
grep -qi 'large\|1' "$view" || fail "view.json doesn't hold the larger text: $(cat "$view")"
# The larger words laid out: the window is fewer of the program's points
# wide.
rescaled() { [ "$(logged_line group 'home title' | cut -f3)" != "$title_group" ]; }
wait_until rescaled || fail "the screen kept its scale after Large"
shot jobs-menu-large
after=$(height_of "$(node_rect button File)")
points_after=$(width_of "$(node_rect group 'home title')")
# On screen: the height times the pixels per point, relative to before.
after=$(python3 -c 'import sys; h, b, a = map(float, sys.argv[1:]); print(h * b / a)' \
  "$after" "$points_before" "$points_after")
python3 -c 'import sys; b, a = map(float, sys.argv[1:]); sys.exit(0 if 1.08 < a / b < 1.25 else 1)' \
  "$before" "$after" || fail "the menu bar went from $before to $after high, not about 15% taller"

end_program "$renderer"
echo "jobs menus: File's rows, and Large saved ($before -> $after); screenshots in $shots"
