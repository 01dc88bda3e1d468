#!/usr/bin/env bash
# Installs the Debian 12 packages that the build and the tests need. Does nothing (and needs
# no network) when they are all present already.
set -euo pipefail

packages=(cmake ninja-build g++ clang libgtest-dev libicu-dev libbenchmark-dev hyperfine valgrind libclang-rt-14-dev)
# Shells, a terminal and man for the shell-integration tests (tests/shell).
packages+=(tmux zsh fish bash-completion groff man-db)

missing=()
for package in "${packages[@]}"; do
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
