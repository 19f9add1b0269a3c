#!/usr/bin/env bash
# Splits the library folders that grew past about sixty files into topic
# folders, each a library of its own, as tools/split_map.txt lists them:
# one line "old/path new/path" per file (a line whose two paths are the same
# keeps that file in the parent folder, which the topic folders then use).
#
# Run at the root of a tree (a clean one: it git mv's):
#   bash tools/split_folders.sh [map]
# It moves every mapped file (library files and their tests/ counterparts),
# rewrites every mention of a moved path across the tree (includes first,
# but also CMake, scripts and the docs), wraps each moved library file's
# namespace in an inline one named after its new folder
# (namespace plyfold::plan { inline namespace model { … } }, so that
# plyfold::plan::X still names plan/model's X), and rewrites CMakeLists.txt, the layering
# table and README's Layout list for the new libraries.
#
# It stops, before changing anything, when a split folder (or its tests/
# folder) holds a file the map doesn't list: a file added since the map was
# written has to be given a folder first. A second run on a split tree
# changes nothing.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
map="${1:-$here/split_map.txt}"
[ -f "$map" ] || { echo "split_folders: no map at $map" >&2; exit 2; }
[ -f CMakeLists.txt ] && [ -f cmake/layering.cmake ] && [ -f README.md ] || {
  echo "split_folders: run this at the root of the tree" >&2
  exit 2
}
command -v clang-format >/dev/null || { echo "split_folders: clang-format is needed" >&2; exit 2; }

exec python3 - "$map" <<'PY'
import collections
import os
import re
import subprocess
import sys

MAP = sys.argv[1]
SELF = {"tools/split_folders.sh", "tools/split_map.txt"}

