#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages (preset package: release, under /usr, with Debian's build and
# hardening flags), checks them with lintian (no error allowed; warnings are printed), then
# tries them as a user would: installs kiv with dpkg -i, runs it, finds its manual page, completes
# `kiv li` in bash through the installed script; installs libcmdline-dev and builds the greet
# example with pkg-config and with find_package against it; and removes both again. Also
# builds cmdline's API reference without the tests. Needs root (dpkg -i), as in CI.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh package
step() { printf '\n== %s\n' "$*"; }

step "build (preset package)"
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
rm -rf build/package
cmake --preset package >/dev/null
cmake --build --preset package -j2
cmake --build --preset package --target cmdline_api_reference

step "packages"
cpack --preset package
kiv_deb=$(ls build/package/kiv_*_amd64.deb)
dev_deb=$(ls build/package/libcmdline-dev_*_amd64.deb)
for deb in "$kiv_deb" "$dev_deb"; do
  echo "$deb:"
  dpkg-deb --field "$deb" Package Version Depends
  dpkg-deb --contents "$deb" | awk '{print "  " $6}'
done

step "lintian"
lintian --fail-on error --info "$kiv_deb" "$dev_deb"

step "kiv installed with dpkg -i"
cleanup() { dpkg -r kiv libcmdline-dev >/dev/null 2>&1 || true; }
trap cleanup EXIT
dpkg -i "$kiv_deb"
[[ $(command -v kiv) == /usr/bin/kiv ]] || { echo "kiv is not /usr/bin/kiv" >&2; exit 1; }
kiv --version
man -w kiv
man -w kiv-live
# Completion as bash-completion loads it on first use: the script found by the command's name.
completions=$(bash -c '
  source /usr/share/bash-completion/bash_completion
  _completion_loader kiv
  COMP_WORDS=(kiv li) COMP_CWORD=1 COMP_LINE="kiv li" COMP_POINT=6
  function=$(complete -p kiv | sed -E "s/.*-F ([^ ]+) .*/\1/")
  "$function" kiv li kiv
  printf "%s\n" "${COMPREPLY[@]}"')
echo "kiv li<TAB>: $(echo $completions)"
grep -qx live <<<"$completions" || { echo "bash does not complete 'kiv li' to live" >&2; exit 1; }

step "libcmdline-dev installed with dpkg -i"
dpkg -i "$dev_deb"
work=$(mktemp -d)
# shellcheck disable=SC2046  # pkg-config's flags are words
g++ -std=c++20 cmdline/examples/greet/greet.cpp $(pkg-config --cflags --libs cmdline) -o "$work/greet"
"$work/greet" World --times 2
cmake -S cmdline/examples/greet -B "$work/build" -G Ninja >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/greet" --shout packaged
rm -rf "$work"

step "removed again"
dpkg -r kiv libcmdline-dev
trap - EXIT
if [[ -e /usr/bin/kiv || -e /usr/share/bash-completion/completions/kiv || -e /usr/include/cmdline ]]; then
  echo "kiv is still installed after dpkg -r" >&2
  exit 1
fi
echo "packages built, checked, installed, used and removed"
