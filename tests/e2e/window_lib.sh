# Shared by the scripts that run the real window under Xvfb (sourced).
#
# Nothing here waits for a time that assumes a speed: every wait polls for a
# state the program reports (the node log, the window's name, a file) and
# gives up after $E2E_WAIT seconds (120 by default), so that a busy machine
# is slow but never wrong. The node log's first line tells which frame wrote
# it, where that frame's events left the pointer, the window's size, whether
# another frame follows at once, and how many button releases, wheel
# notches, key releases and typed characters the frames have taken: each
# input below returns once the program has taken it.
#
# The functions for scripts, by use:
#
# Starting and ending
#   job_window_args EXE SHOTS FIXTURE TITLE   reads a script's usual arguments:
#                                   sets exe, shots (made), fixture, title
#   fresh                           a fresh home under a new $T: HOME, XDG_*,
#                                   PLYFOLD_JOBS, TZ=UTC; sets nodes, LOG, GRAPHICS
#   start_program RENDERER WANT [ARG...]   THE start-up preamble: starts $exe
#                                   on the fresh home with the node log, waits
#                                   for its own window to be named WANT and,
#                                   on the Jobs screen, skips the guide
#                                   (KEEP_GUIDE=1 keeps it); sets pid, wid,
#                                   name, X Y WIDTH HEIGHT; the program is
#                                   killed if the script stops early.
#                                   Environment for the program: prefix it
#                                   (PLYFOLD_TEST_DROP=f start_program ...)
#   start_on_jobs_screen            start_program "${renderer:-opengl}" on the
#                                   Jobs screen
#   open_job_window [RENDERER]      fresh, the fixture copied into the jobs
#                                   folder as $job and opened by its path
#   open_fixture_from_jobs_screen [RENDERER]   fresh, the fixture copied as
#                                   $job, started on the Jobs screen and
#                                   opened from its list
#   open_job_from_list              double-clicks the row of $title's customer
#                                   on the Jobs screen until the job opens
#   end_with_term PID LABEL         TERM (SDL's quit), which must end it with 0
#   end_program LABEL               the same for $pid, the early-stop kill off
#
# Waiting for the program's state (each returns 1 after $E2E_WAIT s)
#   wait_until CMD [ARG...]         until the command succeeds
#   wait_for_window_name WANT [TENTHS]   this program's window named WANT;
#                                   sets wid and name
#   node_line ROLE LABEL            the node's latest log line (PCRE label)
#   node_rect ROLE LABEL            its rectangle "left top right bottom"
#   node_flags ROLE LABEL           its flags (d c s f letters)
#   wait_flag ROLE LABEL LETTER     until its flags hold LETTER, or lack it
#                                   when given as !LETTER
#   node_gone ROLE LABEL            until no such node is logged
#   log_has PCRE                    until a line of the node log matches
#   field_holds LABEL TEXT          until the text field holds TEXT
#   plan_canvas_rect [NODES]        the plan canvas's rectangle
#   wait_settled                    until the latest frame asked for no other
#                                   at once (what it shows has settled)
#   wait_for_quiet FILE             until FILE (a frame log) stops growing
#   wait_for_file PATH [PCRE]       until the file exists (and holds PCRE)
#   wait_for_exit PID               until the process has ended
#
# The same states checked once, without waiting (for wait_until, or for a
# check that something did not happen once the window has settled)
#   flag_is ROLE LABEL LETTER|!LETTER, node_absent ROLE LABEL, log_matches
#   PCRE, file_has PATH [PCRE], settled, logged_line ROLE LABEL (may be empty)
#   read_input                      the latest frame's input line into in_frame,
#                                   in_x, in_y, in_w, in_h, in_flags,
#                                   in_released, in_wheel, in_keys, in_chars
#   window_geometry                 X Y WIDTH HEIGHT of $wid now
#
# Input, each waiting until the program has taken it (X Y are window pixels)
#   pointer_to X Y                  the pointer moved to the window's X Y
#   point_at_rect RECT              ... to a rectangle's middle
#   point_at ROLE LABEL             ... to a node's middle, once it stands still
#   click [BUTTON]                  a click where the pointer is (4, 5: wheel)
#   click_at X Y                    pointer_to and click
#   click_rect RECT                 point_at_rect and click
#   click_node ROLE LABEL           point_at and click; fails without the node
#   double_click                    two clicks at once where the pointer is
#   shift_click                     a click with Shift held
#   press_button / release_button [BUTTON]   a button held for a drag
#   move_by DX DY                   a relative move (the only kind a grab passes)
#   wheel up|down [NOTCHES]         wheel notches where the pointer is
#   press KEY...                    xdotool keys (ctrl+s, Return, ...)
#   type_text TEXT                  typed characters
#   resize_window W H               the window's new size taken by a frame
#   scroll_to_node ROLE LABEL       wheels the side panel until the node lies
#                                   above its foot
#
# Looking
#   shot NAME                       once settled, the screen in $shots/NAME.png
#                                   (or in NAME when it is a path with a /)
#   pixels_of PNG COLOUR, colour_box, den_middle, pick_den_on_plan,
#   show_seams_view                 helpers for the baker and seams jobs
#
# Work a check must find under way is held by the script, never caught
# while it lasts: the program's test seams hold it until the script lets it
# go. PLYFOLD_TEST_HOLD_READ=<job file name>:<file> holds the jobs list's
# read of that job until the file exists; PLYFOLD_TEST_HOLD_MOVE=<file> lets
# the jobs folder's move copy as many files as the number the file holds;
# PLYFOLD_TEST_HOLD_TOASTS=<file> keeps the job screen's messages on show
# while the file exists; PLYFOLD_TEST_FAIL_LAYOUT=<file> makes the job
# screen's carpet layout stop on an error ("the layout failed") while the
# file exists. The program reads them, and PLYFOLD_TEST_NODES and
# PLYFOLD_TEST_DROP, in app/seams/test_switches.hpp alone, and a start with
# any of them set names them in its first line on standard error ($T/stderr).
#
# Moving a script onto these: its own start (the program started, the
# window searched, the guide skipped) becomes fresh, the files laid, then
# start_program; "xdotool mousemove ...; sleep; xdotool click 1" becomes
# click_at or click_node, "xdotool key" press, "xdotool type" type_text,
# "sleep; import -window root" shot, and a loop that polls the log or a
# file wait_until, log_has, node_rect or wait_for_file.

