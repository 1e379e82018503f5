#!/usr/bin/env bash
# Installs every missing package, builds the program (Release) and starts it full-screen.
# The program is build-run/zimbalu, with its Bilder/ and Reihen/ folders beside it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "Malen mit Zimbalu needs a graphical desktop, but there is no display here (DISPLAY is not set): run this in a desktop session." >&2
  exit 1
fi

zimbalu_install_packages
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIMBALU_TESTS=OFF
cmake --build build-run -j "$(zimbalu_jobs)" --target zimbalu
exec ./build-run/zimbalu
