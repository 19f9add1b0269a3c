#!/usr/bin/env bash
# The figures of docs/performance.md side by side: an older commit and this
# work tree, each built in Release in a folder of its own, their benchmarks
# run in turn over several rounds (old and new back to back for each
# figure, the order swapped every round), then each figure's median with
# its lowest and highest run on both sides and the ratio new/old.
#
#   tools/framecost/compare.sh [options] <commit>
#
#   --rounds N     rounds (default 3)
#   --only REGEX   the figures whose names match (see --list); default: the
#                  figures marked "default"
#   --all          every figure
#   --list         the figures, what each measures and its set, then stop
#   --cores LIST   run every benchmark pinned with taskset -c LIST
#                  (e.g. 12-14; pick cores the machine's other work leaves be)
#   --jobs N       build jobs (default: a fifth of the cores, at most 3)
#   --callgrind    also count the instructions of the figures that name the
#                  function they time (of a threaded figure, only the thread
#                  that runs it: the frame's), old and new once each
#                  under valgrind --tool=callgrind: unlike the times, the
#                  counts repeat exactly (slow: a minute or more a figure)
#   --clean        remove the old commit's worktree and build when done
#
# The builds are build/compare/new (this work tree, uncommitted changes
# included) and build/compare/old-<commit> (the commit, checked out as a git
# worktree of its own in build/compare/src-<commit>); both are kept as a
# cache between runs unless --clean. Both are Release builds as
# CMakeLists.txt makes them (optimised across files at the link), compiled
# in unity batches, which build in a fraction of the time; the link-time
# optimisation sees the whole program either way. Only the benchmark and
# tool targets the chosen figures need are built.
#
# The old build runs this work tree's benchmark files (bench/*.cpp, and
# the bench and test headers the commit lacks) over the commit's own
# libraries, so that a benchmark added since is measured on both sides:
# the file is the measurement, the libraries are what is measured. Where a
# file does not build against the commit's libraries (their interface
# changed), the commit's own file is built instead, and a figure that file
# lacks says so on its row. The jobpdf figures time the tool present in
# both, over the same job files.
#
# Beside the ratio of the medians it gives that of the lowest runs: on a
# shared machine a run's time can fall in a slow band the code has no part
# in (on this one, some cores run the same build half again as slow: a
# process spread over several cores lands on one or another), and the
# lowest run of each side is the one least touched by it. For the
# single-thread figures, --cores one core found fast keeps both sides on it.
#
# A measurement, never a test: run it by hand, and give its table (with
# the cores and the load it prints) in the change's note.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rounds=3
only=""
all=0
list=0
cores=""
callgrind=0
clean=0
commit=""
cpus=$(nproc)
jobs=$((cpus / 5))
if [ "$jobs" -lt 1 ]; then jobs=1; fi
if [ "$jobs" -gt 3 ]; then jobs=3; fi

usage() {
  sed -n '/^#   tools/,/^#   --clean/p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --all) all=1; shift ;;
    --list) list=1; shift ;;
    --cores) cores=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --callgrind) callgrind=1; shift ;;
    --clean) clean=1; shift ;;
    -h | --help) usage ;;
    -*) echo "compare: unknown option $1" >&2; usage ;;
    *) commit=$1; shift ;;
  esac
done