# What README's Layout list says of each new folder.
DESCRIPTIONS = {
    "plan/model": "the plan record, its rooms, doors and copies, their geometry and "
    "transforms, the plan's queries and look-ups, refusals, the plan's words, names, "
    "dates and titles, the job's state.",
    "plan/rooms": "the rebuild's room lists: doors and the doors between rooms, spans, "
    "stairs, the measured rooms with their corner runs, the drawn rooms and their "
    "lists, room start marks, groups, overlap and window fitting.",
    "plan/rebuild": "the plan's rebuild from the job (placing, rows, merged rooms and "
    "their holes, furniture, section groups, totals, rooms counted per product), the "
    "editor with its undo and history, the layout commit and the job's steps.",
    "job/file": "the job file's writer: the writer with its records and fields, the "
    "writing of each record and the settings' record.",
    "job/file/values": "the job file's errors, lines, paths, format and upgrades, the "
    "shop files' forms of a product and of the settings, and the plain value readers.",
    "job/file/records": "the job file's front (reading a file and writing one), and its "
    "record readers: kinds, references and lists, and the reader of each record up to "
    "the whole job, from a value or from text.",
    "app/ui/core": "the theme with its colours and contrast, the fonts, their metrics "
    "and character maps, widget looks, ids and the frames' memory, the frame's context, "
    "keys, the input queue and readers, textures, kept layers, tool icons, window "
    "queries, screen orders and line wrapping.",
    "app/ui/widgets": "hover help and hit areas, buttons, cards, chips, choice grids and "
    "rows, controls, splitters, scroll areas, the compass and product marks, panel and "
    "ribbon drop rows, modal backdrops, dialogs, empty states, the file picker and the "
    "job dialogs.",
    "app/ui/fields": "typed fields and their typing box, field widgets and rows, form "
    "rows, record and entry fields, the customer form, the side panels' properties rows, "
    "clamped labels, status pieces, folder cards and text sizes.",
    "report/pdf/doc": "the PDF writer over cairo and its fonts, the page record, state "
    "and context, shapes, text runs and fitting, blocks and wrapping, the page layout, "
    "frame, legend and lists, the paper theme, plan items, scale search and labels.",
    "report/pdf/pages": "the pages: order and work-order pages, room plans, seam and cut "
    "plans with their labels and rows, the measure sheet's page, and the job's whole "
    "document with its carpet pages.",
    "app/canvas/painters": "the canvas's painter and shape painter, styled text, the "
    "plan-to-screen mapping and view fit, layers, item and handle painters, label spot "
    "search, point lists, doorway labels, door references, the grid, the frame's end, "
    "plan previews, the furniture list, the empty plan's card and subfloor tags.",
    "app/canvas/scene": "the plan's painting: draw filters, the screen picture and its "
    "refined fit, kept painting, room highlights and reveal, the seam pass, the pane's "
    "inputs and the products legend.",
    "app/canvas/gestures": "the canvas's clicks and their results, hints, drags of "
    "items, their previews and feedback, wall guides, overlays, start marks, the plan "
    "canvas itself, measure points and the typed box.",
    "app/canvas/panes": "the plan pane and the by-wall pane, the canvas's editors and "
    "actions, room commands, start corner edits, seam drags, job keys, the ribbon's "
    "drop, the status bar and the tool hint.",
    "plan/edit/facts": "the edits' room checks, numbers and records, list and number "
    "edits, mark queries, plan spots, wall drags and passes, north, job marks, and the "
    "plain edits of doors, doorway transitions, joists, layouts, products and room "
    "details.",
    "plan/edit/shapes": "the edits of room outlines: drawn rooms, cut-outs, reshaping "
    "(measured rooms too), corner drags, room naming, splitting rooms, merging them "
    "with their gaps and kept parts, and joining openings.",
    "plan/edit/moves": "placing doors, windows and stairs, furniture edits, picked "
    "edits and moves, turning, start corners, thresholds and job switches.",
    "layout/nesting": "the layout's records, its counters of hot calls, memo keys and "
    "fixed orders, exact wide products, the nesting core with its cuts, memos and "
    "search, the nesting driver, the memo of roll lengths and the parallel map.",
    "layout/drafts": "carpet pieces from floor shapes, floor memos and the search's "
    "small steps, strips and their splits, lay scores, stair parts and flight splits, "
    "one room's draft and what screens read off it, the nesting passes, trial pickers, "
    "arrangement trials and a carpet's draft.",
    "layout/trials": "the search's workers and parallel trials, a carpet's draft laid "
    "onto the roll, the finishing passes, known layouts, candidates, the search over "
    "one carpet, one carpet laid out and the whole job's carpet.",
    "app/props/rows": "the item panels' opening texts, what the panel's sections ask "
    "for and its carrying out, the furniture section, the click-to-type rows, the "
    "product row, tread thickness, note rows, what the panel shows, placement rows, the "
    "door between two rooms, floor rows, merge rows, room command rows and the split note.",
    "app/props/sections": "the door's section with its panel and other side, the "
    "leftover wall's and the window's panels, the stairs' top riser, the split and walls "
    "sections, and a room's notes: vents, appliances and fixtures, subfloor, wall base, "
    "built-ins and joists.",
    "app/props/picked": "a picked room's floor rows and its sections, the More fold, "
    "several picked rooms, a picked flight and the picked-details panel.",
    "app/screen": "the parts of the open job's screen record that the canvas and the "
    "views define.",
    "app/screen/session": "the open job's screen record and the plain records it "
    "keeps: canvas presses, drags and actions, picks on the plan, pan and zoom, the "
    "carpet runs' records, the editor made from a job, headings, where leaving goes, "
    "kept review items and quote rows, the north dialog's body, the product editor's "
    "and Settings' states, the ribbon fold's and text size's saves, toasts, the "
    "total's flash, the measure sheet's record and review item rows.",
    "app/screen/actions": "the open job's carpet laid out on a background thread, its "
    "carpet commands and a room's seam and fill edits, the strip rolls the carpet "
    "views read, the roll strip's frame, waste notes and the quote's job summary from "
    "the background layout; the screen's small commands, saving the job, the autosave "
    "step, the questions it raises, the message strip, the title bar, where the panels "
    "go, pick upkeep, the measure sheet's photo, the Set north window, the screen of a "
    "job being opened and one frame of the open job's screen.",
    "app/store/files": "the safe writer and its words, job files with their bin checks "
    "and format copies, a folder's jobs and day numbers, titles, the shop's and the "
    "measure sheet's paths, pictures, dates, the desk's id, the window's place, the "
    "folders file, the start folders, the icon and the moved-job record.",
    "app/store/work": "the jobs list and its scan, each job's entry, progress and review "
    "items, new jobs with free names, copies, deleting to the Trash, recovery files, "
    "the autosave and the save on a panic, dropped files, the customer rewrite and the "
    "measure sheet beside a job.",
    "plan/draw/basics": "the drawing's items, orders and scale, the painter, box meets, "
    "grid lines, segment cells, wall offsets, line spans, label and path spots, handles "
    "and each thread's joist cache.",
    "plan/draw/figures": "each thing drawn on its own: edge, plank and stairs lines, "
    "finish, the joist symbol, opening labels and window light, the structure, start "
    "marks, room labels and tags, and the number marks with their runs.",
    "plan/draw/composed": "the whole plan's drawing and its collection steps, furniture, "
    "opening symbols, the number marks' layout, placement and painting, handle "
    "clearing, joist painting, wall label search and the printed plan page.",
    "job/checks": "the job's checks and their problems, the placements read, the "
    "comparison of two jobs, changed numbers, look-ups, old tile and note edits.",
    "job/derived": "what is worked out from the records: the customer's, details', "
    "compass and furniture words, floor codes, hard-surface totals, makeup, numbers and "
    "their words, the palette, product numbers and words, room products and look-up "
    "words.",
}


