#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Completes partial kiv lines in fish through the script kiv prints (fish's own
# `complete --do-complete`), and compares the candidates.
# Usage: complete_fish.sh <directory holding kiv>
set -u
export PATH="$(cd "$1" && pwd):$PATH"
if ! command -v fish >/dev/null; then
    echo "fish is not installed (Debian: fish): not run"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch foo.txt fab.md 'f with space.txt' && mkdir fdir
KIV_COMPLETE=fish kiv >kiv.fish || exit 1

failures=0
check() {
    local line=$1 expected=$2 got
    got=$(fish --no-config -c 'source kiv.fish; complete --do-complete $argv[1]' "$line" | cut -f1 | LC_ALL=C sort | paste -sd ' ')
    if [[ $got != "$expected" ]]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$line" "$expected" "$got"
        failures=$((failures + 1))
    fi
}

check 'kiv li' 'list list-working live'
check 'kiv live st' 'start stop'
check 'kiv poll x --ti' '--timeout'
check 'kiv new-alarm a b --message-file ./f' './f with space.txt ./fab.md ./fdir/ ./foo.txt'
check 'kiv new-alarm a b --message-file=./fo' '--message-file=./foo.txt'
check "kiv new-alarm a b --message-file './f w" './f with space.txt'
check 'kiv poll x --timeout ' ''
check 'kiv send "a b" c --' '--deferred --help --reply-to'
check 'kiv deliver ünï --re' '--reply-to'
check 'kiv poll x -- --' ''
check 'kiv help live s' 'signoff start stop'
check 'kiv live signoff x -' '--help --message -m'
check 'kiv hook-check ' ''
check 'kiv "li' 'list list-working live'

((failures == 0)) && echo "fish: every line completed as expected"
exit $((failures > 0))
