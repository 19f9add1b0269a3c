#!/usr/bin/env bash
# The open job's plan in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), for the software drawing and for OpenGL: the job named
# on the command line opens, and its plan pane shows the rooms' floors over
# the graph paper.
#   plan_canvas.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

# How many pixels of the screenshot have the colour.
pixels_of() { convert "$1" -format %c histogram:info:- | grep -i "$2" | awk '{s += $1} END {print s + 0}'; }

for renderer in warp opengl; do
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"

  "$exe" --renderer "$renderer" "$job" 2>"$T/stderr" &
  pid=$!
  timeout 10 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "$renderer: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$title" || fail "$renderer: the window is named '$name', not '$title'"
  sleep 1

  shot="$shots/plan-$renderer.png"
  import -window root "$shot"
  # The light set's carpet fill laid over the plan, and its grid lines.
  floor=$(pixels_of "$shot" "#ECE3CC")
  grid=$(pixels_of "$shot" "#EDEEEA")
  [ "$floor" -gt 20000 ] || fail "$renderer: $floor pixels of room floor in $shot"
  [ "$grid" -gt 5000 ] || fail "$renderer: $grid pixels of grid in $shot"

  end_with_term "$pid" "$renderer"
  echo "$renderer: $floor floor and $grid grid pixels; screenshot in $shot"
done
echo "plan canvas: all good"
