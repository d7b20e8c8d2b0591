#!/usr/bin/env bash
# Fuzzes the window description reader for the given number of seconds
# (default 60), starting from the shipped descriptions, the hand-made edge
# cases in fuzz/corpus/ and every past finding.
# A finding is saved under build/fuzz/findings/ and the run fails; keep it as
# a regression case by copying it into fuzz/regressions/ once it is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "error: the fuzzing time must be a whole number of seconds, got '$seconds'" >&2
  exit 2
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target description_fuzzer

work=build/fuzz/work
seeds="$work/seeds"
corpus="$work/corpus"
findings=build/fuzz/findings
mkdir -p "$seeds" "$corpus" "$findings"
cp src/unit1.form src/unit2.form src/unit3.form "$seeds/"
cp fuzz/corpus/* fuzz/regressions/* "$seeds/"

# One worker per core; every limit is bounded so a run can only end.
jobs="$(nproc)"
echo "Fuzzing the description reader for ${seconds}s on ${jobs} workers"
status=0
ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  build/fuzz/fuzz/description_fuzzer "$corpus" "$seeds" \
    -dict=fuzz/description.dict \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -max_len=16384 \
    -fork="$jobs" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
    -artifact_prefix="$findings/" -print_final_stats=1 \
    >"$work/fuzz.log" 2>&1 || status=$?
tail -n 15 "$work/fuzz.log"
if [ "$status" -ne 0 ]; then
  echo "error: the fuzzer found an input that breaks the description reader (status $status)." >&2
  echo "The input is in $findings/; the full log is $work/fuzz.log." >&2
  echo "Replay it with: build/fuzz/fuzz/description_fuzzer <file>" >&2
  exit 1
fi
