#!/usr/bin/env bash
# Installs every missing package, checks that the program's folders include each other in
# layers, builds everything with warnings as errors and with
# AddressSanitizer + UndefinedBehaviorSanitizer (Debug), runs every test through CTest (the
# end-to-end tests start a virtual screen of their own), builds the Debian package and tries it
# as a school would (scripts/test_package.sh: installed with apt-get, used by an ordinary user,
# removed again), then builds the pattern-file fuzzer with clang and runs it briefly. Exits
# non-zero when any step fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
zimbalu_install_packages
jobs="$(zimbalu_jobs)"
# The program's folders stand in layers, none including another in a circle.
scripts/check_layers.sh

cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZIMBALU_WERROR=ON -DZIMBALU_SANITIZE=ON
cmake --build build-check -j "$jobs"
ctest --test-dir build-check --output-on-failure
# The monkey test's seed and the events it sent, from the log of the run.
grep -h '^monkey' build-check/Testing/Temporary/LastTest.log || true
scripts/test_package.sh

# The fuzzer needs clang; only its own target is built in this tree. It explores from a
# scratch copy so that the seeds in fuzz/corpus stay as they are.
cmake -S . -B build-check-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZIMBALU_FUZZ=ON -DZIMBALU_TESTS=OFF
cmake --build build-check-fuzz -j "$jobs" --target fuzz_pattern
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
./build-check-fuzz/fuzz/fuzz_pattern -max_total_time="${ZIMBALU_FUZZ_SECONDS:-30}" \
  -artifact_prefix=build-check-fuzz/ "$corpus" fuzz/corpus
echo "Fuzzer: no crash in ${ZIMBALU_FUZZ_SECONDS:-30} seconds."
