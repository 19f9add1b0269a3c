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

renderer=warp
open_fixture_from_jobs_screen "$renderer"

click_node segment Products
click_node button 'From the library'
node_rect group 'library picker' >/dev/null || fail "the From the library window didn't open"
grep -qP "^label\tFor all 3 rooms on Carpet\t" "$nodes" || fail "the window doesn't say it is for all 3 rooms"
shot library-picker

# The search has the cursor as the window opens.
type_text "Starter carpet 13'6"
field_holds Search "Starter carpet 13'6" \
  || fail "the search field didn't take the typing: $(grep -P '^text_field\tSearch' "$nodes" || true)"
shot library-picker-search
press Return
node_gone group 'library picker' || fail "Enter left the window open"
want="Starter carpet 13'6 from the library. All 3 rooms on it changed. The job keeps its own copy."
node_rect label "$want" >/dev/null || fail "the strip doesn't say '$want'"
shot library-picked

press ctrl+s
wait_for_file "$job" "\"name\": \"Starter carpet 13'6\"" || fail "the saved job doesn't name the carpet"
end_program "library pick"
echo "library pick: all good; screenshots in $shots"
