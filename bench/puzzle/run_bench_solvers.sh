#!/usr/bin/env bash
# umbergrid-solver against QQWing's solver, one puzzle at a time through the
# pipes, on QQWing's expert puzzles and on Simon Tatham's Solo's Unreasonable
# ones, in the same run. QQWing (Debian package qqwing) and Solo (sgt-solo,
# package sgt-puzzles) only supply the puzzles and the times to compare.
#
# Usage: bench/puzzle/run_bench_solvers.sh [BUILD_DIR (default build)] [QQWING_PUZZLES (default 1000)] [SOLO_PUZZLES (default 300)]
set -euo pipefail
build="${1:-build}"
qqwingCount="${2:-1000}"
soloCount="${3:-300}"
PATH="$PATH:/usr/games"
for program in qqwing sgt-solo; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "run_bench_solvers: $program is missing (apt-get install qqwing sgt-puzzles)" >&2
    exit 1
  fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
qqwing --generate "$qqwingCount" --difficulty expert --one-line >"$work/qqwing"
# Solo's descriptions: digits are givens, a letter is a run of that many
# open cells (a = 1 ... z = 26), an underscore separates two digits.
sgt-solo --generate "$soloCount" 3x3du | sed 's/^[^:]*://' | awk '{
    line = ""
    for (i = 1; i <= length($0); i++) {
      c = substr($0, i, 1)
      if (c ~ /[1-9]/) line = line c
      else if (c ~ /[a-z]/) for (k = index("abcdefghijklmnopqrstuvwxyz", c); k > 0; k--) line = line "."
    }
    print line
  }' >"$work/solo"
echo "set program puzzles median_ms p90_ms max_ms"
for set in qqwing solo; do
  echo "$set $("$build/bench/puzzle/bench_solver_round_trip" "$work/$set" umbergrid-solver "$build/umbergrid-solver")"
  echo "$set $("$build/bench/puzzle/bench_solver_round_trip" "$work/$set" qqwing qqwing --solve --one-line)"
done
