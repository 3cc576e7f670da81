#!/usr/bin/env bash
# Builds the headless runner with emscripten into build-web/headless/ and checks that under node
# it writes the same trace, standard error and exit status as the native runner for each scenario
# script: the fuzz corpus' scripts and those in tools/web/scenarios/.
#
#   bash tools/web_headless.sh
#
# The native runner is build/app/kidsums (BUILD_DIR overrides); it is built first if missing.
# BUILD_WEB (default build-web/) holds the browser libraries from tools/web_deps.sh.
#
# Measured on a 15-core machine shared with other builds, -j 8: the headless module builds in
# 76 s into 585 KB of wasm and a 103 KB loader; the five scripts give the same traces.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
web="${BUILD_WEB:-$root/build-web}"
native="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-8}"
out="$web/headless"
export NODE_PATH=/usr/share/nodejs

bash "$root/tools/web_deps.sh"
if [ ! -x "$native/app/kidsums" ]; then
  bash "$root/tools/setup.sh"
  (cd "$root" && cmake --preset default -B "$native" >/dev/null)
  nice cmake --build "$native" -j "$jobs" --target kidsums
fi

# Node reads the game's data and the scripts straight from the disk; the game throws and catches
# exceptions as natively.
flags="-fexceptions"
link="-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1"
if [ ! -f "$out/build.ninja" ]; then
  nice emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKIDSUMS_SDL=OFF -DKIDSUMS_TESTS=OFF -DKIDSUMS_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$web/deps" -DCMAKE_FIND_ROOT_PATH="$web/deps" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$link" >/dev/null
fi
start=$(date +%s)
nice cmake --build "$out" -j "$jobs" --target kidsums
echo "headless module: $(stat -c %s "$out/app/kidsums.wasm") B wasm," \
  "$(stat -c %s "$out/app/kidsums.js") B loader, built in $(($(date +%s) - start)) s"

traces="$out/traces"
mkdir -p "$traces"
pass=0
fail=0
for script in "$root"/fuzz/corpus/script/*.jsonl "$root"/tools/web/scenarios/*.jsonl; do
  name="$(basename "$(dirname "$script")")-$(basename "$script" .jsonl)"
  set +e
  (cd "$root" && "$native/app/kidsums" --headless "$script") >"$traces/$name.native" \
    2>"$traces/$name.native.err"
  echo "exit $?" >>"$traces/$name.native.err"
  (cd "$root" && node --no-experimental-fetch "$out/app/kidsums.js" --headless "$script") \
    >"$traces/$name.web" 2>"$traces/$name.web.err"
  echo "exit $?" >>"$traces/$name.web.err"
  set -e
  if cmp -s "$traces/$name.native" "$traces/$name.web" &&
    cmp -s "$traces/$name.native.err" "$traces/$name.web.err"; then
    echo "same: $name ($(wc -l <"$traces/$name.native") trace lines)"
    pass=$((pass + 1))
  else
    echo "DIFFERENT: $name"
    diff "$traces/$name.native" "$traces/$name.web" | head -5
    diff "$traces/$name.native.err" "$traces/$name.web.err" | head -5
    fail=$((fail + 1))
  fi
done
echo "$pass passed, $fail failed"
[ "$fail" -eq 0 ]
