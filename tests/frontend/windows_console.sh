#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kiv.exe as a person meets it in a terminal, under Wine: each command runs in a tmux pane,
# where Wine gives it a console, and the test reads what the pane shows, styling included:
# help fitted to the console's width, errors styled. The same commands into a pipe must give
# plain UTF-8 bytes with "\r\n" line ends, laid out for 100 columns.
#
#   bash tests/frontend/windows_console.sh build/windows/tools/kiv/kiv.exe
#
# Wine's prefix and settings come from the environment, with a server already running
# (scripts/windows.sh runs this after ctest). Prints one line per check, and
# "N passed, M failed" at the end; fails when any check does.
set -euo pipefail

kiv=${1:?usage: windows_console.sh path/to/kiv.exe}
[ -f "$kiv" ] || { echo "windows_console.sh: no $kiv" >&2; exit 1; }

# A terminal in UTF-8 (tmux and Wine's console both follow the locale), as a user has it.
export LC_ALL=C.UTF-8
unset TMUX DISPLAY
# The console decides the width and the styling, not variables left in the caller's environment.
unset COLUMNS NO_COLOR CLICOLOR_FORCE
work=$(mktemp -d)
# The server's socket lives in the work folder, and goes with it.
tmux_() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
# check NAME EXPECTED ACTUAL: passes when both are the same text, else shows both.
check() {
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
    echo "ok      $1"
  else
    failed=$((failed + 1))
    echo "FAILED  $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$3") | head -n 40 | cut -c 1-200 | sed 's/^/        /' || true
  fi
}

# A server of our own; each command gets a window of it, 100 columns by 50 rows in the
# session "kiv", 60 columns in the session "narrow".
tmux_ new-session -d -s kiv -x 100 -y 50 -n idle sleep 600
tmux_ new-session -d -s narrow -x 60 -y 50 -n idle sleep 600

# in_console ARG...: runs kiv.exe in a new pane; prints its status on the first line, then the
# pane's text (history included, wrapped lines joined, without the blank lines at its end).
# The words go through a file, as tmux takes no long command. After kiv.exe, the pane's shell
# writes `end_mark` and the status and stays: once the mark shows, tmux has read all that came
# before it (a pane whose program had ended could be closed before its last output was read).
# Set for one call: console_session=narrow for a pane 60 columns wide, console_env=NAME=VALUE
# for a variable in the pane's environment, console_styles=yes for the pane's styling as SGR
# sequences in the text.
end_mark="kiv-console-test: ended with status"
in_console() {
  local pane text case_dir deadline=$((SECONDS + 60)) options=()
  [ -z "${console_env:-}" ] || options+=(-e "$console_env")
  case_dir=$(mktemp -d "$work/case.XXXXXX")
  printf '%s\0' wine "$kiv" "$@" >"$case_dir/words"
  pane=$(tmux_ new-window -d -P -F '#{pane_id}' -t "${console_session:-kiv}:" "${options[@]}" -- \
    bash -c \
    'mapfile -d "" -t words <"$1"; "${words[@]}"; printf "\n%s %s\n" "$2" "$?"; exec sleep 600' \
    bash "$case_dir/words" "$end_mark")
  [ -n "$pane" ] || { echo "tmux started no pane"; return; }
  until text=$(tmux_ capture-pane -p -J ${console_styles:+-e} -S - -t "$pane") \
    && grep -q "^$end_mark " <<<"$text"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "no end within 60 s"
      break
    fi
    sleep 0.1
  done
  sed -n "s/^$end_mark //p" <<<"$text"
  # $(...) drops the blank lines before the mark.
  text=$(sed "/^$end_mark /,\$d" <<<"$text")
  printf '%s\n' "$text"
}

# in_pipe STREAM ARG...: runs kiv.exe with STREAM (stdout or stderr) into a pipe, the other
# stream to a file; prints the status, then the bytes of the pipe as `shown_bytes` shows them.
in_pipe() {
  local stream=$1 status=0
  shift
  if [ "$stream" = stdout ]; then
    wine "$kiv" "$@" </dev/null 2>"$work/other" | cat >"$work/piped" || status=$?
  else
    wine "$kiv" "$@" </dev/null 2>&1 >"$work/other" | cat >"$work/piped" || status=$?
  fi
  echo "$status"
  shown_bytes <"$work/piped"
}

