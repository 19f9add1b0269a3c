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
  local frames="$shots/kept-$kept-frames.tsv"
  PLYFOLD_KEPT_LAYERS=$kept open_fixture_logging_frames "$frames"
  # Off the canvas while the first picture is taken.
  pointer_to 0 0
  wait_for_quiet "$frames" || fail "$kept: the window kept drawing"
  shot "kept-$kept-still"
  pointer_to "$cx" "$cy"
  middle_button_pan
  pointer_to 0 0
  wait_for_quiet "$frames" || fail "$kept: the window kept drawing after the pan"
  shot "kept-$kept-panned"
  # The pan moved the plan: the middle button is the toolkit's middle one.
  local moved
  moved=$(compare -metric AE "$shots/kept-$kept-still.png" "$shots/kept-$kept-panned.png" null: 2>&1 || true)
  [[ "$moved" =~ ^[0-9]+$ ]] && [ "$moved" -gt 1000 ] \
    || fail "$kept: the middle-button pan left the plan where it was ($moved pixels moved)"
  # Every room picked (Ctrl+A), then the pointer over a floor: the first
  # pixel of the carpet fill in the panned picture, well inside its room.
  press ctrl+a
  local floor
  # (grep stops at the first: convert then ends on a closed pipe.)
  floor=$(convert "$shots/kept-$kept-panned.png" txt:- 2>/dev/null | grep -m1 -i '#ECE3CC' |
    cut -d: -f1) || true
  [ -n "$floor" ] || fail "$kept: no room floor in the panned picture"
  pointer_to $((${floor%,*} + 30 - X)) $((${floor#*,} + 30 - Y))
  wait_for_quiet "$frames" || fail "$kept: the window kept drawing with the rooms picked"
  shot "kept-$kept-picked"
  end_program "$kept"
}

run on
run off
# The kept run did show kept pictures: at its fewest, a frame of it drew
# the plan's thousands of vertices fewer than one painted straight in.
# Only frames after the plan's picture was first made count: a job named on
# the command line opens in the second frame, over the Jobs screen's first.
fewest() { awk -F'\t' '$5 > 0 { print $3 }' "$1" | sort -n | head -n1; }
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
