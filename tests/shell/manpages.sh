#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kiv's generated manual pages: groff finds nothing to warn about, and man renders each page
# as its golden file says. With KIV_UPDATE_GOLDENS=1 the goldens are rewritten from the pages
# instead (those of pages that are gone removed). Usage: manpages.sh <pages> <goldens>
set -u
pages=$1 goldens=$2
updating=${KIV_UPDATE_GOLDENS:-}
for tool in groff man; do
    if ! command -v $tool >/dev/null; then
        echo "$tool is not installed (Debian: groff, man-db): not run"
        [[ $updating == 1 ]] && exit 1  # the goldens cannot be rewritten without it
        exit 77
    fi
done
rendered() { MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man -l "$1" 2>&1; }
if [[ $updating == 1 ]]; then
    rm -f "$goldens"/*.1.txt
    for page in "$pages"/*.1; do
        rendered "$page" >"$goldens/$(basename "$page").txt" || exit 1
    done
    echo "updated the rendered manual pages in $goldens"
    exit 0
fi
failures=0
for golden in "$goldens"/*.1.txt; do
    name=$(basename "$golden" .txt)
    page=$pages/$name
    [[ -f $page ]] || { echo "FAIL: $name was not generated"; failures=$((failures + 1)); continue; }
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || { printf 'FAIL: groff warns about %s:\n%s\n' "$name" "$warnings"; failures=$((failures + 1)); }
    if ! diff -u "$golden" <(rendered "$page"); then
        echo "FAIL: man renders $name differently from its golden file (scripts/update-goldens.sh rewrites it)"
        failures=$((failures + 1))
    fi
done
for page in "$pages"/*.1; do
    name=$(basename "$page")
    [[ -f $goldens/$name.txt ]] || {
        echo "FAIL: $name has no golden file (scripts/update-goldens.sh writes it)"
        failures=$((failures + 1))
    }
done
((failures == 0)) && echo "manual pages: no groff warning, rendered as their goldens"
exit $((failures > 0))
