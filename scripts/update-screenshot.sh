#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes data/screenshots/notaro-main.png, the main window at 1× with an answer in it, as
# the dialog test draws it (offscreen, on a 1920 × 1200 screen). Usage:
#   scripts/update-screenshot.sh [BUILD_DIR]   (a built tree; default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
ctest --test-dir "$build" -R '^app\.low_vision_1x$' --output-on-failure
mkdir -p "$root/data/screenshots"
cp "$build/tests/app/notaro-main-1x.png" "$root/data/screenshots/notaro-main.png"
echo "wrote $root/data/screenshots/notaro-main.png"