def fail(lines, head):
    print("split_folders: " + head, file=sys.stderr)
    for line in lines:
        print("  " + line, file=sys.stderr)
    sys.exit(1)


def git(*args):
    return subprocess.check_output(["git", *args], text=True)


def tracked():
    return git("ls-files").split("\n")[:-1]


def direct(files, folder):
    return [f for f in files if os.path.dirname(f) == folder]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---- the map ---------------------------------------------------------------
moves = []
for n, line in enumerate(open(MAP, encoding="utf-8"), 1):
    line = line.split("#", 1)[0].strip()
    if not line:
        continue
    parts = line.split()
    if len(parts) != 2:
        fail([f"{MAP}:{n}: {line}"], "a map line is not 'old new'")
    moves.append((parts[0], parts[1]))
new_of = dict(moves)
if len(new_of) != len(moves):
    fail([o for o, c in collections.Counter(o for o, _ in moves).items() if c > 1],
         "paths mapped twice")

# The split folders, each with its topic folders in the map's order.
subs = collections.OrderedDict()
for old, new in moves:
    if old.startswith("tests/"):
        continue
    folder = os.path.dirname(old)
    subs.setdefault(folder, [])
    to = os.path.dirname(new)
    if to != folder:
        if os.path.dirname(to) != folder:
            fail([f"{old} {new}"], "a file may only move one folder down")
        if to not in subs[folder]:
            subs[folder].append(to)
    if os.path.basename(old) != os.path.basename(new):
        fail([f"{old} {new}"], "a moved file keeps its name")
for old, new in moves:
    if old.startswith("tests/"):
        folder = os.path.dirname(old)[len("tests/"):]
        to = os.path.dirname(new)[len("tests/"):]
        if folder not in subs or (to != folder and to not in subs[folder]):
            fail([f"{old} {new}"], "a test moves to the tests/ folder of one of its topics")


def folder_of(path):
    """The split folder a library path (or a tests/ path) belongs to, or None."""
    p = path[len("tests/"):] if path.startswith("tests/") else path
    d = os.path.dirname(p)
    if d in subs:
        return d
    if os.path.dirname(d) in subs and d in subs[os.path.dirname(d)]:
        return os.path.dirname(d)
    return None


# ---- every file in the split folders must be in the map --------------------
files = tracked()
values = set(new_of.values())
missing = []
for folder in subs:
    for f in direct(files, folder) + direct(files, "tests/" + folder):
        if f not in new_of and f not in values:
            missing.append(f)
