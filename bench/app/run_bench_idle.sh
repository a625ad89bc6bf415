#!/usr/bin/env bash
# Runs bench_idle in every scenario, under Xvfb when it is installed (SDL's
# X11 driver, which blocks in its wait) and under the offscreen driver (which
# cannot block, so it polls). For Xvfb runs the X server's own processor use
# over the run is printed too, and with xdotool installed one more scenario
# (xpointer) moves the pointer over the menu through the X server, 100 moves
# a second, as a real mouse does. With more than one run a scenario, each run is
# printed and then the medians of its CPU use and peak memory, since both
# vary from run to run by a tenth or more.
# Usage: bench/app/run_bench_idle.sh [build folder] [seconds] [runs]
set -euo pipefail

build=${1:-build}
seconds=${2:-20}
runs=${3:-1}
bench="$build/bench/app/bench_idle"
scenarios=(bare menu pointer game)
moves_per_second=100

# Clock ticks of a process so far (user + system).
process_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The median of the numbers on standard input, one a line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Moves the pointer back and forth over the menu's buttons of the game's
# window through the X server until killed, moves_per_second moves a second.
move_pointer() {
  local window x y step i pause args=()
  # xdotool takes about 0.4 ms a move of its own.
  pause=$(awk -v n="$moves_per_second" 'BEGIN { printf "%.4f", 1 / n - 0.0004 }')
  window=$(xdotool search --sync --onlyvisible --name '^Umbergrid$' | head -n 1)
  for ((i = 0; i < moves_per_second * (seconds + 10); ++i)); do
    step=$((i % 400))
    x=$((100 + (step < 200 ? step : 400 - step) * 3))
    y=$((300 + (step % 50) * 5))
    args+=(mousemove --window "$window" "$x" "$y" sleep "$pause")
  done
  exec xdotool "${args[@]}" 2>/dev/null
}

# One run of the bench; for xpointer with the pointer moving meanwhile.
run_once() {
  local driver=$1 scenario=$2 mover
  if [[ $scenario != xpointer ]]; then
    SDL_VIDEODRIVER=$driver "$bench" "$scenario" "$seconds" 2>/dev/null
    return
  fi
  move_pointer &
  mover=$!
  SDL_VIDEODRIVER=$driver "$bench" "$scenario" "$seconds" 2>/dev/null
  kill "$mover" 2>/dev/null || true
  wait "$mover" 2>/dev/null || true
}

# Runs one scenario runs times under the driver; the medians follow the runs.
run_scenario() {
  local driver=$1 scenario=$2 lines=""
  for ((run = 1; run <= runs; ++run)); do
    local before after line
    [[ -n ${xvfb:-} ]] && before=$(process_ticks "$xvfb")
    line=$(run_once "$driver" "$scenario")
    echo "$line"
    lines+="$line"$'\n'
    if [[ -n ${xvfb:-} ]]; then
      after=$(process_ticks "$xvfb")
      awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
        'BEGIN { printf "         Xvfb itself: %.4f CPU s per wall s\n", t / hz / s }'
    fi
  done
  if ((runs > 1)); then
    local cpu peak
    cpu=$(grep -o '[0-9.]* CPU s per wall s' <<<"$lines" | awk '{ print $1 }' | median)
    peak=$(grep -o 'VmHWM [0-9]*' <<<"$lines" | awk '{ print $2 }' | median)
    printf '%-8s %-9s median of %d: %s CPU s per wall s  VmHWM %s kB\n' "$scenario" "$driver" "$runs" "$cpu" "$peak"
  fi
}

if command -v Xvfb >/dev/null 2>&1; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  sleep 1
  ticks_per_second=$(getconf CLK_TCK)
  x_scenarios=("${scenarios[@]}")
  if command -v xdotool >/dev/null 2>&1; then
    x_scenarios+=(xpointer)
  else
    echo "xdotool is not installed: no pointer moved through the X server"
  fi
  for scenario in "${x_scenarios[@]}"; do
    DISPLAY=$display run_scenario x11 "$scenario"
  done
  kill "$xvfb" 2>/dev/null || true
  xvfb=""
else
  echo "Xvfb is not installed: offscreen runs only"
fi

for scenario in "${scenarios[@]}"; do
  run_scenario offscreen "$scenario"
done
