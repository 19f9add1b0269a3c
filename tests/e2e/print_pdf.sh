#!/usr/bin/env bash
# Print and Save as PDF in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL and a stub PDF viewer that logs its
# arguments and then sleeps 8 s: Ctrl+P says "The work order is open in
# your PDF viewer: Print it from there." within 3 s, the viewer was handed
# <tmp>/plyfold-<uid>/<job>.pdf, and Save as PDF from the File menu writes
# the same PDF beside the job (a screenshot of the message strip is kept).
#   print_pdf.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

fresh
# The stub viewer, the desktop's default for PDFs in this scratch home.
mkdir -p "$T/tmp" "$XDG_DATA_HOME/applications"
export TMPDIR=$T/tmp
viewer_log=$T/viewer.log
cat >"$T/viewer.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$viewer_log"
sleep 8
EOF
chmod +x "$T/viewer.sh"
cat >"$XDG_DATA_HOME/applications/stub-pdf.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Stub PDF viewer
Exec=$T/viewer.sh %f
MimeType=application/pdf;
EOF
printf '[Default Applications]\napplication/pdf=stub-pdf.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

job="$PLYFOLD_JOBS/$(basename "$fixture")"
cp "$fixture" "$job"
nodes=$T/nodes.txt
PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl "$job" 2>"$T/stderr" &
pid=$!
trap 'kill -TERM "$pid" 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --name 'Plyfold Pro' >/dev/null \
  || fail "no window appeared: $(cat "$T/stderr")"
wait_for_window_name "$title" || fail "the window is named '$name', not '$title'"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The background layout has come and gone before the keys.
sleep 2
wait_for_quiet "$nodes" || true

printed='The work order is open in your PDF viewer: Print it from there.'
point_at_rect "$(plan_canvas_rect "$nodes")"
start=$(date +%s.%N)
xdotool key --window "$wid" ctrl+p
seen=""
for _ in $(seq 30); do
  if grep -qP "^label\t\Q$printed\E\t" "$nodes"; then seen=1; break; fi
  sleep 0.1
done
took=$(echo "$(date +%s.%N) - $start" | bc)
[ -n "$seen" ] || fail "no \"$printed\" within 3 s: $(grep -P '^label\t' "$nodes" | cut -f2 | tail -n 20 | tr '\n' '|')"
echo "print message after ${took} s"
import -window root "$shots/print-message.png"

print_file="$TMPDIR/plyfold-$(id -u)/$(basename "${job%.*}").pdf"
for _ in $(seq 50); do [ -s "$viewer_log" ] && break; sleep 0.1; done
grep -qxF "$print_file" "$viewer_log" || fail "the viewer was handed '$(cat "$viewer_log" 2>/dev/null)', not $print_file"
[ -s "$print_file" ] || fail "no print file at $print_file"

click_rect "$(node_rect button File)" || fail "no File menu"
save=$(node_rect button 'Save as PDF...') || fail "no Save as PDF row: $(grep -P '^button\t' "$nodes" | cut -f2 | tr '\n' '|')"
click_rect "$save"
saved="${job%.*}.pdf"
for _ in $(seq 100); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "Save as PDF wrote nothing beside the job"
node_rect label "Saved $(basename "$saved"), next to the job." >/dev/null \
  || fail "the strip does not say the PDF was saved next to the job"
cmp "$saved" "$print_file" || fail "the saved PDF differs from the print file"
pdftotext "$saved" - | grep -q "Page 1 of" || fail "the saved PDF has no \"Page 1 of\""
import -window root "$shots/saved-message.png"

trap - EXIT
end_with_term "$pid" opengl
echo "print and save: the viewer had $print_file, the saved PDF is the same; screenshots in $shots"
