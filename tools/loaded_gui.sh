#!/usr/bin/env bash
# The real-window checks (ctest -L gui) on a machine kept busy: starts two
# busy loops a core (nproc x 2) for the whole run, then runs the gui label
# under xvfb-run as scripts/test.sh does, several times in a row, and prints
# each run's time and pass count. The busy loops are stopped when it ends,
# however it ends. Exits 1 when any run had a failure.
#   tools/loaded_gui.sh [<build folder, build/test>] [<runs, 3>]
# The build folder must hold lathwork (cmake --build <it> --target lathwork).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
runs=${2:-3}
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

loops=$(($(nproc) * 2))
for _ in $(seq "$loops"); do
  sh -c 'while :; do :; done' &
  hogs+=($!)
done
echo "$loops busy loops on $(nproc) cores"

failed=0
summary=()
for run in $(seq "$runs"); do
  log=$build/loaded-gui-$run.log
  start=$(date +%s)
  rc=0
  xvfb-run -a -s "-screen 0 1600x1000x24 +extension GLX" \
    ctest --test-dir "$build" --output-on-failure -L gui >"$log" 2>&1 || rc=$?
  took=$(($(date +%s) - start))
  load=$(cut -d' ' -f1 /proc/loadavg)
  passed=$(grep -oP '^\d+% tests passed, \d+ tests failed out of \d+' "$log" || echo "no summary")
  line="run $run: ${took} s, $passed, load $load (log in $log)"
  echo "$line"
  summary+=("$line")
  if [ "$rc" -ne 0 ]; then
    failed=1
    grep -P '^\s*\d+ - ' "$log" >&2 || true
  fi
done
stop_hogs
printf '%s\n' "${summary[@]}"
exit "$failed"
