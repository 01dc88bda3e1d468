#!/usr/bin/env bash
# kiv's generated manual pages: groff finds nothing to warn about, and man renders each page
# as its golden file says. Usage: manpages.sh <directory of pages> <directory of goldens>
set -u
pages=$1 goldens=$2
for tool in groff man; do
    if ! command -v $tool >/dev/null; then
        echo "$tool is not installed (Debian: groff, man-db): not run"
        exit 77
    fi
done
failures=0
for golden in "$goldens"/*.1.txt; do
    name=$(basename "$golden" .txt)
    page=$pages/$name
    [[ -f $page ]] || { echo "FAIL: $name was not generated"; failures=$((failures + 1)); continue; }
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || { printf 'FAIL: groff warns about %s:\n%s\n' "$name" "$warnings"; failures=$((failures + 1)); }
    if ! diff -u "$golden" <(MANWIDTH=80 LC_ALL=C.UTF-8 MAN_KEEP_FORMATTING= man -l "$page" 2>&1); then
        echo "FAIL: man renders $name differently from its golden file"
        failures=$((failures + 1))
    fi
done
count=$(find "$pages" -name '*.1' | wc -l)
[[ $count == $(find "$goldens" -name '*.1.txt' | wc -l) ]] || { echo "FAIL: $count pages, goldens differ"; failures=$((failures + 1)); }
((failures == 0)) && echo "manual pages: no groff warning, rendered as their goldens"
exit $((failures > 0))
