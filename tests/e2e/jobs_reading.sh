#!/usr/bin/env bash
# The Jobs screen while its rows are still being read, in the real window
# under Xvfb (run by ctest -L gui inside xvfb-run): a jobs folder of three
# small jobs and one of 60 rooms shows its four rows at once, the small
# ones filled in and the big one named by its file while the count line says
# "Reading 4 jobs…"; with no input, the big one's row fills in and the line
# says "4 jobs". The pointer picks the big row while it is read, and the pick
# stays on it. A screenshot of the list while it is read is kept.
#   jobs_reading.sh <lathwork> <folder for screenshots> <fixture jobs folder> <many_rooms_file>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
exe=$(readlink -f "$1")
shots=$2
fixture=$3
writer=$(readlink -f "$4")
mkdir -p "$shots"
[ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"

renderer=warp
fresh
cp "$fixture"/*.json "$PLYFOLD_JOBS/"
big=2026-12-01_many-60
"$writer" 60 "$PLYFOLD_JOBS/$big.json"
start_on_jobs_screen

grep -qF $'label\tReading 4 jobs\xe2\x80\xa6\t' "$nodes" \
  || fail "the count line doesn't say \"Reading 4 jobs…\" while the big job is read"
row=$(node_rect button "$big") || fail "no row named by the big job's file while it is read"
grep -qF $'label\tReading\xe2\x80\xa6\t' "$nodes" || fail "no row says it is being read"
node_rect button "Adams" >/dev/null || fail "the small jobs' rows did not fill in"
click_rect "$row"
shot jobs-reading
# Still being read after the click and the screenshot: the shot shows it.
grep -qF $'label\tReading 4 jobs\xe2\x80\xa6\t' "$nodes" \
  || fail "the big job was read before the screenshot: it shows nothing being read"

# No input from here on: the row fills in by itself.
# (A 60-room job can take minutes to read on a loaded machine.)
WAIT_TENTHS=$((E2E_WAIT > 180 ? E2E_WAIT * 10 : 1800)) node_gone label 'Reading[^\t]*' \
  || fail "the big job's row never filled in"
grep -qP "^label\t4\t" "$nodes" || fail "the count line doesn't say 4 jobs once every row is in"
# The picked row now bears the big job's own name, none of the small ones'.
picked=$(grep -P "^button\t[^\t]*\t[^\t]*\ts" "$nodes" | cut -f2 | head -n1)
[ -n "$picked" ] || fail "no row is picked once every row is in"
case $picked in
  Adams* | Brook* | Carter*) fail "the pick moved to $picked" ;;
esac
shot jobs-read

end_program "$renderer"
echo "jobs reading: the list showed while the big job was read; screenshots in $shots/jobs-reading.png and $shots/jobs-read.png"
