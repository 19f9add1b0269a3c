#!/usr/bin/env bash
# Frames drawn in parts against frames drawn whole, in the real window under
# Xvfb with OpenGL on llvmpipe (run by ctest -L gui inside xvfb-run). The
# same job and the same moves run twice, once as the window draws on the
# processor (only what changed, shown with a copy of those parts) and once
# with PLYFOLD_PARTIAL_FRAMES=off: the plan as opened, with the pointer
# over it, after a middle-button pan, after three wheel notches, and with
# every room picked and the pointer over one. Each pair of screenshots must
# be the same pixels but for rounding: the plan shown from its kept picture
# in one run may be painted straight in by the other, whose frames fall
# otherwise between the wheel's notches (colour kept premultiplied in 8
# bits, on antialiased edges); a part left undrawn would show a stale
# picture, far more than 1% off.
#   partial_frames.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

run() {
  local partial=$1
  local frames="$shots/partial-$partial-frames.tsv"
  PLYFOLD_PARTIAL_FRAMES=$partial open_fixture_logging_frames "$frames"
  pointer_to 0 0
  wait_for_quiet "$frames" || fail "$partial: the window kept drawing"
  shot "partial-$partial-still"
  # The pointer across the plan in steps, each frame drawn before the next.
  for i in $(seq 0 8); do pointer_to $((cx - 200 + 50 * i)) $((cy - 80 + 20 * i)); done
  wait_for_quiet "$frames" || fail "$partial: the window kept drawing under the pointer"
  shot "partial-$partial-hovered"
  middle_button_pan
  wait_for_quiet "$frames" || fail "$partial: the window kept drawing after the pan"
  shot "partial-$partial-panned"
  wheel up 3
  wait_for_quiet "$frames" || fail "$partial: the window kept drawing after the wheel"
  shot "partial-$partial-zoomed"
  press ctrl+a
  local floor
  floor=$(convert "$shots/partial-$partial-zoomed.png" txt:- 2>/dev/null | grep -m1 -i '#ECE3CC' |
    cut -d: -f1) || true
  [ -n "$floor" ] || fail "$partial: no room floor in the zoomed picture"
  pointer_to $((${floor%,*} + 30 - X)) $((${floor#*,} + 30 - Y))
  wait_for_quiet "$frames" || fail "$partial: the window kept drawing with the rooms picked"
  shot "partial-$partial-picked"
  end_program "$partial"
}

run on
run off
# The run on the processor drew frames in parts (fewer pixels than its
# whole frames); the other only whole ones.
in_parts() {
  awk -F'\t' '{ px[NR] = $6; if ($6 > all) all = $6 } END { n = 0; for (i in px) if (px[i] > 0 && px[i] < all) n++; print n }' "$1"
}
on_parts=$(in_parts "$shots/partial-on-frames.tsv")
off_parts=$(in_parts "$shots/partial-off-frames.tsv")
[ "$on_parts" -gt 10 ] || fail "only $on_parts frames were drawn in parts"
[ "$off_parts" -eq 0 ] || fail "with PLYFOLD_PARTIAL_FRAMES=off $off_parts frames were drawn in parts"
for shot in still hovered panned zoomed picked; do
  a="$shots/partial-on-$shot.png"
  b="$shots/partial-off-$shot.png"
  near=$(compare -metric AE -fuzz 1% "$a" "$b" null: 2>&1 || true)
  exact=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
  [[ "$near" =~ ^[0-9]+$ ]] || fail "$shot: compare said '$near'"
  [ "$near" -eq 0 ] || fail "$shot: $near pixels differ by more than 1% ($a, $b)"
  echo "$shot: $exact pixels differ by rounding alone"
done
echo "partial frames: $on_parts frames drawn in parts, every picture the same"