# name | binary (or "tool") | benchmark filter (or the tool's job) | metric
# (real_time or a counter) | threads (1: single-thread) | the function
# callgrind counts (on its own thread), "-" for none | set | what it measures
figures=$(cat <<'EOF'
tags_house50|bench_plan_draw|^BM_PlaceRoomTags/house_50$|real_time|1|*place_every_tag*|default|the 50-room house's 50 room tags at 1:8, one placer
tags_grid8|bench_plan_draw|^BM_PlaceRoomTags/grid_8x8$|real_time|1|*place_every_tag*|default|every tag of an 8 x 8 grid of rooms at 1:1, one placer
tags_grid12|bench_plan_draw|^BM_PlaceRoomTags/grid_12x12$|real_time|1|*place_every_tag*|default|every tag of a 12 x 12 grid of rooms at 1:1, one placer
tags_shut_in|bench_plan_draw|^BM_PlaceRoomTags/shut_in$|real_time|1|*place_every_tag*|default|the tag of a room shut in by eight others
draw_out50|bench_plan_draw|^BM_DrawZoomedOutPlan/rooms:50/|real_time|1|*draw_zoomed_out*|default|the 50-room plan drawn with its lengths one notch out from the fitted view: every name a tag
draw_out100|bench_plan_draw|^BM_DrawZoomedOutPlan/rooms:100/|real_time|1|*draw_zoomed_out*|default|the same, the 100-room plan
open50|bench_app_frame|^BM_JobOpeningFrames/rooms:50/|real_time|n|*open_the_job*|default|the 50-room job opened at 1500 x 920: the frames to its fitted plan
open100|bench_app_frame|^BM_JobOpeningFrames/rooms:100/|real_time|n|*open_the_job*|default|the 100-room job opened at 1500 x 920: the frames to its fitted plan
notch_out50|bench_app_frame|^BM_JobWheelNotch/rooms:50/out:1/|real_time|n|*wheel_notch_frame*|default|the 50-room job opened: one wheel notch out
notch_out100|bench_app_frame|^BM_JobWheelNotch/rooms:100/out:1/|real_time|n|*wheel_notch_frame*|default|the 100-room job opened: one wheel notch out
notch_in50|bench_app_frame|^BM_JobWheelNotch/rooms:50/out:0/|real_time|n|*wheel_notch_frame*|default|the 50-room job opened: one wheel notch in
notch_in100|bench_app_frame|^BM_JobWheelNotch/rooms:100/out:0/|real_time|n|*wheel_notch_frame*|default|the 100-room job opened: one wheel notch in
house_pdf|bench_work_order_pdf|^BM_WorkOrderPdfTwentyMixedCarpetRooms$|real_time|1|*job_pdf_with_carpet*|default|the house of 20 mixed rooms: its work order from its layout
house_make_pdf|bench_work_order_pdf|^BM_MakeJobPdfTwentyMixedCarpetRooms$|real_time|1|*make_job_pdf*|default|the same through make_job_pdf, its layout a known one
house_jobpdf|tool|house|real_time|n|-|default|the same house: the jobpdf command from cold (read, layout, pages)
jobpdf100|tool|many100|real_time|n|-|extra|the 100-room job: the jobpdf command (about a minute a run)
canvas100_p95|bench_canvas_frame|^BM_CanvasFrame/rooms:100/motion:2/|p95_ms|1|-|extra|headless plan pane, 100 rooms, 20 notches in and out: the frames' p95
canvas100_notch_p95|bench_canvas_frame|^BM_CanvasFrame/rooms:100/motion:2/|notch_p95_ms|1|-|extra|the same: the notch frames' p95
canvas50_p95|bench_canvas_frame|^BM_CanvasFrame/rooms:50/motion:2/|p95_ms|1|-|extra|headless plan pane, 50 rooms, the wheel notches: the frames' p95
canvas50_notch_p95|bench_canvas_frame|^BM_CanvasFrame/rooms:50/motion:2/|notch_p95_ms|1|-|extra|the same: the notch frames' p95
recompute_holes|bench_plan_recompute|^BM_RecomputeRoomWithHoles/4000$|real_time|1|-|extra|the plan rebuild of a room with 4,000 holes
recompute_round|bench_plan_recompute|^BM_RecomputeRoundRoom/20000$|real_time|1|-|extra|the plan rebuild of a round room of 20,000 corners
recompute_spiral|bench_plan_recompute|^BM_RecomputeSpiralRoom/40000$|real_time|1|-|extra|the plan rebuild of a spiral of 40,000 corners
jobs_list_first|bench_jobs_list_frame|^BM_JobsListFrameDuringScan/threads:1/jobs:1000/|first_frame_ms|n|-|extra|the Jobs screen over 1,000 jobs: its first frame
jobs_list_p95|bench_jobs_list_frame|^BM_JobsListFrameDuringScan/threads:1/jobs:1000/|p95_ms|n|-|extra|the same: the p95 of the frames while the rows fill in
jobs_scan|bench_jobs_scan|^BM_ColdScanThousand|real_time|n|-|extra|the cold scan of 1,000 twelve-room jobs
jobs_move_median|bench_app_frame|^BM_FramesWhileJobsMove|median_ms|n|-|extra|the frames while 3,000 jobs move: their median
layout_seed1|bench_layout|^LayoutJobs/24/0/|real_time|n|-|extra|the cold carpet layout of the seeded 60-room job, seed 1
EOF
)

