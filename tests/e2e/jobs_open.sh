#!/usr/bin/env bash
# A job opened from the Jobs screen in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), for the software drawing and for OpenGL:
# a double-click on the job's row gives the window the job's title within
# a second with no further input (the pointer stays where it clicked), and
# the window draws no frame while nothing happens, on the Jobs screen and
# on the job's screen alike (the frame log has one line per frame drawn).
#   jobs_open.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

# The rectangle (left top right bottom) of the node with that role and
# label, waiting up to 10 s for the log to name it.
node_rect() {
  local line=""
  for _ in $(seq 100); do
    line=$(grep -P "^$1\t$2\t" "$nodes" 2>/dev/null | head -n1 || true)
    if [ -n "$line" ]; then printf '%s' "$line" | cut -f3; return 0; fi
    sleep 0.1
  done
  return 1
}

# The pointer onto the centre of the node, a moment to settle.
point_at() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
  sleep 0.3
}

frames() { wc -l <"$frame_log" 2>/dev/null || echo 0; }

# No frame for two seconds once the window has had one to settle.
stays_idle() {
  sleep 1
  local before after
  before=$(frames)
  sleep 2
  after=$(frames)
  [ "$before" -eq "$after" ] || fail "$renderer: $1: $((after - before)) frames drawn in 2 s of nothing"
}

for renderer in warp opengl; do
  fresh
  cp "$fixture" "$PLYFOLD_JOBS/"
  nodes=$T/nodes.txt
  frame_log=$T/frames.tsv
  PLYFOLD_TEST_NODES=$nodes PLYFOLD_FRAME_LOG=$frame_log "$exe" --renderer "$renderer" \
    2>"$T/stderr" &
  pid=$!
  timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "$renderer: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "Jobs — Plyfold Pro" \
    || fail "$renderer: the window is named '$name', not the Jobs screen's"

  # A first start shows the getting-started guide over the list.
  sleep 0.5
  if grep -qP "^button\tSkip the guide\t" "$nodes"; then
    point_at "$(node_rect button 'Skip the guide')"
    xdotool click 1
    for _ in $(seq 50); do
      grep -qP "^button\tSkip the guide\t" "$nodes" || break
      sleep 0.1
    done
  fi
  stays_idle "the Jobs screen"

  # The row shows the job's name: the title's part before its first comma.
  row=$(node_rect button "${title%%,*}") \
    || fail "$renderer: no row for ${title%%,*} in the node log"
  point_at "$row"
  # A slow frame between the two clicks on a loaded machine can leave the
  # row only picked (the toolkit counts frame time, not the events' own);
  # the user double-clicks again. The second counts from the double-click
  # that opened it. Three tries at most.
  opened=""
  for attempt in 1 2 3; do
    xdotool click 1
    sleep 0.08
    xdotool click 1
    clicked=$(date +%s%N)
    while [ $(($(date +%s%N) - clicked)) -lt 1000000000 ]; do
      wid=$(xdotool search --name 'Plyfold Pro' | head -n1)
      name=$(xdotool getwindowname "$wid" 2>/dev/null || true)
      if [ "$name" = "$title" ]; then opened=yes; break; fi
      sleep 0.05
    done
    [ -n "$opened" ] && break
    # A job that opens later was slow, not missed: that fails below.
    sleep 2
    name=$(xdotool getwindowname "$wid" 2>/dev/null || true)
    [ "$name" = "Jobs — Plyfold Pro" ] || break
    echo "$renderer: the double-click $attempt left the Jobs screen showing" >&2
  done
  import -window root "$shots/jobs-open-$renderer.png"
  [ "$name" != "$title" ] || [ -n "$opened" ] \
    || fail "$renderer: the job took more than a second to open after the double-click"
  [ -n "$opened" ] || fail "$renderer: a second after the double-click the window is named '$name'"
  stays_idle "the job's screen"

  end_with_term "$pid" "$renderer"
  echo "$renderer: '$name' after the double-click; screenshot in $shots/jobs-open-$renderer.png"
done
echo "jobs open: all good"
