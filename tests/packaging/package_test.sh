#!/usr/bin/env bash
# The Debian package as a user gets it: CPack makes it from this build, dpkg-deb unpacks it into
# a scratch folder (no root needed), and the unpacked program draws the menu off screen with its
# data found beside it, the same picture as the build tree's program draws from its data (the
# sources' assets and banks, and the font subsets it cut).
# Its control data names runtime packages only, its menu entry and AppStream data validate, its
# own font subsets draw a Japanese menu with fontconfig left out, and lintian finds no error.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! (cd "$build" && cpack -G DEB -B "$scratch/cpack") >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
deb="$(ls "$scratch"/cpack/kidsums_*.deb)"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
wanted=(libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfribidi0
  fonts-noto-core fonts-noto-cjk)
# A build without fontconfig (KIDSUMS_FONTCONFIG=OFF) draws with its own fonts alone.
# Read whole before grep -q ends early: a cut pipe would fail the line under pipefail.
needed="$(objdump -p "$root/usr/bin/kidsums")"
if grep -q 'NEEDED.*libfontconfig' <<<"$needed"; then wanted+=(libfontconfig1); fi
for want in "${wanted[@]}"; do
  [[ ",$depends," =~ [,\ ]$want[\ ,\(] ]] || fail "Depends lacks $want"
done
[[ "$depends" =~ -dev ]] && fail "Depends names a build dependency"

share="$root/usr/share"
desktop-file-validate "$share/applications/ru.brambleworks.kidsums.desktop" || fail "desktop entry"
# The tree's AppStream data, with its menu entry and icons as the software centres see them.
appstreamcli validate-tree --no-net "$root/usr" >/dev/null || fail "AppStream data"
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/ru.brambleworks.kidsums.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  dims="$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')"
  [ "$dims" = "${size}x${size}" ] || fail "icon $png is ${dims:-missing}"
done
[ -s "$share/icons/hicolor/scalable/apps/ru.brambleworks.kidsums.svg" ] || fail "no SVG icon"
gzip -t "$share/man/man6/kidsums.6.gz" || fail "manual page"

cat >"$scratch/menu.jsonl" <<'SCRIPT'
{"language": "en-US"}
{"seed": 8}
{"load": "main"}
{"wait": 0.5}
{"screenshot": "menu"}
SCRIPT
draw() {  # draw NAME PROGRAM [ROOT]: the menu drawn into $scratch/NAME/, the trace beside it
  local name=$1 program=$2
  mkdir -p "$scratch/$name"
  if [ $# -gt 2 ]; then export KIDSUMS_ROOT=$3; else unset KIDSUMS_ROOT; fi
  "$program" --render "$scratch/$name" "$scratch/menu.jsonl" >"$scratch/$name.trace" 2>&1
}
draw unpacked "$root/usr/bin/kidsums" || fail "the unpacked program: $(tail -3 "$scratch/unpacked.trace")"
draw sources "$build/app/kidsums" "$build/share/kidsums" || fail "the build's program: $(tail -3 "$scratch/sources.trace")"
grep -q '"missing"' "$scratch/unpacked.trace" && fail "resources missing: $(grep '"missing"' "$scratch/unpacked.trace")"
cmp -s "$scratch/unpacked/menu.png" "$scratch/sources/menu.png" ||
  fail "the unpacked tree's menu differs from the sources' menu"

# The font subsets it ships draw the menu where the system's fonts are left out.
for face in latin arabic cjk_sc cjk_jp cjk_kr; do
  for weight in "" _bold; do
    ls "$share/kidsums/assets/fonts/$face$weight".* >/dev/null 2>&1 || fail "no font subset $face$weight"
  done
done
sed 's/"en-US"/"ja-JP"/' "$scratch/menu.jsonl" >"$scratch/menu_ja.jsonl"
mkdir -p "$scratch/bundled"
unset KIDSUMS_ROOT
KIDSUMS_FONTS=bundled "$root/usr/bin/kidsums" --render "$scratch/bundled" "$scratch/menu_ja.jsonl" \
  >"$scratch/bundled.trace" 2>&1 || fail "the unpacked program with its own fonts"
grep -q "no font for" "$scratch/bundled.trace" && fail "$(grep "no font for" "$scratch/bundled.trace")"
[ -s "$scratch/bundled/menu.png" ] || fail "no Japanese menu drawn with the game's own fonts"

# lintian's errors fail the test; its warnings are printed.
if ! lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log"
  fail "lintian found errors"
fi
exit $status
