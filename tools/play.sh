#!/usr/bin/env bash
# Sets the machine up, builds kidsums and plays it in a window. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/build.sh"
exec "${BUILD_DIR:-$root/build}/app/kidsums" "$@"
