#!/usr/bin/env bash
# The open job's menus, ribbon and keys in the real window under Xvfb (run
# by ctest -L gui inside xvfb-run): a click on the File menu opens its list,
# a click on one of its rows runs it and closes the list, the W key picks
# the Draw by wall tool (its ribbon button shows lit), Escape puts Select
# back, a click on a ribbon tab moves the band to it; the view row's
# Quote and Plan tabs switch the view, View > Set north... sets north 20
# and Ctrl+S saves it, Ctrl+2 shows the Quote view with its tabs, and
# TERM ends it.
#   job_bars.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_job_window warp

click_node button File
node_line button 'Save as PDF\.\.\.' >/dev/null || fail "the File menu's list didn't open"
shot job-file-menu

# A click outside closes the list; Properties, from the View menu, hides
# that panel, whose strip then stands in its place.
click_at 5 300
node_gone button 'Save as PDF\.\.\.' || fail "the File list stayed open after a click outside"
click_node button View
click_node button Properties
node_gone button 'Fit plan' || fail "the View list stayed open after its row was clicked"
node_line group 'properties strip' >/dev/null || fail "View > Properties didn't hide the panel"

press w
wait_flag segment 'By wall tool' s || fail "W didn't pick Draw by wall: $(logged_line segment 'By wall tool')"
shot job-draw-by-wall
press Escape
wait_flag segment 'By wall tool' '!s' || fail "Escape left the Draw by wall tool: $(logged_line segment 'By wall tool')"

click_node segment Print
wait_flag segment Print s || fail "the Print tab didn't become current: $(logged_line segment Print)"
shot job-print-tab

# The view row over the plan: a click on the Quote tab shows the Quote
# view, one on the Plan tab the plan again; the window keeps its title.
title_before=$(xdotool getwindowname "$wid")
click_node segment Quote
wait_flag segment Quote s || fail "the Quote tab didn't become the view shown"
node_gone canvas plan || fail "the plan stayed on show in the Quote view"
click_node segment Plan
wait_flag segment Plan s || fail "the Plan tab didn't bring the plan back"
node_line canvas plan >/dev/null || fail "no plan canvas after the Plan tab"
[ "$(xdotool getwindowname "$wid")" = "$title_before" ] || fail "the tabs changed the window's title"
for tab in Seams Cuts 'Work order'; do
  node_line segment "$tab" >/dev/null || fail "no '$tab' tab in the row"
done
node_line segment Running >/dev/null || fail "no Running / Wall lengths switch in the row"
node_line segment 'Fit plan' >/dev/null || fail "no Fit plan in the row"
node_line button 'Quote it' >/dev/null || fail "the next step of a drawn job isn't Quote it"
shot job-view-row
cmp "$fixture" "$job" || fail "the job's file changed"

# View > Set north...: the "set-north" modal over the plan; 20 typed and
# set, then saved.
click_node button View
click_node button 'Set north(\.\.\.|…)'
node_line group set-north >/dev/null || fail "View > Set north didn't open the set-north window"
shot job-set-north
click_node text_field 'Degrees, clockwise from up'
press ctrl+a
type_text 20
press Return
wait_settled
click_node button 'Set north'
node_gone group set-north || fail "Set north didn't close the window"
press ctrl+s
wait_for_file "$job" '"north": 20' || fail "the saved job's north isn't 20"

# Ctrl+2: the Quote view has the row with the view tabs too.
press ctrl+2
wait_flag segment Quote s || fail "Ctrl+2 didn't show the Quote view's tabs"
node_line segment Plan >/dev/null || fail "no Plan tab over the Quote view"
shot job-quote-row

end_program "job bars"
echo "job bars: all good; screenshots in $shots"
