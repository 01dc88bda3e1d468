#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that a group of tasks needs. Does nothing (and needs no
# network) when they are all present already.
#
#   scripts/install-deps.sh [GROUP]...   (default: all)
#
#   suite        build and run the cli_parse suite and kiv (scripts/suite.sh)
#   test         every test, built with g++ and with clang (scripts/test-all.sh): the unit tests
#                compare the Unicode tables with ICU, the benchmarks are compiled too, Doxygen
#                checks the API reference, pkg-config builds a consumer, and the shell tests run
#                bash, zsh, fish, tmux and man
#   reliability  the sanitizer, fuzz and valgrind runs (scripts/reliability.sh)
#   bench        the benchmarks and the start-up timing (scripts/bench.sh)
#   package      the Debian packages, lintian and trying them (scripts/package.sh)
#   compare      cmdline beside CLI11, cxxopts and Boost.Program_options (scripts/compare.sh);
#                those three parsers are installed for the comparison only: nothing else uses them
#   all          every group above
#
# The Windows cross build installs its own packages (scripts/windows.sh).
set -euo pipefail

suite=(cmake ninja-build g++ libgtest-dev)
# Every test: doxygen checks the API reference; shells, a terminal and man run the
# shell-integration tests (tests/shell).
test=("${suite[@]}" clang libicu-dev libbenchmark-dev doxygen pkgconf tmux zsh fish bash-completion groff man-db)
reliability=("${test[@]}" libclang-rt-14-dev valgrind)
bench=("${suite[@]}" libbenchmark-dev hyperfine)
package=("${suite[@]}" dpkg-dev file lintian man-db bash-completion pkgconf doxygen)
compare=(cmake ninja-build g++ hyperfine libcli11-dev libcxxopts-dev libboost-program-options-dev)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(all)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    suite) packages+=("${suite[@]}") ;;
    test) packages+=("${test[@]}") ;;
    reliability) packages+=("${reliability[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    package) packages+=("${package[@]}") ;;
    compare) packages+=("${compare[@]}") ;;
    all) packages+=("${reliability[@]}" "${bench[@]}" "${package[@]}" "${compare[@]}") ;;
    *) echo "install-deps.sh: unknown group '$group' (suite, test, reliability, bench, package, compare, all)" >&2; exit 2 ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
