#!/usr/bin/env bash
# An open job in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), for the software drawing and for OpenGL: the job named on the
# command line opens into its screen, the window takes the job's title,
# the panels stand where the frame puts them, the status bar tells the
# job's rooms, TERM ends the program, and the job's file is left as it was.
# Given a second job, the Properties panel names what is picked: Den picked
# on the plan heads it "Properties – Den" over a "Job" row, and Escape
# brings back "Properties – Job".
# Over the open job, Ctrl+N opens the New job window: Okafor typed and
# Enter (Create) make today's Okafor job in the jobs folder and open it,
# and Help > About Plyfold Pro shows the about window with the program's
# icon, name and version over the job (screenshot kept); Escape closes it.
#   job_window.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
#     [<job with a Den> <its window title>]
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
den_fixture=${5:-}
den_title=${6:-}

for renderer in warp opengl; do
  open_job_window "$renderer"

  # The status bar, as the last frame logged it: a point of its own fill,
  # left of its first pair (the pairs start 12 points in), half-way down.
  status=$(node_rect group status) || fail "$renderer: no status panel in the node log"
  read -r left top right bottom <<<"$status"
  x=$((X + ${left%.*} + 4))
  y=$((Y + (${top%.*} + ${bottom%.*}) / 2))
  grep -qP '^label\t(No rooms yet|1 room closes|All [0-9]+ rooms close|[0-9]+ rooms? (close|closes|don.t|doesn.t)[^\t]*)\t' "$nodes" \
    || fail "$renderer: the status bar tells no rooms"

  shot "job-$renderer"
  shot="$shots/job-$renderer.png"
  colours=$(convert "$shot" -format %k info:)
  [ "$colours" -gt 1 ] || fail "$renderer: the screenshot has $colours colour"
  pixel=$(convert "$shot" -format "%[pixel:p{$x,$y}]" info:)
  # The light set's subtle colour, #EEF0F2, that the status bar is filled
  # with.
  case "$pixel" in
    "srgb(238,240,242)" | "rgb(238,240,242)" | "#EEF0F2") ;;
    *) fail "$renderer: the status bar at ($x, $y) is $pixel, not its subtle fill" ;;
  esac

  end_program "$renderer"
  cmp "$fixture" "$job" || fail "$renderer: the job's file changed"
  echo "$renderer: '$name', status bar $pixel; screenshot in $shot"
done
if [ -n "$den_fixture" ]; then
  fresh
  job="$PLYFOLD_JOBS/$(basename "$den_fixture")"
  cp "$den_fixture" "$job"
  start_program opengl "$den_title" "$job"
  node_line heading 'Properties – Job' >/dev/null || fail "properties: the header doesn't name the job"
  read -r left top right bottom <<<"$(plan_canvas_rect)"
  # Den, as the plan fits the job into the 1500 by 920 window: 30 % across
  # the canvas and 85 % down.
  click_at $((left + (right - left) * 30 / 100)) $((top + (bottom - top) * 85 / 100))
  node_line heading 'Properties – Den' >/dev/null || fail "properties: Den picked, the header doesn't name it"
  node_line button Job >/dev/null || fail "properties: no Job row with Den picked"
  pointer_to $((right - 40)) $((top + 40))
  shot properties-den
  press Escape
  node_line heading 'Properties – Job' >/dev/null || fail "properties: Escape leaves the header on Den"
  end_program properties
  cmp "$den_fixture" "$job" || fail "properties: the job's file changed"
  echo "properties: Den named in the header; screenshot in $shots/properties-den.png"
fi

# The New job window and the about window, from the keys and menus only.
open_job_window opengl
today=$(date -u +%Y-%m-%d)
shown_today=$(date -u +%m-%d-%Y)
pointer_to $((WIDTH / 2)) $((HEIGHT / 2))
press ctrl+n
node_rect text_field 'Last name' >/dev/null || fail "new job: Ctrl+N showed no Last name field"
log_has "^text_field\tLast name\t[^\t]*\t[^\t]*f" || fail "new job: Last name hasn't the focus"
type_text Okafor
field_holds "Last name" Okafor || fail "new job: the last name didn't take Okafor"
shot new-job-window
press Return
wait_for_window_name "Okafor, $shown_today — Plyfold Pro" \
  || fail "new job: the window is named '$name', not the new job's"
[ -f "$PLYFOLD_JOBS/${today}_okafor.json" ] \
  || fail "new job: no ${today}_okafor.json in the jobs folder: $(ls "$PLYFOLD_JOBS")"
click_node button Help
click_node button 'About Plyfold Pro'
node_rect button Close >/dev/null || fail "about: the about window didn't open"
grep -qP "^heading\tPlyfold Pro\t" "$nodes" || fail "about: the window does not name the program"
grep -qP "^image\ticon-small\t" "$nodes" || fail "about: the window shows no icon"
grep -qP "^label\tVersion " "$nodes" || fail "about: the window shows no version"
pointer_to $((WIDTH - 20)) $((HEIGHT - 60))
shot about-window
press Escape
node_gone button Close || fail "about: Escape left the about window open"
end_program "new job"
echo "new job: ${today}_okafor.json made and opened; about window in $shots/about-window.png"
echo "job window: all good"
