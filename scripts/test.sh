#!/usr/bin/env bash
# test.sh: installs what the build needs, builds the game and runs every test (default preset: release).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/install-deps.sh
cmake --preset "$preset" -DSINKHOLE_WERROR="${SINKHOLE_WERROR:-OFF}"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
