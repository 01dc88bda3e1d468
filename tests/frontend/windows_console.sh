#!/usr/bin/env bash
# kiv.exe as a person meets it in a terminal, under Wine: each command runs in a tmux pane,
# where Wine gives it a console, and the test reads what the pane shows. The same commands
# into a pipe must give UTF-8 bytes with "\r\n" line ends.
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
socket="kiv-console-$$"
work=$(mktemp -d)
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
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

# A server of our own, whose panes stay after their program ends, so that what it wrote can
# still be read; tmux then writes `dead_mark` on the pane's last line.
dead_mark="kiv-console-test: pane ended"
tmux_ new-session -d -s kiv -x 100 -y 50 -n idle sleep 600
tmux_ set-option -g remain-on-exit on
tmux_ set-option -g remain-on-exit-format "$dead_mark"

# in_console ARG...: runs kiv.exe in a new pane; prints its status on the first line, then the
# pane's text (history included, wrapped lines joined, without tmux's mark and the blank
# lines before it). The words go through a file, as tmux takes no long command; a shell in the
# pane keeps the status in a file too: tmux, which would give it as #{pane_dead_status}, now
# and then leaves a Wine process unreaped and knows none.
in_console() {
  local pane case_dir deadline=$((SECONDS + 60))
  case_dir=$(mktemp -d "$work/case.XXXXXX")
  printf '%s\0' wine "$kiv" "$@" >"$case_dir/words"
  pane=$(tmux_ new-window -d -P -F '#{pane_id}' -t kiv: -- \
    bash -c 'mapfile -d "" -t words <"$1/words"; "${words[@]}"; echo "$?" >"$1/status"' bash "$case_dir")
  [ -n "$pane" ] || { echo "tmux started no pane"; return; }
  # The pane is dead once tmux has read everything written to it: when the shell is gone.
  until [ -s "$case_dir/status" ] && [ "$(tmux_ display-message -p -t "$pane" '#{pane_dead}')" = 1 ]; do
    if [ $SECONDS -ge $deadline ]; then
      echo "no end within 60 s"
      break
    fi
    sleep 0.1
  done
  cat "$case_dir/status"
  # $(...) drops the blank lines that trail the text.
  local text
  text=$(tmux_ capture-pane -p -J -S - -t "$pane" | grep -vxF "$dead_mark")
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

# What a pipe carries: UTF-8 bytes, "\r\n" line ends, the same statuses.
check "pipe: rendering with é€中" "0
$(as_written "$setup_shown")" "$(in_pipe stdout setup 'é€中')"
check "pipe: error quoting pöll" "2
$(as_written "$error_shown")" "$(in_pipe stderr pöll)"
help_bytes=$(in_pipe stdout --help)
check "pipe: root help, every line ending in \\r\\n" "0
$(as_written "$help_pipe")" "$help_bytes"

echo "console: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
