#!/usr/bin/env bash
# The browser edition's tests, tools/test.sh's "browser" stage: builds build-web/dist/ (tools/web.sh
# build), plays it in Debian's headless chromium (tests/web/browser_test.py: the menu drawn, a
# right answer and the next exercise, the store over a reload and a broken store, Arabic and
# Japanese, offline), and compares the headless runner under node with the native one
# (tools/web_headless.sh). Screenshots go to build-web/shots/.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
web="${BUILD_WEB:-$root/build-web}"

bash "$root/tools/web.sh" build
# Debian's Python: the one its python3-websocket and python3-pil are for.
/usr/bin/python3 "$root/tests/web/browser_test.py" "$web/dist" "$web/shots"
bash "$root/tools/web_headless.sh"