export E2E_WAIT=${E2E_WAIT:-120}

# A failing script takes its windows with it: a window left running would
# hold ctest to the script's time-out and be taken for the next script's.
# The screen as it was is kept beside the script's screenshots.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${shots:-}" ] && [ -n "${DISPLAY:-}" ]; then
    import -window root "$shots/$(basename "$0" .sh)-failed.png" 2>/dev/null || true
  fi
  pkill -KILL -P $$ 2>/dev/null || true
  exit 1
}
trap 'pkill -KILL -P $$ 2>/dev/null || true' EXIT

# Microseconds since the epoch.
now_us() { printf '%s' "${EPOCHREALTIME//[.,]/}"; }

# Runs the command until it succeeds, polling every tenth of a second, for
# $E2E_WAIT seconds at most (or the tenths given by WAIT_TENTHS).
wait_until() {
  local end=$(($(now_us) + ${WAIT_TENTHS:-$((E2E_WAIT * 10))} * 100000))
  until "$@"; do
    [ "$(now_us)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# The arguments of a script that opens a job in the window: the program,
# the folder for screenshots (made here), the fixture job and the title the
# window should take; sets exe, shots, fixture and title. It needs a display.
job_window_args() {
  exe=$(readlink -f "$1")
  shots=$2
  fixture=$3
  title=$4
  mkdir -p "$shots"
  rm -f "$shots/$(basename "$0" .sh)-failed.png"
  [ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"
}

# A fresh home for one run: its own data, config and jobs folders.
fresh() {
  T=$(mktemp -d)
  export HOME=$T/home XDG_DATA_HOME=$T/data XDG_CONFIG_HOME=$T/config
  export PLYFOLD_JOBS=$T/shop/jobs TZ=UTC
  unset LOCALAPPDATA USERPROFILE PLYFOLD_RENDERER LATHWORK_RENDERER PLYFOLD_TRIED LATHWORK_TRIED
  unset SDL_VIDEO_GL_DRIVER
  mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$PLYFOLD_JOBS"
  LOG="$XDG_DATA_HOME/Plyfold Pro/start.log"
  GRAPHICS=$T/shop/graphics.txt
  nodes=$T/nodes.txt
}

# The latest frame's input line, read into in_frame, in_x, in_y, in_w,
# in_h, in_flags, in_released, in_wheel, in_keys and in_chars; 1 while the
# log has none.
read_input() {
  local line
  line=$(awk -F'\t' '$1 == "input" { print $2, $3, ($4 == "" ? "-" : $4), $5; exit }' \
    "$nodes" 2>/dev/null) || return 1
  [ -n "$line" ] || return 1
  read -r in_frame in_x in_y in_w in_h in_flags in_released in_wheel in_keys in_chars <<<"$line"
}

# Waits up to 20 s (or the tenths of a second given second) for the
# program's window to take the name given; sets wid and name (the last name
# seen). The window of the program started ($pid, while it runs) is the one
# looked at, whatever else is on the display.
# (One display connection a look: a display starved of processor time on a
# loaded machine refuses connections that come faster than it takes them.)
window_named() {
  local of=()
  if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then of=(--all --pid "$pid"); fi
  name=$(xdotool search "${of[@]}" --name 'Plyfold Pro' getwindowname 2>/dev/null | head -n1 || true)
  [ "$name" = "$1" ] || return 1
  wid=$(xdotool search "${of[@]}" --name 'Plyfold Pro' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ]
}
named_or_gone() { window_named "$1" || process_gone "$pid"; }
wait_for_window_name() {
  name=""
  wid=""
  WAIT_TENTHS=${2:-} wait_until window_named "$1"
}

# The window's place and size now: X, Y, WIDTH and HEIGHT.
window_geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }

# Starts the program ($exe, drawing with the renderer given, the rest its
# arguments) on the fresh home with its node log in $nodes, waits for its
# own window to take the name WANT and for its first frame's log; on the
# Jobs screen the getting-started guide a first start shows is skipped
# unless KEEP_GUIDE=1. Sets pid, wid, name and the window's X, Y, WIDTH and
# HEIGHT; the program is killed if the script stops before it ends it.
start_program() {
  local renderer_asked=$1 want=$2
  shift 2
  rm -f "$nodes"
  local attempt
  for attempt in 1 2; do
    PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "$renderer_asked" "$@" 2>"$T/stderr" &
    pid=$!
    trap 'kill -KILL "$pid" 2>/dev/null || true; pkill -KILL -P $$ 2>/dev/null || true' EXIT
    wait_until named_or_gone "$want" || fail "the window is named '$name', not '$want': $(cat "$T/stderr")"
    process_gone "$pid" || break
    wait "$pid" || true
    # A display that refused the program's connection (a loaded machine's
    # Xvfb can) is the machine's doing, not the program's: once more.
    if [ "$attempt" -eq 1 ] && grep -q "SDL couldn't start its video" "$T/stderr"; then
      echo "the display refused the program's connection: started again: $(cat "$T/stderr")" >&2
      continue
    fi
    fail "the program ended before its window was named '$want': $(cat "$T/stderr")"
  done
  wait_until read_input || fail "the window logs no frame: $(cat "$T/stderr")"
  window_geometry
  if [ "$want" = "Jobs — Plyfold Pro" ] && [ "${KEEP_GUIDE:-}" != 1 ]; then skip_guide; fi
}

# The fixture job opened from the command line in a fresh home, the frame
# log in $1 (the caller's variables before the call reach the program too),
# once its carpet layout shows; the plan canvas's middle in cx and cy.
open_fixture_logging_frames() {
  local frames=$1
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  rm -f "$frames"
  PLYFOLD_FRAME_LOG=$frames start_program opengl "$title" "$job"
  local canvas left top right bottom
  canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
  read -r left top right bottom <<<"$canvas"
  cx=$(((left + right) / 2))
  cy=$(((top + bottom) / 2))
  # The carpet is laid out on its own thread: pictures are taken once its
  # rolls show, never while one still says "Updating".
  wait_until log_matches "^label\t[^\t]* off a [^\t]* roll, [^\t]*cuts?\t" ||
    fail "the carpet layout never showed"
}

# A first start shows the getting-started guide over the list: skipped. The
# guide opens with the Jobs screen's first frames, before the list settles.
skip_guide() {
  wait_settled || fail "the Jobs screen never settled"
  if grep -qP "^button\tSkip the guide\t" "$nodes"; then
    click_node button 'Skip the guide'
    node_gone button 'Skip the guide' || fail "the guide stays after Skip the guide"
  fi
}

# The Jobs screen, drawing with $renderer (OpenGL when unset).
start_on_jobs_screen() { start_program "${renderer:-opengl}" "Jobs — Plyfold Pro"; }

# Copies the fixture job into a fresh jobs folder and opens it in the window
# ($exe, drawing with the renderer given, OpenGL by default), the node log in
# $nodes; waits for the window to take $title. Sets job, nodes, pid, wid and
# the window's X, Y, WIDTH and HEIGHT.
open_job_window() {
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  start_program "${1:-opengl}" "$title" "$job"
}

# The fixture copied into a fresh jobs folder, the program started on the
# Jobs screen (OpenGL by default) and the job opened from its list as a
# user does; sets job, nodes, pid, wid and the window's X and Y.
open_fixture_from_jobs_screen() {
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  renderer=${1:-opengl}
  start_on_jobs_screen
  open_job_from_list
}

# Opens the job whose customer starts the title ($title) from the Jobs
# screen with a double-click on its row, and waits for its window name.
# Opening blocks the frame that takes the second click, so once the clicks
# are taken and the window has settled, the Jobs screen still showing
# means the two clicks were taken apart (the toolkit counts frame time
# between them): the user double-clicks again, as anyone would. Three
# tries at most.
open_job_from_list() {
  local attempt row=${title%%,*}
  for attempt in 1 2 3; do
    point_at button "$row" || fail "no row for $row on the Jobs screen"
    double_click
    wait_settled || fail "the window never settled after the double-click"
    if ! grep -qP "^group\thome title\t" "$nodes"; then
      wait_for_window_name "$title" || fail "the job opened, but the window is named '$name'"
      window_geometry
      return 0
    fi
    echo "the double-click $attempt left the Jobs screen showing" >&2
  done
  fail "three double-clicks left the window named '$name'"
}

# Ends the program of that pid with TERM (SDL's quit), which must exit 0;
# the second argument labels the failure (the renderer, say).
end_with_term() {
  kill -TERM "$1"
  local rc=0
  wait "$1" || rc=$?
  [ "$rc" -eq 0 ] || fail "$2: the window ended with $rc after TERM: $(cat "$T/stderr")"
}
end_program() {
  trap 'pkill -KILL -P $$ 2>/dev/null || true' EXIT
  end_with_term "$pid" "$1"
}

# Until the process has ended.
process_gone() { ! kill -0 "$1" 2>/dev/null; }
wait_for_exit() { wait_until process_gone "$1"; }

# Until the file exists, and holds a line matching the pattern when one is
# given.
file_has() { [ -e "$1" ] && { [ -z "${2:-}" ] || grep -qP -- "$2" "$1" 2>/dev/null; }; }
wait_for_file() { wait_until file_has "$@"; }

# The latest logged line of the node of that role and label.
logged_line() { grep -P "^$1\t$2\t" "$nodes" 2>/dev/null | tail -n1; }
node_logged() { [ -n "$(logged_line "$1" "$2")" ]; }

# The node's line, waiting for the log to name it.
node_line() {
  wait_until node_logged "$1" "$2" || return 1
  logged_line "$1" "$2"
}

# The rectangle (left top right bottom) of the last node of that role and
# label in the node log, waiting for the log to name it.
node_rect() {
  local line
  line=$(node_line "$1" "$2") || return 1
  printf '%s' "$line" | cut -f3
}

# The node's flags, waiting for the log to name it.
node_flags() {
  local line
  line=$(node_line "$1" "$2") || return 1
  printf '%s' "$line" | cut -f4
}

# Until the node's flags hold the letter (or, given as !letter, lack it).
flag_is() {
  local flags
  flags=$(logged_line "$1" "$2" | cut -f4)
  node_logged "$1" "$2" || return 1
  case "$3" in
    !*) [[ "$flags" != *"${3#!}"* ]] ;;
    *) [[ "$flags" == *"$3"* ]] ;;
  esac
}
wait_flag() { wait_until flag_is "$@"; }

