#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Rewrites the golden files under tests/shell/golden (each command's help, the manual pages as
# man renders them, the PowerShell completion script) from the current build: it builds kiv and
# the golden tests, then runs those tests (ctest label `golden`) with KIV_UPDATE_GOLDENS=1, in
# which they write what this build gives instead of comparing. Review the result with git diff.
#
#   scripts/update-goldens.sh [preset]   (default: dev)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 2 --target kiv help_golden_test
KIV_UPDATE_GOLDENS=1 ctest --preset "$preset" -L golden --output-on-failure
git status --short tests/shell/golden