absent = [o for o, n in moves if not os.path.exists(o) and not os.path.exists(n)]
if missing:
    fail(missing, "these files are in a folder to split but not in the map "
         "(give each its new folder in " + MAP + "):")
if absent:
    fail(absent, "these mapped files are in neither place:")

# ---- the folder's namespace, before anything moves -------------------------
OPEN = re.compile(r"^namespace (plyfold(?:::\w+)*) \{$", re.M)


def stripped(ns):
    return re.sub(r"::inline \w+", "", ns)


namespace_of = {}
for folder in subs:
    seen = collections.Counter()
    for old, new in moves:
        if os.path.dirname(old) == folder and not old.startswith("tests/"):
            path = old if os.path.exists(old) else new
            text = stripped(read(path))
            for ns in OPEN.findall(text):
                seen[ns] += 1
    # The shortest of the most used: plyfold::job for job/file, whose files
    # open plyfold::job and a few plyfold::job::kind.
    best = max(seen.values())
    namespace_of[folder] = min((ns for ns, c in seen.items() if c == best), key=len)

# ---- the moves ---------------------------------------------------------------
for old, new in moves:
    if old == new or not os.path.exists(old):
        continue
    os.makedirs(os.path.dirname(new), exist_ok=True)
    subprocess.check_call(["git", "mv", old, new])
changed = set()

# ---- the namespaces of moved library files ----------------------------------
for old, new in moves:
    if old == new or old.startswith("tests/"):
        continue
    folder = os.path.dirname(old)
    ns = namespace_of[folder]
    topic = os.path.basename(os.path.dirname(new))
    q = re.escape(ns)
    text = read(new)
    # Two lines, not "namespace a::inline b {": clang-format 14 keeps
    # wanting to rewrite the closing comment of that form.
    out = re.sub(r"^namespace " + q + r"(?:::(\w+(?:::\w+)*))? \{\n(?!inline namespace )",
                 lambda m: f"namespace {ns} {{\ninline namespace {topic} {{\n" +
                 (f"namespace {m.group(1)} {{\n" if m.group(1) else ""), text, flags=re.M)
    if out != text:
        out = re.sub(r"^\}  // namespace " + q + r"(?:::(\w+(?:::\w+)*))?$",
                     lambda m: (f"}}  // namespace {m.group(1)}\n" if m.group(1) else "") +
                     f"}}  // namespace {topic}\n}}  // namespace {ns}", out, flags=re.M)
    if out.count(f"inline namespace {topic} {{") != out.count(f"}}  // namespace {topic}\n"):
        fail([new], f"the closing lines of namespace {ns} are not all marked '}}  // namespace {ns}':")
    if out != text:
        write(new, out)
        changed.add(new)

# ---- every mention of a moved path ------------------------------------------
paths = {}
for old, new in moves:
    if old == new:
        continue
    paths[old] = new
    if old.startswith("tests/"):
        # A test header is included by its path under tests/.
        paths[old[len("tests/"):]] = new[len("tests/"):]
pattern = re.compile(r"(?<![\w.-])(" + "|".join(
    re.escape(p) for p in sorted(paths, key=len, reverse=True)) + r")(?![\w/])") if paths else None

files = [f for f in tracked() if f not in SELF and os.path.isfile(f)]
if pattern:
    for f in files:
        try:
            text = read(f)
        except UnicodeDecodeError:
            continue
        out = pattern.sub(lambda m: paths[m.group(1)], text)
        if out != text:
            write(f, out)
            changed.add(f)

# A file that includes a file by a path from its own folder
# ("door_fixtures.hpp", "ui/ui_harness.hpp") names it by its whole path
# where that no longer leads to it.
INCLUDE = re.compile(r'^(\s*#\s*include\s*")([^"]+)(")', re.M)
old_of = {n: o for o, n in moves}
for f in files:
    if not f.endswith((".cpp", ".hpp")):
        continue
    was = old_of.get(f, f)
    text = read(f)

    def local(m):
        if not os.path.dirname(was):
            return m.group(0)
        target_old = os.path.normpath(os.path.join(os.path.dirname(was), m.group(2)))
        target_new = new_of.get(target_old)
        if target_new is None or target_new == target_old or os.path.normpath(
                os.path.join(os.path.dirname(f), m.group(2))) == target_new:
            return m.group(0)
        if target_new.startswith("tests/"):
            target_new = target_new[len("tests/"):]
        return m.group(1) + target_new + m.group(3)

    out = INCLUDE.sub(local, text)
    if out != text:
        write(f, out)
        changed.add(f)

