#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, testing and running need: "run" for building
# and running alone, "test" (the default) for everything.
# As root it installs what is missing; as another user it prints the one line to run.
set -euo pipefail

# What building and running the programs needs (make run, make install).
run_packages=(
  cmake g++ make pkg-config
  # a second build recompiles only what changed
  ccache
  libtiff-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # the translations: lupdate and lrelease, their CMake functions, and Qt's own catalogues
  # (its standard buttons in the user's language)
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # notaro-make-model --pictures reads TIFF (and WebP) pictures through Qt's plugins
  qt6-image-formats-plugins
  # scanimage lists a scanner's option names for the presets
  libsane-dev sane-utils
  # the digest that ties a feature file to its model file
  nettle-dev
  # the feature stage (features/): key points, matching, geometric checks
  libopencv-dev
)
# And what the tests, benchmarks, sanitizer and fuzz builds and make package need.
test_packages=(
  # the tools' tests read what the tools write with programs of their own: tiffinfo, python3
  libtiff-tools python3
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  # the style check: the tree is formatted with Debian 12's clang-format (14)
  clang-format
  # /usr/bin/time -v: the peak memory of reading a decompression bomb
  time
  # the screen-reader test: headless Orca under Xvfb
  orca xvfb xauth xdotool at-spi2-core dbus-x11 speech-dispatcher python3-pyatspi
  # and a window manager, since some focus paths only happen under one
  openbox
  # the install test: the desktop entry's and metainfo's validators, man pages rendered;
  # make package: dpkg-shlibdeps finds the runtime dependencies, lintian judges the package
  desktop-file-utils appstream groff-base man-db dpkg-dev lintian
)

case "${1-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]   (run: what building and running needs; test, the default: everything)" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Some packages are missing. Run this as root, then try again:"
  echo "  sudo $line"
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
# shellcheck disable=SC2086
apt-get install -y -q --no-install-recommends "${missing[@]}"
