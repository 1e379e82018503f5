#!/usr/bin/env bash
# Renders the start, painting, done, design and repeat screens at 800x600 and 1920x1080, and
# the message boxes at 800x600, into docs/screenshots/*.png: installs what is missing, builds the
# program (Release) and uses it on a private virtual screen through real clicks, as the
# end-to-end tests do. As root it also prints a finished exercise at each size through a private
# print system and renders the printed pages (docs/screenshots/printed-*.png).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
zimbalu_install_packages
build="${ZIMBALU_BUILD_DIR:-build-run}"
# The tests' folder holds the scene program that shows the boxes of saving a pattern; only it
# and the program are built.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIMBALU_TESTS=ON
cmake --build "$build" -j "$(zimbalu_jobs)" --target zimbalu message_box_scene
python3 tests/e2e/screenshots.py --program "$build/zimbalu" --build-dir "$build" \
  --out docs/screenshots --sizes "${ZIMBALU_SCREENSHOT_SIZES:-800x600,1920x1080}" \
  --boxes "$build/tests/e2e/message_box_scene"
