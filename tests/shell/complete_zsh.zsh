#!/usr/bin/env zsh
# SPDX-License-Identifier: MIT
# Completes partial kiv lines in an interactive zsh (under zpty, with compinit), through the
# script kiv prints, and compares the candidates: compadd is wrapped to also write every
# match it is given to a file. Usage: complete_zsh.zsh <directory holding kiv>
emulate -L zsh
setopt err_return no_unset
zmodload zsh/zpty || { print "zsh without zpty: not run"; exit 77 }
path=(${1:A} $path)
work=$(mktemp -d)
trap 'rm -rf $work' EXIT
cd $work && touch foo.txt fab.md 'f with space.txt' && mkdir fdir
KIV_COMPLETE=zsh kiv >kiv.zsh

# Waits until the shell has printed <n>READY (a sum it works out, so that the echo of the
# command that prints it does not count) and its line editor has taken the terminal again.
# Keys sent before that reach a terminal still in line mode, where ^U erases the line
# before zsh ever sees it.
await() {
    local seen
    zpty -r z seen "*$1READY*ZLE-ON"
}

out=$work/out
zpty z zsh -f -i
zpty -w z "PS1=''; LISTMAX=1000; zle-line-init() { print -rn -- ZLE''-ON }; zle -N zle-line-init; autoload -Uz compinit; compinit -u -d $work/.zcompdump"
zpty -w z 'compadd() { if (( ${@[(I)-[OAD]]} )); then builtin compadd "$@"; return; fi;'\
' local -a m; builtin compadd -O m "$@"; print -rl -- $m >>'$out'; builtin compadd "$@" }'
zpty -w z "eval \"\$(KIV_COMPLETE=zsh kiv)\"; print \$((20 + 1))READY"
await 21
integer asked=0

# The candidates zsh finds for $1, sorted, on one line.
candidates() {
    : >$out
    zpty -w -n z "$1"$'\t'
    zpty -w -n z $'\C-u'
    asked+=1
    zpty -w z "print \$(($asked + 100))READY"
    await $(($asked + 100))
    LC_ALL=C sort -u $out | paste -sd ' '
}

integer failures=0
check() {
    local got
    got=$(candidates $1)
    if [[ $got != $2 ]]; then
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' $1 $2 $got
        failures+=1
    fi
}

check 'kiv li' 'list list-working live'
check 'kiv live st' 'start stop'
check 'kiv poll x --ti' '--timeout'
check 'kiv new-alarm a b --message-file ./f' 'f\ with\ space.txt fab.md fdir foo.txt'
check 'kiv new-alarm a b --message-file=./fo' 'foo.txt'
check "kiv new-alarm a b --message-file './f w" 'f with space.txt'
check 'kiv poll x --timeout ' ''
check 'kiv send "a b" c --' '--deferred --help --reply-to'
check 'kiv deliver ünï --re' '--reply-to'
check 'kiv poll x -- --' ''
check 'kiv help live s' 'signoff start stop'
check 'kiv live signoff x -' '--help --message -m'
check 'kiv hook-check ' ''

zpty -d z
(( failures == 0 )) && print "zsh: every line completed as expected"
exit $(( failures > 0 ))
