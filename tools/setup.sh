#!/usr/bin/env bash
# Installs the Debian packages kidsums needs, if missing: `setup.sh play` only what building and
# playing the game need, `setup.sh package` that and what making and checking the Debian package
# needs, `setup.sh` everything, the tests' tools too.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfribidi-dev libunibreak-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk libsqlite3-dev
)
package=(dpkg-dev lintian desktop-file-utils appstream python3-fonttools)  # the font subsets too
test=(
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  libgtest-dev libgmock-dev libbenchmark-dev
  python3-pil  # tools/make_pictures.py
)
case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  all) packages=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *)
    echo "usage: setup.sh [play|package]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
