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
