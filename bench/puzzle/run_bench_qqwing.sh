#!/usr/bin/env bash
# The share of QQWing's expert Classic puzzles that umbergrid-solver solves by
# logic alone, without a guess, with the share of every grade. QQWing (the
# Debian package qqwing) only supplies the puzzles.
#
# Usage: bench/puzzle/run_bench_qqwing.sh [BUILD_DIR (default build)] [PUZZLES (default 1000)]
set -euo pipefail
build="${1:-build}"
count="${2:-1000}"
if ! command -v qqwing >/dev/null 2>&1; then
  echo "run_bench_qqwing: qqwing is missing (apt-get install qqwing)" >&2
  exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qqwing --generate "$count" --difficulty expert --one-line >"$work/puzzles"
start=$(date +%s.%N)
"$build/umbergrid-solver" <"$work/puzzles" >"$work/results"
end=$(date +%s.%N)
awk -v seconds="$(echo "$end - $start" | bc)" '
  { total++; grades[$2]++; if ($1 == "solved" && $2 != "guess") logic++ }
  END {
    printf "%d QQWing expert puzzles, %.1f %% solved by logic alone, %.3f ms each\n", total, 100 * logic / total, 1000 * seconds / total
    for (g in grades) printf "  %-18s %5.1f %%\n", g, 100 * grades[g] / total
  }' "$work/results"
