#!/usr/bin/env bash
# The Jobs screen's frames while folders of 3,000 jobs answer slowly, as a
# share does: every getdents64 on the slowed folder waits <delay> ms
# (strace's syscall delay, filtered to that folder's path), and the pointer
# moves over the list 60 times a second for <seconds> seconds, so that
# the window draws a frame each time. Prints the frames drawn while the
# pointer moved, how many took over 16 ms, the slowest and the median.
#   unsaved: the jobs folder holds the 3,000 jobs and is the slowed one;
#            nothing changes in it (this desk's unsaved work is looked for
#            every 1.5 s).
#   left:    the jobs folder holds 20 jobs and a move left 3,000 in another
#            folder (folders.json's jobs_left_in), the slowed one; a job is
#            added to the jobs folder every 3 s, so the list is read again.
# Before the pointer moves, the script waits without any input until the
# list shows every job of both folders (at most 60 s) and says whether it
# did: a result that comes from another thread must wake the window.
# A measurement, never a test: run it by hand.
# Each job is a copy of one three-room job that many_rooms_file writes.
#   taskset -c 10-13 xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
#     bash tools/framecost/jobs_listing.sh <lathwork> <many_rooms_file> <unsaved|left> \
#       [delay ms] [seconds]
set -euo pipefail
real_exe=$(readlink -f "$1")
writer=$(readlink -f "$2")
kind=$3
delay_ms=${4:-20}
seconds=${5:-12}
# shellcheck source=llvmpipe_window.sh
. "$(dirname "$0")/llvmpipe_window.sh"
command -v strace >/dev/null || fail "strace is needed to slow the folder"

fresh
"$writer" 3 "$T/three.json"
job_file() { cp "$T/three.json" "$1/$2.json"; }
put_jobs() {
  mkdir -p "$1"
  local i
  for i in $(seq 0 $(($2 - 1))); do job_file "$1" "2026-$((10 + i % 3))-$((10 + i % 18))_job$i"; done
}
case $kind in
  unsaved)
    put_jobs "$PLYFOLD_JOBS" 3000
    slowed=$PLYFOLD_JOBS
    expected=3000
    ;;
  left)
    jobs=$T/shop/jobs
    slowed=$T/shop/left
    put_jobs "$jobs" 20
    put_jobs "$slowed" 3000
    expected=3020
    # The folders as folders.json names them: no PLYFOLD_JOBS over it.
    unset PLYFOLD_JOBS
    mkdir -p "$XDG_DATA_HOME/Plyfold Pro"
    printf '{"jobs_folder": "%s", "jobs_left_in": ["%s"]}\n' "$jobs" "$slowed" \
      >"$XDG_DATA_HOME/Plyfold Pro/folders.json"
    ;;
  *) fail "unknown kind: $kind" ;;
esac

# The program under strace, which stops only its getdents64 calls (seccomp)
# and delays those on the slowed folder; with no delay, the program alone.
exe=$T/slowed-lathwork
if [ "$delay_ms" -gt 0 ]; then
  cat >"$exe" <<EOF
#!/bin/sh
exec strace --seccomp-bpf -f -qq -o /dev/null -P "$slowed" -e trace=getdents64 \
  -e inject=getdents64:delay_enter=$((delay_ms * 1000)) "$real_exe" "\$@"
EOF
else
  printf '#!/bin/sh\nexec "%s" "$@"\n' "$real_exe" >"$exe"
fi
chmod +x "$exe"
frames=$T/frames.tsv
PLYFOLD_FRAME_LOG=$frames PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl 2>"$T/stderr" &
tracer=$!
trap 'kill -TERM "$tracer" 2>/dev/null || true; pkill -KILL -P $$ 2>/dev/null || true' EXIT
pid=$tracer
if [ "$delay_ms" -gt 0 ]; then
  wait_until pgrep -P "$tracer" >/dev/null || fail "the program never started: $(cat "$T/stderr")"
  pid=$(pgrep -P "$tracer" | head -n1)
fi
trap 'kill -KILL "$pid" 2>/dev/null || true; pkill -KILL -P $$ 2>/dev/null || true' EXIT
wait_for_window_name "Jobs — Plyfold Pro" || fail "no Jobs window: $(cat "$T/stderr")"
window_geometry
skip_guide
# Every row read: the list no longer says "Reading".
wait_until sh -c "! grep -q Reading '$nodes'" || fail "the list was never read whole"
# The count in the status row: how many jobs of both folders are listed.
listed_now() { grep -P -B1 "^label\tjobs\t" "$nodes" | grep -oP "^label\t\K[0-9,]+" | head -n1 || true; }
shown_alone=no
all_listed() { [ "$(listed_now)" = "$expected" ]; }
if WAIT_TENTHS=600 wait_until all_listed; then
  shown_alone=yes
fi
sleep 2

start=$(wc -l <"$frames")
cx=$((X + WIDTH / 2))
cy=$((Y + HEIGHT / 2))
moves=$((seconds * 60))
added=0
for i in $(seq "$moves"); do
  xdotool mousemove $((cx - 200 + i % 400)) $((cy - 100 + (i * 7) % 200))
  if [ "$kind" = left ] && [ $((i % 180)) -eq 0 ]; then
    added=$((added + 1))
    job_file "$jobs" "2026-12-$((10 + added % 18))_added$added"
  fi
  sleep 0.016
done
sleep 0.5
end=$(wc -l <"$frames")
listed=$(listed_now)

echo "$kind: 3,000 jobs in the slowed folder, each listing call delayed $delay_ms ms;" \
  "all $expected listed without input: $shown_alone; ${listed:-?} listed at the end;" \
  "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$frames" "$start" "$end" <<'PY'
import statistics, sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
ms = [float(r[1]) for r in rows[int(sys.argv[2]):int(sys.argv[3])]]
over = [m for m in ms if m > 16]
print("  %d frames while the pointer moved, %d over 16 ms, the slowest %.1f ms, median %.1f ms" %
      (len(ms), len(over), max(ms), statistics.median(ms)))
if over:
    print("  over 16 ms: " + " ".join("%.0f" % m for m in over))
PY
trap - EXIT
kill -TERM "$pid" 2>/dev/null || true
wait "$tracer" 2>/dev/null || true
rm -rf "$T"
