#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How heavy each public header of cmdline is to include: the lines it preprocesses to
# (g++ -std=c++20 -E, line markers included), against
#   - the standard headers that cmdline's headers include for it, preprocessed alone, as g++
#     reads them (-H: a conditional include counts only where it is taken), and
#   - the vocabulary a typed program needs itself whatever parses its command line: the
#     standard headers of its fields and of its argv (<cstdint> <optional> <span> <string>
#     <string_view> <variant> <vector>).
# The last column names the standard headers the header opens beyond that vocabulary. Prints
# one Markdown table.
#
#   scripts/header-lines.sh [TREE]    TREE: a source tree with cmdline/ (default: this one)
set -euo pipefail
tree=$(cd "${1:-$(dirname "$0")/..}" && pwd)
include=$tree/cmdline/include
compile=(g++ -std=c++20 -x c++ -I "$include")
vocabulary=(cstdint optional span string string_view variant vector)
lines() { "${compile[@]}" -E - -o - | wc -l; }
# A count with its thousands separated by commas.
grouped() { printf '%s' "$1" | sed ':a; s/\B[0-9]\{3\}\>/,&/; ta'; }
includes() { printf '#include <%s>\n' "$@"; }
# The compiler's own include directories, so that a header it opened is named as a program names it.
mapfile -t search < <("${compile[@]}" -E -v - </dev/null 2>&1 >/dev/null |
  sed -n '/^#include <...> search starts here:/,/^End of search list/{ s/^ //p }')

base=$(includes "${vocabulary[@]}" | lines)
echo "| header | lines, preprocessed | its standard headers alone | × the vocabulary ($(grouped "$base") lines) | standard headers it opens beyond the vocabulary |"
echo "|---|--:|--:|--:|---|"
for header in "$include"/cmdline/*.hpp; do
  name=cmdline/${header#"$include"/cmdline/}
  full=$(includes "$name" | lines)
  # -H prints each header opened, one dot per level of nesting: keep those that the unit or
  # one of cmdline's headers opens and that are not cmdline's.
  opened=$(includes "$name" | "${compile[@]}" -H -fsyntax-only - 2>&1 >/dev/null |
    awk -v own="$include/" '
      /^\.+ / {
        depth = length($1); path = $2; parent[depth] = path
        if (index(path, own) != 1 && (depth == 1 || index(parent[depth - 1], own) == 1)) print path
      }')
  standard=()
  for path in $opened; do
    for directory in "${search[@]}"; do
      [[ "$path" == "$directory"/* ]] && path=${path#"$directory"/} && break
    done
    standard+=("$path")
  done
  alone=$(includes "${standard[@]}" | lines)
  beyond=$(printf '%s\n' "${standard[@]}" | { grep -vxF -f <(printf '%s\n' "${vocabulary[@]}") || true; } | sort |
    awk '{ printf("%s<%s>", (NR > 1 ? " " : ""), $0) }')
  ratio=$(awk -v full="$full" -v base="$base" 'BEGIN { printf "%.2f", full / base }')
  echo "| \`<$name>\` | $(grouped "$full") | $(grouped "$alone") | $ratio | $beyond |"
done
