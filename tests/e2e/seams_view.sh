#!/usr/bin/env bash
# The Seams view in the real window under Xvfb (run by ctest -L gui inside
# xvfb-run), with OpenGL: the key 3 shows the Seams view, whose carpet is
# laid out in the background and shown without another key or click (the
# screenshot is kept for a person to look at: a sofa across Living's seam
# keeps its words clear of it), with the seams painted over
# the plan within 10 s of the key; a click in Living, L to
# turn its carpet, and Ctrl+S write Living's layout entry with a lay.
#   seams_view.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

# A sofa across Living's seam: its words are placed clear of the seam and
# its labels (the first screenshot shows them).
sofa_dir=$(mktemp -d)
python3 - "$fixture" "$sofa_dir/$(basename "$fixture")" <<'PY'
import json, sys
job = json.load(open(sys.argv[1]))
for room in job["drawn"]:
    if room["id"] == "L1":
        room["furniture"] = [{"name": "Sofa", "width": "4'", "depth": "2'6", "at": ["10'0", "-8'0"]}]
json.dump(job, open(sys.argv[2], "w"), indent=2)
PY
fixture=$sofa_dir/$(basename "$fixture")

open_job_window
rm -rf "$sofa_dir"  # the window has its own copy
show_seams_view
shot seams-view

# Living fills the left half of the plan, which the view fits to the
# canvas as it is now (the roll strip under it, the products legend's
# room kept free at its foot): a point left of the middle, a third of the
# way down, lies inside it.
read -r left top right bottom <<<"$(plan_canvas_rect)" \
  || fail "no plan canvas in the node log"
left=${left%.*} top=${top%.*} right=${right%.*} bottom=${bottom%.*}
click_at $(((left + right) / 2 - (right - left) * 15 / 100)) $((top + (bottom - top) * 35 / 100))
# Living's carpet section stands in Properties while the Seams view is up.
for want in 'Carpet direction' 'The carpet runs' 'Pieces'; do
  log_has "\t$want(:| |\t)" || fail "no '$want' in Living's carpet section"
done
shot seams-room-carpet
press l
# Once the turned layout is applied, the section says why it runs so.
log_has "You flipped it\." || fail "no 'You flipped it.' under The carpet runs after L"
shot seams-room-flipped
press ctrl+s
living_laid() {
  python3 - "$job" <<'PY'
import json, sys
job = json.load(open(sys.argv[1]))
rooms = (job.get("layout") or {}).get("rooms", [])
living = [r for r in rooms if r.get("room") == "L1"]
sys.exit(0 if living and living[0].get("lay") in ("x", "y") else 1)
PY
}
wait_until living_laid || fail "Living's entry has no lay after L and Ctrl+S: $(cat "$job")"
end_program opengl
echo "seams view: Living's carpet section, turned and saved; screenshots in $shots"
