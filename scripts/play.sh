#!/usr/bin/env bash
# play.sh: installs what the game needs, builds it and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target sinkhole
# The game's hints name the command the player typed, which works where they stand.
SINKHOLE_COMMAND=${SINKHOLE_COMMAND:-$0} exec build/release/bin/sinkhole "$@"
