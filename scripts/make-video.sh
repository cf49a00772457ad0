#!/usr/bin/env bash
# make-video.sh: builds the game and films the autopilot playing level 1 to its end, at twice the game's speed.
#
#   scripts/make-video.sh [OUT.webm]      (default docs/gameplay-level-1.webm)
#
# Drawn off-screen by the game itself (no display needed) and encoded by Debian's ffmpeg as VP9 in WebM.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/gameplay-level-1.webm}
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sinkhole
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# A fresh player: the first level from its loading cover to the victory screen and the next map.
build/release/bin/sinkhole --video "$out" --video-speed 2 --bot --levels 1 --seed 1 --data-dir "$saves" \
  --log-level warn
echo "make-video: wrote $out ($(du -h "$out" | cut -f1))"
