#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Windows x86-64: installs what is missing (the MinGW-w64 cross compiler, Wine, GoogleTest's
# sources, tmux), cross-builds everything with the windows preset, runs every test under Wine,
# then kiv.exe in a terminal (tests/frontend/windows_console.sh). Extra arguments go to ctest,
# e.g. -R '^kiv\.' or --verbose. Prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
step_started=$SECONDS
timings=()
step_done() {
  timings+=("$1 $((SECONDS - step_started))s")
  step_started=$SECONDS
}

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix wine64 wine googletest tmux)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
step_done packages

cmake --preset windows >/dev/null
cmake --build --preset windows -j2
step_done build

# Wine without a display and quietly, in the prefix the toolchain file gives every test
# (inside the build folder). One server runs for the whole of ctest, started here with its
# output away from ctest's pipes; without it every test would start and stop a server of its
# own (seconds each), and that server would inherit the test's output pipe. wineboot creates
# the prefix on the first run (some seconds) and finds it ready afterwards.
prefix=$(sed -n 's/^KIV_WINE_PREFIX:PATH=//p' build/windows/CMakeCache.txt)
[ -n "$prefix" ] || { echo "windows.sh: the windows preset found no Wine (apt-get install wine64 wine)" >&2; exit 1; }
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d
unset DISPLAY
mkdir -p "$WINEPREFIX"
# `wineserver -p` fails while a server runs: first stop one left by an earlier run.
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot -i </dev/null >/dev/null 2>&1
step_done wine

# Now and then Wine fails to start a test's process at all: the test ends within a few
# hundredths of a second with no output (about one start in a thousand, more under load). A
# test that fails is run once more, so that only such a start is forgiven; a test that fails
# twice fails the run.
status=0
ctest --preset windows -j2 --repeat until-pass:2 "$@" || status=$?
step_done tests

# kiv.exe in a terminal: what a console shows, and what a pipe carries. The checks start Wine
# many times, so a failed run is run once more, for the same reason as above; checks that
# fail twice fail the run.
console_checks() { bash tests/frontend/windows_console.sh build/windows/tools/kiv/kiv.exe; }
if ! console_checks; then
  echo "windows: the console checks failed; running them once more"
  console_checks || status=1
fi
step_done console

timings+=("total $((SECONDS - started))s")
echo "windows: ${timings[*]}"
exit "$status"
