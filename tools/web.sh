#!/usr/bin/env bash
# The browser edition: sets up what is missing, builds it into build-web/dist/ (a folder of
# static files any web server can serve) and serves it at http://127.0.0.1:8080/.
#
#   bash tools/web.sh          build, then serve (Ctrl-C stops the server)
#   bash tools/web.sh build    only build
#
# BUILD_WEB (default build-web/) moves the whole tree, PORT (default 8080) the server, JOBS
# (default 4) caps the parallel jobs. The libraries come from tools/web_deps.sh (built once).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
web="${BUILD_WEB:-$root/build-web}"
jobs="${JOBS:-4}"
port="${PORT:-8080}"
out="$web/game"
dist="$web/dist"
export NODE_PATH=/usr/share/nodejs

JOBS="$jobs" bash "$root/tools/web_deps.sh"
if [ ! -f "$out/build.ninja" ]; then
  # The game throws and catches exceptions as natively.
  nice emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKIDSUMS_TESTS=OFF -DKIDSUMS_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$web/deps" -DCMAKE_FIND_ROOT_PATH="$web/deps" \
    -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS=-fexceptions >/dev/null
fi
nice cmake --build "$out" -j "$jobs" --target kidsums_web

# The folder is made anew beside the old one and then put in its place.
rm -rf "$dist.new"
mkdir -p "$dist.new"
cp "$out"/web/kidsums{.js,.wasm,.data,_later.js,_later.data} "$out"/web/kidsums_q_*.{js,data} \
  "$root"/platform/web/{index.html,manifest.webmanifest} \
  "$dist.new/"
for size in 192 512; do
  convert "$root/assets/count/star.png" -resize "$((size * 3 / 4))x$((size * 3 / 4))" \
    -background "#3a7bd5" -gravity center -extent "${size}x${size}" "$dist.new/icon-$size.png"
done
# The service worker's cache is named by a hash of the files it serves.
files=(index.html kidsums.js kidsums.wasm kidsums.data kidsums_later.js kidsums_later.data
  manifest.webmanifest icon-192.png icon-512.png)
# The question voices are not fetched ahead (one language's are, when the game asks for them,
# and the worker keeps what it fetched), but a change to them is a new build too.
version="$(cd "$dist.new" && cat "${files[@]}" kidsums_q_* | sha256sum | cut -c1-16)"
list="\"./\""
for f in "${files[@]}"; do list="$list, \"$f\""; done
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|$list|" "$root/platform/web/sw.js" >"$dist.new/sw.js"
rm -rf "$dist"
mv "$dist.new" "$dist"
echo "built $dist (cache kidsums-$version): $(du -sh "$dist" | cut -f1)"

if [ "${1:-}" = build ]; then
  exit 0
fi
echo "serving the browser edition at http://127.0.0.1:$port/ (Ctrl-C stops it)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dist"