# Until no node of that role and label is logged.
node_absent() { ! grep -qP "^$1\t$2\t" "$nodes" 2>/dev/null; }
node_gone() { wait_until node_absent "$1" "$2"; }

# Until a line of the node log matches the pattern.
log_matches() { grep -qP -- "$1" "$nodes" 2>/dev/null; }
log_has() { wait_until log_matches "$1"; }

# Until the text field of that label holds the text given (characters
# typed quickly can take frames to arrive).
field_holds() { log_has "^text_field\t$1\t.*\t$2\$"; }

# The plan canvas's rectangle (left top right bottom) as the node log last
# gives it, waiting for the log to name it.
plan_canvas_rect() {
  local nodes=${1:-$nodes}
  node_rect canvas plan
}

# Until the latest frame asked for no other at once: what it drew has
# settled (a window the toolkit measures, a table fitting its columns, a
# repaint asked for).
settled() { read_input && [[ "$in_flags" != *a* ]]; }
wait_settled() { wait_until settled; }

# Waits until the frame log (one line a frame) has grown by no line for
# half a second: the window has drawn everything it was sent.
log_lines() { wc -l <"$1" 2>/dev/null || echo 0; }
quiet_for_half_a_second() {
  local before
  before=$(log_lines "$1")
  sleep 0.5
  [ "$before" -eq "$(log_lines "$1")" ]
}
wait_for_quiet() { wait_until quiet_for_half_a_second "$1"; }

