#!/usr/bin/env bash
# Runs the demo: for now, identifies the bundled synthetic sample pages.
set -euo pipefail
build=${1:-build}
exec "$build/bin/notaro-demo"
