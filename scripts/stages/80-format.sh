# The tracked C++ files are formatted as .clang-format says (clang-format 14).
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
cd "$ROOT"
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
[ ${#files[@]} -gt 0 ] || { echo "no C++ files tracked"; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "FAIL: not formatted; run: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
  exit 1
fi
echo "ok: ${#files[@]} files formatted"
