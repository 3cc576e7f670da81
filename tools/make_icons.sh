#!/usr/bin/env bash
# Draws the game's icon, packaging/icons/kidsums.svg, into the PNGs the desktop (packaging/icons/
# SIZE.png) and Android (android/app/src/main/res/mipmap-*/ic_launcher.png) use. Needs
# ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
svg="$root/packaging/icons/kidsums.svg"
draw() {  # draw SIZE FILE
  mkdir -p "$(dirname "$2")"
  convert -background none -density 384 "$svg" -resize "$1x$1" -strip PNG32:"$2"
}
for size in 16 24 32 48 64 128 256; do
  draw "$size" "$root/packaging/icons/$size.png"
done
res="$root/android/app/src/main/res"
for density in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
  draw "${density#*:}" "$res/mipmap-${density%%:*}/ic_launcher.png"
done
