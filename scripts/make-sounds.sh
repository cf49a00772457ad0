#!/usr/bin/env bash
# make-sounds.sh: synthesises every sound effect and the two music tracks of the game with sox into data/sounds.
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
# Effects are mastered to a peak of -6 dBFS, so several at once over the music leave headroom; audio.json's
# volumes then set them below the music's loudness.
ogg() { sox -q "$1" -C 3 "$out/$2.ogg" norm -6; }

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

# Music: about a minute of sections of four bars each, so the loop does not come round for a while: a chord
# loop under an arpeggio whose pattern changes from section to section, a soft pad, and a bass on each beat
# (root and fifth in the livelier sections). A pattern is eight eighth notes: r t f (root, third, fifth),
# o (the root an octave up), R T F (the upper octave), - (a rest); "none" is pad and bass alone.
# section NAME BEAT WAVE PATTERN BASS "chord chord chord chord" appends one section to the track NAME;
# a chord is root-third-fifth note names. BASS is "beat" (root every beat) or "walk" (root, fifth, ...).
section() {
  local name=$1 beat=$2 wave=$3 pattern=$4 bass=$5 chords=$6
  local eighth bar
  eighth=$(echo "$beat / 2" | bc -l); bar=$(echo "$beat * 4" | bc -l)
  for chord in $chords; do
    local i=$bars
    IFS=- read -r root third fifth <<<"$chord"
    for n in "$root"4 "$third"4 "$fifth"4; do
      tone "$work/pad_${i}_$n.wav" "$bar" "$wave" "$n" fade q 0.3 "$bar" 0.4 vol 0.12
    done
    mix "$work/pad_$i.wav" "$work/pad_${i}_${root}4.wav" "$work/pad_${i}_${third}4.wav" "$work/pad_${i}_${fifth}4.wav"
    sox -q "$work/pad_$i.wav" "$work/padq_$i.wav" vol 0.35
    local tail
    tail=$(echo "$beat*0.6" | bc -l)
    tone "$work/bass_${i}_r.wav" "$beat" pluck "$root"2 fade q 0 "$beat" "$tail" vol 0.8
    if [ "$bass" = walk ]; then
      tone "$work/bass_${i}_f.wav" "$beat" pluck "$fifth"2 fade q 0 "$beat" "$tail" vol 0.7
      chain "$work/bassbar_$i.wav" "$work/bass_${i}_r.wav" "$work/bass_${i}_f.wav" "$work/bass_${i}_r.wav" "$work/bass_${i}_f.wav"
    else
      chain "$work/bassbar_$i.wav" "$work/bass_${i}_r.wav" "$work/bass_${i}_r.wav" "$work/bass_${i}_r.wav" "$work/bass_${i}_r.wav"
    fi
    local parts=("$work/padq_$i.wav" "$work/bassbar_$i.wav")
    if [ "$pattern" != none ]; then
      local arp=() k=0 step note
      for step in $(echo "$pattern" | fold -w1); do
        case $step in
          r) note=${root}5 ;; t) note=${third}5 ;; f) note=${fifth}5 ;; o) note=${root}6 ;;
          R) note=${root}6 ;; T) note=${third}6 ;; F) note=${fifth}6 ;; *) note= ;;
        esac
        if [ -n "$note" ]; then
          tone "$work/arp_${i}_$k.wav" "$eighth" pluck "$note" fade q 0 "$eighth" "$(echo "$eighth*0.7" | bc -l)" vol 0.5
        else
          fx "$work/arp_${i}_$k.wav" trim 0 "$eighth"
        fi
        arp+=("$work/arp_${i}_$k.wav")
        k=$((k + 1))
      done
      chain "$work/arpbar_$i.wav" "${arp[@]}"
      parts+=("$work/arpbar_$i.wav")
    fi
    mix "$work/bar_$i.wav" "${parts[@]}"
    track+=("$work/bar_$i.wav")
    bars=$((bars + 1))
  done
}
# finish NAME: the sections in order, levelled to -3 dBFS, with a short fade in and out so the loop's seam
# does not click.
finish() {
  chain "$work/$1.wav" "${track[@]}"
  sox -q "$work/$1.wav" "$work/${1}_level.wav" norm -3 fade q 0.05 -0 0.3
  sox -q "$work/${1}_level.wav" -C -1 "$out/$1.ogg"
  track=()
}
command -v bc >/dev/null || { echo "make-sounds: bc is needed (apt-get install bc)" >&2; exit 1; }
bars=0
track=()
main_a="C-E-G A-C-E F-A-C G-B-D"
main_b="F-A-C G-B-D E-G-B A-C-E"
main_c="D-F-A G-B-D C-E-G C-E-G"
for s in "rtfoftrt beat $main_a" "rfotrfot beat $main_a" "o-F-T-f- walk $main_b" "rtfoftrt walk $main_a" \
         "none beat $main_c" "RFTFoftf walk $main_b" "rfotrfot walk $main_a" "o-f-t-r- beat $main_c"; do
  read -r pattern bass chords <<<"$s"
  section music_main 0.5 sine "$pattern" "$bass" "$chords"
done
finish music_main
hw_a="A-C-E F-A-C D-F-A E-G#-B"
hw_b="D-F-A A-C-E F-A-C E-G#-B"
for s in "rtfoftrt beat $hw_a" "r-t-f-o- beat $hw_a" "rfotrfot walk $hw_b" "none beat $hw_a" \
         "oFToftrt walk $hw_b" "rtfoftrt walk $hw_a" "o-f-t-r- beat $hw_b"; do
  read -r pattern bass chords <<<"$s"
  section music_halloween 0.6 triangle "$pattern" "$bass" "$chords"
done
finish music_halloween

ls -la "$out"
