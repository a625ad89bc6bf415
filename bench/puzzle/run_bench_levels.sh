#!/usr/bin/env bash
# The generation time of every kind and level (bench_levels), beside the
# peers' hardest levels in the same run: QQWing's expert puzzles (its own
# timer, per puzzle) and Simon Tatham's Solo at Unreasonable (one process a
# puzzle, so its time includes starting the program, about a millisecond).
# The peers (Debian packages qqwing and sgt-puzzles) only give times to
# compare.
#
# Usage: bench/puzzle/run_bench_levels.sh [BUILD_DIR (default build)] [PUZZLES (default 300)] [PEER_PUZZLES (default 100)]
set -euo pipefail
build="${1:-build}"
count="${2:-300}"
peerCount="${3:-100}"
PATH="$PATH:/usr/games"
median_p90() { sort -n | awk '{ t[NR] = $1 } END { printf "median %.2f ms p90 %.2f ms (%d puzzles)\n", t[int(NR / 2 + 0.5)], t[int(NR * 0.9 + 0.5)], NR }'; }
if command -v qqwing >/dev/null 2>&1; then
  echo "qqwing expert: $(qqwing --generate "$peerCount" --difficulty expert --timer --one-line | awk '/^Time:/ { print $2 }' | median_p90)"
fi
if command -v sgt-solo >/dev/null 2>&1; then
  echo "sgt-solo 3x3du: $(for _ in $(seq "$peerCount"); do
    start=$(date +%s%N); sgt-solo --generate 1 3x3du >/dev/null; end=$(date +%s%N)
    echo "($end - $start) / 1000000" | bc -l
  done | median_p90)"
fi
"$build/bench/puzzle/bench_levels" "$count"
