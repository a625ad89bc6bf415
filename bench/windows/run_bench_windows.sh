#!/usr/bin/env bash
# The Windows build against the Linux one, in the same run and on the same
# virtual X server: the programs' sizes, the time from start to the first
# frame drawn in the window, and the processor use of a game idling in its
# menu.
#   bash bench/windows/run_bench_windows.sh LINUX_BUILD WINDOWS_FOLDER [SECONDS]
# WINDOWS_FOLDER is the game's folder tools/build-windows.sh leaves
# (build-windows/Umbergrid).
# The Wine side counts every process of its prefix: the game, the Wine
# server and Wine's helpers.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
linux="$(cd "$1" && pwd)"
windows="$(cd "$2" && pwd)"
seconds="${3:-10}"
work="$(mktemp -d)"
. "$root/tools/windows_wine.sh" "$work/wine"

echo "program sizes (bytes):"
for file in "$windows/umbergrid.exe" "$windows/umbergrid-solver.exe" "$linux/umbergrid" "$linux/umbergrid-solver"; do
  printf '  %-60s %10d\n' "$file" "$(stat -c %s "$file")"
done

mkdir -p "$work/screen"
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work/screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
for ((i = 0; i < 100; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# True when the window's part of the screen holds a pixel that is not black.
drawn() {
  python3 - "$work/screen/Xvfb_screen0" "$1" <<'PY'
import struct, subprocess, sys
data = open(sys.argv[1], 'rb').read()
fields = struct.unpack('>25I', data[:100])
stride, pixels = fields[12], fields[0] + fields[19] * 12
geometry = dict(line.split('=') for line in subprocess.run(
    ['xdotool', 'getwindowgeometry', '--shell', sys.argv[2]], capture_output=True, text=True).stdout.split())
x, y, w, h = (int(geometry[k]) for k in ('X', 'Y', 'WIDTH', 'HEIGHT'))
for row in range(y, y + h, 4):
    line = data[pixels + row * stride + x * 4:pixels + row * stride + (x + w) * 4]
    if line.strip(b'\0'):
        sys.exit(0)
sys.exit(1)
PY
}

# cpu_seconds PID...: user and system time of the processes so far.
cpu_seconds() {
  local ticks=0 pid
  for pid in "$@"; do
    [ -r "/proc/$pid/stat" ] || continue
    set -- $(sed 's/^.*) //' "/proc/$pid/stat")
    ticks=$((ticks + ${12} + ${13}))
  done
  echo "scale=2; $ticks / $(getconf CLK_TCK)" | bc
}

# The processes of this run's Wine prefix: the game, the Wine server and
# Wine's own helpers.
prefix_processes() {
  local pid
  for pid in $(pgrep -u "$(id -u)" .); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
  done
  true
}

# measure NAME COMMAND...: start to first frame, then idle processor use.
measure() {
  local name="$1" start game window=
  shift
  start=$(date +%s.%N)
  (cd "$work" && SDL_AUDIODRIVER=dummy exec "$@") >/dev/null 2>&1 &
  game=$!
  for ((i = 0; i < 600; i++)); do
    window=$(xdotool search --name '^Umbergrid$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && drawn "$window" && break
    sleep 0.05
  done
  local first
  first=$(echo "$(date +%s.%N) - $start" | bc)
  sleep 3
  local watched=("$game")
  [ "$name" = wine ] && watched=($(prefix_processes))
  local before after
  before=$(cpu_seconds "${watched[@]}")
  sleep "$seconds"
  after=$(cpu_seconds "${watched[@]}")
  printf '  %-6s first frame after %5.2f s, idle in the menu %5.1f %% of a core\n' "$name" "$first" \
    "$(echo "scale=3; ($after - $before) * 100 / $seconds" | bc)"
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  [ "$name" = wine ] && wineserver -k 2>/dev/null || true
}

echo "start and idle ($seconds s in the menu):"
measure linux env SDL_VIDEODRIVER=x11 XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" "$linux/umbergrid"
measure wine "$wine64" "$windows/umbergrid.exe"
