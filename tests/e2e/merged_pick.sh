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

# The hint about hidden numbers the latest frame's log holds.
hidden_hint() {
  grep -P "^label\t[0-9]+ (numbers? need|numbers? hidden|hidden)" "$nodes" | tail -n1 | cut -f2 || true
}

for renderer in warp opengl; do
  open_job_window "$renderer"
  read -r cl ct cr cb <<<"$(plan_canvas_rect)" || fail "$renderer: no plan canvas"
  cl=${cl%.*} ct=${ct%.*} cr=${cr%.*} cb=${cb%.*}
  wait_settled
  before=$(hidden_hint)

  click_at $(((cl + cr) / 2)) $(((ct + cb) / 2 + 60))
  node_rect heading "Properties – Den and study" >/dev/null \
    || fail "$renderer: a click on the merged room did not pick it"
  wait_settled
  after=$(hidden_hint)
  [ "$after" = "$before" ] \
    || fail "$renderer: picking the merged room changed the hidden-numbers hint from '$before' to '$after'"
  shot "merged_pick-$renderer"
  end_program "$renderer"
done
echo "merged_pick: passed"
