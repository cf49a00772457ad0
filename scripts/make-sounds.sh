#!/usr/bin/env bash
# make-sounds.sh: synthesises every sound effect and the two music loops of the game with sox into data/sounds.
# The output is committed; run this again only after changing a sound here. data/config/audio.json says which
# file plays for which sound kind and music track; a new or renamed file goes there too.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v sox >/dev/null || { echo "make-sounds: sox is needed (apt-get install sox)" >&2; exit 1; }
out=data/sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rate=22050
fx() { sox -q -n -r $rate -c 1 -b 16 "$@"; }
ogg() { sox -q "$1" -C 3 "$out/$2.ogg"; }

# One tone: file, seconds, waveform and pitch (a note name or Hz, or a sweep a-b), then extra effects.
tone() { local file=$1 len=$2 wave=$3 pitch=$4; shift 4; fx "$file" synth "$len" "$wave" "$pitch" "$@"; }
# Several files in sequence.
chain() { local file=$1; shift; sox -q "$@" "$file"; }
# Several files on top of each other, levelled.
mix() { local file=$1; shift; sox -q -m "$@" "$file" norm -1; }

# Effects ------------------------------------------------------------------------------------------------
tone "$work/button.wav" 0.07 sine 1400-900 fade q 0.002 0.07 0.05 vol 0.8
ogg "$work/button.wav" button

tone "$work/open.wav" 0.2 sine 420-1100 fade q 0.01 0.2 0.12 vol 0.7
ogg "$work/open.wav" open_popup

tone "$work/close.wav" 0.17 sine 1000-380 fade q 0.005 0.17 0.12 vol 0.7
ogg "$work/close.wav" close_popup

for n in C5 E5 G5 C6; do tone "$work/skin_$n.wav" 0.09 pluck $n fade q 0 0.09 0.04; done
chain "$work/buyskin.wav" "$work/skin_C5.wav" "$work/skin_E5.wav" "$work/skin_G5.wav" "$work/skin_C6.wav"
ogg "$work/buyskin.wav" buy_skin

tone "$work/eat_body.wav" 0.14 sine 420-110 fade q 0.002 0.14 0.09
tone "$work/eat_pop.wav" 0.14 square 180-90 fade q 0.001 0.05 0.045 vol 0.25
mix "$work/eat.wav" "$work/eat_body.wav" "$work/eat_pop.wav"
ogg "$work/eat.wav" eat

tone "$work/coin_a.wav" 0.06 square B5 vol 0.35
tone "$work/coin_b.wav" 0.28 square E6 fade q 0 0.28 0.26 vol 0.35
chain "$work/moneyout.wav" "$work/coin_a.wav" "$work/coin_b.wav"
ogg "$work/moneyout.wav" money_out

for n in G5 C6 E6 G6 C7; do tone "$work/buff_$n.wav" 0.06 sine $n fade q 0 0.06 0.03; done
chain "$work/buff_up.wav" "$work/buff_G5.wav" "$work/buff_C6.wav" "$work/buff_E6.wav" "$work/buff_G6.wav" "$work/buff_C7.wav"
tone "$work/buff_shine.wav" 0.3 sine 2000-3000 fade q 0 0.3 0.3 vol 0.2
chain "$work/openbuff.wav" "$work/buff_up.wav" "$work/buff_shine.wav"
ogg "$work/openbuff.wav" open_buff

fx "$work/sell_noise.wav" synth 0.08 whitenoise vol 0.5 highpass 3000 fade q 0 0.08 0.07 vol 0.5
tone "$work/sell_bell.wav" 0.35 sine 1760 fade q 0 0.35 0.33 vol 0.6
tone "$work/sell_bell2.wav" 0.35 sine 2637 fade q 0 0.35 0.34 vol 0.3
mix "$work/sell_ring.wav" "$work/sell_bell.wav" "$work/sell_bell2.wav"
chain "$work/sell.wav" "$work/sell_noise.wav" "$work/sell_ring.wav"
ogg "$work/sell.wav" sell

tone "$work/up_sweep.wav" 0.25 triangle 300-900 fade q 0.01 0.25 0.05 vol 0.6
for n in C5 E5 G5; do tone "$work/up_$n.wav" 0.4 pluck $n fade q 0 0.4 0.3; done
mix "$work/up_chord.wav" "$work/up_C5.wav" "$work/up_E5.wav" "$work/up_G5.wav"
chain "$work/upgrade.wav" "$work/up_sweep.wav" "$work/up_chord.wav"
ogg "$work/upgrade.wav" upgrade

