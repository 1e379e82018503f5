#!/usr/bin/env bash
# Compares two screen tours, written by the program tests' screen_tour (for example before and
# after a change that must leave every picture as it was), picture by picture and pixel for
# pixel. Lists every picture that differs or is missing on either side; exits non-zero then.
#
#     build-check/tests/program/screen_tour /tmp/before     # at the old version
#     build-check/tests/program/screen_tour /tmp/after      # at the new one
#     scripts/compare_screens.sh /tmp/before /tmp/after
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BEFORE_FOLDER AFTER_FOLDER" >&2
  exit 2
fi
before="$1"
after="$2"
status=0
compared=0
while IFS= read -r picture; do
  if [ ! -f "$after/$picture" ]; then
    echo "missing after: $picture"
    status=1
    continue
  fi
  compared=$((compared + 1))
  # Equal files are equal pictures; otherwise the pixels decide (two encodings of one picture).
  cmp -s "$before/$picture" "$after/$picture" && continue
  differing="$(compare -metric AE "$before/$picture" "$after/$picture" null: 2>&1 || true)"
  if [ "$differing" != "0" ]; then
    echo "differs: $picture ($differing pixels)"
    status=1
  fi
done < <(cd "$before" && find . -name '*.png' | sort)
while IFS= read -r picture; do
  [ -f "$before/$picture" ] || { echo "missing before: $picture"; status=1; }
done < <(cd "$after" && find . -name '*.png' | sort)
echo "$compared pictures compared."
exit "$status"
