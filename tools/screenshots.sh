#!/usr/bin/env bash
# Draws the README's pictures of the menu and of a lesson (class 3, a word problem) off screen
# into docs/. Needs a built kidsums (tools/build.sh).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"${BUILD_DIR:-$root/build}/app/kidsums" --render "$root/docs" - >/dev/null <<'SCRIPT'
{"language": "en-US"}
{"seed": 8}
{"load": "main"}
{"wait": 0.5}
{"screenshot": "menu"}
{"click": "Button3"}
{"click": "Buttonst"}
{"wait": 0.5}
{"screenshot": "lesson"}
SCRIPT
echo "docs/menu.png docs/lesson.png"
