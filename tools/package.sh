#!/usr/bin/env bash
# Builds the game as it is played into build-package/ (BUILD_DIR overrides) and makes the Debian
# package of its installed tree with CPack: build-package/kidsums_VERSION_ARCH.deb. lintian
# checks it; its errors fail the run, its warnings are printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh" package
build="${BUILD_DIR:-$root/build-package}"
(cd "$root" && cmake --preset default -B "$build" -DKIDSUMS_TESTS=OFF -DKIDSUMS_BENCH=OFF >/dev/null)
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/kidsums_*.deb)"
echo "$deb"
dpkg-deb -f "$deb" Package Version Depends
lintian --fail-on error "$deb"
