#!/usr/bin/env bash
# Installs what building and playing need (tools/setup.sh play), builds the game's program alone
# into build/ (BUILD_DIR overrides) and plays it in a window. Arguments go to the game. JOBS
# (default: the number of cores) caps the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh" play
build="${BUILD_DIR:-$root/build}"
# Without the tests and benchmarks the configuration needs neither GoogleTest nor Google
# Benchmark; tools/build.sh turns them on again in the same folder.
(cd "$root" && cmake --preset default -B "$build" -DKIDSUMS_TESTS=OFF -DKIDSUMS_BENCH=OFF >/dev/null)
cmake --build "$build" --target kidsums -j "${JOBS:-$(nproc)}"
exec "$build/app/kidsums" "$@"
