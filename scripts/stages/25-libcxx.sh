# clang 16 with libc++ 16 (the libcxx preset: -stdlib=libc++ -fexperimental-library): the library,
# the programs and the default suite, std::formatter<Date> among it. GoogleTest is built from its
# Debian sources, since the installed one is built against libstdc++.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
preset_build libcxx
preset_test libcxx
# The formatter's tests must have run, not compiled away.
ran=$(cd "$ROOT" && ctest --preset libcxx -N -R '^StdFormat\.' | grep -c 'Test *#' || true)
[ "$ran" -ge 3 ] || { echo "libc++: the std::format tests did not run" >&2; exit 1; }
echo "libc++: default suite passed, $ran std::format tests among it"
# bench/std_format's harness builds against this library and its texts agree with formatDate's
# (it checks every day before it measures; one pass, the figures are bench/std_format's).
bench="$ROOT/build/libcxx/std_format_bench"
clang++-16 -std=c++20 -O2 -stdlib=libc++ -fexperimental-library -Wall -Wextra -Werror \
  -I"$ROOT/datelib/include" "$ROOT/bench/std_format_bench.cpp" \
  "$ROOT/build/libcxx/datelib/libdatelib.a" -o "$bench"
"$bench" 1 1 >/dev/null
echo "libc++: bench/std_format's harness agrees"
