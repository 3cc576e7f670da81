#!/usr/bin/env bash
# Builds the libFuzzer targets with the "fuzz" preset of CMakePresets.json (clang, address and
# undefined sanitizers) into build-fuzz/ (FUZZ_BUILD_DIR overrides) and runs each for
# FUZZ_SECONDS (default 20) on a copy of its committed corpus.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
(cd "$root" && cmake --preset fuzz -B "$build" >/dev/null)
cmake --build "$build" -j "${JOBS:-$(nproc)}" \
  --target $(ls "$root/fuzz"/fuzz_*.cpp | xargs -n1 basename | sed 's/\.cpp$//')
for src in "$root"/fuzz/fuzz_*.cpp; do
  name="$(basename "$src" .cpp)"
  corpus="$(mktemp -d)"
  cp "$root/fuzz/corpus/${name#fuzz_}/"* "$corpus/" 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  KIDSUMS_ROOT="$root" "$build/fuzz/$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
