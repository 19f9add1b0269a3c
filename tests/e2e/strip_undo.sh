#!/usr/bin/env bash
# The message strip's Undo and Redo buttons read, in the real window under
# Xvfb (run by ctest -L gui inside xvfb-run), with OpenGL: a box room typed
# on the plan, Ctrl+Z offers Redo in the strip, a click on Redo offers
# Undo; each button is filled with the strip's button colour and lettered
# in dark words on it. The script holds the strip's messages on show
# (PLYFOLD_TEST_HOLD_TOASTS) while it looks at them and clicks their
# buttons, which on a loaded machine can take longer than a message lives.
#   strip_undo.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"
hold=$(mktemp)
export PLYFOLD_TEST_HOLD_TOASTS=$hold
open_job_window opengl

# The rectangle (left top right bottom, window points) cut from the
# screenshot, with any further conversion asked for.
cut_out() {
  local shot=$1 l t r b
  read -r l t r b <<<"$2"
  shift 2
  convert "$shot" -crop "$((${r%.*} - ${l%.*}))x$((${b%.*} - ${t%.*}))+$((X + ${l%.*}))+$((Y + ${t%.*}))" \
    +repage "$@" -format %c histogram:info:-
}
# How many pixels of the colour lie in the rectangle.
pixels_in() { cut_out "$1" "$2" | grep -i "$3" | awk '{s += $1} END {print s + 0}'; }
# How many pixels in the rectangle are darker than mid grey: the caption's.
dark_pixels_in() {
  cut_out "$1" "$2" -colorspace gray -threshold 50% | grep -i '#000000\|gray(0)' |
    awk '{s += $1} END {print s + 0}'
}
# The rectangle of the strip's button of that caption: the lowest of that
# name (the title bar has its own Undo and Redo), waiting for the log to
# show it in the strip.
strip_rect() { grep -P "^button\t$1\t" "$nodes" 2>/dev/null | cut -f3 | sort -k2,2n | tail -n1 || true; }
in_strip() {
  local rect
  rect=$(strip_rect "$1")
  [ -n "$rect" ] && [ "$(printf '%s' "$rect" | cut -d' ' -f2)" -gt 600 ]
}
strip_button() {
  wait_until in_strip "$1" || return 1
  strip_rect "$1"
}
# The strip's button of that caption shows filled and lettered.
button_reads() {
  local rect shot=$shots/strip_$1.png
  rect=$(strip_button "$1") || fail "no $1 button in the message strip"
  pointer_to 5 300 # off the button: its colour at rest
  shot "$shot"     # once the strip's fade-in has settled
  [ "$(pixels_in "$shot" "$rect" '#A6C0EC')" -gt 100 ] || fail "the $1 button isn't filled"
  [ "$(dark_pixels_in "$shot" "$rect")" -gt 20 ] || fail "the $1 button's caption doesn't show"
}

click_rect "$(node_rect segment 'Box tool')"
point_at_rect "$(plan_canvas_rect "$nodes")" || fail "no plan canvas in the node log"
type_text "12 x 10"
field_holds Size '12 x 10' || fail "the size box doesn't show 12 x 10"
press Return
node_rect text_field 'Room name' >/dev/null || fail "the box room wasn't drawn"
press ctrl+z
button_reads Redo
click_rect "$(strip_button Redo)"
button_reads Undo
# Saved, so that the window closes without asking.
press ctrl+s
wait_for_window_name "$title" || fail "Ctrl+S left the window named '$name'"
end_program opengl
rm -f "$hold"
echo "the strip's Redo and Undo read; screenshots in $shots"
