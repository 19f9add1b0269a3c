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
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  nodes=$T/nodes.txt

  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "$renderer" "$job" 2>"$T/stderr" &
  pid=$!
  timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "$renderer: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$title" || fail "$renderer: the window is named '$name', not '$title'"

  # The status bar, as the last frame logged it: a point of its own fill,
  # left of its first pair (the pairs start 12 points in), half-way down.
  status=""
  for _ in $(seq 50); do
    status=$(grep -P '^group\tstatus\t' "$nodes" 2>/dev/null | head -n1 || true)
    [ -n "$status" ] && break
    sleep 0.1
  done
  [ -n "$status" ] || fail "$renderer: no status panel in the node log"
  read -r left top right bottom <<<"$(printf '%s' "$status" | cut -f3)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  x=$((X + ${left%.*} + 4))
  y=$((Y + (${top%.*} + ${bottom%.*}) / 2))
  grep -qP '^label\t(No rooms yet|1 room closes|All [0-9]+ rooms close|[0-9]+ rooms? (close|closes|don.t|doesn.t)[^\t]*)\t' "$nodes" \
    || fail "$renderer: the status bar tells no rooms"

  sleep 0.3
  shot="$shots/job-$renderer.png"
  import -window root "$shot"
  colours=$(convert "$shot" -format %k info:)
  [ "$colours" -gt 1 ] || fail "$renderer: the screenshot has $colours colour"
  pixel=$(convert "$shot" -format "%[pixel:p{$x,$y}]" info:)
  # The light set's subtle colour, #EEF0F2, that the status bar is filled
  # with.
  case "$pixel" in
    "srgb(238,240,242)" | "rgb(238,240,242)" | "#EEF0F2") ;;
    *) fail "$renderer: the status bar at ($x, $y) is $pixel, not its subtle fill" ;;
  esac

  kill -TERM "$pid"
  rc=0; wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$renderer: the window ended with $rc after TERM: $(cat "$T/stderr")"
  cmp "$fixture" "$job" || fail "$renderer: the job's file changed"
  echo "$renderer: '$name', status bar $pixel; screenshot in $shot"
done
if [ -n "$den_fixture" ]; then
  fresh
  job="$PLYFOLD_JOBS/$(basename "$den_fixture")"
  cp "$den_fixture" "$job"
  nodes=$T/nodes.txt
  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl "$job" 2>"$T/stderr" &
  pid=$!
  timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "properties: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$den_title" || fail "properties: the window is named '$name'"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  # Waits up to 5 s for a node of that role and label.
  has_node() {
    for _ in $(seq 50); do
      grep -qP "^$1\t$2\t" "$nodes" 2>/dev/null && return 0
      sleep 0.1
    done
    return 1
  }
  has_node heading 'Properties – Job' || fail "properties: the header doesn't name the job"
  canvas=$(grep -P '^canvas\tplan\t' "$nodes" | head -n1 | cut -f3)
  read -r left top right bottom <<<"$canvas"
  # Den, as the plan fits the job into the 1500 by 920 window: 30 % across
  # the canvas and 85 % down.
  xdotool mousemove $((X + left + (right - left) * 30 / 100)) $((Y + top + (bottom - top) * 85 / 100))
  sleep 0.2
  xdotool click 1
  has_node heading 'Properties – Den' || fail "properties: Den picked, the header doesn't name it"
  has_node button Job || fail "properties: no Job row with Den picked"
  xdotool mousemove $((X + right - 40)) $((Y + top + 40))
  sleep 0.6
  shot="$shots/properties-den.png"
  import -window root "$shot"
  xdotool key Escape
  has_node heading 'Properties – Job' || fail "properties: Escape leaves the header on Den"
  end_with_term "$pid" properties
  cmp "$den_fixture" "$job" || fail "properties: the job's file changed"
  echo "properties: Den named in the header; screenshot in $shot"
fi

# The New job window and the about window, from the keys and menus only.
open_job_window opengl
today=$(date -u +%Y-%m-%d)
shown_today=$(date -u +%m-%d-%Y)
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
sleep 0.3
xdotool key ctrl+n
node_rect text_field 'Last name' >/dev/null || fail "new job: Ctrl+N showed no Last name field"
sleep 0.5
xdotool type --delay 80 Okafor
field_holds "Last name" Okafor || fail "new job: the last name didn't take Okafor"
sleep 0.3
import -window root "$shots/new-job-window.png"
xdotool key Return
wait_for_window_name "Okafor, $shown_today — Plyfold Pro" \
  || fail "new job: the window is named '$name', not the new job's"
[ -f "$PLYFOLD_JOBS/${today}_okafor.json" ] \
  || fail "new job: no ${today}_okafor.json in the jobs folder: $(ls "$PLYFOLD_JOBS")"
help=$(node_rect button Help) || fail "about: no Help menu"
click_rect "$help"
about=$(node_rect button 'About Plyfold Pro') || fail "about: no About row in the Help menu"
click_rect "$about"
node_rect button Close >/dev/null || fail "about: the about window didn't open"
grep -qP "^heading\tPlyfold Pro\t" "$nodes" || fail "about: the window does not name the program"
grep -qP "^image\ticon-small\t" "$nodes" || fail "about: the window shows no icon"
grep -qP "^label\tVersion " "$nodes" || fail "about: the window shows no version"
xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 60))
sleep 0.6
shot="$shots/about-window.png"
import -window root "$shot"
xdotool key Escape
node_gone button Close || fail "about: Escape left the about window open"
end_with_term "$pid" "new job"
echo "new job: ${today}_okafor.json made and opened; about window in $shot"
echo "job window: all good"
