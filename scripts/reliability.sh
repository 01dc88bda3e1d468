#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The reliability checks, as CI runs them (about ten minutes on two cores):
#   1. every test under AddressSanitizer + UndefinedBehaviorSanitizer (clang, preset asan);
#   2. the concurrency tests under ThreadSanitizer (clang, preset tsan);
#   3. the parse fuzzer for a bounded time (clang + libFuzzer, preset fuzz), from the committed
#      seed corpus fuzz/corpus and the seeds kiv_fuzz_prep makes from the shared command lines
#      and the tree, with the dictionary the build generates from the tree;
#   4. valgrind memcheck on the cli_parse suite and a few kiv command lines (g++, preset dev).
# Any sanitizer report, fuzzer finding, valgrind error or leak fails the run.
#
#   scripts/reliability.sh [asan|tsan|fuzz|valgrind]...   (default: all four, in that order)
#   KIV_FUZZ_SECONDS=1800 scripts/reliability.sh fuzz     (a longer fuzz run)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2  # the machine is shared: never more than two compile jobs
fuzz_seconds="${KIV_FUZZ_SECONDS:-60}"

# A report stops the program (and so fails its test) instead of scrolling past.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

step() { printf '\n=== reliability: %s ===\n' "$*"; }

run_asan() {
  step "AddressSanitizer + UndefinedBehaviorSanitizer: build and every test"
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}

run_tsan() {
  step "ThreadSanitizer: the concurrency tests"
  cmake --preset tsan >/dev/null
  cmake --build --preset tsan -j "$jobs" --target reliability_test
  ctest --preset tsan
}

run_fuzz() {
  step "parse fuzzer: ${fuzz_seconds} s"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target kiv_parse_fuzzer kiv_fuzz_prep
  # A fresh working corpus each run; the committed and the made seeds are only read.
  local work=build/fuzz/run
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  build/fuzz/fuzz/kiv_fuzz_prep --write-seeds "$work/seeds"
  build/fuzz/fuzz/kiv_parse_fuzzer -dict=build/fuzz/fuzz/kiv.dict -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    "$work/corpus" fuzz/corpus "$work/seeds" 2>"$work/fuzz.log" || {
    tail -n 60 "$work/fuzz.log"
    echo "reliability: the fuzzer found a fault; the input is in $work/artifacts/" >&2
    return 1
  }
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)' "$work/fuzz.log" || true
  local corpus
  corpus=$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$work/fuzz.log" | tail -n 1 | cut -d' ' -f2)
  echo "reliability: no finding; corpus at the end: ${corpus%/*} inputs, ${corpus#*/}"
}

# Runs one command under memcheck; $1 is the status the program itself must end with.
memcheck() {
  local expected=$1
  shift
  local status=0
  valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    --show-leak-kinds=definite,indirect --track-origins=yes "$@" >/dev/null 2>build/dev/memcheck.log || status=$?
  local shown
  shown=$(printf ' %q' "$@")
  if [ "$status" -ne "$expected" ]; then
    cat build/dev/memcheck.log
    echo "reliability: memcheck of${shown} ended with status $status, expected $expected (99: a memcheck error)" >&2
    return 1
  fi
  echo "memcheck clean:${shown}"
}

run_valgrind() {
  step "valgrind memcheck: the cli_parse suite and kiv"
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "$jobs" --target cli_parse kiv
  local kiv=build/dev/tools/kiv/kiv
  memcheck 0 build/dev/tests/cli_parse/cli_parse
  memcheck 0 "$kiv" deliver target from
  memcheck 0 "$kiv" live amend-signoff me extra work done
  memcheck 0 "$kiv" new-alarm me 5m --message-file $'/tmp/\xff\xfe' -- ring the bell
  memcheck 0 "$kiv" --help
  memcheck 0 "$kiv" help live start
  memcheck 0 "$kiv" --version
  memcheck 2 "$kiv"
  memcheck 2 "$kiv" pol myid
  memcheck 2 "$kiv" poll myid --timeout 18446744073709551616
  memcheck 2 "$kiv" send $'\xff'
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(asan tsan fuzz valgrind)
scripts/install-deps.sh reliability
for s in "${steps[@]}"; do
  case "$s" in
    asan) run_asan ;;
    tsan) run_tsan ;;
    fuzz) run_fuzz ;;
    valgrind) run_valgrind ;;
    *) echo "reliability: unknown step '$s' (asan, tsan, fuzz, valgrind)" >&2; exit 2 ;;
  esac
done
step "all passed: ${steps[*]}"
