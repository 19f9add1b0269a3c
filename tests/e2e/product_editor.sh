#!/usr/bin/env bash
# The job's product editor in the real window under Xvfb (run by ctest -L
# gui inside xvfb-run): the Baker job with a carpet and a hard surface
# opened from the Jobs screen, nothing picked, the job panel showing each
# product as a card (a screenshot kept), the Edit button of the carpet's
# card; Carton asks first and Enter keeps it carpet; the editor shows its
# thickness and pad section, "Attached" is chosen, "Save to library" puts
# Berber in this computer's products.json, and Ctrl+S writes the pad, and
# the carpet kept, into the job file.
#   product_editor.sh <lathwork> <folder for screenshots> <fixture job file> <window title>
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
job_window_args "$@"

open_fixture_from_jobs_screen

# The job panel's Product section: a card for each product, Berber then
# Oak, each with its swatch, its specs line and its two buttons.
berber=$(node_rect label 'Berber') || fail "no Berber card in the job panel's Product section"
node_rect label 'Oak' >/dev/null || fail "no Oak card in the job panel's Product section"
node_rect label "12'0 wide\. Plain, no pattern match\." >/dev/null || fail "Berber's card has no specs line"
node_rect label '7 1/2" x 48" plank, straight, 22\.5 SF and 9 pieces a carton, waste 10% \(yours\)\.' \
  >/dev/null || fail "Oak's card has no specs line"
[ "$(grep -cP "^group\tProduct card\t" "$nodes")" -ge 2 ] || fail "the products aren't drawn as cards"
[ "$(grep -cP "^image\tProduct swatch\t" "$nodes")" -ge 2 ] || fail "the cards have no swatches"
node_rect button 'Change for .+\.\.\.' >/dev/null || fail "Berber's card has no change button"
node_rect button 'From the library' >/dev/null || fail "Oak's card has no change button"
shot product-cards

# Berber's Edit: the first "Edit product" under its title.
edit=$(python3 - "$nodes" "$berber" <<'PY'
import sys
title = [float(v) for v in sys.argv[2].split()]
best = None
for line in open(sys.argv[1], encoding="utf-8"):
    f = line.rstrip("\n").split("\t")
    if len(f) < 3 or f[0] != "button" or f[1] != "Edit product":
        continue
    r = [float(v) for v in f[2].split()]
    if r[1] > title[1] and (best is None or r[1] < best[0]):
        best = (r[1], f[2])
print(best[1] if best else "")
PY
)
[ -n "$edit" ] || fail "no Edit button on Berber's card"
click_rect "$edit"

# Carton for a carpet the rooms use asks first; Enter keeps it carpet.
click_node button Carton
node_rect group 'product kind' >/dev/null || fail "Carton on a used carpet didn't ask first"
node_rect label 'Make Berber a hard surface\?' >/dev/null || fail "the question doesn't name Berber"
shot product-kind-question
press Return
node_gone group 'product kind' || fail "Enter left the question up"

# The section lies under the editor's other rows: the panel scrolled down
# to it with the wheel.
point_at heading 'Thickness and pad' || fail "the editor shows no Thickness and pad section"
wheel down 8
node_rect label 'Floor height: NOT MEASURED' >/dev/null || fail "no Floor height row, or it isn't NOT MEASURED"
shot product-editor

click_node button Attached
wait_settled
click_node button 'Save to library'
node_rect label 'Berber saved to the library.' >/dev/null \
  || fail "the strip doesn't say Berber was saved: $(grep -P '^label\t' "$nodes" | tail -n 5)"
products=""
products_written() {
  products=$(find "$T" -name products.json -print -quit)
  [ -n "$products" ]
}
wait_until products_written || fail "no products.json was written"
python3 - "$products" <<'PY' || fail "products.json doesn't hold Berber with its pad: $(cat "$products")"
import json, sys
found = [p for p in json.load(open(sys.argv[1])).get("products", []) if p.get("name") == "Berber"]
assert found and found[0].get("underlayment") == "attached", found
PY
shot product-saved

# The pad choice was an edit of the job: Ctrl+S writes it.
press ctrl+s
wait_for_file "$job" '"underlayment": "attached"' || fail "the saved job doesn't hold Berber's attached pad"
python3 - "$job" <<'PY' || fail "Enter on the question changed Berber's kind in the saved job"
import json, sys
products = json.load(open(sys.argv[1]))["layout"]["products"]
assert [p["kind"] for p in products if p["name"] == "Berber"] == ["roll"], products
PY
end_program "product editor"
echo "product editor: thickness and pad shown, Attached chosen, Berber saved to the library; screenshots in $shots"
