# clang 16 with libc++ 16 (-stdlib=libc++ -fexperimental-library): the library, the programs and
# the default test suite, std::formatter<Date> among it. GoogleTest is built here from its
# Debian sources, since the installed one is built against libstdc++.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/libcxx"
flags="-stdlib=libc++ -fexperimental-library -DDATELIB_EXPECT_STD_FORMAT"
CC=clang-16 CXX=clang++-16 cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDATELIB_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-stdlib=libc++ -fexperimental-library" \
  -DCMAKE_SHARED_LINKER_FLAGS="-stdlib=libc++" -DDATELIB_GTEST_SOURCE_DIR=/usr/src/googletest >/dev/null
cmake --build "$b" -j "$JOBS"
ctest --test-dir "$b" --output-on-failure -j "$JOBS" -LE exhaustive
# The formatter's tests must have run, not compiled away.
ran=$(ctest --test-dir "$b" -N -R '^StdFormat\.' | grep -c 'Test *#' || true)
[ "$ran" -ge 3 ] || { echo "libc++: the std::format tests did not run" >&2; exit 1; }
echo "libc++: default suite passed, $ran std::format tests among it"
