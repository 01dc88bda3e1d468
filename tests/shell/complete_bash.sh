#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Completes partial kiv lines in bash with bash-completion loaded, through the script kiv
# prints, and compares the candidates. Usage: complete_bash.sh <directory holding kiv>
set -u
export PATH="$(cd "$1" && pwd):$PATH"
completion=/usr/share/bash-completion/bash_completion
if [[ ! -r $completion ]]; then
    echo "bash-completion is not installed (Debian: bash-completion): not run"
    exit 77
fi
# bash_completion expects an interactive shell's settings; it only defines functions here.
source "$completion"
script=$(KIV_COMPLETE=bash kiv) || exit 1
eval "$script"  # the registration script itself, as ~/.bashrc would load it

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch foo.txt fab.md 'f with space.txt' && mkdir fdir

# Splits a line the way readline does for COMP_WORDS: at unquoted blanks, and around the
# word-break characters '=' and ':'.
split_line() {
    local line=$1 word="" quote="" c i
    words=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ -n $quote ]]; then
            word+=$c
            [[ $c == "$quote" ]] && quote=""
        elif [[ $c == [\'\"] ]]; then
            word+=$c
            quote=$c
        elif [[ $c == ' ' ]]; then
            [[ -n $word ]] && words+=("$word")
            word=""
        elif [[ $c == [=:] ]]; then
            [[ -n $word ]] && words+=("$word")
            words+=("$c")
            word=""
        else
            word+=$c
        fi
    done
    words+=("$word")  # the word under the cursor, empty after a blank
}

failures=0
check() {
    local line=$1 expected=$2 words
    split_line "$line"
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMP_WORDS=("${words[@]}")
    COMP_CWORD=$((${#words[@]} - 1))
    COMPREPLY=()
    _kiv_complete kiv "${words[-1]}" "${words[-2]:-}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
    if [[ $got != "$expected" ]]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$line" "$expected" "$got"
        failures=$((failures + 1))
    fi
}

check 'kiv li' 'list list-working live'
check 'kiv live st' 'start stop'
check 'kiv poll x --ti' '--timeout'
check 'kiv new-alarm a b --message-file ./f' './f with space.txt ./fab.md ./fdir ./foo.txt'
check 'kiv new-alarm a b --message-file=./fo' './foo.txt'
check 'kiv new-alarm a b --message-file "./f w' './f with space.txt'
check 'kiv poll x --timeout ' ''
check 'kiv send "a b" c --' '--deferred --help --reply-to'
check 'kiv send --deferred x --' '--help --reply-to'
check 'kiv deliver ünï --re' '--reply-to'
check 'kiv poll x -- --' ''
check 'kiv help live s' 'signoff start stop'
check 'kiv live signoff x -' '--help --message -m'
check 'kiv hook-check ' ''
check 'kiv "live" st' 'start stop'

((failures == 0)) && echo "bash: every line completed as expected"
exit $((failures > 0))
