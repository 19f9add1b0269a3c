# Shared by the scripts that run the real window under Xvfb (sourced).

fail() { echo "FAIL: $*" >&2; exit 1; }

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
