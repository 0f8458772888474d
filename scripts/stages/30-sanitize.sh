# clang++ with AddressSanitizer and UndefinedBehaviorSanitizer: the whole default test suite,
# the programs' end-to-end runs among it. Every check stops at its first finding
# (-fno-sanitize-recover=all), so any finding fails the stage.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/asan"
# Beyond -fsanitize=undefined: float-divide-by-zero, and local-bounds for indexing of local
# arrays of known size. Unsigned wrap-around and narrowing conversions are the library's
# intended 16- and 32-bit arithmetic, so the integer and implicit-conversion groups stay off.
checks="address,undefined,float-divide-by-zero,local-bounds"
CXX=clang++ cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDATELIB_WERROR=ON \
  -DDATELIB_SANITIZE="$checks" >/dev/null
cmake --build "$b" -j "$JOBS"
# detect_leaks: LeakSanitizer runs at the exit of every test process and program.
export ASAN_OPTIONS="halt_on_error=1:print_stacktrace=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$b" --output-on-failure -j "$JOBS" -LE exhaustive
