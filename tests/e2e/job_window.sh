#!/usr/bin/env bash
# An open job in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), for the software drawing and for OpenGL: the job named on the
# command line opens into its screen, the window takes the job's title,
# the panels stand where the frame puts them, TERM ends the program, and
# the job's file is left as it was.
#   job_window.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
exe=$(readlink -f "$1")
shots=$2
fixture=$3
title=$4
mkdir -p "$shots"

# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

[ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"

for renderer in warp opengl; do
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  nodes=$T/nodes.txt

  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "$renderer" "$job" 2>"$T/stderr" &
  pid=$!
  timeout 10 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "$renderer: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$title" || fail "$renderer: the window is named '$name', not '$title'"

  # The status row, as the last frame logged it: its centre on the screen.
  status=""
  for _ in $(seq 50); do
    status=$(grep -P '^group\tstatus\t' "$nodes" 2>/dev/null | head -n1 || true)
    [ -n "$status" ] && break
    sleep 0.1
  done
  [ -n "$status" ] || fail "$renderer: no status panel in the node log"
  read -r left top right bottom <<<"$(printf '%s' "$status" | cut -f3)"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  x=$((X + (left + right) / 2))
  y=$((Y + (top + bottom) / 2))

  sleep 0.3
  shot="$shots/job-$renderer.png"
  import -window root "$shot"
  colours=$(convert "$shot" -format %k info:)
  [ "$colours" -gt 1 ] || fail "$renderer: the screenshot has $colours colour"
  pixel=$(convert "$shot" -format "%[pixel:p{$x,$y}]" info:)
  # The light set's panel colour, #F7F8F9.
  case "$pixel" in
    "srgb(247,248,249)" | "rgb(247,248,249)" | "#F7F8F9") ;;
    *) fail "$renderer: the status row's centre ($x, $y) is $pixel, not the panel colour" ;;
  esac

  kill -TERM "$pid"
  rc=0; wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$renderer: the window ended with $rc after TERM: $(cat "$T/stderr")"
  cmp "$fixture" "$job" || fail "$renderer: the job's file changed"
  echo "$renderer: '$name', status centre $pixel; screenshot in $shot"
done
echo "job window: all good"
