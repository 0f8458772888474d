# Both programs under valgrind (the valgrind preset, Release): any memory error or leaked block
# fails the stage.
# "Still reachable" is not counted as a leak: it is memory held to the end on purpose, such as
# libstdc++'s emergency exception pool (which valgrind's freeres hook releases in any case).
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/valgrind"
preset_build valgrind
for program in showcase stepper; do
  log="$b/$program.valgrind.log"
  if ! valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
      --show-leak-kinds=all "$b/$program/$program" >"$b/$program.out" 2>"$log"; then
    cat "$log" >&2
    echo "valgrind: $program: memory errors or leaks (see above)" >&2
    exit 1
  fi
  [ -s "$b/$program.out" ] || { echo "valgrind: $program wrote nothing" >&2; exit 1; }
  errors=$(grep -m1 -o 'ERROR SUMMARY: [0-9]* errors' "$log")
  in_use=$(grep -m1 -oE 'in use at exit: .*' "$log")
  echo "valgrind: $program: $errors, $in_use"
done
