#!/usr/bin/env bash
# run.sh: builds the saved-record fuzz target with clang and the sanitizers in build/fuzz, runs it SECONDS long.
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSINKHOLE_FUZZ=ON -DSINKHOLE_SANITIZE=ON -DSINKHOLE_TESTS=OFF -DSINKHOLE_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_records

# New inputs go to a scratch corpus in the build folder; the committed seeds stay as they are.
work="$build/corpus-records"
mkdir -p "$work"
"$build/bin/fuzz_records" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/records.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$work" "$root/fuzz/corpus/records"
