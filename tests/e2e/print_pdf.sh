#!/usr/bin/env bash
# Print and Save as PDF in the real window under Xvfb (run by ctest -L gui
# inside xvfb-run), with OpenGL and a stub PDF viewer that logs its
# arguments and then stays open until the script lets it go: Ctrl+P says
# "The work order is open in your PDF viewer: Print it from there." while
# the viewer is still open, the viewer was handed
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
viewer_go=$T/viewer.go
viewer_gone=$T/viewer.gone
cat >"$T/viewer.sh" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>"$viewer_log"
i=0
while [ ! -e "$viewer_go" ] && [ \$i -lt 3000 ]; do sleep 0.1; i=\$((i + 1)); done
: >"$viewer_gone"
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
start_program opengl "$title" "$job"
# The background layout has come and gone before the keys.
wait_settled

printed='The work order is open in your PDF viewer: Print it from there.'
point_at_rect "$(plan_canvas_rect)"
press ctrl+p
log_has "^label\t\Q$printed\E\t" \
  || fail "no \"$printed\": $(grep -P '^label\t' "$nodes" | cut -f2 | tail -n 20 | tr '\n' '|')"
[ ! -e "$viewer_gone" ] || fail "the message waited for the viewer to close"
shot print-message
: >"$viewer_go"

print_file="$TMPDIR/plyfold-$(id -u)/$(basename "${job%.*}").pdf"
wait_for_file "$viewer_log" || fail "the viewer was never started"
grep -qxF "$print_file" "$viewer_log" || fail "the viewer was handed '$(cat "$viewer_log" 2>/dev/null)', not $print_file"
[ -s "$print_file" ] || fail "no print file at $print_file"

click_node button File
click_node button 'Save as PDF\.\.\.'
saved="${job%.*}.pdf"
node_rect label "Saved $(basename "$saved"), next to the job." >/dev/null \
  || fail "the strip does not say the PDF was saved next to the job"
[ -s "$saved" ] || fail "Save as PDF wrote nothing beside the job"
cmp "$saved" "$print_file" || fail "the saved PDF differs from the print file"
pdftotext "$saved" - | grep -q "Page 1 of" || fail "the saved PDF has no \"Page 1 of\""
shot saved-message

end_program opengl
echo "print and save: the viewer had $print_file, the saved PDF is the same; screenshots in $shots"
