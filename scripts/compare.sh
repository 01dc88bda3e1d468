#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures cmdline beside CLI11, cxxopts and Boost.Program_options on the same program: the
# todo contract, written on each (compare/), and cmdline's own examples/todo, with todo written
# by hand with no library (compare/floor) as the floor. Builds everything with g++ in
# build/compare: at -O2 for the contract, the compile times and the time per call, and as the
# release preset builds it (its settings, the C++ runtime shared) for the size and the
# start-up of each program. Measures in one run and prints one table (Markdown) with a column
# per parser and cmdline's figures as ratios to the floor's; the details (each contract line,
# passed or not) are written to build/compare/report/. Takes a few minutes; not part of the
# build or of CI.
#
#   scripts/compare.sh [--quick] [--source TREE]
#     --quick          fewer benchmark rounds, start-up runs and compilations
#     --source TREE    take cmdline and examples/todo from another source tree (e.g. another
#                      revision, from `git worktree add`); the peers are always this tree's
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source_tree=$root
build=$root/build/compare
report=$build/report
rounds=7 calls=300 startup_runs=1000 startup_rounds=10 compile_runs=3
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) rounds=3 calls=100 startup_runs=200 startup_rounds=2 compile_runs=1 ;;
    --source) source_tree=$(cd "$2" && pwd); shift ;;
    *) echo "usage: scripts/compare.sh [--quick] [--source TREE]" >&2; exit 2 ;;
  esac
  shift
done
todo=$source_tree/examples/todo
if [ ! -f "$todo/contract_cases.hpp" ]; then
  echo "compare.sh: $todo/contract_cases.hpp is missing: the todo contract judges every parser" >&2
  exit 2
fi