# Bytes in a form that shows each of them: "\r" as \r, non-ASCII bytes in octal, "$" at
# each line end.
shown_bytes() { sed -n 'l 0'; }
# A text as a Windows text-mode stream writes it: each line ending in "\r\n".
as_written() { printf '%s\n' "$1" | sed 's/$/\r/' | shown_bytes; }
# A text with every run of whitespace made one space.
squeezed() { printf '%s' "$1" | tr -s '[:space:]' ' '; }
# A text without its SGR sequences.
unstyled() { printf '%s\n' "$1" | sed 's/\x1b\[[0-9;]*m//g'; }
# bold_red_at TEXT WORD: of the SGR sequences before the first WORD on its line, the parameters
# that make text bold (1) and red (31), e.g. "1 31".
bold_red_at() {
  printf '%s\n' "$1" | sed -n "/$2/{s/$2.*//;p;q}" | grep -o $'\x1b\\[[0-9;]*m' | tr -d '\033[m' \
    | tr ';' '\n' | grep -x -e 1 -e 31 | sort -nu | paste -sd ' ' || true
}

setup_shown='Setup { id: "é€中", mode: "listen" }'
error_shown="error: unrecognized subcommand 'pöll'

  tip: a similar subcommand exists: 'poll'

Usage: kiv [COMMAND]

For more information, try '--help'."

# What a person sees: the characters themselves, whatever the console's code page.
check "console: rendering with é€中" "0
$setup_shown" "$(in_console setup 'é€中')"
check "console: error quoting pöll" "2
$error_shown" "$(in_console pöll)"

# A long text reaches the console in several writes, nothing lost or repeated. Wine's console
# breaks the line at the pane's edge itself, so the pane's lines are joined again here.
long=$(printf 'é%.0s' {1..9000})
check "console: rendering of 9000 × é, written in parts" "0 Setup { id: \"$long\", mode: \"listen\" }" \
  "$(in_console setup "$long" | { read -r status && printf '%s ' "$status" && tr -d '\n'; })"

# The root help, compared with what the pipe carries; whitespace is made uniform, so that
# help fitted to the terminal's width still compares.
help_console=$(in_console --help)
help_pipe=$(wine "$kiv" --help </dev/null | tr -d '\r')
[ -n "$help_pipe" ] || help_pipe="(no help in the pipe)"
check "console: root help" "$(squeezed "0 $help_pipe")" "$(squeezed "$help_console")"

# A console 60 columns wide: the help laid out for 60 columns, just as COLUMNS=60 lays it out in
# a wide console (where no line reaches the edge), so no line is broken at the edge by the
# console itself.
help_narrow=$(console_session=narrow in_console --help)
check "console 60 wide: root help laid out for 60 columns" \
  "$(console_env=COLUMNS=60 in_console --help)" "$help_narrow"
check "console 60 wide: no line over 60 columns" "" "$(grep -E '^.{61}' <<<"$help_narrow" || true)"
# The first line the pipe has over 60 columns shows as its words up to a space, then the rest
# under the start of the description.
wide=$(grep -m1 -E '^.{61}' <<<"$help_pipe" || echo "(no line over 60 columns in the pipe)")
name_part=$(sed -E 's/^( *[^ ]+ +).*/\1/' <<<"$wide")
rows=$(awk -v name="$name_part" 'found { print; exit } index($0, name) == 1 { print; found = 1 }' \
  <<<"$help_narrow")
first_row=$(head -n 1 <<<"$rows")
wrapped="(the words of the line up to a space, then the rest under column ${#name_part})"
[[ "$wide" != "$first_row "* ]] || wrapped="$first_row
$(printf '%*s' ${#name_part} '')${wide#"$first_row "}"
check "console 60 wide: '$wide' wrapped" "$wrapped" "$rows"

# Styling in a console: bold red for "error:", SGR sequences and nothing else added to the text;
# none with NO_COLOR=1.
pol_error="error: unrecognized subcommand 'pol'

  tip: a similar subcommand exists: 'poll'

Usage: kiv [COMMAND]

For more information, try '--help'."
pol_styled=$(console_styles=yes in_console pol)
check "console: 'error:' in bold red" "1 31" "$(bold_red_at "$pol_styled" 'error:')"
check "console: the styled error's text" "2
$pol_error" "$(unstyled "$pol_styled")"
check "console with NO_COLOR=1: the error unstyled" "2
$pol_error" "$(console_env=NO_COLOR=1 console_styles=yes in_console pol)"

# What a pipe carries: UTF-8 bytes, "\r\n" line ends, the same statuses, no styling, the help
# laid out for 100 columns as an unstyled console 100 wide shows it.
check "pipe: rendering with é€中" "0
$(as_written "$setup_shown")" "$(in_pipe stdout setup 'é€中')"
check "pipe: error quoting pöll" "2
$(as_written "$error_shown")" "$(in_pipe stderr pöll)"
help_bytes=$(in_pipe stdout --help)
check "pipe: root help, every line ending in \\r\\n" "0
$(as_written "$help_pipe")" "$help_bytes"
check "pipe: root help as an unstyled console 100 wide shows it" \
  "$(console_env=NO_COLOR=1 console_styles=yes in_console --help)" "0
$help_pipe"
check "pipe: error for pol, unstyled" "2
$(as_written "$pol_error")" "$(in_pipe stderr pol)"

echo "console: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