# The includes are sorted again, in the moved files and in those that name them.
sources = sorted(f for f in changed if f.endswith((".cpp", ".hpp")))
for i in range(0, len(sources), 200):
    subprocess.check_call(["clang-format", "-i", *sources[i:i + 200]])

# ---- the dependencies between the new folders --------------------------------
files = tracked()
INC = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def includes_of(paths_):
    got = set()
    for p in paths_:
        got.update(INC.findall(read(p)))
    return got


def lib_files(folder):
    return [f for f in direct(files, folder) if f.endswith((".cpp", ".hpp"))]


def test_files(folder):
    return [f for f in direct(files, "tests/" + folder) if f.endswith((".cpp", ".hpp"))]


deps = {}  # folder -> the new folders (and the parent) it includes
for folder in subs:
    units = ([folder] if lib_files(folder) else []) + subs[folder]
    for u in units:
        used = set()
        for inc in includes_of(lib_files(u)):
            d = os.path.dirname(inc)
            if d in units and d != u:
                used.add(d)
        deps[u] = used
    if folder in deps and deps[folder]:
        fail([f"{folder} includes {', '.join(sorted(deps[folder]))}"],
             "the parent folder may not use its topic folders:")


def reach(u):
    seen, todo = set(), list(deps.get(u, ()))
    while todo:
        v = todo.pop()
        if v not in seen:
            seen.add(v)
            todo.extend(deps.get(v, ()))
    return seen


for u in deps:
    if u in reach(u):
        fail([f"{u} -> {' '.join(sorted(deps[u]))}" for u in deps if u in reach(u)],
             "the topic folders depend on each other both ways:")


def reduced(us):
    """The folders of us that none of the others already uses."""
    return sorted(u for u in us if not any(u in reach(v) for v in us if v != u))


def ordered(folder):
    """The folder's libraries, each after those it uses."""
    units = ([folder] if lib_files(folder) else []) + subs[folder]
    out = []
    while len(out) < len(units):
        for u in units:
            if u not in out and all(d in out for d in deps[u]):
                out.append(u)
    return out


def heads(folder):
    units = ordered(folder)
    return reduced(units)


def covering(folder, user_paths):
    """The new libraries of folder that the given files include, reduced."""
    used = set()
    units = ordered(folder)
    for inc in includes_of(user_paths):
        d = os.path.dirname(inc)
        if d in units:
            used.add(d)
    return reduced(used) if used else heads(folder)


def target(u):
    return "plyfold_" + u.replace("/", "_")


def test_target(u):
    return u.replace("/", "_") + "_tests"


# ---- CMakeLists.txt -----------------------------------------------------------
cm = read("CMakeLists.txt")


def statements(text):
    """(start, end, name, first argument) of each top-level command."""
    out = []
    for m in re.finditer(r"^[ \t]*(\w+)\(", text, re.M):
        depth, i = 1, m.end()
        while depth and i < len(text):
            c = text[i]
            if c == "(":
                depth += 1
            elif c == ")":
                depth -= 1
            elif c == "#":
                while i < len(text) and text[i] != "\n":
                    i += 1
            elif c == '"':
                i += 1
                while i < len(text) and text[i] != '"':
                    i += 2 if text[i] == "\\" else 1
            i += 1
        body = text[m.end():i - 1]
        first = body.split()[0] if body.split() else ""
        out.append((m.start(), i, m.group(1), first, body))
    return out


def wrap(head, words):
    lines = [head]
    for w in words:
        if len(lines[-1]) + 1 + len(w) > 100:
            lines.append("  " + w)
        else:
            lines[-1] += " " + w
    lines[-1] += ")"
    return "\n".join(lines)


