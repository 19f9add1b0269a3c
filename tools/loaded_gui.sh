#!/usr/bin/env bash
# The real-window checks (ctest -L gui) on a machine kept busy: starts two
# busy loops a core (nproc x 2) for the whole run, then runs the gui label
# under xvfb-run as scripts/test.sh does, several times in a row, and prints
# each run's time and pass count. The busy loops are stopped when it ends,
# however it ends. Exits 1 when any run had a failure.
#
# With more than one display, a run splits the label's tests among that
# many xvfb-run displays running at once (one window on a display at a
# time, as the scripts need): every test still runs once a run, under more
# load, in less time.
#   tools/loaded_gui.sh [<build folder, build/test>] [<runs, 3>] [<displays, 1>]
# The build folder must hold lathwork (cmake --build <it> --target lathwork).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
runs=${2:-3}
displays=${3:-1}
[ -x "$build/app/lathwork" ] || { echo "no $build/app/lathwork: build the lathwork target" >&2; exit 2; }

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

hogs=()
stop_hogs() {
  [ "${#hogs[@]}" -eq 0 ] || kill "${hogs[@]}" 2>/dev/null || true
  [ "${#hogs[@]}" -eq 0 ] || wait "${hogs[@]}" 2>/dev/null || true
  hogs=()
}
trap stop_hogs EXIT
trap 'exit 130' INT TERM

# The label's tests dealt out among the displays: a name pattern each.
mapfile -t tests < <(ctest --test-dir "$build" -N -L gui | grep -oP '(?<=: )gui/\S+$')
[ "${#tests[@]}" -gt 0 ] || { echo "no gui tests in $build" >&2; exit 2; }
patterns=()
for d in $(seq 0 $((displays - 1))); do
  names=()
  for i in "${!tests[@]}"; do
    [ $((i % displays)) -eq "$d" ] && names+=("${tests[$i]}")
  done
  patterns+=("^($(IFS='|'; echo "${names[*]}"))\$")
done

loops=$(($(nproc) * 2))
for _ in $(seq "$loops"); do
  sh -c 'while :; do :; done' &
  hogs+=($!)
done
echo "$loops busy loops on $(nproc) cores; ${#tests[@]} gui tests on $displays display(s)"

failed=0
summary=()
for run in $(seq "$runs"); do
  start=$(date +%s)
  waiters=()
  logs=()
  taken=()
  for d in $(seq 0 $((displays - 1))); do
    # One display: xvfb-run picks it, as scripts/test.sh has it do. More:
    # each its own free number, well above where xvfb-run -a starts (99),
    # as displays started together would pick the same.
    server=(-a)
    if [ "$displays" -gt 1 ]; then
      n=140
      while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || [[ " ${taken[*]} " == *" $n "* ]]; do
        n=$((n + 1))
      done
      taken+=("$n")
      server=(-n "$n")
    fi
    log=$build/loaded-gui-$run-$d.log
    logs+=("$log")
    xvfb-run "${server[@]}" -s "-screen 0 1600x1000x24 +extension GLX" \
      ctest --test-dir "$build" --output-on-failure -L gui -R "${patterns[$d]}" >"$log" 2>&1 &
    waiters+=($!)
  done
  rc=0
  for w in "${waiters[@]}"; do wait "$w" || rc=1; done
  took=$(($(date +%s) - start))
  load=$(cut -d' ' -f1 /proc/loadavg)
  read -r passed total < <(cat "${logs[@]}" |
    grep -oP '^\d+% tests passed, \d+ tests failed out of \d+' |
    awk '{p += $9 - $4; t += $9} END {print p + 0, t + 0}')
  line="run $run: ${took} s, $passed of $total passed, load $load at the end (logs in $build/loaded-gui-$run-*.log)"
  echo "$line"
  summary+=("$line")
  if [ "$rc" -ne 0 ] || [ "$passed" -ne "${#tests[@]}" ]; then
    failed=1
    grep -hP '^\s*\d+ - ' "${logs[@]}" >&2 || true
  fi
done
stop_hogs
printf '%s\n' "${summary[@]}"
exit "$failed"
