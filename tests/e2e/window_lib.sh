# Shared by the scripts that run the real window under Xvfb (sourced).

fail() { echo "FAIL: $*" >&2; exit 1; }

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

# Waits up to 20 s for the program's window to take the name given; sets
# wid and name (the last name seen).
wait_for_window_name() {
  local want=$1
  name=""
  wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --name 'Plyfold Pro' | head -n1)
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

# Clicks the middle of a rectangle (left top right bottom) of the window
# $wid.
click_rect() {
  local left top right bottom
  read -r left top right bottom <<<"$1"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + (${left%.*} + ${right%.*}) / 2)) $((Y + (${top%.*} + ${bottom%.*}) / 2))
  sleep 0.3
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
