#!/usr/bin/env bash
# Plants faults that the random walk is there to find, one at a time, in a copy of the committed
# tree (tests/program/planted/*.patch: black taken as empty, a cancelled painting emptied where
# the screen still shows it, half a screen after the solution and a kind change, a pressed cell
# drawn without its outline), builds the walk and walks: each fault must be found. Prints, for
# each, the step at which the walk met the untruth, what it was, and the shortest road found.
# Takes some minutes: one build of the program, then a short one and a walk for each fault.
#
#     scripts/walk_finds_planted_faults.sh [SIZE [SEED [STEPS]]]      (default 800x600)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
size="${1:-800x600}"
export ZIMBALU_WALK_SIZE="$size"
export ZIMBALU_WALK_SEED="${2:-20261217}"
export ZIMBALU_WALK_STEPS="${3:-1500}"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
tree="$work/tree"
git worktree add --quiet --detach "$tree" HEAD
trap 'git worktree remove --force "$tree"; rm -rf "$work"' EXIT
cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

missed=0
for patch in tests/program/planted/*.patch; do
  git -C "$tree" apply "$PWD/$patch"
  cmake --build "$work/build" --target random_walk_tests >/dev/null
  echo "== $(basename "$patch" .patch)"
  if "$work/build/tests/program/random_walk_tests" >"$work/walk.log" 2>&1; then
    echo "   not found in $ZIMBALU_WALK_STEPS steps"
    missed=1
  else
    grep -E '^random walk: after step|shortest road|^  [a-z]' "$work/walk.log" | sed 's/^/   /'
  fi
  git -C "$tree" checkout --quiet .
done
exit "$missed"