for n in C5 E5 G5; do tone "$work/win_$n.wav" 0.14 pluck $n; done
for n in C5 E5 G5 C6; do tone "$work/winend_$n.wav" 0.8 pluck $n fade q 0 0.8 0.6; done
mix "$work/win_chord.wav" "$work/winend_C5.wav" "$work/winend_E5.wav" "$work/winend_G5.wav" "$work/winend_C6.wav"
chain "$work/win.wav" "$work/win_C5.wav" "$work/win_E5.wav" "$work/win_G5.wav" "$work/win_chord.wav"
ogg "$work/win.wav" win

tone "$work/money.wav" 0.22 sine 1975 fade q 0 0.22 0.2 vol 0.7
tone "$work/money_hi.wav" 0.22 sine 2960 fade q 0 0.22 0.21 vol 0.3
mix "$work/money_mix.wav" "$work/money.wav" "$work/money_hi.wav"
ogg "$work/money_mix.wav" money

tone "$work/beep.wav" 0.12 square 880 fade q 0.003 0.12 0.02 vol 0.3
ogg "$work/beep.wav" beep

tone "$work/ting1.wav" 0.16 sine 1568 fade q 0 0.16 0.1
tone "$work/ting2.wav" 0.45 sine 2093 fade q 0 0.45 0.4
chain "$work/tingting.wav" "$work/ting1.wav" "$work/ting2.wav"
ogg "$work/tingting.wav" tingting

tone "$work/fw_launch.wav" 0.3 sine 200-1500 fade q 0.05 0.3 0.05 vol 0.3
fx "$work/fw_boom.wav" synth 0.7 pinknoise lowpass 1800 fade q 0 0.7 0.65 vol 0.9
fx "$work/fw_crackle.wav" synth 0.7 whitenoise vol 0.5 highpass 4000 tremolo 23 90 fade q 0.1 0.7 0.5 vol 0.25
mix "$work/fw_burst.wav" "$work/fw_boom.wav" "$work/fw_crackle.wav"
chain "$work/firework.wav" "$work/fw_launch.wav" "$work/fw_burst.wav"
ogg "$work/firework.wav" firework

# Music: four bars of eighth notes over a chord loop, a soft pad and a bass on each beat --------------------
# music NAME BEAT_SECONDS "chord chord chord chord", where a chord is root-third-fifth note names.
music() {
  local name=$1 beat=$2 chords=$3 wave=$4
  local eighth half bar parts=() i=0
  eighth=$(echo "$beat / 2" | bc -l); bar=$(echo "$beat * 4" | bc -l)
  for chord in $chords; do
    IFS=- read -r root third fifth <<<"$chord"
    # pad
    for n in "$root"4 "$third"4 "$fifth"4; do
      tone "$work/pad_${i}_$n.wav" "$bar" "$wave" "$n" fade q 0.3 "$bar" 0.4 vol 0.12
    done
    mix "$work/pad_$i.wav" "$work/pad_${i}_${root}4.wav" "$work/pad_${i}_${third}4.wav" "$work/pad_${i}_${fifth}4.wav"
    sox -q "$work/pad_$i.wav" "$work/padq_$i.wav" vol 0.35
    # bass on every beat
    tone "$work/bass_$i.wav" "$beat" pluck "$root"2 fade q 0 "$beat" "$(echo "$beat*0.6" | bc -l)" vol 0.8
    chain "$work/bassbar_$i.wav" "$work/bass_$i.wav" "$work/bass_$i.wav" "$work/bass_$i.wav" "$work/bass_$i.wav"
    # arpeggio: root third fifth octave fifth third root third
    local arp=()
    for n in "$root"5 "$third"5 "$fifth"5 "$root"6 "$fifth"5 "$third"5 "$root"5 "$third"5; do
      tone "$work/arp_${i}_$n.wav" "$eighth" pluck "$n" fade q 0 "$eighth" "$(echo "$eighth*0.7" | bc -l)" vol 0.5
      arp+=("$work/arp_${i}_$n.wav")
    done
    chain "$work/arpbar_$i.wav" "${arp[@]}"
    mix "$work/bar_$i.wav" "$work/padq_$i.wav" "$work/bassbar_$i.wav" "$work/arpbar_$i.wav"
    parts+=("$work/bar_$i.wav")
    i=$((i + 1))
  done
  chain "$work/$name.wav" "${parts[@]}"
  sox -q "$work/$name.wav" "$work/${name}_level.wav" norm -3
  ogg "$work/${name}_level.wav" "$name"
}
command -v bc >/dev/null || { echo "make-sounds: bc is needed (apt-get install bc)" >&2; exit 1; }
music music_main 0.5 "C-E-G A-C-E F-A-C G-B-D" sine
music music_halloween 0.6 "A-C-E F-A-C D-F-A E-G#-B" triangle

ls -la "$out"