chosen=$(echo "$figures" | awk -F'|' -v only="$only" -v all="$all" '
  (only != "" && $1 ~ only) || (only == "" && (all == 1 || $7 == "default"))')

if [ "$list" = 1 ]; then
  echo "$figures" | awk -F'|' '{ printf "%-20s %-8s %s\n", $1, $7, $8 }'
  exit 0
fi
if [ -z "$commit" ]; then usage; fi
if [ -z "$chosen" ]; then echo "compare: no figure matches '$only' (see --list)" >&2; exit 2; fi

sha=$(git -C "$root" rev-parse --verify "$commit^{commit}")
short=${sha:0:12}
base=$root/build/compare
new_build=$base/new
old_src=$base/src-$short
old_build=$base/old-$short
out=$base/run-$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"

cleanup() {
  if [ "$clean" = 1 ]; then
    git -C "$root" worktree remove --force "$old_src" 2>/dev/null || true
    rm -rf "$old_build"
  fi
}
trap cleanup EXIT

say() { echo "compare: $*" >&2; }

# The targets the chosen figures need.
targets=$(echo "$chosen" | awk -F'|' '$2 != "tool" { print $2 } $2 == "tool" { print "jobpdf" }' |
  sort -u | tr '\n' ' ')
if echo "$chosen" | grep -q '|many100|'; then targets="$targets many_rooms_file"; fi

configure() { # <source> <build>
  CCACHE_BASEDIR=$1 cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLYFOLD_TESTS=OFF \
    -DPLYFOLD_BENCH=ON -DPLYFOLD_UNITY=ON "-DCMAKE_EXE_LINKER_FLAGS=-flto=$jobs" >"$out/configure.log" 2>&1 ||
    { cat "$out/configure.log" >&2; say "$2 does not configure"; exit 1; }
}

build() { # <source> <build> <target>: 0 when built
  CCACHE_BASEDIR=$1 CCACHE_NOHASHDIR=1 nice ninja -C "$2" -j "$jobs" "$3" >>"$out/build.log" 2>&1
}

# The new side.
say "building the work tree in $new_build (-j $jobs): $targets"
configure "$root" "$new_build"
for t in $targets; do
  build "$root" "$new_build" "$t" || { tail -40 "$out/build.log" >&2; say "the work tree's $t does not build"; exit 1; }
done

# The old side: the commit's worktree with this work tree's benchmark files.
git -C "$root" worktree prune
if [ ! -d "$old_src" ]; then
  git -C "$root" worktree add --detach "$old_src" "$sha" >/dev/null 2>&1 ||
    { say "no worktree for $commit at $old_src"; exit 1; }
fi
# The fonts are never committed: the work tree's serve the old build.
mkdir -p "$old_src/assets/fonts"
for f in "$root"/assets/fonts/*.ttf "$root"/assets/fonts/LICENSE-*; do
  if [ -e "$f" ]; then cp -n "$f" "$old_src/assets/fonts/"; fi
done
# Copied only where they differ, so that a build kept from an earlier run
# compiles no file again that it has already.
for f in "$root"/bench/*.cpp; do
  if ! cmp -s "$f" "$old_src/bench/${f##*/}"; then cp "$f" "$old_src/bench/"; fi
