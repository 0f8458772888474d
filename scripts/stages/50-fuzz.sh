# Every libFuzzer target of fuzz/ (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer), each for a bounded time on a scratch copy of its committed corpus.
# A crash, a sanitizer report, a failed check, a leak or a timeout ends the stage with the input
# kept under build/fuzz/artifacts.
#
# A new fuzzer is a file fuzz/<name>_fuzz.cpp with its corpus in fuzz/corpus/<name>; it runs
# for the default time unless the table below gives it another.
# A new stage, and where its flags and packages go: the top of scripts/test.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
b="$ROOT/build/fuzz"
preset_build fuzz

# Seconds per target; FUZZ_SCALE multiplies them all (FUZZ_SCALE=10 for a long local run).
scale=${FUZZ_SCALE:-1}
declare -A seconds=([parse_fuzz]=60)
default_seconds=30
rm -rf "$b/corpus-run" "$b/artifacts"
mkdir -p "$b/artifacts"
for src in "$ROOT"/fuzz/*_fuzz.cpp; do
  target=$(basename "$src" .cpp)
  name=${target%_fuzz}
  time=$((${seconds[$target]:-$default_seconds} * scale))
  work="$b/corpus-run/$name"
  mkdir -p "$work"
  # The committed corpus stays as it is.
  [ -d "$ROOT/fuzz/corpus/$name" ] && cp "$ROOT/fuzz/corpus/$name/"* "$work/"
  log="$b/$target.log"
  if ! "$b/fuzz/$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$b/artifacts/$target-" "$work" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $target found a failing input (see above and $b/artifacts)" >&2
    exit 1
  fi
  runs=$(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzz: $target: $runs inputs in $time s, no finding"
done
