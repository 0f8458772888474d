# clang-tidy 14 with the committed .clang-tidy (tests/.clang-tidy for the tests) over every
# source of the library, the programs and the tests: any finding fails the stage.
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/tidy"
# Only the compile commands are needed (the tidy preset): nothing is built.
(cd "$ROOT" && cmake --preset tidy >/dev/null)
# The sources of the tree, not the README's examples that the build extracts into build/.
mapfile -t files < <(cd "$ROOT" && git ls-files '*.cpp' | grep -vE '^(bench|fuzz)/')
[ ${#files[@]} -gt 0 ] || { echo "no sources"; exit 1; }
if ! run-clang-tidy -p "$b" -quiet -j "$JOBS" "${files[@]/#/$ROOT/}" >"$b/tidy.log" 2>&1; then
  grep -E -A3 'warning:|error:' "$b/tidy.log" >&2 || tail -n 40 "$b/tidy.log" >&2
  echo "FAIL: clang-tidy reports findings (full log: $b/tidy.log)" >&2
  exit 1
fi
echo "ok: ${#files[@]} sources, no finding"
