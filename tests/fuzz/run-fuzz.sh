#!/usr/bin/env bash
# Runs each fuzz target for a while from its seeds, its regression inputs and a working corpus
# kept in the build folder (`make fuzz`); fails when a target found an input it does not survive.
#   run-fuzz.sh <fuzz build folder> <seconds per target> [target...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store windowfile history waiting commandline)
# Inputs as large as the game's own files get, and no larger: a history of a few pages, a store of
# six players; SQLite reads are slow enough that a larger input only slows the search.
declare -A max_len=([store]=8192 [windowfile]=4096 [history]=32768 [waiting]=16384 [commandline]=1024)
# Short allocation stacks and a small quarantine: ASan keeps every distinct allocation stack, and Qt's
# settings code gives it new ones at every input, which over a long run would take gigabytes.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:malloc_context_size=3:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target crashes=$build/crashes/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$crashes" "$build/logs"
  echo "== fuzz_$target for ${seconds}s (log: $log)"
  "$build/fuzz_$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 \
    -print_final_stats=1 -dict="$here/$target.dict" -artifact_prefix="$crashes/" \
    "$corpus" "$here/$target/seeds" "$here/$target/regression" >"$log" 2>&1
  status=$?
  grep -E '^#[0-9]+\s+(INITED|DONE)' "$log" | sed 's/^/   /'
  grep -E '^stat::number_of_executed_units' "$log" | sed 's/^/   /'
  if [ $status -ne 0 ]; then
    failed+=("$target")
    grep -E 'does not hold|ERROR: |SUMMARY: |runtime error' "$log" | head -5 | sed 's/^/   /'
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found inputs that fail: ${failed[*]}; they are in $build/crashes/<target>/" >&2
  echo "keep each, once mended, in tests/fuzz/<target>/regression/" >&2
  exit 1
fi
echo "no input failed; the corpora grow in $build/corpus/"
