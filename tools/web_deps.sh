#!/usr/bin/env bash
# Builds the libraries of the browser edition with Debian's emscripten, from Debian's source
# packages at the versions the desktop build links, into build-web/deps/ (include/, lib/,
# lib/pkgconfig/ and CMake config files). Each library is built once and kept.
#
#   bash tools/web_deps.sh          fetch and build what is missing
#   bash tools/web_deps.sh check    also build tools/web/smoke.c and run it under node
#
# BUILD_WEB (default build-web/ in the repo) moves the whole tree; JOBS (default 8) caps make.
#
# Measured from an empty build folder on a 15-core machine shared with other builds (load 9 to
# 14), -j 8; 13 min 47 s in all, "check" included:
#   library          build   static library
#   SDL2 2.26.5      491 s   1.19 MB  (471 s of it CMake's configure checks, each an emcc run)
#   FreeType 2.12.1   18 s   0.86 MB
#   HarfBuzz 6.0.0   129 s   1.55 MB
#   SDL2_ttf 2.20.1    6 s   0.05 MB
#   SDL2_image 2.6.3   9 s   0.11 MB  (PNG only)
#   SDL2_mixer 2.6.2   7 s   0.18 MB  (Ogg Vorbis only)
#   FriBidi 1.0.8     47 s   0.20 MB
#   SQLite 3.40.1     68 s   1.27 MB
#   nlohmann-json      2 s   (headers)
# A second run, everything built, takes under 2 s. The smoke module is 2.8 MB of wasm.
# The archive serves no source of libunibreak (every version answers 404, in bookworm, its
# updates and backports, trixie and sid): the browser build breaks lines with its own
# platform/sdl/line_breaks.cpp, which a test holds to the desktop's libunibreak.
set -eEuo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
web="${BUILD_WEB:-$root/build-web}"
jobs="${JOBS:-8}"
src="$web/src"
prefix="$web/deps"
work="$web/deps-build"

