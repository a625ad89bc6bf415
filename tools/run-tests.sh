#!/usr/bin/env bash
# Sets up a Debian machine, builds Umbergrid with its tests and runs them all:
# the plain build, the checks of its desktop files and Debian package, the
# same suite built with the sanitizers, and a bounded run of every fuzz
# target. No display is needed: the tests use SDL's
# offscreen video and dummy audio.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
. tools/test_jobs.sh
ctest --test-dir build --output-on-failure -j"$test_jobs"
bash tools/check-desktop-files.sh build
bash tools/run-sanitized-tests.sh
bash tools/run-fuzzers.sh
