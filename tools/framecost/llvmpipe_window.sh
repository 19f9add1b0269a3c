# Shared by the measuring scripts of this folder (sourced): the real
# window's helpers, a display to run on, and Mesa's llvmpipe drawing on
# LP_NUM_THREADS threads (four unless set).
# shellcheck source=../../tests/e2e/window_lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/window_lib.sh"
[ -n "${DISPLAY:-}" ] || fail "no display: run this under xvfb-run"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=${LP_NUM_THREADS:-4}
