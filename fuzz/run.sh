#!/usr/bin/env bash
# run.sh: builds the fuzz targets with clang and the sanitizers in build/fuzz and runs each SECONDS long.
#   fuzz/run.sh SECONDS [TARGET...]   targets: records (saved records), config (economy, level list, sound table),
#                                     data (a whole data folder's loading, one file replaced)
set -euo pipefail

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(records config data)
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSINKHOLE_FUZZ=ON -DSINKHOLE_SANITIZE=ON -DSINKHOLE_TESTS=OFF -DSINKHOLE_BENCH=OFF >/dev/null
for target in "${targets[@]}"; do
  cmake --build "$build" --target "fuzz_$target"
  # New inputs go to a scratch corpus in the build folder; the committed seeds stay as they are.
  work="$build/corpus-$target"
  mkdir -p "$work"
  dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    "${dict[@]}" -artifact_prefix="$build/$target-" -print_final_stats=1 \
    "$work" "$root/fuzz/corpus/$target"
done
