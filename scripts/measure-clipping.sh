#!/usr/bin/env bash
# measure-clipping.sh: records the densest selling the game's sound player allows (SELL, MONEYOUT, MONEY and EAT
# every frame over the main music) through SDL's disk audio driver and counts the clipped samples with sox.
# Usage: scripts/measure-clipping.sh [SECONDS] [BUILD_DIR]   (default 60 s, build/release; takes SECONDS of
# real time). Prints the sample count, the clipped samples (at or beyond full scale) and sox's level figures.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build/release}
command -v sox >/dev/null || { echo "measure-clipping: sox is needed (apt-get install sox)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/burst.raw" "$build/bin/sinkhole_sound_burst" data "$seconds" \
  >"$work/format.txt" 2>"$work/burst.log" || { cat "$work/burst.log" >&2; exit 1; }
read -r rate channels format <"$work/format.txt"
case $format in
  f32) input=(-t raw -e floating-point -b 32) ;;
  s16) input=(-t raw -e signed-integer -b 16) ;;
  *) echo "measure-clipping: unknown sample format '$format'" >&2; exit 1 ;;
esac
input+=(-r "$rate" -c "$channels" "$work/burst.raw")
# Float samples beyond full scale are clipped (and counted) as sox reads them; 16-bit ones sit at the rail.
clipped=$(sox -q -V1 "${input[@]}" -t dat - |
  awk '!/^;/ { sub(/\r$/, ""); for (i = 2; i <= NF; i++) { v = $i + 0; if (v >= 0.99997 || v <= -0.99997) n++ } }
       END { print n + 0 }')
samples=$(($(stat -c %s "$work/burst.raw") / (${format:1} / 8)))
echo "recorded: $seconds s, $rate Hz, $channels channels, $format: $samples samples"
echo "clipped samples: $clipped"
sox -V1 "${input[@]}" -n stats 2>&1 | grep -E "^(Pk lev dB|RMS lev dB|RMS Pk dB)"
