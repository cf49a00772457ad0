#!/usr/bin/env bash
# play.sh: installs what the game needs, builds it and starts it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target sinkhole
exec build/release/bin/sinkhole "$@"
