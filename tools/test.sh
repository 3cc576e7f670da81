#!/usr/bin/env bash
# Sets the machine up and runs what CI checks, each a stage: the C++ files' formatting, that
# platform/ includes no game folder, then with the presets of CMakePresets.json the "default"
# build and its tests, the naming rule of .clang-tidy, the "debug" build's tests (asserts on),
# every test, the window's too, under "asan" (AddressSanitizer + UndefinedBehaviorSanitizer),
# the engine, advertising and answer record tests under "tsan" (ThreadSanitizer), and each
# "fuzz" target for a short fixed time, then the browser edition (tools/web/test.sh). It prints
# how long each stage took. QUICK=1 stops after the naming rule;
# JOBS (default: the number of cores) caps the parallel jobs. The debug, sanitizer and fuzzing
# build folders are removed once their stage has passed, so that the run never holds more than
# two build folders on a small disk; KEEP_BUILDS=1 keeps them for the next run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"
# The processor time of the finished child processes, user and system, in whole seconds: with
# the wall time it tells what the run would take on fewer cores.
cpu() { awk -v tick="$(getconf CLK_TCK)" '{ print int(($16 + $17) / tick) }' "/proc/$$/stat"; }
started=$SECONDS
times=()
current=""
mark=$SECONDS
mark_cpu=0
stage() {  # stage NAME: ends the stage before, if any, and starts NAME
  local now_cpu
  now_cpu="$(cpu)"
  [ -n "$current" ] && times+=("$(printf '%6d s %8d s  %s' $((SECONDS - mark)) \
    $((now_cpu - mark_cpu)) "$current")")
  current="$1"
  mark=$SECONDS
  mark_cpu=$now_cpu
  [ -n "$current" ] && echo "== $current (at $((SECONDS - started)) s)"
  return 0
}
summary() {
  stage ""
  echo "== stage times with $jobs jobs: wall, processor"
  printf '%s\n' "${times[@]}"
  printf '%6d s %8d s  in all\n' $((SECONDS - started)) "$(cpu)"
}

bash "$root/tools/setup.sh"
echo "== $(df -h --output=avail "$root" | tail -n 1 | tr -d ' ') free on the disk of $(basename "$root")"
stage "formatting"
bash "$root/tools/check_format.sh"
stage "platform includes"
bash "$root/tools/check_platform_includes.sh"

stage "default: build and tests"
bash "$root/tools/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$jobs")
stage "naming"
bash "$root/tools/check_naming.sh"
if [ "${QUICK:-0}" = 1 ]; then
  summary
  exit 0
fi

set_aside() {  # set_aside FOLDER: removes a build folder whose stage has passed
  [ "${KEEP_BUILDS:-0}" = 1 ] || rm -rf "$root/$1"
}
preset() {  # preset NAME: configures and builds NAME
  (cd "$root" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" -j "$jobs")
}
# Optimised builds leave asserts out; this one fires them.
stage "debug: build and tests (asserts on)"
preset debug
(cd "$root" && ctest --preset debug -j "$jobs")
set_aside build-debug

# Every test, the window's included; fontconfig keeps a little memory to the end of the
# process, which is not the game's (the preset names tools/lsan.supp).
stage "asan: build and tests (asserts on, window included)"
preset asan
(cd "$root" && ctest --preset asan -j "$jobs")
set_aside build-asan

# ThreadSanitizer watches the programs whose tests raise advertising events and post to the
# game from other threads while frames run, and the answer record's writer thread; the store's
# crash test forks, which it cannot follow.
stage "tsan: engine, advertising and answer record tests (asserts on)"
preset tsan
for program in tests/platform_tests tests/ads/ads_tests tests/progress/progress_tests; do
  TSAN_OPTIONS=halt_on_error=1 GTEST_FILTER="-StoreCrash.*" KIDSUMS_ROOT="$root" \
    "$root/build-tsan/$program"
done
set_aside build-tsan

stage "fuzzing"
FUZZ_SECONDS="${FUZZ_SECONDS:-20}" bash "$root/tools/fuzz.sh"
set_aside build-fuzz

# The browser edition in headless chromium, and its headless runner under node.
stage "browser"
bash "$root/tools/web/test.sh"
summary