"$root/scripts/install-deps.sh" compare
mkdir -p "$report"
rm -f "$report"/*

# cmdline's column needs the todo example and the library, installed as a user installs it;
# like every peer, built with -O2.
peers=(cli11 cxxopts boost)
prefix=$build/cmdline-prefix
# A build directory belongs to one source tree.
if ! grep -qs "CMAKE_HOME_DIRECTORY:INTERNAL=$source_tree\(/cmdline\)\?\$" "$build/cmdline/CMakeCache.txt"; then
  rm -rf "$build/cmdline" "$prefix"
fi
if [ -f "$todo/todo.cpp" ]; then
  if grep -q '^project(cmdline' "$source_tree/cmdline/CMakeLists.txt"; then
    cmake -S "$source_tree/cmdline" -B "$build/cmdline" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DCMDLINE_BUILD_TESTS=OFF -DCMDLINE_BUILD_EXAMPLES=OFF -DCMDLINE_BUILD_DOCS=OFF -DCMDLINE_INSTALL=ON >/dev/null
    cmake --build "$build/cmdline" -j2 >/dev/null
    cmake --install "$build/cmdline" --prefix "$prefix" >/dev/null
  else
    cmake -S "$source_tree" -B "$build/cmdline" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
      -DKIV_BUILD_TESTS=OFF -DKIV_BUILD_BENCHMARKS=OFF -DKIV_INSTALL=ON >/dev/null
    cmake --build "$build/cmdline" -j2 --target cmdline >/dev/null
    cmake --install "$build/cmdline" --component cmdline --prefix "$prefix" >/dev/null
  fi
  peers=(cmdline "${peers[@]}")
else
  echo "compare.sh: $todo/todo.cpp is missing: the cmdline column is left out" >&2
fi

peers+=(floor)

# Every peer at -O2, without ccache, so that the compile times are real.
cmake -S "$root/compare" -B "$build/peers" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_PREFIX_PATH="$prefix" \
  -DTODO_EXAMPLE_DIR="$todo" -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
cmake --build "$build/peers" -j2 >/dev/null
bin=$build/peers

# The programs as the release preset builds them, for their size and start-up: cmdline's is
# examples/todo's own program, built by the source tree's release preset; every other peer's
# is built with the preset's settings (Release, g++, unity build).
release=$build/release
declare -A program
if [[ " ${peers[*]} " == *" cmdline "* ]]; then
  if ! grep -qs "CMAKE_HOME_DIRECTORY:INTERNAL=$source_tree\$" "$release/cmdline/CMakeCache.txt"; then
    rm -rf "$release/cmdline"
  fi
  cmake -S "$source_tree" --preset release -B "$release/cmdline" -DKIV_BUILD_TESTS=OFF \
    -DKIV_BUILD_BENCHMARKS=OFF -DKIV_BUILD_EXAMPLES=ON -DKIV_INSTALL=OFF >/dev/null
  cmake --build "$release/cmdline" -j2 --target todo >/dev/null
  program[cmdline]=$release/cmdline/examples/todo/todo
fi
cmake -S "$root/compare" -B "$release/peers" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_PREFIX_PATH="$prefix" -DTODO_EXAMPLE_DIR="$todo" >/dev/null
for peer in "${peers[@]}"; do
  [ "$peer" = cmdline ] && continue
  cmake --build "$release/peers" -j2 --target "todo_$peer" >/dev/null
  program[$peer]=$release/peers/todo_$peer
done

for peer in "${peers[@]}"; do
  out=$report/$peer
  # The contract lines, with and without workarounds; what each does with hostile values.
  "$bin/harness_$peer" check >"$out.check"
  "$bin/harness_${peer}_plain" check >"$out.check_plain"
  "$bin/harness_${peer}_plain" hostile >"$out.hostile_plain"
  "$bin/harness_$peer" hostile >"$out.hostile"
  # Lines of the declaration unit, and of them the workarounds (blank and comment lines not counted).
  source=$(python3 "$root/compare/declaration_unit.py" "$bin/compile_commands.json" "$peer" source)
  awk '
    /^[[:space:]]*$/ || /^[[:space:]]*\/\// { next }
    /^#if TODO_WORKAROUNDS/ { inside = 1; next }
    /^#(else|endif)/ && inside { inside = 0; next }
    { total++; if (inside) workaround++ }
    END { print total + 0, workaround + 0 }' "$source" >"$out.lines"
  # CPU time to compile the declaration unit at -O2 (user + system), best of the runs.
  command=$(python3 "$root/compare/declaration_unit.py" "$bin/compile_commands.json" "$peer" command)
  best=""
  for _ in $(seq "$compile_runs"); do
    seconds=$(cd "$bin" && /usr/bin/time -f "%U %S" bash -c "$command -o /dev/null" 2>&1 >/dev/null | tail -1 |
      awk '{ print $1 + $2 }')
    best=$(awk -v a="$best" -v b="$seconds" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best" >"$out.compile"
  # The same for all of the program's own sources together (the parser's library not counted).
  mapfile -t units < <(python3 "$root/compare/declaration_unit.py" "$bin/compile_commands.json" "$peer" program)
  best=""
  for _ in $(seq "$compile_runs"); do
    seconds=0
    for command in "${units[@]}"; do
      seconds=$(cd "$bin" && /usr/bin/time -f "%U %S" bash -c "$command -o /dev/null" 2>&1 >/dev/null | tail -1 |
        awk -v sum="$seconds" '{ print sum + $1 + $2 }')
    done
    best=$(awk -v a="$best" -v b="$seconds" 'BEGIN { print (a == "" || b < a) ? b : a }')
  done
  echo "$best" >"$out.compile_program"
  # Stripped size of the release program, and of any shared library of the parser it needs
  # (the C and C++ runtimes are shared by all and not counted).
  strip -o "$release/todo_$peer.stripped" "${program[$peer]}"
  libraries=$(ldd "${program[$peer]}" | awk '/boost|cmdline|cxxopts|CLI/ { print $3 }')
  library_size=0
  for library in $libraries; do
    strip -o "$release/library.stripped" "$(readlink -f "$library")"
    library_size=$((library_size + $(stat -c %s "$release/library.stripped")))
  done
  echo "$(stat -c %s "$release/todo_$peer.stripped") $library_size" >"$out.size"
done

# Time and allocations per call, the peers in turn, in rounds, so that a slow stretch of the
# machine touches them all alike.
for peer in "${peers[@]}"; do "$bin/harness_$peer" bench 1 20 >/dev/null; done
for round in $(seq "$rounds"); do
  for peer in "${peers[@]}"; do "$bin/harness_$peer" bench 1 "$calls" >>"$report/$peer.bench"; done
done

# Start-up of each release program's `todo list` against `true`: hyperfine in rounds, every
# program in each, so that a slow stretch of the machine touches them all alike.
commands=()
for peer in "${peers[@]}"; do commands+=("${program[$peer]} list"); done
for round in $(seq "$startup_rounds"); do
  hyperfine -N --warmup 20 --runs $((startup_runs / startup_rounds)) --export-json "$report/startup.$round.json" \
    true "${commands[@]}" >>"$report/startup.txt" 2>&1
done

python3 "$root/compare/report.py" "$report" "${peers[@]}" | tee "$report/table.md"
