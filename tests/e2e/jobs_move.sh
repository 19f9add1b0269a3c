#!/usr/bin/env bash
# Moving the jobs into another folder in the real window under Xvfb (run by
# ctest -L gui inside xvfb-run), as a new user does it: 40 jobs and 160
# photos in the jobs folder that folders.json names; the job opened from
# the Jobs screen, Ctrl+, and the search find the Jobs folder row, "Change
# folder..." and the picker take the new folder, and "Move my jobs there"
# starts the move. The script holds the move (PLYFOLD_TEST_HOLD_MOVE, the
# road across disks, each copy let through by a count the script writes)
# so that the "Moving jobs…" window can be watched on any machine: while no
# copy is let through folders.json records the move; one let through, it
# shows "1 of 200 files moved" (its screenshot is kept), and one more, "2 of
# 200", with no input; let go, the report ends it without any input;
# folders.json names the new folder and records no move, every file arrived
# and the old folder is gone. The frame log gives the longest frame while
# the move ran.
#   jobs_move.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

renderer=opengl
fresh
old=$PLYFOLD_JOBS
unset PLYFOLD_JOBS
data="$XDG_DATA_HOME/Plyfold Pro"
mkdir -p "$data"
printf '{\n  "jobs_folder": "%s"\n}\n' "$old" >"$data/folders.json"
cp "$fixture" "$old/"
for i in $(seq -w 1 39); do
  sed "s/\"last_name\": *\"Smith\"/\"last_name\": \"Copy$i\"/" "$fixture" >"$old/2026-01-$i-copy.json"
done
touch -d "+1 minute" "$old/$(basename "$fixture")"
mkdir -p "$old/photos"
for i in $(seq -w 1 160); do head -c 20000 /dev/urandom >"$old/photos/photo-$i.jpg"; done
new=$T/other-disk/jobs
mkdir -p "$new"
frames=$T/frames.txt
gate=$T/copies-let-through
printf 0 >"$gate"
export PLYFOLD_TEST_HOLD_MOVE=$gate PLYFOLD_FRAME_LOG=$frames

start_on_jobs_screen
# The start named the switches it runs with, the count file being there.
grep -qxF "Test switches set: PLYFOLD_TEST_NODES=$nodes, PLYFOLD_TEST_HOLD_MOVE=$gate" "$T/stderr" \
  || fail "the start named its switches as: $(head -n1 "$T/stderr")"
open_job_from_list
canvas=$(plan_canvas_rect "$nodes") || fail "no plan canvas in the node log"
point_at_rect "$canvas"
press ctrl+comma
node_rect group settings >/dev/null || fail "Ctrl+, didn't show the settings panel"
wait_settled || fail "the settings panel never settled"
click_node segment 'Shop defaults'
click_node text_field settings-find
type_text 'jobs folder'
field_holds settings-find 'jobs folder' || fail "the search doesn't hold 'jobs folder'"
wait_settled || fail "the settings panel never settled after the search"
# On a loaded machine the row can still be moving as the search narrows
# the panel: a click that missed is made again, as anyone would.
for attempt in 1 2 3; do
  click_rect "$(node_rect button 'Change folder\.\.\.')" || fail "no Change folder... on the panel"
  node_rect heading "Pick a folder" >/dev/null && break
  [ "$attempt" = 3 ] && fail "no folder picker"
done
wait_settled || fail "the folder picker never settled"
click_node text_field 'Type a path'
type_text "$new"
field_holds 'Type a path' "\Q$new\E" || fail "the picker's path field doesn't hold $new"
press Return
wait_settled || fail "the folder picker never settled after Enter"
click_rect "$(node_rect button 'Use this folder')" || fail "the picker has no Use this folder"
node_rect heading "Use this jobs folder\?" >/dev/null || fail "no jobs folder question"
wait_settled || fail "the jobs folder question never settled"
before=$(wc -l <"$frames")
click_rect "$(node_rect button 'Move my jobs there')" || fail "the question has no Move my jobs there"

node_rect heading "Moving jobs…" >/dev/null || fail "no Moving jobs… window"
grep -q '"moving_jobs_to"' "$data/folders.json" \
  || fail "folders.json doesn't record the move: $(cat "$data/folders.json")"
node_rect label "0 of 200 files moved" >/dev/null || fail "the window shows no count while the move is held"
# One copy let through: the count shows it (the screenshot), then one more
# with no input, the window drawing by itself.
printf 1 >"$gate"
log_has "^label\t1 of 200 files moved\t" || fail "the count stood still at 0 of 200"
shot jobs-moving
printf 2 >"$gate"
log_has "^label\t2 of 200 files moved\t" || fail "the count stood still at 1 of 200"
# Let go.
printf 1000000 >"$gate"

node_rect label "Your jobs moved to $new\." >/dev/null \
  || node_rect label "Your jobs moved to $new\." >/dev/null \
  || { import -window root "$shots/jobs-move-told.png"; fail "no report of the move"; }
node_gone heading "Moving jobs…" || fail "the Moving jobs… window stays after the report"
after=$(wc -l <"$frames")
shot jobs-moved
grep -q "\"jobs_folder\": \"$new\"" "$data/folders.json" \
  || fail "folders.json doesn't name the new folder: $(cat "$data/folders.json")"
if grep -q '"moving_jobs_to"' "$data/folders.json"; then fail "folders.json still records the move"; fi
[ "$(find "$new" -type f | wc -l)" = 200 ] || fail "$(find "$new" -type f | wc -l) files arrived"
[ ! -e "$old" ] || fail "the old folder stays: $(ls -R "$old")"
if find "$new" -name '*.part' | grep -q .; then fail ".part files left: $(find "$new" -name '*.part')"; fi
during=$(sed -n "$((before + 1)),${after}p" "$frames" | cut -f2 | sort -g)
ahead=$(sed -n "$((before > 40 ? before - 39 : 1)),${before}p" "$frames" | cut -f2 | sort -g)
count=$(printf '%s\n' "$during" | wc -l)
echo "jobs move: $count frames while the move ran: median $(printf '%s\n' "$during" \
  | sed -n "$(((count + 1) / 2))p") ms, longest $(printf '%s\n' "$during" | tail -n1) ms;" \
  "the 40 frames before it: longest $(printf '%s\n' "$ahead" | tail -n1) ms"
end_program "$renderer"
echo "jobs move: all good; screenshots in $shots"