done
for h in "$root"/bench/*.hpp; do cp -n "$h" "$old_src/bench/"; done
(cd "$root" && find tests -name '*.hpp') | while read -r h; do
  if [ ! -e "$old_src/$h" ]; then
    mkdir -p "$(dirname "$old_src/$h")"
    cp "$root/$h" "$old_src/$h"
  fi
done
say "building $short in $old_build (-j $jobs): $targets"
configure "$old_src" "$old_build"
declare -A old_source=()
for t in $targets; do
  old_source[$t]="from the work tree's file"
  if build "$old_src" "$old_build" "$t"; then continue; fi
  file=${t#bench_}
  if [ "$t" = "$file" ]; then
    tail -40 "$out/build.log" >&2
    say "$short's $t does not build"
    exit 1
  fi
  if git -C "$old_src" cat-file -e "$sha:bench/$file.cpp" 2>/dev/null; then
    say "the work tree's bench/$file.cpp does not build against $short: its own file instead"
    git -C "$old_src" checkout --quiet "$sha" -- "bench/$file.cpp"
    old_source[$t]="from its own file"
    configure "$old_src" "$old_build"
    build "$old_src" "$old_build" "$t" || old_source[$t]="not at all"
  else
    say "the work tree's bench/$file.cpp does not build against $short, which has none"
    rm -f "$old_src/bench/$file.cpp"
    old_source[$t]="not at all"
    configure "$old_src" "$old_build"
  fi
done

# The same job files for both sides.
house=$root/tests/data/pdf/house_twenty_rooms.json
if echo "$chosen" | grep -q '|many100|'; then
  "$new_build/many_rooms_file" 100 "$out/many100.json"
fi
job_file() { case $1 in house) echo "$house" ;; many100) echo "$out/many100.json" ;; esac; }

pin=()
if [ -n "$cores" ]; then pin=(taskset -c "$cores"); fi

# One run of a figure's benchmark (or tool) on one side; the figures that
# share it read their metric from its output.
run_once() { # <side> <binary> <filter> <result file>
  local dir=$new_build
  if [ "$1" = old ]; then dir=$old_build; fi
  if [ "$2" = tool ]; then
    local began ended
    began=$(date +%s%N)
    if "${pin[@]}" "$dir/jobpdf" "$(job_file "$3")" "$out/$1.pdf" --printed 2025-06-03 \
      </dev/null >/dev/null 2>"$out/tool.err"; then
      ended=$(date +%s%N)
      echo "{\"benchmarks\":[{\"name\":\"jobpdf\",\"real_time\":$(((ended - began) / 1000)),\"time_unit\":\"us\"}]}" >"$4"
    else
      echo "{\"benchmarks\":[{\"name\":\"jobpdf\",\"error_occurred\":true,\"error_message\":\"jobpdf failed\"}]}" >"$4"
    fi
  elif [ -x "$dir/$2" ]; then
    local code=0
    "${pin[@]}" "$dir/$2" --benchmark_filter="$3" --benchmark_out="$4" --benchmark_out_format=json \
      </dev/null >/dev/null 2>>"$out/bench.err" || code=$?
    if [ "$code" != 0 ]; then
      echo "{\"benchmarks\":[{\"name\":\"$2\",\"error_occurred\":true,\"error_message\":\"$2 stopped ($code)\"}]}" >"$4"
    fi
  fi
  [ -s "$4" ] || echo '{"benchmarks":[]}' >"$4"
}

# A figure's value in ms (or its counter) from a result file, or why none.
metric() { # <result file> <metric>
  python3 - "$1" "$2" <<'PY'
import json, sys
try:
    data = json.load(open(sys.argv[1]))
except ValueError:
    print("missing"); sys.exit()
rows = [b for b in data.get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"]
if not rows:
    print("missing"); sys.exit()
b = rows[0]
if b.get("error_occurred"):
    print("error:" + b.get("error_message", "")); sys.exit()
if sys.argv[2] == "real_time":
    unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    print(b["real_time"] * unit)
else:
    print(b.get(sys.argv[2], "missing"))
PY
}

echo "nproc $cpus; cores ${cores:-not pinned}; load at the start: $(uptime | sed 's/.*load average: //')" |
  tee "$out/machine.txt"
runs=$(echo "$chosen" | awk -F'|' '{ print $2 "|" $3 }' | awk '!seen[$0]++')
: >"$out/times.tsv"
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then order="old new"; else order="new old"; fi
  while IFS='|' read -r binary filter; do
    for side in $order; do
      result=$out/$side-$round-$(echo "$binary$filter" | md5sum | cut -c1-8).json
      run_once "$side" "$binary" "$filter" "$result"
      echo "$chosen" | awk -F'|' -v b="$binary" -v f="$filter" '$2 == b && $3 == f { print $1 "|" $4 }' |
        while IFS='|' read -r name what; do
          printf '%s\t%s\t%s\t%s\n' "$name" "$side" "$round" "$(metric "$result" "$what")" >>"$out/times.tsv"
        done
    done
  done <<<"$runs"
  say "round $round of $rounds done, load $(uptime | sed 's/.*load average: //')"
done

: >"$out/counts.tsv"
if [ "$callgrind" = 1 ]; then
  command -v valgrind >/dev/null || { say "valgrind is not installed"; exit 1; }
  echo "$chosen" | awk -F'|' '$6 != "-"' |
    while IFS='|' read -r name binary filter _ _ fn _ _; do
      for side in old new; do
        dir=$new_build
        if [ "$side" = old ]; then dir=$old_build; fi
        [ -x "$dir/$binary" ] || continue
        result=$out/cg-$side-$name.json
        valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=$fn" \
          --callgrind-out-file="$out/cg-$side-$name.out" "$dir/$binary" --benchmark_filter="$filter" \
          --benchmark_min_time=0.000001 --benchmark_out="$result" --benchmark_out_format=json \
          </dev/null >/dev/null 2>"$out/cg-$side-$name.err" || true
        collected=$(grep -o 'Collected : [0-9]*' "$out/cg-$side-$name.err" | grep -o '[0-9]*$' || echo 0)
        iterations=$(metric "$result" iterations)
        printf '%s\t%s\t%s\t%s\n' "$name" "$side" "$collected" "$iterations" >>"$out/counts.tsv"
      done
      say "counted $name"
    done
fi

echo "load at the end: $(uptime | sed 's/.*load average: //')" | tee -a "$out/machine.txt"
sources=""
for t in $targets; do
  case $t in bench_*) sources="$sources${sources:+;} $t ${old_source[$t]}" ;; esac
done

python3 - "$out" "$short" "$sources" <<'PY' | tee "$out/table.txt"
import collections, statistics, sys
out, short, sources = sys.argv[1], sys.argv[2], sys.argv[3]
values = collections.defaultdict(list)
notes = {}
order = []
for line in open(out + "/times.tsv"):
    name, side, _, value = line.rstrip("\n").split("\t")
    if name not in order:
        order.append(name)
    try:
        values[(name, side)].append(float(value))
    except ValueError:
        notes[(name, side)] = value
counts = {}
for line in open(out + "/counts.tsv"):
    name, side, collected, iterations = line.rstrip("\n").split("\t")
    try:
        counts[(name, side)] = int(collected) / float(iterations)
    except (ValueError, ZeroDivisionError):
        pass

def figure(v):
    if v < 1:
        return f"{v:.3f}"
    if v < 10:
        return f"{v:.2f}"
    return f"{v:,.1f}" if v < 100 else f"{v:,.0f}"

def cell(name, side):
    v = values.get((name, side))
    if not v:
        why = notes.get((name, side), "missing")
        if why == "missing":
            return f"not in {short}" if side == "old" else "none"
        return why
    return f"{figure(statistics.median(v))} [{figure(min(v))}..{figure(max(v))}]"

with_counts = bool(counts)
head = f"| figure (ms) | {short} | new | new/old | lowest new/old |"
rule = "|---|---|---|---|---|"
if with_counts:
    head += " instructions old | new | new/old |"
    rule += "---|---|---|"
print(head)
print(rule)
for name in order:
    old, new = values.get((name, "old")), values.get((name, "new"))
    ratio = f"{statistics.median(new) / statistics.median(old):.2f}" if old and new else "-"
    lowest = f"{min(new) / min(old):.2f}" if old and new and min(old) > 0 else "-"
    row = f"| {name} | {cell(name, 'old')} | {cell(name, 'new')} | {ratio} | {lowest} |"
    if with_counts:
        co, cn = counts.get((name, "old")), counts.get((name, "new"))
        row += f" {co:,.0f} |" if co else " - |"
        row += f" {cn:,.0f} |" if cn else " - |"
        row += f" {cn / co:.2f} |" if co and cn else " - |"
    print(row)
print()
print(f"Medians [lowest..highest] of the rounds, in ms; new/old of the medians and of the lowest runs. The old build ran{sources}.")
PY
say "the runs' files are in $out"
