#!/usr/bin/env bash
# The engine layer stands below the game: nothing under platform/ may include a header from a
# game folder. Prints each offending line (file:line:text) and fails if there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game='state|lesson|cards|menu|extras|ads|progress|scenes|app'
cd "$root"
bad=0
# Each include is resolved as the compiler does: beside the including file first (quoted
# form), then from the repository's root; so "ads/x.h" from platform/ is platform/ads/x.h.
while IFS=: read -r file line text; do
  inc="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$text")"
  target="$inc"
  if [[ $text =~ \#[[:space:]]*include[[:space:]]*\" ]] && [ -e "$(dirname "$file")/$inc" ]; then
    target="$(dirname "$file")/$inc"
  fi
  target="$(realpath -m --relative-to="$root" "$target")"
  if [[ $target =~ ^($game)/ ]]; then
    echo "$file:$line:$text"
    bad=1
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
  --include='*.c' '^[[:space:]]*#[[:space:]]*include' platform)
if [ "$bad" = 1 ]; then
  echo "platform/ includes a game folder ($game): see the lines above" >&2
  exit 1
fi
echo "platform/ includes no game folder"
