#!/usr/bin/env bash
# Builds the whole test suite a second time, with AddressSanitizer (leak
# checking on) and UndefinedBehaviorSanitizer, into build-asan, and runs it.
# Any finding ends the program that hit it, so its test fails. The options
# and the few leak suppressions for system libraries are built into the
# programs (platform/sanitizer_runtime.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8
# -O1 with line tables only: half the build time of -O2 -g, and the stacks
# of every finding still name file and line.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS="-O1 -g1" -DCMAKE_CXX_FLAGS="-O1 -g1" \
  -DUMBERGRID_SANITIZE=ON -DUMBERGRID_BENCH=OFF
cmake --build build-asan -j"$jobs"
. tools/test_jobs.sh
ctest --test-dir build-asan --output-on-failure -j"$test_jobs"
