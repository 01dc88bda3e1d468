#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kiv in a real terminal: tmux runs `kiv --help` and `kiv pol` in windows 60 and 80 columns
# wide, and the captured screen (with its attributes) shows help wrapped to the width, the
# same words as a pipe gets, and the headings and the error styled.
# Usage: terminal_tmux.sh <directory holding kiv>
set -u
kiv="$(cd "$1" && pwd)/kiv"
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed (Debian: tmux): not run"
    exit 77
fi
server="kiv-test-$$"
trap 'tmux -L "$server" kill-server 2>/dev/null' EXIT
esc=$'\e'
failures=0
fail() {
    printf 'FAIL (%s columns): %s\n' "$width" "$1"
    failures=$((failures + 1))
}

for width in 60 80; do
    tmux -L "$server" -f /dev/null new-session -d -s "w$width" -x "$width" -y 60 \
        "env -u NO_COLOR -u CLICOLOR_FORCE -u COLUMNS TERM=xterm-256color sh -c '\"$kiv\" --help; \"$kiv\" pol; echo END-OF-RUN; sleep 60'"
    screen=""
    for _ in $(seq 1 600); do  # up to half a minute on a loaded machine
        screen=$(tmux -L "$server" capture-pane -t "w$width" -e -p -S 0 -E 59)
        [[ $screen == *END-OF-RUN* ]] && break
        sleep 0.05
    done
    [[ $screen == *END-OF-RUN* ]] || { fail "kiv did not finish"; continue; }
    plain=$(printf '%s\n' "$screen" | sed "s/$esc\[[0-9;]*m//g")
    help=${plain%%error:*}

    # Wrapped to the window, the same words as a pipe gets.
    longest=$(printf '%s\n' "$help" | awk '{ if (length($0) > n) n = length($0) } END { print n }')
    ((longest <= width)) || fail "a help line is $longest columns wide"
    [[ $(printf '%s' "$help" | tr -s ' \n' '  ') == "$("$kiv" --help | tr -s ' \n' '  ') " ]] \
        || [[ $(printf '%s' "$help" | tr -s ' \n' '  ') == "$("$kiv" --help | tr -s ' \n' '  ')" ]] \
        || fail "the help's words differ from what a pipe gets"
    # "send"'s text fits in 80 columns but not in 60.
    wrapped=no
    printf '%s\n' "$help" | grep -q '^ *(fire-and-forget)$' && wrapped=yes
    [[ $wrapped == "$( ((width == 60)) && echo yes || echo no)" ]] || fail "send's text is wrapped wrongly"

    # Styled: headings and Usage:, error: in bold red, the value in yellow, the tip in green.
    [[ $screen == *"${esc}["*m"Usage:"* ]] || fail "Usage: is not styled"
    [[ $screen == *"${esc}["*m"Commands:"* ]] || fail "Commands: is not styled"
    printf '%s\n' "$screen" | grep -q "${esc}\[[0-9;]*31[0-9;]*merror:" || fail "error: is not red"
    printf '%s\n' "$screen" | grep -q "'${esc}\[[0-9;]*33[0-9;]*mpol" || fail "the offending value is not yellow"
    printf '%s\n' "$screen" | grep -q "${esc}\[[0-9;]*32[0-9;]*mtip:" || fail "tip: is not green"
    printf '%s\n' "$screen" | grep -q "'${esc}\[[0-9;]*32[0-9;]*mpoll" || fail "the suggestion is not green"
done

((failures == 0)) && echo "tmux: help wrapped at 60 and 80 columns, help and errors styled"
exit $((failures > 0))
