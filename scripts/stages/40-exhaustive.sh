# The whole-domain sweeps and the equivalence proof (the exhaustive label), under
# UndefinedBehaviorSanitizer at -O2: the exhaustive preset. Only the executables of that label
# are built.
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
(cd "$ROOT" && cmake --preset exhaustive >/dev/null)
# Each exhaustive test is an executable of the same name.
mapfile -t targets < <(preset_test exhaustive -N | sed -n 's/^ *Test *#[0-9]*: *//p')
[ ${#targets[@]} -gt 0 ] || { echo "no exhaustive tests found" >&2; exit 1; }
preset_build exhaustive --target "${targets[@]}"
preset_test exhaustive
