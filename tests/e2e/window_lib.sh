# Shared by the scripts that run the real window under Xvfb (sourced).

# A failing script takes its windows with it: a window left running would
# hold ctest to the script's time-out and be taken for the next script's.
fail() {
  echo "FAIL: $*" >&2
  pkill -KILL -P $$ 2>/dev/null || true
  exit 1
}
trap 'pkill -KILL -P $$ 2>/dev/null || true' EXIT

# The arguments of a script that opens a job in the window: the program,
# the folder for screenshots (made here), the fixture job and the title the
# window should take; sets exe, shots, fixture and title. It needs a display.
job_window_args() {
  exe=$(readlink -f "$1")
  shots=$2
  fixture=$3
  title=$4
  mkdir -p "$shots"
  [ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"
}

# The plan canvas's rectangle (left top right bottom) as the node log
# last gives it, waiting up to 10 s for the log to name it.
plan_canvas_rect() {
  local rect=""
  for _ in $(seq 100); do
    rect=$(grep -P "^canvas\tplan\t" "$1" 2>/dev/null | tail -n1 | cut -f3 || true)
    if [ -n "$rect" ]; then printf '%s' "$rect"; return 0; fi
    sleep 0.1
  done
  return 1
}

# With the pointer over the plan (so that the key goes to the window), the
# key 3 shows the Seams view; its layout comes from its thread and wakes
# the window by itself: waits up to 10 s for the seams over the plan.
show_seams_view() {
  local left top right bottom
  read -r left top right bottom <<<"$(plan_canvas_rect "$nodes")" \
    || fail "no plan canvas in the node log"
  xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
  sleep 0.3
  xdotool key 3
  for _ in $(seq 100); do
    grep -qP "^image\tSeams of the carpet layout\t" "$nodes" && return 0
    sleep 0.1
  done
  fail "no seams over the plan 10 s after the Seams view opened"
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
}

# Copies the fixture job into a fresh jobs folder and opens it in the window
# ($exe, drawing with the renderer given, OpenGL by default), the node log in
# $nodes; waits for the window to take $title. Sets job, nodes, pid, wid and
# the window's X, Y, WIDTH and HEIGHT; the program is sent TERM when the
# script ends.
open_job_window() {
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  nodes=$T/nodes.txt
  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "${1:-opengl}" "$job" 2>"$T/stderr" &
  pid=$!
  trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
  timeout 20 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "$title" || fail "the window is named '$name', not '$title'"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# Waits up to 20 s (or the tenths of a second given second) for the
# program's window to take the name given; sets wid and name (the last name
# seen). The window of the program started ($pid, while it runs) is the one
# looked at, whatever else is on the display.
wait_for_window_name() {
  local want=$1 tenths=${2:-200}
  local of=()
  if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then of=(--all --pid "$pid"); fi
  name=""
  wid=""
  for _ in $(seq "$tenths"); do
    wid=$(xdotool search "${of[@]}" --name 'Plyfold Pro' | head -n1)
    name=$(xdotool getwindowname "$wid" 2>/dev/null || true)
    [ "$name" = "$want" ] && return 0
    sleep 0.1
  done
  return 1
}

# Ends the program of that pid with TERM (SDL's quit), which must exit 0;
# the second argument labels the failure (the renderer, say).
end_with_term() {
  kill -TERM "$1"
  local rc=0
  wait "$1" || rc=$?
  [ "$rc" -eq 0 ] || fail "$2: the window ended with $rc after TERM: $(cat "$T/stderr")"
}

# The rectangle (left top right bottom) of the last node of that role and
# label in the node log ($nodes), waiting up to 10 s for the log to name it.
node_rect() {
  local line=""
  for _ in $(seq 100); do
    line=$(grep -P "^$1\t$2\t" "$nodes" 2>/dev/null | tail -n1 || true)
    if [ -n "$line" ]; then printf '%s' "$line" | cut -f3; return 0; fi
    sleep 0.1
  done
  return 1
}

# Waits up to 5 s for the text field of that label to hold the text given
# (characters typed quickly can take frames to arrive).
field_holds() {
  for _ in $(seq 50); do
    grep -qP "^text_field\t$1\t.*\t$2\$" "$nodes" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 5 s for no node of that role and label to be logged.
node_gone() {
  for _ in $(seq 50); do
    grep -qP "^$1\t$2\t" "$nodes" || return 0
    sleep 0.1
  done
  return 1
}

# Moves the pointer onto the middle of a rectangle (left top right bottom)
# of the window $wid, then a moment to settle.
point_at_rect() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
  sleep 0.3
}

# Wheels the side panel under the node of that role and label until the
# node lies above the panel's foot (150 points over the window's bottom),
# at most 20 notches; fails when it never does.
scroll_to_node() {
  local rect left bottom
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  for _ in $(seq 20); do
    rect=$(node_rect "$1" "$2") || return 1
    read -r left _ _ bottom <<<"$rect"
    [ "${bottom%.*}" -lt $((HEIGHT - 150)) ] && return 0
    xdotool mousemove $((X + ${left%.*} + 10)) $((Y + HEIGHT / 2))
    xdotool click 5
    sleep 0.3
  done
  return 1
}

# Clicks the middle of a rectangle (left top right bottom) of the window
# $wid.
click_rect() {
  point_at_rect "$1"
  xdotool click 1
  sleep 0.3
}

# A first start shows the getting-started guide over the list: skipped.
skip_guide() {
  sleep 0.5
  if grep -qP "^button\tSkip the guide\t" "$nodes"; then
    click_rect "$(node_rect button 'Skip the guide')"
    for _ in $(seq 50); do
      grep -qP "^button\tSkip the guide\t" "$nodes" || break
      sleep 0.1
    done
  fi
}

# Starts the program ($exe, drawing with $renderer) with its node log in
# $nodes, waits for its window to show the Jobs screen and skips the guide;
# sets pid.
start_on_jobs_screen() {
  PLYFOLD_TEST_NODES=$nodes "$exe" --renderer "$renderer" 2>"$T/stderr" &
  pid=$!
  timeout 30 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
    || fail "no window appeared: $(cat "$T/stderr")"
  wait_for_window_name "Jobs — Plyfold Pro" || fail "the window is named '$name', not the Jobs screen's"
  skip_guide
}

# Opens the job whose customer starts the title ($title) from the Jobs
# screen with a double-click on its row, and waits for its window name.
# On a loaded machine a slow frame between the two clicks can stretch them
# past the toolkit's double-click time (it counts frame time, not the
# events' own): then the row is only picked, and the user double-clicks
# again, as anyone would. Three tries at most.
open_job_from_list() {
  local row attempt
  row=$(node_rect button "${title%%,*}") || fail "no row for ${title%%,*} on the Jobs screen"
  point_at_rect "$row"
  for attempt in 1 2 3; do
    xdotool click 1
    sleep 0.08
    xdotool click 1
    wait_for_window_name "$title" 30 && return 0
    echo "the double-click $attempt left the window named '$name'" >&2
    sleep 1
  done
  fail "three double-clicks left the window named '$name'"
}

# Den lies in the baker job's plan at the lower left: the pointer walks a
# grid there until a click shows Den's name field in Properties.
# The fixture copied into a fresh jobs folder, the program started on the
# Jobs screen with OpenGL and the job opened from its list as a user does;
# sets job, nodes, pid, wid and the window's X and Y. The program is ended
# if the script stops early; a script that ends it itself clears the trap.
open_fixture_from_jobs_screen() {
  fresh
  job="$PLYFOLD_JOBS/$(basename "$fixture")"
  cp "$fixture" "$job"
  nodes=$T/nodes.txt
  renderer=opengl
  start_on_jobs_screen
  trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
  open_job_from_list
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

pick_den_on_plan() {
  local canvas cl ct cr cb fx fy
  canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
  read -r cl ct cr cb <<<"$canvas"
  cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  for fy in 90 80 70 60; do
    for fx in 10 20 30 40; do
      xdotool mousemove $((X + cl + (cr - cl) * fx / 100)) $((Y + ct + (cb - ct) * fy / 100))
      sleep 0.2
      xdotool click 1
      sleep 0.4
      grep -qP "^text_field\tRoom name\t.*\tDen$" "$nodes" && return 0
    done
  done
  fail "no click on the plan's lower left picked Den"
}

# Waits, up to 10 s, until the frame log (one line a frame) has grown by no
# line for half a second: the window has drawn everything it was sent.
wait_for_quiet() {
  local before after
  for _ in $(seq 20); do
    before=$(wc -l <"$1" 2>/dev/null || echo 0)
    sleep 0.5
    after=$(wc -l <"$1" 2>/dev/null || echo 0)
    [ "$before" -eq "$after" ] && return 0
  done
  return 1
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
