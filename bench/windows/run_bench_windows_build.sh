#!/usr/bin/env bash
# How long the Windows part of CI takes with nothing of it kept: builds the
# libraries, the Wine prefix, the game, the solver and the tests for
# Windows from nothing into a scratch folder, runs the tests under Wine and
# plays the installed game, all on the processor cores given, and prints
# each phase's time and the whole.
#   bash bench/windows/run_bench_windows_build.sh NATIVE_BUILD [CORES]
# NATIVE_BUILD is a native build whose resource generators to use, as CI's
# (`build`); CORES a taskset list, 0,1 unless given; the number of compile
# jobs is the number of those cores.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="$(cd "$1" && pwd)"
cores="${2:-0,1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
jobs="$(taskset -c "$cores" nproc)"
began="$EPOCHREALTIME"
status=0
taskset -c "$cores" env UMBERGRID_HOST_BUILD="$native" UMBERGRID_WINDOWS_BUILD="$work" UMBERGRID_JOBS="$jobs" \
  bash "$root/tools/build-windows.sh" >"$work/log" 2>&1 || status=$?
grep -E '^build-windows(-deps)?: .* took|^[0-9]+% tests passed' "$work/log" || true
echo "cores $cores ($jobs jobs), nothing kept: $(awk -v a="$began" -v b="$EPOCHREALTIME" 'BEGIN { s = b - a; printf "%d min %.1f s", s / 60, s % 60 }'), status $status"
exit "$status"
