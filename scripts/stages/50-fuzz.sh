# The three libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer), each for a
# bounded time on a scratch copy of its committed corpus. A crash, a sanitizer report, a failed
# check, a leak or a timeout ends the stage with the input kept under build/fuzz/artifacts.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/fuzz"
CXX=clang++ cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDATELIB_WERROR=ON \
  -DDATELIB_BUILD_FUZZ=ON -DDATELIB_BUILD_TESTS=OFF -DDATELIB_BUILD_PROGRAMS=OFF -DDATELIB_INSTALL=OFF >/dev/null
cmake --build "$b" --target parse_fuzz format_fuzz ops_fuzz -j "$JOBS"

# Seconds per target; FUZZ_SCALE multiplies them all (FUZZ_SCALE=10 for a long local run).
scale=${FUZZ_SCALE:-1}
declare -A seconds=([parse_fuzz]=60 [format_fuzz]=30 [ops_fuzz]=30)
rm -rf "$b/corpus-run" "$b/artifacts"
mkdir -p "$b/artifacts"
for target in parse_fuzz format_fuzz ops_fuzz; do
  name=${target%_fuzz}
  work="$b/corpus-run/$name"
  mkdir -p "$work"
  cp "$ROOT/fuzz/corpus/$name/"* "$work/"  # the committed corpus stays as it is
  log="$b/$target.log"
  if ! "$b/fuzz/$target" -max_total_time=$((seconds[$target] * scale)) -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$b/artifacts/$target-" "$work" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target found a failing input (see above and $b/artifacts)" >&2
    exit 1
  fi
  runs=$(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzz: $target: $runs inputs in ${seconds[$target]}x$scale s, no finding"
done
