#!/usr/bin/env bash
# Runs bench_idle in every scenario, under Xvfb when it is installed (SDL's
# X11 driver, which blocks in its wait) and under the offscreen driver (which
# cannot block, so it polls). For Xvfb runs the X server's own processor use
# over the run is printed too.
# Usage: bench/app/run_bench_idle.sh [build folder] [seconds]
set -euo pipefail

build=${1:-build}
seconds=${2:-20}
bench="$build/bench/app/bench_idle"
scenarios=(bare menu pointer game)

# Clock ticks of a process so far (user + system).
process_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

if command -v Xvfb >/dev/null 2>&1; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  sleep 1
  ticks_per_second=$(getconf CLK_TCK)
  for scenario in "${scenarios[@]}"; do
    before=$(process_ticks "$xvfb")
    DISPLAY=$display SDL_VIDEODRIVER=x11 "$bench" "$scenario" "$seconds"
    after=$(process_ticks "$xvfb")
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
      'BEGIN { printf "         Xvfb itself: %.4f CPU s per wall s\n", t / hz / s }'
  done
else
  echo "Xvfb is not installed: offscreen runs only"
fi

for scenario in "${scenarios[@]}"; do
  SDL_VIDEODRIVER=offscreen "$bench" "$scenario" "$seconds"
done