# The screen once the window has settled, as $shots/NAME.png (or as the
# file named, given a path with a slash).
shot() {
  wait_settled || fail "the window never settled for the screenshot $1"
  local file="$shots/$1.png"
  [[ "$1" == */* ]] && file=$1
  import -window root "$file"
}

# --- Input. Every function returns once a frame has taken it.

pointer_at() { read_input && [ "$in_x" -eq "$1" ] && [ "$in_y" -eq "$2" ] && [[ "$in_flags" != *o* ]]; }

# The pointer moved to the window's X Y (pixels from its top left; the
# window's place is X and Y as last read). A pointer already there gets no
# event from the move, so it is moved off by a pixel first and back: the
# window has then been told where it is.
pointer_to() {
  pointer_at "$1" "$2" && return 0
  local sx=$((X + $1)) sy=$((Y + $2))
  xdotool mousemove $((sx + 1)) "$sy" mousemove "$sx" "$sy"
  wait_until pointer_at "$1" "$2" || fail "the window never took the pointer at $1 $2"
}

# The middle of a rectangle (left top right bottom) as "x y": of the part
# of it inside the window (a page may reach past the window's foot).
rect_middle() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  left=${left%.*} top=${top%.*} right=${right%.*} bottom=${bottom%.*}
  [ "$left" -ge 0 ] || left=0
  [ "$top" -ge 0 ] || top=0
  [ "$right" -lt "${WIDTH:-$right}" ] || right=$((WIDTH - 1))
  [ "$bottom" -lt "${HEIGHT:-$bottom}" ] || bottom=$((HEIGHT - 1))
  printf '%s %s' $(((left + right) / 2)) $(((top + bottom) / 2))
}

# Moves the pointer onto the middle of a rectangle of the window.
point_at_rect() {
  local x y
  read -r x y <<<"$(rect_middle "$1")"
  pointer_to "$x" "$y"
}

# Moves the pointer onto the middle of the node of that role and label, and
# again while the frame that took the pointer has the node elsewhere (a
# window placed or a list reloaded under it); 1 when no node is logged.
point_at() {
  local rect
  rect=$(node_rect "$1" "$2") || return 1
  for _ in 1 2 3 4 5; do
    point_at_rect "$rect"
    [ "$(logged_line "$1" "$2" | cut -f3)" = "$rect" ] && return 0
    rect=$(node_rect "$1" "$2") || return 1
  done
  return 0
}

# Until the frames have taken that many releases (or wheel notches, keys,
# characters: the field's name) beyond the count given.
count_of() { read_input && printf '%s' "${!1}"; }
counted_beyond() { read_input && [ "${!1}" -ge $(($2 + $3)) ]; }
taken() {
  local field=$1 n=$2
  shift 2
  local before
  before=$(count_of "$field") || fail "the window logs no frame"
  "$@"
  wait_until counted_beyond "$field" "$before" "$n" || fail "the window never took: $*"
}

# A click where the pointer is; buttons 4 and 5 are the wheel's.
click() {
  case "${1:-1}" in
    4 | 5) taken in_wheel 1 xdotool click "$1" ;;
    *) taken in_released 1 xdotool click "${1:-1}" ;;
  esac
}
click_at() {
  pointer_to "$1" "$2"
  click
}
click_rect() {
  point_at_rect "$1"
  click
}
click_node() {
  point_at "$1" "$2" || fail "no $1 '$2' in the node log"
  click
}
# A double-click where the pointer is. Its four events go to the display
# at once: Xvfb, busy with the window's pictures on a loaded machine, may
# otherwise pass the second click on a second later, which to the program
# is a second click, not a double-click (its own clock times clicks by
# when they reach it).
double_click() { taken in_released 2 xdotool mousedown 1 mouseup 1 mousedown 1 mouseup 1; }
shift_click() {
  local before
  before=$(count_of in_keys)
  taken in_released 1 xdotool keydown shift click 1 keyup shift
  wait_until counted_beyond in_keys "$before" 1 || fail "the window never took Shift's release"
}

# A button held for a drag, and let go.
button_held() { read_input && [[ "$in_flags" == *"$1"* ]]; }
press_button() {
  xdotool mousedown "${1:-1}"
  wait_until button_held "${1:-1}" || fail "the window never took button ${1:-1} down"
}
release_button() { taken in_released 1 xdotool mouseup "${1:-1}"; }

# A relative move of the pointer: with a button held the window has the
# pointer grabbed, and Xvfb passes only relative moves of xdotool through.
move_by() {
  read_input || fail "the window logs no frame"
  local x=$((in_x + $1)) y=$((in_y + $2))
  xdotool mousemove_relative -- "$1" "$2"
  wait_until pointer_at "$x" "$y" || fail "the window never took the pointer's move to $x $y"
}

# A middle-button pan from where the pointer is, in ten steps of 15 by 4
# pixels, each taken before the next.
middle_button_pan() {
  press_button 2
  for _ in $(seq 1 10); do move_by 15 4; done
  release_button 2
}

# Wheel notches where the pointer is: up or down, one by default.
wheel() {
  local button=5
  [ "$1" = up ] && button=4
  taken in_wheel "${2:-1}" xdotool click --repeat "${2:-1}" --delay 30 "$button"
}

# Keys as xdotool names them (ctrl+s, Return, ...), each taken once every
# key of it is released. Keys go to the window under the pointer (Xvfb has
# no window manager).
press() {
  local k n=0
  for k in "$@"; do
    local parts=${k//[^+]/}
    n=$((n + ${#parts} + 1))
  done
  taken in_keys "$n" xdotool key "$@"
}

# Typed characters (a key each).
type_text() { taken in_chars "${#1}" xdotool type --delay 40 "$1"; }

# The window made W by H pixels; returns once a frame has it.
window_sized() { read_input && [ "$in_w" -eq "$1" ] && [ "$in_h" -eq "$2" ]; }
resize_window() {
  xdotool windowsize "$wid" "$1" "$2"
  wait_until window_sized "$1" "$2" || fail "the window never took the size $1 x $2"
  wait_settled || fail "the window never settled at $1 x $2"
  window_geometry
}

# Wheels the side panel under the node of that role and label until the
# node lies above the panel's foot (150 points over the window's bottom),
# at most 20 notches; fails when it never does.
scroll_to_node() {
  local rect left bottom
  window_geometry
  for _ in $(seq 20); do
    rect=$(node_rect "$1" "$2") || return 1
    read -r left _ _ bottom <<<"$rect"
    [ "${bottom%.*}" -lt $((HEIGHT - 150)) ] && return 0
    pointer_to $((${left%.*} + 10)) $((HEIGHT / 2))
    wheel down
    wait_settled || return 1
  done
  return 1
}

# --- The plan.

# With the pointer over the plan (so that the key goes to the window), the
# key 3 shows the Seams view; its layout comes from its thread and wakes
# the window by itself: waits for the seams over the plan.
show_seams_view() {
  point_at_rect "$(plan_canvas_rect)" || fail "no plan canvas in the node log"
  press 3
  log_has "^image\tSeams of the carpet layout\t" || fail "no seams over the plan after the Seams view opened"
}

# Den lies in the baker job's plan at the lower left: the pointer walks a
# grid there until a click shows Den's name field in Properties.
pick_den_on_plan() {
  local canvas cl ct cr cb fx fy
  canvas=$(plan_canvas_rect) || fail "no plan canvas in the node log"
  read -r cl ct cr cb <<<"$canvas"
  cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
  for fy in 90 80 70 60; do
    for fx in 10 20 30 40; do
      click_at $((cl + (cr - cl) * fx / 100)) $((ct + (cb - ct) * fy / 100))
      wait_settled || fail "the window never settled after a click on the plan"
      grep -qP "^text_field\tRoom name\t.*\tDen$" "$nodes" && return 0
    done
  done
  fail "no click on the plan's lower left picked Den"
}

# How many pixels of the screenshot have the colour.
pixels_of() { convert "$1" -format %c histogram:info:- | grep -i "$2" | awk '{s += $1} END {print s + 0}'; }

# The box (width height left top) of the pixels of that colour inside the
# region (left top right bottom, window points) of the screenshot, the box's
# corner in window points; the window $wid's place in X and Y.
colour_box() {
  local shot=$1 colour=$2 l=$3 t=$4 r=$5 b=$6 w h x y
  read -r w h x y <<<"$(convert "$shot" -crop "$((r - l))x$((b - t))+$((X + l))+$((Y + t))" +repage \
    -fill black +opaque "$colour" -fill white -opaque "$colour" -trim -format '%w %h %X %Y' info:)"
  printf '%s %s %s %s' "$w" "$h" $((l + ${x#+})) $((t + ${y#+}))
}

# The middle of Den in the baker job's plan (window points) as "x y": the
# drawn room at the plan's lower left, the floor colour in the lower left
# of the canvas (left top right bottom), below the measured rooms' row.
den_middle() {
  local shot=$1 fw fh fx fy dw dh dx dy
  read -r fw fh fx fy <<<"$(colour_box "$shot" "#ECE3CC" "$2" "$3" "$4" "$5")"
  read -r dw dh dx dy <<<"$(colour_box "$shot" "#ECE3CC" "$fx" $((fy + fh * 7 / 10)) \
    $((fx + fw * 45 / 100)) $((fy + fh)))"
  [ "$dw" -gt 20 ] && [ "$dh" -gt 20 ] || return 1
  printf '%s %s' $((dx + dw / 2)) $((dy + dh / 2))
}
