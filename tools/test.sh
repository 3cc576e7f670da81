#!/usr/bin/env bash
# Sets the machine up, builds kidsums and runs every test: the normal build, then the same
# tests (the window's too) under AddressSanitizer + UndefinedBehaviorSanitizer, the engine and
# advertising tests under ThreadSanitizer, both sanitizer builds with asserts on, then each
# fuzzer for a short fixed time. QUICK=1 runs the normal build's tests only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
started=$SECONDS
stage() { echo "== $1 (at $((SECONDS - started)) s)"; }

stage "build and tests"
bash "$root/tools/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$jobs")
[ "${QUICK:-0}" = 1 ] && exit 0

sanitized() {  # sanitizer build-dir window(ON|OFF) [target test-program]...
  local san="$1" dir="$2" window="$3"
  shift 3
  stage "tests under $san (asserts on, window $window)"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIDSUMS_SANITIZE="$san" \
    -DKIDSUMS_ASSERTS=ON -DKIDSUMS_SDL="$window" -DKIDSUMS_BENCH=OFF >/dev/null
  if [ $# -eq 0 ]; then
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
    return
  fi
  while [ $# -gt 0 ]; do
    cmake --build "$dir" -j "$jobs" --target "$1"
    KIDSUMS_ROOT="$root" "$dir/$2"
    shift 2
  done
}
# Every test, the window's included, under AddressSanitizer + UndefinedBehaviorSanitizer;
# fontconfig keeps a little memory to the end of the process, which is not the game's.
UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" \
  sanitized address,undefined "$root/build-asan" ON
# ThreadSanitizer watches the programs whose tests raise advertising events and post to the
# game from other threads while frames run.
TSAN_OPTIONS=halt_on_error=1 GTEST_FILTER="-StoreCrash.*" sanitized thread "$root/build-tsan" OFF \
  platform_tests tests/platform_tests ads_tests tests/ads/ads_tests

stage "fuzzing"
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" bash "$root/tools/fuzz.sh"
stage "done"
