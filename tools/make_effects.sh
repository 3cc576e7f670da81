#!/usr/bin/env bash
# Makes the game's sound effects (what it plays that is not a voice) with sox and stores them
# as small OGG Vorbis files (mono, 22050 Hz) under assets/fx/, named by resource path: the
# effect "fx/firework" is assets/fx/firework.ogg.
#
# For developers only: the files are committed. Re-run it after changing a recipe below; the
# noise is seeded, so it gives the same sound each time.
#
# Needs the Debian packages: sox, vorbis-tools
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/fx"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The firework: a soft thump as the rocket bursts, then a crackle that fades.
sox -R -n -r 22050 -c 1 "$work/thump.wav" synth 0.35 sine 90 fade q 0.005 0.35 0.3 gain -6
sox -R -n -r 22050 -c 1 "$work/crackle.wav" synth 1.2 brownnoise tremolo 23 90 \
  fade q 0.02 1.2 1.0 highpass 900 gain -10
sox -R -m "$work/thump.wav" "$work/crackle.wav" -b 16 "$work/firework.wav" norm -4
oggenc -Q -q 2 --serial 1 -o "$out/firework.ogg" "$work/firework.wav"
