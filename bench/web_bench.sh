#!/usr/bin/env bash
# The browser edition's figures (bench/README.md): builds build-web/dist/ and measures it in
# Debian's headless chromium (bench/web_bench.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/web.sh" build
/usr/bin/python3 "$root/bench/web_bench.py" "${BUILD_WEB:-$root/build-web}/dist"
