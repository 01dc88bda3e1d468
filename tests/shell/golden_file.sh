#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A generated file against its golden copy; with KIV_UPDATE_GOLDENS=1, the golden is rewritten
# from the generated file instead. Usage: golden_file.sh <generated file> <golden file>
set -u
generated=$1 golden=$2
[[ -f $generated ]] || { echo "FAIL: $generated was not generated"; exit 1; }
if [[ ${KIV_UPDATE_GOLDENS:-} == 1 ]]; then
    cp "$generated" "$golden" && echo "updated $golden"
    exit
fi
if ! diff -u "$golden" "$generated"; then
    echo "FAIL: $generated differs from $golden (scripts/update-goldens.sh rewrites it)"
    exit 1
fi
