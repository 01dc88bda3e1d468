#!/usr/bin/env bash
# Installs what is missing, builds the cli_parse suite (release) and runs it.
# Extra arguments go to the suite, e.g. --gtest_filter='parse_live_*' or --gtest_list_tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target cli_parse
build/release/tests/cli_parse/cli_parse "$@"
