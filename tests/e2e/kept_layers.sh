#!/usr/bin/env bash
# The plan kept as pictures between frames against the plan painted
# straight in, in the real window under Xvfb with OpenGL (run by ctest -L
# gui inside xvfb-run). The same job and the same moves run twice, once
# with the kept layers and once with PLYFOLD_KEPT_LAYERS=off: the plan as
# opened, after a middle-button pan, and with every room picked and the pointer
# over one of them (two layers with the light between them). Each pair of
# screenshots may differ only by rounding (colour kept premultiplied in 8
# bits, on the antialiased edges of lines): no pixel by more than 1%.
#   kept_layers.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

run() {
  local kept=$1
  fresh
  local job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  local nodes=$T/nodes.txt
  rm -f "$shots/kept-$kept-frames.tsv"
  PLYFOLD_KEPT_LAYERS=$kept PLYFOLD_TEST_NODES=$nodes PLYFOLD_FRAME_LOG="$shots/kept-$kept-frames.tsv" \
    "$exe" --renderer opengl "$job" 2>"$T/stderr" &
  local pid=$!
  timeout 20 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "$kept: no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$title" || fail "$kept: the window is named '$name', not '$title'"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local canvas
  canvas=$(plan_canvas_rect "$nodes") || fail "$kept: no plan canvas in the node log"
  local left top right bottom
  read -r left top right bottom <<<"$canvas"
  local cx=$((X + (left + right) / 2)) cy=$((Y + (top + bottom) / 2))
  # Off the canvas while the first picture is taken.
  xdotool mousemove "$X" "$Y"
  sleep 1
  wait_for_quiet "$shots/kept-$kept-frames.tsv" || true
  import -window root "$shots/kept-$kept-still.png"
  xdotool mousemove "$cx" "$cy" mousedown 2
  for i in $(seq 1 10); do
    xdotool mousemove $((cx + 15 * i)) $((cy + 4 * i))
    sleep 0.05
  done
  xdotool mouseup 2
  xdotool mousemove "$X" "$Y"
  sleep 0.5
  wait_for_quiet "$shots/kept-$kept-frames.tsv" || true
  import -window root "$shots/kept-$kept-panned.png"
  # Every room picked (Ctrl+A), then the pointer over a floor: the first
  # pixel of the carpet fill in the panned picture, well inside its room.
  xdotool key ctrl+a
  sleep 0.3
  local floor
  # (grep stops at the first: convert then ends on a closed pipe.)
  floor=$(convert "$shots/kept-$kept-panned.png" txt:- 2>/dev/null | grep -m1 -i '#ECE3CC' |
    cut -d: -f1) || true
  [ -n "$floor" ] || fail "$kept: no room floor in the panned picture"
  xdotool mousemove $((${floor%,*} + 30)) $((${floor#*,} + 30))
  sleep 0.5
  wait_for_quiet "$shots/kept-$kept-frames.tsv" || true
  import -window root "$shots/kept-$kept-picked.png"
  kill -TERM "$pid"
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "$kept: the window ended with $rc after TERM: $(cat "$T/stderr")"
}

run on
run off
# The kept run did show kept pictures: at its fewest, a frame of it drew
# the plan's thousands of vertices fewer than one painted straight in.
fewest() { cut -f3 "$1" | sort -n | head -n1; }
on_fewest=$(fewest "$shots/kept-on-frames.tsv")
off_fewest=$(fewest "$shots/kept-off-frames.tsv")
[ "$((on_fewest + 1000))" -lt "$off_fewest" ] \
  || fail "the kept run drew $on_fewest vertices in a frame at fewest, straight in $off_fewest"
for shot in still panned picked; do
  a="$shots/kept-on-$shot.png"
  b="$shots/kept-off-$shot.png"
  read -r w h <<<"$(identify -format '%w %h' "$a")"
  total=$((w * h))
  # compare prints the count on stderr and exits 1 when anything differs.
  near=$(compare -metric AE -fuzz 1% "$a" "$b" null: 2>&1 || true)
  exact=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
  [[ "$near" =~ ^[0-9]+$ ]] || fail "$shot: compare said '$near'"
  [ "$near" -eq 0 ] || fail "$shot: $near pixels differ by more than 1% ($a, $b)"
  echo "$shot: $exact of $total pixels differ by rounding alone"
done
echo "kept layers: all good"
