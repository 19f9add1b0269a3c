#!/usr/bin/env bash
# The program's resident memory with one large job, read from /proc once
# the window has settled: the job of <rooms> rooms opened from the Jobs
# list (Enter on the picked row), or, with "wheel", opened on the command
# line and driven as frame_cost.sh drives it (pointer moves, a pan and 20
# wheel notches). Prints the resident size (VmRSS), its peak (VmHWM), and
# what holds it, mapping by mapping. A measurement, never a test: run it by
# hand, beside PLYFOLD_* settings to compare.
#   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
#     bash tools/framecost/resident.sh <lathwork> <many_rooms_file> <list|wheel> <rooms> [runs]
set -euo pipefail

# The resident size and its parts by mapping: the main heap (the interface
# thread's arena), the worker threads' arenas (64 MiB-aligned anonymous
# heaps), other anonymous memory (the drawing's buffers and textures, large
# blocks, stacks) and files (the program and its libraries).
resident() {
  python3 - "$1" <<'PY'
import re, sys
pid = sys.argv[1]
parts = {"heap": 0, "arenas": 0, "anon": 0, "files": 0}
arenas = 0
kind = None
for line in open(f"/proc/{pid}/smaps"):
    m = re.match(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ (\d+)\s*(.*)$", line)
    if m:
        start, name, inode = int(m.group(1), 16), m.group(4), int(m.group(3))
        if name == "[heap]":
            kind = "heap"
        elif inode or name.startswith("/"):
            kind = "files"
        elif not name and start % (64 << 20) == 0:
            kind = "arenas"
            arenas += 1
        else:
            kind = "anon"
        continue
    if line.startswith("Rss:"):
        parts[kind] += int(line.split()[1])
status = dict(l.split(":", 1) for l in open(f"/proc/{pid}/status"))
rss = int(status["VmRSS"].split()[0]) // 1024
hwm = int(status["VmHWM"].split()[0]) // 1024
print(f" resident {rss} MB (peak {hwm} MB): main heap {parts['heap'] // 1024} MB, "
      f"{arenas} worker arenas {parts['arenas'] // 1024} MB, other anonymous "
      f"{parts['anon'] // 1024} MB, files {parts['files'] // 1024} MB")
PY
}

# frame_cost.sh asks for the parts of its program's memory this way.
if [ "${1:-}" = --resident ]; then
  resident "$2"
  exit 0
fi
exe=$(readlink -f "$1")
writer=$(readlink -f "$2")
kind=$3
rooms=$4
runs=${5:-3}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=llvmpipe_window.sh
. "$(dirname "$0")/llvmpipe_window.sh"

for run in $(seq "$runs"); do
  case $kind in
    list)
      fresh
      mkdir -p "$XDG_CONFIG_HOME"
      "$writer" "$rooms" "$PLYFOLD_JOBS/2026-10-02_many-$rooms.json"
      start_on_jobs_screen
      xdotool key --window "$wid" Return
      not_jobs() { window_named "Jobs — Plyfold Pro" && return 1; [ -n "$name" ]; }
      wait_until not_jobs || fail "the job didn't open"
      # The work after the opening (the carpet's layout on its own thread)
      # ends and the window rests.
      wait_settled || fail "the window never settled"
      sleep 3
      echo "list $rooms run $run:$(resident "$pid")"
      kill -TERM "$pid"
      wait "$pid" 2>/dev/null || true
      rm -rf "$T"
      ;;
    wheel)
      RESIDENT_AT_END="bash $here/resident.sh --resident" bash "$here/frame_cost.sh" "$exe" "$writer" "$rooms" |
        grep '^resident' | sed "s/^resident/wheel $rooms run $run:/"
      ;;
    *) fail "unknown kind: $kind" ;;
  esac
done
