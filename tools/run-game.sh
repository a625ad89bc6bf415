#!/usr/bin/env bash
# Sets up a Debian machine, builds Umbergrid and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target umbergrid
exec ./build/umbergrid
