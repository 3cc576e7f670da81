#!/usr/bin/env bash
# Fails if a tracked C or C++ file is not as clang-format leaves it (the repo's .clang-format);
# prints each place. `clang-format-14 -i FILE` fixes a file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
# One version, since each formats a little differently.
files=('*.cpp' '*.h' '*.hpp' '*.cc' '*.c')
if ! git ls-files -z "${files[@]}" | xargs -0 clang-format-14 --dry-run -Werror; then
  echo "clang-format: the files above need clang-format-14 -i" >&2
  exit 1
fi
echo "clang-format: $(git ls-files "${files[@]}" | wc -l) files as formatted"
