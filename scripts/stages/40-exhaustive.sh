# clang++ -O2 with UndefinedBehaviorSanitizer: the whole-domain sweeps and the equivalence
# proof (ctest -L exhaustive). Only the executables of that label are built.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/ubsan"
# Every check of -fsanitize=undefined but vptr, with float-divide-by-zero and local-bounds
# beside them. vptr checks the dynamic type of polymorphic objects at each member call; the
# sweeps make billions of such calls on plain Date values, where it finds nothing and would
# triple the time. The sanitizer stage keeps it, over the whole default suite.
checks="alignment,bool,builtin,bounds,enum,float-cast-overflow,float-divide-by-zero,function"
checks+=",integer-divide-by-zero,nonnull-attribute,null,object-size,pointer-overflow,return"
checks+=",returns-nonnull-attribute,shift,signed-integer-overflow,unreachable,vla-bound"
CXX=clang++ cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DDATELIB_WERROR=ON -DDATELIB_SANITIZE="$checks" >/dev/null
# Each exhaustive test is an executable of the same name.
mapfile -t targets < <(ctest --test-dir "$b" -N -L exhaustive | sed -n 's/^ *Test *#[0-9]*: *//p')
[ ${#targets[@]} -gt 0 ] || { echo "no exhaustive tests found" >&2; exit 1; }
cmake --build "$b" -j "$JOBS" --target "${targets[@]}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$b" --output-on-failure -j "$JOBS" -L exhaustive
