#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the cli_parse suite and kiv (release) and runs the suite.
# Extra arguments go to the suite, e.g. --gtest_filter='parse_live_*' or --gtest_list_tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh suite
cmake --preset release >/dev/null
cmake --build --preset release -j2 --target cli_parse kiv
build/release/tests/cli_parse/cli_parse "$@"
