#!/usr/bin/env bash
# A merged room that keeps its parts, picked on the plan in the real window
# under Xvfb (run by ctest -L gui inside xvfb-run), for the software drawing
# and OpenGL: it has no handles, so picking it hides no wall length or
# measured number. The status bar's hidden-numbers hint reads the same before
# and after the click, Properties names the merged room, and the screenshot
# shows it lit with its wall lengths beside its corners.
#   merged_pick.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

# The last hint about hidden numbers the node log holds from line $1 on.
hidden_hint_from() {
  tail -n +"$1" "$nodes" | grep -P "^label\t[0-9]+ (numbers? need|numbers? hidden|hidden)" \
    | tail -n1 | cut -f2 || true
}

for renderer in warp opengl; do
  open_job_window "$renderer"
  read -r cl ct cr cb <<<"$(plan_canvas_rect "$nodes")" || fail "$renderer: no plan canvas"
  cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
  sleep 1
  start=$(wc -l <"$nodes")
  before=$(hidden_hint_from "$start")

  xdotool mousemove $((X + (cl + cr) / 2)) $((Y + (ct + cb) / 2 + 60))
  sleep 0.3
  xdotool click 1
  node_rect heading "Properties – Den and study" >/dev/null \
    || fail "$renderer: a click on the merged room did not pick it"
  sleep 1
  after=$(hidden_hint_from "$start")
  [ "$after" = "$before" ] \
    || fail "$renderer: picking the merged room changed the hidden-numbers hint from '$before' to '$after'"
  shot="$shots/merged_pick-$renderer.png"
  import -window root "$shot"
  end_with_term "$pid" "$renderer"
done
echo "merged_pick: passed"
