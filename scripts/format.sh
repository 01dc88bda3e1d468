#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Formats every C++ file of the project with .clang-format (Debian's clang-format 14);
# `--check` changes nothing and fails when a file is not formatted. The generated Unicode
# tables and their test reference mark themselves `// clang-format off`, so they stay as their
# scripts write them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.hpp')
if [[ "${1:-}" == "--check" ]]; then
    clang-format --dry-run --Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