def library_line(u, flags, deps_words, system):
    words = list(flags)
    if deps_words:
        words += ["DEPS", *deps_words]
    if system:
        words += ["SYSTEM_DEPS", *system]
    return wrap(f"plyfold_library({u}", words)


def parse_library(body):
    words = body.split()[1:]
    part, parsed = "FLAGS", collections.defaultdict(list)
    for w in words:
        if w in ("DEPS", "SYSTEM_DEPS", "EXCLUDE"):
            part = w
        elif w == "STATIC" and part == "FLAGS":
            parsed["STATIC"].append(w)
        else:
            parsed[part].append(w)
    return parsed


def tests_with(folder, suites):
    """The new test binaries of folder that hold the test suites named."""
    found = set()
    for u in ordered(folder):
        for f in direct(files, "tests/" + u):
            if not f.endswith(".cpp"):
                continue
            text = read(f)
            for s in suites:
                if re.search(r"\bTEST(?:_F|_P)?\(\s*" + re.escape(s) + r"\s*,", text):
                    found.add(test_target(u))
    return found


def rewrite_cmake(text, folder):
    old_target, old_tests = target(folder), test_target(folder)
    units = ordered(folder)
    new_tests = [test_target(u) for u in units
                 if any(f.endswith(".cpp") for f in direct(files, "tests/" + u))]
    word = re.compile(r"(?<![\w$])" + re.escape(old_target) + r"(?![\w])")
    tword = re.compile(r"(?<![\w$])" + re.escape(old_tests) + r"(?![\w])")
    out, at = [], 0
    keep_parent = folder in units
    stmts = statements(text)
    skip_until = -1
    for k, (start, end, name, first, body) in enumerate(stmts):
        if start < skip_until or start < at:
            continue
        piece = text[start:end]
        new_piece = piece
        if name == "plyfold_library" and first == folder:
            # The parent's line stays when it keeps files; each new library
            # uses those of the others it includes, and those at the bottom
            # what the parent used.
            args = parse_library(body)
            lines = [piece] if keep_parent else []
            for u in units:
                if u == folder:
                    continue
                inner = [target(d) for d in reduced(deps[u])]
                bottom = not deps[u]
                lines.append(library_line(u, args["STATIC"],
                                          inner + (args["DEPS"] if bottom else []),
                                          args["SYSTEM_DEPS"] if bottom else []))
            new_piece = "\n".join(lines)
        elif name == "plyfold_library" and word.search(body):
            user = first
            libs = [target(u) for u in covering(folder, lib_files(user) + test_files(user))]
            new_piece = word.sub(" ".join(libs), piece)
        elif name.startswith("target_") and first == old_target:
            # A setting of the old library holds for each new one.
            new_piece = "\n".join(piece if u == folder else word.sub(target(u), piece)
                                  for u in units)
        elif name == "if" and tword.search(body):
            # if(TARGET old_tests) … endif(): once for each new test binary.
            depth, j = 0, k
            while j < len(stmts):
                if stmts[j][2] == "if":
                    depth += 1
                elif stmts[j][2] == "endif":
                    depth -= 1
                    if depth == 0:
                        break
                j += 1
            end = skip_until = stmts[j][1]
            block = text[start:end]
            new_piece = "foreach(plyfold_t " + " ".join(new_tests) + ")\n" + \
                "\n".join("  " + l if l else l for l in
                          tword.sub("${plyfold_t}", block).split("\n")) + "\nendforeach()"
        elif name == "foreach" and tword.search(body):
            # A list of test binaries: each new one.
            new_piece = tword.sub(" ".join(new_tests), piece)
        elif tword.search(body):
            m = re.search(r"--gtest_filter=(\S+)", body)
            suites = set()
            if m:
                for part in m.group(1).rstrip(")").split(":"):
                    part = part.lstrip("-")
                    if "." in part:
                        suites.add(part.split(".")[0])
            found = tests_with(folder, suites) if suites else set()
            if len(found) != 1:
                fail([piece.strip()], f"cannot tell which new test binary this means "
                     f"(the suites are in {sorted(found) or 'none'}):")
            binary = found.pop()
            resolved[folder].add(binary)
            new_piece = tword.sub(binary, piece)
        elif word.search(body):
            new_piece = word.sub(" ".join(target(u) for u in heads(folder)), piece)
        out.append(text[at:start])
        out.append(new_piece)
        at = end
    out.append(text[at:])
    return "".join(out)


