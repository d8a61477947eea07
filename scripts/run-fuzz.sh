#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for a while from its seed corpus.
# Usage: run-fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
build=$(realpath -m "${1:-build-fuzz}")
seconds=${2:-30}
top=$(cd "$(dirname "$0")/.." && pwd)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi

cmake -S "$top" -B "$build" -DNOTARO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)"

shopt -s nullglob
status=0
for target in "$build"/bin/fuzz_*; do
  name=$(basename "$target")
  seeds="$top/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  args=("$work")
  [ -d "$seeds" ] && args+=("$seeds")
  echo "== $name for ${seconds}s"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "${args[@]}" 2>"$work.log"); then
    tail -n 60 "$work.log"
    echo "$name: FAILED"
    status=1
  else
    grep -E 'stat::number_of_executed_units' "$work.log" || true
    echo "$name: passed"
  fi
  rm -rf "$work" "$work.log"
done
exit $status
