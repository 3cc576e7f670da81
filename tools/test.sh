#!/usr/bin/env bash
# Sets the machine up, builds kidsums and runs every test: the normal build, then the same
# tests under AddressSanitizer + UndefinedBehaviorSanitizer and under ThreadSanitizer, then
# each fuzzer for a short fixed time. QUICK=1 runs the normal build's tests only.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
bash "$root/tools/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$jobs")
[ "${QUICK:-0}" = 1 ] && exit 0

sanitized() {  # sanitizer build-dir ctest-args...
  local san="$1" dir="$2"
  shift 2
  echo "== tests under $san"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIDSUMS_SANITIZE="$san" \
    -DKIDSUMS_SDL=OFF -DKIDSUMS_BENCH=OFF >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "$@")
}
UBSAN_OPTIONS=print_stacktrace=1 sanitized address,undefined "$root/build-asan"
# Forking a child that is killed is not a thread question; TSan sees the rest.
TSAN_OPTIONS=halt_on_error=1 sanitized thread "$root/build-tsan" -E StoreCrash

echo "== fuzzing"
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" bash "$root/tools/fuzz.sh"
