#!/usr/bin/env bash
# The Jobs screen while its rows are still being read, in the real window
# under Xvfb (run by ctest -L gui inside xvfb-run): a jobs folder of three
# small jobs and one of 60 rooms shows its four rows at once, the small
# ones filled in and the big one named by its file while the count line says
# "Reading 4 jobs…". The pointer picks the big row while it is read, and the
# pick stays on it; with no input once its read is let go, the big one's row
# fills in and the line says "4 jobs". A screenshot of the list while it is
# read is kept.
# The big job's read is held by the script itself (PLYFOLD_TEST_HOLD_READ)
# until it has looked at the list, so that no machine reads it too soon;
# its file is older and undated, so that the list reads it last and a single
# reader (two cores) has read the small ones before it.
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
big=many-60
"$writer" 60 "$PLYFOLD_JOBS/$big.json"
touch -d '1 hour ago' "$PLYFOLD_JOBS/$big.json"
release=$T/read-the-big-job
PLYFOLD_TEST_HOLD_READ="$big.json:$release" start_on_jobs_screen

for small in Adams Brook; do
  node_rect button "$small" >/dev/null || fail "the small job $small's row did not fill in"
done
# Carter's job is of a newer format: its row, read, keeps its file's name
# and says so.
node_rect label 'This job was saved by a newer Plyfold Pro.*' >/dev/null \
  || fail "the small job carter's row did not fill in"
log_has $'^label\tReading 4 jobs\xe2\x80\xa6\t' \
  || fail "the count line doesn't say \"Reading 4 jobs…\" while the big job is read"
row=$(node_rect button "$big") || fail "no row named by the big job's file while it is read"
grep -qF $'label\tReading\xe2\x80\xa6\t' "$nodes" || fail "no row says it is being read"
click_rect "$row"
wait_flag button "$big" s || fail "the click didn't pick the big job's row while it is read"
shot jobs-reading
grep -qF $'label\tReading 4 jobs\xe2\x80\xa6\t' "$nodes" \
  || fail "the count line stopped saying \"Reading 4 jobs…\" while the big job's read is held"
flag_is button "$big" s || fail "the pick left the big job's row while it is read"

# Its read let go, and no input from here on: the row fills in by itself.
# (A 60-room job can take minutes to read on a loaded machine.)
: >"$release"
WAIT_TENTHS=$((E2E_WAIT > 180 ? E2E_WAIT * 10 : 1800)) node_gone label 'Reading[^\t]*' \
  || fail "the big job's row never filled in"
grep -qP "^label\t4\t" "$nodes" || fail "the count line doesn't say 4 jobs once every row is in"
# The picked row now bears the big job's own name, none of the small ones'.
picked=$(grep -P "^button\t[^\t]*\t[^\t]*\ts" "$nodes" | cut -f2 | head -n1)
[ -n "$picked" ] || fail "no row is picked once every row is in"
case $picked in
  Adams* | Brook* | carter* | "$big") fail "the pick moved to $picked" ;;
esac
shot jobs-read

end_program "$renderer"
echo "jobs reading: the list showed while the big job was read, $picked picked; screenshots in $shots/jobs-reading.png and $shots/jobs-read.png"
