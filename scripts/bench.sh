#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the release preset and runs the benchmarks of a parse
# (cli_parse_bench). Without arguments every benchmark runs 5 times for at least 0.2 s each,
# and only the mean, median, standard deviation and coefficient of variation of each are
# shown; any argument replaces that default and goes to cli_parse_bench, e.g.
#   scripts/bench.sh --benchmark_filter=BM_TryParseArgsAll --benchmark_repetitions=10
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh bench
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target cli_parse_bench kiv

if [ $# -eq 0 ]; then
  set -- --benchmark_repetitions=5 --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true
fi
build/release/bench/cli_parse_bench "$@"
