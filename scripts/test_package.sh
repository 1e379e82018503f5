#!/usr/bin/env bash
# Builds the Debian package (Release) into build-package/, installs it on this machine with
# apt-get, starts the installed program as an ordinary user on a virtual screen and uses it
# there, then removes the package and the user again, also when a step fails
# (tests/package/package_test.py). Changes the machine while it runs: needs root, or sudo.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
build="${ZIMBALU_PACKAGE_BUILD_DIR:-build-package}"

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "The package test installs a package and creates a user: run it as root or with sudo." >&2
    exit 1
  fi
  as_root=(sudo)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIMBALU_TESTS=OFF
cmake --build "$build" -j "$(zimbalu_jobs)"
rm -f "$build"/zimbalu_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/zimbalu_*.deb)
"${as_root[@]}" python3 tests/package/package_test.py --deb "$(realpath "${debs[0]}")" \
  --artifacts "$build/failed"
