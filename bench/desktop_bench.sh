#!/usr/bin/env bash
# Measures the real desktop program under a virtual X display (Xvfb, Debian package "xvfb"):
#   - time from launch to the first frame shown (the app prints the moment of its first
#     present when KIDSUMS_TIMING=1),
#   - resident memory once the first scene is up,
#   - CPU used over IDLE_SECONDS (default 10) while the first scene sits idle;
# then the firework run (build/bench/kidsums_firework_run, the same window code driven to a
# right answer by a click pushed at the right card): resident memory at the menu and in a
# lesson, CPU over the firework's 7 s and once nothing moves.
# Usage: bench/desktop_bench.sh [path/to/kidsums] [extra arguments for the game]
# Targets: first frame within 150 ms, at most 50 MB resident at the menu and 40 MB in a
# lesson, idle under 1 % of a core, the firework at most 3 % of a core (software renderer).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app="${1:-$root/build/app/kidsums}"
firework="$(dirname "$app")/../bench/kidsums_firework_run"
shift || true
idle_seconds="${IDLE_SECONDS:-10}"
[ -x "$app" ] || { echo "desktop_bench: no program at $app (build first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "desktop_bench: Xvfb missing (apt-get install xvfb)" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "desktop_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The game's store goes to a scratch data folder; no sound device is needed.
start_ns=$(date +%s%N)
env DISPLAY=":$display" XDG_DATA_HOME="$work/data" KIDSUMS_TIMING=1 SDL_AUDIODRIVER=dummy \
  "$app" "$@" 2>"$work/stderr" &
app_pid=$!

for _ in $(seq 200); do
  grep -q "first frame shown" "$work/stderr" 2>/dev/null && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.025
done
line="$(grep "first frame shown" "$work/stderr" || true)"
if [ -z "$line" ]; then
  echo "desktop_bench: no frame was shown; the program said:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
shown_ms=$(sed -E 's/.*shown at ([0-9.]+) ms since the epoch.*/\1/' <<<"$line")
after_main_ms=$(sed -E 's/.* ([0-9.]+) ms after start.*/\1/' <<<"$line")
first_ms=$(awk -v s="$start_ns" -v f="$shown_ms" 'BEGIN { printf "%.1f", f - s / 1e6 }')

sleep 1  # let the first scene settle
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status")

ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$idle_seconds"
t1=$(ticks)
cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$idle_seconds" \
  'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }')
ps -o pid=,rss=,time=,comm= -p "$app_pid" >"$work/ps"

# Ending the program as a window manager or a logout does: it keeps the store and exits 0.
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
store="$work/data/brambleworks/kidsums/store.json"

printf 'first frame shown: %s ms after launch (%s ms after main started)\n' "$first_ms" "$after_main_ms"
printf 'resident memory at the first scene: %.1f MB\n' "$(awk -v k="$rss_kb" 'BEGIN { print k / 1024 }')"
printf 'CPU while idle for %s s: %s %% of a core\n' "$idle_seconds" "$cpu"
printf 'ps: %s\n' "$(cat "$work/ps")"
printf 'ended on SIGTERM with status %s, store %s\n' "$status" \
  "$([ -f "$store" ] && echo saved || echo "NOT saved")"

if [ -x "$firework" ]; then
  echo "firework run (seed 7, firework on, a click on the right card):"
  env DISPLAY=":$display" XDG_DATA_HOME="$work/firework" SDL_AUDIODRIVER=dummy \
    KIDSUMS_RENDERER=software "$firework" | sed 's/^/  /'
else
  echo "desktop_bench: no firework run at $firework (build the bench folder first)" >&2
fi
