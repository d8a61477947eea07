#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one phase of `make test` and says at its end how long it took, passed or not.
# Usage: timed-phase.sh NAME COMMAND...
set -uo pipefail
name=$1
shift
start=$(date +%s)
"$@"
status=$?
seconds=$(($(date +%s) - start))
if [ "$status" -eq 0 ]; then
  echo "phase $name: $seconds s"
else
  echo "phase $name: failed after $seconds s"
fi
exit "$status"
