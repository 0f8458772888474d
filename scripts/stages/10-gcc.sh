# g++ build, warnings as errors, and the default test suite.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/gcc"
CXX=g++ cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDATELIB_WERROR=ON >/dev/null
cmake --build "$b" -j "$JOBS"
ctest --test-dir "$b" --output-on-failure -j "$JOBS" -LE exhaustive
