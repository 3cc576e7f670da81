#!/usr/bin/env bash
# The naming rule of .clang-tidy (types in CamelCase, the rest in snake_case, the game's own
# documented names as they stand) over every source of the game, the engine and the app, with
# the headers they include. Needs the default build's compile_commands.json (BUILD_DIR, default
# build/). Prints each offending name and fails if there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
jobs="${JOBS:-$(nproc)}"
tidy="$(command -v run-clang-tidy-14 || command -v run-clang-tidy)"
folders='platform|state|lesson|cards|menu|extras|ads|progress|scenes|app|bench'
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
if ! "$tidy" -quiet -p "$build" -j "$jobs" "^$root/($folders)/" >"$out" 2>&1; then
  grep -E 'error:|warning:' "$out" | sed -E "s|^$root/||" | sort -u
  echo "naming: the names above break the rule in .clang-tidy" >&2
  exit 1
fi
echo "naming: every name follows .clang-tidy"
