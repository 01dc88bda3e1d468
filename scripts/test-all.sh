#!/usr/bin/env bash
# Installs what is missing, builds everything with one preset (default: dev) and runs every
# test through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

preset="${1:-dev}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j2