# Debian packages the browser edition needs to build and to be tested (chromium and the two
# Python modules drive the browser test); none of them is the desktop's.
setup() {
  local packages=(emscripten nodejs dpkg-dev cmake ninja-build make gcc pkg-config tcl
    fonts-noto-core fonts-noto-cjk python3-fonttools imagemagick chromium python3-websocket
    python3-pil)
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# source package, and the installed binary package whose source version the browser matches
sources=(
  "libsdl2 libsdl2-dev"
  "libsdl2-image libsdl2-image-dev"
  "libsdl2-ttf libsdl2-ttf-dev"
  "libsdl2-mixer libsdl2-mixer-dev"
  "freetype libfreetype-dev"
  "harfbuzz libharfbuzz-dev"
  "fribidi libfribidi-dev"
  "sqlite3 libsqlite3-dev"
  "nlohmann-json3 nlohmann-json3-dev"
)

# fetch: downloads and unpacks every missing source package through an apt configuration kept
# under the build folder, so that the machine's own source list stays as it is.
fetch() {
  local want=() line name ver
  for line in "${sources[@]}"; do
    set -- $line
    name=$1
    [ -d "$src/$name" ] && continue
    # Without the desktop's package, the archive's newest source, which installing it would match.
    ver="$(dpkg-query -W -f='${source:Version}' "$2" 2>/dev/null || true)"
    want+=("$name${ver:+=$ver}")
  done
  [ ${#want[@]} -eq 0 ] && return
  local apt="$web/apt"
  mkdir -p "$apt/lists/partial" "$apt/parts" "$src/dl"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    sed 's/^Types: deb$/Types: deb-src/' "$f" >"$apt/parts/$(basename "$f")"
  done
  local opts=(-o "Dir::Etc::sourcelist=-" -o "Dir::Etc::sourceparts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get "${opts[@]}" update -qq
  local w dsc
  for w in "${want[@]}"; do
    name="${w%%=*}"
    ver="${w#*=}" # the name itself when not pinned
    ver="${ver#*:}"
    # One package at a time: a source the archive does not serve leaves the others usable.
    if ! (cd "$src/dl" && apt-get "${opts[@]}" source -qq --download-only "$w") \
      >"$apt/source.log" 2>&1; then
      echo "web_deps: the archive did not serve the source of $w:" >&2
      grep '^E:' "$apt/source.log" | head -2 >&2
      continue
    fi
    if [ "$ver" != "$name" ]; then
      dsc="$src/dl/${name}_${ver}.dsc"
    else
      dsc="$(ls "$src/dl/${name}_"*.dsc | sort -V | tail -1)"
    fi
    rm -rf "$src/$name.tmp"
    dpkg-source -x "$dsc" "$src/$name.tmp" >/dev/null 2>&1
    mv "$src/$name.tmp" "$src/$name"
  done
}

trap 'echo "web_deps: a step failed; the build logs are in $work/" >&2' ERR

em() { NODE_PATH=/usr/share/nodejs nice "$@"; }

# built NAME: true once NAME is installed into the prefix
built() { [ -f "$prefix/.built/$1" ]; }

# record NAME START FILE: marks NAME built and notes its build time and the size of FILE, the
# library (or header) it installed, a path under the prefix
record() {
  mkdir -p "$prefix/.built"
  echo "$1 $(($(date +%s) - $2)) s $(stat -c %s "$prefix/$3") B" | tee "$prefix/.built/$1"
}

# cmake_lib NAME LIB [CMAKE ARGS...]: configures, builds and installs source NAME with CMake
cmake_lib() {
  local name=$1 lib=$2
  shift 2
  built "$name" && return
  local start
  start=$(date +%s)
  rm -rf "$work/$name"
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" em emcmake cmake -S "$src/$name" -B "$work/$name" \
    -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    "$@" >"$work/$name.log" 2>&1
  em cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1
  em cmake --install "$work/$name" >>"$work/$name.log" 2>&1
  record "$name" "$start" "$lib"
}

# autotools_lib NAME LIB DIR [CONFIGURE ARGS...]: configures source NAME for emscripten and
# builds and installs its library folder DIR and its pkg-config file
autotools_lib() {
  local name=$1 lib=$2 dir=$3
  shift 3
  built "$name" && return
  local start
  start=$(date +%s)
  rm -rf "$work/$name"
  mkdir -p "$work/$name"
  # Their config.sub predates wasm32: a 32-bit host of another name makes configure cross
  # compile rather than run what emcc made.
  (cd "$work/$name" && em emconfigure "$src/$name/configure" --host=i686-pc-linux-gnu \
    --prefix="$prefix" --disable-shared --enable-static "$@" >"$work/$name.log" 2>&1 &&
    em emmake make -C "$dir" -j "$jobs" install >>"$work/$name.log" 2>&1 &&
    em emmake make install-pkgconfigDATA >>"$work/$name.log" 2>&1)
  record "$name" "$start" "$lib"
}

# SQLite's single-file amalgamation is generated with the host's compiler and tclsh, then
# compiled for the browser without threads or extension loading.
sqlite_lib() {
  built sqlite3 && return
  local start ver
  start=$(date +%s)
  rm -rf "$work/sqlite3"
  mkdir -p "$work/sqlite3"
  (cd "$work/sqlite3" && "$src/sqlite3/configure" >"$work/sqlite3.log" 2>&1 &&
    nice make sqlite3.c >>"$work/sqlite3.log" 2>&1 &&
    em emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    em emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o &&
    cp sqlite3.h "$src/sqlite3/src/sqlite3ext.h" "$prefix/include/")
  ver="$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$prefix/include/sqlite3.h")"
  printf 'prefix=%s\nName: SQLite\nDescription: SQL database engine\nVersion: %s\n' \
    "$prefix" "$ver" >"$prefix/lib/pkgconfig/sqlite3.pc"
  printf 'Libs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    >>"$prefix/lib/pkgconfig/sqlite3.pc"
  record sqlite3 "$start" lib/libsqlite3.a
}

mkdir -p "$work" "$prefix/include" "$prefix/lib/pkgconfig"
setup
fetch
cmake_lib libsdl2 lib/libSDL2.a -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# Plain TrueType and OpenType outlines: the fonts are neither compressed nor colour bitmaps.
cmake_lib freetype lib/libfreetype.a -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Single-threaded: no mutexes, and no Threads target in its installed CMake file, whose include
# folder is right only when the install folders are given.
cmake_lib harfbuzz lib/libharfbuzz.a -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON -DCMAKE_CXX_FLAGS=-DHB_NO_MT \
  -DCMAKE_INSTALL_INCLUDEDIR=include -DCMAKE_INSTALL_LIBDIR=lib
cmake_lib libsdl2-ttf lib/libSDL2_ttf.a -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=ON
# PNG through the bundled stb_image; the game's pictures are PNG only. With stb nothing else is
# bundled, and "vendored" keeps the installed CMake file from asking for a libpng it never used.
cmake_lib libsdl2-image lib/libSDL2_image.a -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON $(for f in AVIF BMP GIF JPG JXL LBM PCX \
  PNM QOI SVG TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$f=OFF"; done)
# Ogg Vorbis through the bundled stb_vorbis; the game's sounds are Ogg only.
cmake_lib libsdl2-mixer lib/libSDL2_mixer.a -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=OFF
autotools_lib fribidi lib/libfribidi.a lib --disable-docs
sqlite_lib
# The headless runner's JSON library, headers only.
cmake_lib nlohmann-json3 include/nlohmann/json.hpp -DJSON_BuildTests=OFF -DJSON_Install=ON

# check: builds tools/web/smoke.c against the prefix and runs it under node on the game's files.
check() {
  local out="$web/smoke"
  if [ ! -f "$out/build.ninja" ]; then
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" em emcmake cmake -S "$root/tools/web" -B "$out" \
      -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_FIND_ROOT_PATH="$prefix" >"$out.log" 2>&1 || { tail -20 "$out.log"; return 1; }
  fi
  em cmake --build "$out" -j "$jobs" >>"$out.log" 2>&1 || { tail -20 "$out.log"; return 1; }
  echo "smoke module: $(stat -c %s "$out/smoke.wasm") B"
  # Index 0 of Debian's CJK collection is its Japanese face.
  local noto=/usr/share/fonts
  (cd "$root" && NODE_PATH=/usr/share/nodejs node --no-experimental-fetch "$out/smoke.js" \
    assets/count/heart.png assets/yes.ogg "$noto/truetype/noto/NotoSansArabic-Regular.ttf" \
    "$noto/opentype/noto/NotoSansCJK-Regular.ttc" 0)
}
if [ "${1:-}" = check ]; then
  check
fi
