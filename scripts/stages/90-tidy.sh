# clang-tidy 14 with the committed .clang-tidy (tests/.clang-tidy for the tests) over every
# source of the library, the programs and the tests: any finding fails the stage.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/tidy"
# Only the compile commands are needed: nothing is built.
CXX=clang++ cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >/dev/null
# The sources of the tree, not the README's examples that the build extracts into build/.
mapfile -t files < <(cd "$ROOT" && git ls-files '*.cpp' | grep -vE '^(bench|fuzz)/')
[ ${#files[@]} -gt 0 ] || { echo "no sources"; exit 1; }
if ! run-clang-tidy -p "$b" -quiet -j "$JOBS" "${files[@]/#/$ROOT/}" >"$b/tidy.log" 2>&1; then
  grep -E -A3 'warning:|error:' "$b/tidy.log" >&2 || tail -n 40 "$b/tidy.log" >&2
  echo "FAIL: clang-tidy reports findings (full log: $b/tidy.log)" >&2
  exit 1
fi
echo "ok: ${#files[@]} sources, no finding"
