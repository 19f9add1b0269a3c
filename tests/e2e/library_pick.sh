#!/usr/bin/env bash
# A starter product put on a job from the "From the library" window, in the
# real window under Xvfb (run by ctest -L gui inside xvfb-run): a job of
# three rooms and no products opened from the Jobs screen, the ribbon's
# Products tab, its From the library button, "Starter carpet 13'6" typed
# into the search and Enter; the message strip says all three rooms
# changed, and Ctrl+S leaves the carpet named in the job file.
#   library_pick.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
renderer=warp
start_on_jobs_screen
eval "$(xdotool getwindowgeometry --shell "$wid")"

row=$(node_rect button "${title%%,*}") || fail "no row for ${title%%,*} on the Jobs screen"
point_at_rect "$row"
# A busy machine may take the two clicks apart: the row is picked, then
# Enter opens it.
xdotool click 1
sleep 0.08
xdotool click 1
if ! wait_for_window_name "$title"; then
  xdotool key Return
  wait_for_window_name "$title" || fail "the job didn't open: the window is named '$name'"
fi

click_rect "$(node_rect segment Products)" || fail "no Products tab on the ribbon"
click_rect "$(node_rect button 'From the library')" || fail "no From the library button on the ribbon"
node_rect group 'library picker' >/dev/null || fail "the From the library window didn't open"
grep -qP "^label\tFor all 3 rooms on Carpet\t" "$nodes" || fail "the window doesn't say it is for all 3 rooms"
wait_for_quiet "$nodes" || true
import -window root "$shots/library-picker.png"

# The search has the cursor as the window opens.
xdotool type --delay 60 "Starter carpet 13'6"
for _ in $(seq 100); do
  grep -qP "^text_field\tSearch\t.*\tStarter carpet 13'6$" "$nodes" && break
  sleep 0.1
done
grep -qP "^text_field\tSearch\t.*\tStarter carpet 13'6$" "$nodes" \
  || fail "the search field didn't take the typing: $(grep -P '^text_field\tSearch' "$nodes" || true)"
import -window root "$shots/library-picker-search.png"
xdotool key Return
node_gone group 'library picker' || fail "Enter left the window open"
want="Starter carpet 13'6 from the library. All 3 rooms on it changed. The job keeps its own copy."
node_rect label "$want" >/dev/null || fail "the strip doesn't say '$want'"
sleep 0.3
import -window root "$shots/library-picked.png"

xdotool key ctrl+s
for _ in $(seq 50); do
  grep -q "Starter carpet 13'6" "$job" && break
  sleep 0.1
done
grep -q "\"name\": \"Starter carpet 13'6\"" "$job" || fail "the saved job doesn't name the carpet"
end_with_term "$pid" "library pick"
echo "library pick: all good; screenshots in $shots"
