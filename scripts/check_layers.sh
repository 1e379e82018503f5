#!/usr/bin/env bash
# Lists which folders of the program include headers of which other folders, and fails when the
# includes run in a circle (a folder that, through others, includes itself). The folders then
# stand in layers: each uses only those below it.
#
#     scripts/check_layers.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
folders=(core platform pictures form screen print results exercise pattern designer overview accessible app)
edges="$(
  for folder in "${folders[@]}"; do
    grep -ho '^#include "[a-z_]*/' "$folder"/*.h "$folder"/*.cpp 2>/dev/null |
      sed 's|#include "||; s|/$||' | sort -u |
      while read -r target; do
        if [ "$target" != "$folder" ] && [[ " ${folders[*]} " == *" $target "* ]]; then
          echo "$folder $target"
        fi
      done
  done
)"
echo "Folder includes (folder -> folders it includes):"
for folder in "${folders[@]}"; do
  echo "  $folder -> $(awk -v f="$folder" '$1 == f { printf "%s ", $2 }' <<<"$edges")"
done
# tsort orders a graph and reports every circle it finds on its error output.
if ! loops="$(tsort <<<"$edges" 2>&1 >/dev/null)" || [ -n "$loops" ]; then
  echo "The folders include each other in a circle:"
  echo "$loops"
  exit 1
fi
echo "No circle between the folders."