resolved = collections.defaultdict(set)
for folder in subs:
    if re.search(r"^[ \t]*plyfold_library\(" + re.escape(subs[folder][0]) + r"[ )\n]", cm, re.M):
        continue  # split already
    cm = rewrite_cmake(cm, folder)
write("CMakeLists.txt", cm)


def rewrite_other(path, folder, new_tests_for):
    """Scripts that name a test binary: the new binaries it was split into."""
    text = read(path)
    tword = re.compile(r"(?<![\w$/])" + re.escape(test_target(folder)) + r"(?![\w])")
    out = tword.sub(" ".join(new_tests_for), text)
    if out != text:
        write(path, out)


for folder in subs:
    # The new binaries the CMake file now runs where it ran the old one.
    named = sorted(resolved[folder])
    everything = [test_target(u) for u in ordered(folder)
                  if any(f.endswith(".cpp") for f in direct(files, "tests/" + u))]
    for f in files:
        if f.startswith(("scripts/", ".ci/")) and os.path.isfile(f):
            rewrite_other(f, folder, named or everything)

# ---- cmake/layering.cmake -------------------------------------------------------
lay = read("cmake/layering.cmake")
m = re.search(r"set\(rules\n(.*?)\)\n", lay, re.S)
rules = re.findall(r'"([^"]*)"', m.group(1))
entries = collections.OrderedDict()
for r in rules:
    k, v = r.split(":", 1)
    entries[k.strip()] = v.split()
for folder in subs:
    units = ordered(folder)
    if subs[folder][0] in entries:
        continue
    uses = entries.get(folder, [])
    new_entries = collections.OrderedDict()
    for k, v in entries.items():
        if k == folder:
            for u in units:
                if u == folder:
                    new_entries[u] = uses
                else:
                    inner = reduced(deps[u])
                    new_entries[u] = inner if inner else uses
        else:
            if folder in v:
                cover = covering(folder, lib_files(k))
                v = [w for x in v for w in (cover if x == folder else [x])]
            new_entries[k] = v
    entries = new_entries
body = "\n".join('  "%s:%s"' % (k, (" " + " ".join(v)) if v else "") for k, v in entries.items())
lay = lay[:m.start(1)] + body + lay[m.end(1) - 0:]
write("cmake/layering.cmake", lay)

# ---- README's Layout list --------------------------------------------------------
readme = read("README.md")
for folder in subs:
    units = ordered(folder)
    if f"- `{subs[folder][0]}/`" in readme:
        continue
    bullet = re.compile(r"^- `" + re.escape(folder) + r"/`:.*?\n(?=- |\S|\n)", re.M | re.S)
    lines = []
    for u in units:
        text = DESCRIPTIONS.get(u)
        if u == folder and text is None:
            continue
        if text is None:
            fail([u], "README has no description for:")
        lines.append(f"- `{u}/`: {text}")
    wrapped = []
    for line in lines:
        words, cur = line.split(" "), ""
        for w in words:
            if cur and len(cur) + 1 + len(w) > 80:
                wrapped.append(cur)
                cur = "  " + w
            else:
                cur = (cur + " " + w) if cur else w
        wrapped.append(cur)
    if folder in units and folder not in DESCRIPTIONS:
        # The parent's own words stay, the new folders follow them.
        readme, n = bullet.subn(lambda m: m.group(0) + "\n".join(wrapped) + "\n", readme, 1)
    else:
        readme, n = bullet.subn(lambda m: "\n".join(wrapped) + "\n", readme, 1)
    if n != 1:
        fail([folder], "README's Layout list has no bullet for:")
write("README.md", readme)

print("split_folders: split " + ", ".join(
    f"{f} into {', '.join(s)}" for f, s in subs.items()))
PY
