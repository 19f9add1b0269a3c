#!/usr/bin/env bash
# The time from the program's start to its first frame, read from the frame
# log (its first line) and from the program's own count (PLYFOLD_TIMING=1),
# for three starts: a jobs folder holding one job of
# <rooms> rooms, a folder of 1,000 twelve-room jobs, and a job of <rooms>
# rooms named on the command line (in the jobs folder, as a shop keeps it).
# Beside it, the time until the last row of the list is in (the node log no
# longer says "Reading") and, for the command line, until the window takes
# the job's title. An empty folder gives the start's own cost beside them.
# From the frame log: frames 2 to 4, which draw the whole window, and the
# slowest frame after them.
# A measurement, never a test: run it by hand.
#   xvfb-run -a -s "-screen 0 1920x1080x24 +extension GLX" \
#     bash tools/framecost/first_frame.sh <lathwork> <many_rooms_file> <empty|folder|thousand|command> <rooms> [runs]
set -euo pipefail
exe=$(readlink -f "$1")
writer=$(readlink -f "$2")
start_kind=$3
rooms=$4
runs=${5:-3}
# shellcheck source=llvmpipe_window.sh
. "$(dirname "$0")/llvmpipe_window.sh"

ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

for run in $(seq "$runs"); do
  fresh
  # Seen the guide before: no window over the list.
  mkdir -p "$XDG_CONFIG_HOME"
  args=()
  case $start_kind in
    empty) ;;
    folder) "$writer" "$rooms" "$PLYFOLD_JOBS/2026-10-02_many-$rooms.json" ;;
    thousand)
      "$writer" 12 "$T/twelve.json"
      for i in $(seq 0 999); do
        cp "$T/twelve.json" "$PLYFOLD_JOBS/2026-10-$((10 + i % 20))_job$i.json"
      done
      ;;
    command)
      job="$PLYFOLD_JOBS/2026-10-02_many-$rooms.json"
      "$writer" "$rooms" "$job"
      args=("$job")
      ;;
    *) fail "unknown start: $start_kind" ;;
  esac
  frames=$T/frames.tsv
  nodes=$T/nodes.txt
  began=$(date +%s%N)
  PLYFOLD_TIMING=1 PLYFOLD_FRAME_LOG=$frames PLYFOLD_TEST_NODES=$nodes "$exe" --renderer opengl "${args[@]}" \
    2>"$T/stderr" &
  pid=$!
  first="" all="" titled=""
  for _ in $(seq 6000); do
    if [ -z "$first" ] && [ -s "$frames" ]; then first=$(ms_since "$began"); fi
    if [ -n "$first" ] && [ -z "$all" ] && [ -s "$nodes" ] && ! grep -q "Reading" "$nodes"; then
      all=$(ms_since "$began")
    fi
    if [ "$start_kind" = command ] && [ -z "$titled" ]; then
      wid=$(xdotool search --name 'Plyfold Pro' 2>/dev/null | head -n1 || true)
      name=$(xdotool getwindowname "$wid" 2>/dev/null || true)
      case $name in "Jobs — Plyfold Pro" | "") ;; *"Plyfold Pro") titled=$(ms_since "$began") ;; esac
    fi
    if [ -n "$first" ] && [ -n "$all" ] && { [ "$start_kind" != command ] || [ -n "$titled" ]; }; then
      break
    fi
    sleep 0.005
  done
  painted=$(grep -o "first frame painted [0-9]* ms" "$T/stderr" | grep -o "[0-9]*" || true)
  echo "$start_kind $rooms run $run: first frame ${first:-none} ms (the program's own count: ${painted:-none} ms), every row in ${all:-none} ms${titled:+, the window named for the job at $titled ms}"
  # Frames that follow the last row (the window settling) are logged too.
  sleep 1
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The frame log's own times (the drawing's, to its end): frames 2 to 4,
  # which draw the whole window, and the slowest of the frames after them.
  awk -F'\t' 'NR>=2 && NR<=4 { early = early sprintf(" %.1f", $2) }
    NR>4 { if ($2 > late) late = $2; n++; if ($2 > 16) over++ }
    END { printf "  frames 2-4:%s ms; %d later frames, %d over 16 ms, the slowest %.1f ms\n",
      early, n, over, late }' "$frames"
  rm -rf "$T"
done
