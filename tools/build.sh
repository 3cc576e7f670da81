#!/usr/bin/env bash
# Sets the machine up and builds kidsums with the "default" preset of CMakePresets.json into
# build/ (BUILD_DIR overrides). JOBS (default: the number of cores) caps the parallel jobs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
build="${BUILD_DIR:-$root/build}"
# The tests and benchmarks on, also where tools/play.sh configured the folder without them.
(cd "$root" && cmake --preset default -B "$build" -DKIDSUMS_TESTS=ON -DKIDSUMS_BENCH=ON >/dev/null)
cmake --build "$build" -j "${JOBS:-$(nproc)}"
