#!/usr/bin/env bash
# Builds Umbergrid for 64-bit Windows on a Debian 12 machine and tests it
# under Wine: installs what it needs through apt-get, builds the libraries
# the game links (once; kept in build-windows/deps), cross-builds the game,
# the solver and the tests, runs the tests under Wine, and leaves
#   build-windows/Umbergrid/                 the game ready to run as it is
#   build-windows/Umbergrid-VERSION-setup.exe  its installer
# then installs that under Wine and plays it once in a virtual X server.
#   bash tools/build-windows.sh
# UMBERGRID_JOBS sets the number of compile jobs (default: all cores);
# UMBERGRID_HOST_BUILD names a native build whose resource generators to use
# (default: a sub-build of its own); UMBERGRID_WINDOWS_BUILD another folder
# than build-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="${UMBERGRID_WINDOWS_BUILD:-$root/build-windows}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
jobs="${UMBERGRID_JOBS:-$(nproc)}"
phase_label=build-windows
. tools/phase_times.sh

# What the cross build needs on top of the native build's packages.
phase "packages"
packages=(g++-mingw-w64-x86-64-posix ninja-build wine wine64 nsis dpkg-dev xvfb xauth xdotool python3)
bash tools/setup.sh
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine in a prefix of this build's own, without the prompts for Mono and
# Gecko, and without a sound device, made while the libraries are built; a
# copy of it, fresh, for the installer.
phase "libraries and Wine prefix"
(timed "Wine prefix" . tools/windows_wine.sh "$out/wine-fresh") &
wine_prefix=$!
UMBERGRID_JOBS="$jobs" bash tools/build-windows-deps.sh "$out/deps"
wait "$wine_prefix"
. tools/windows_wine.sh "$out/wine-fresh"
export UMBERGRID_WINE_TEMPLATE="$out/wine-fresh"
. tools/windows_wine.sh "$out/wine"

host_build=()
if [ -n "${UMBERGRID_HOST_BUILD:-}" ]; then
  host_build=(-DUMBERGRID_HOST_BUILD="$(cd "$UMBERGRID_HOST_BUILD" && pwd)")
fi
phase "configure"
# With Ninja; a game folder another generator made is made anew.
if [ -f "$out/game/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$out/game/CMakeCache.txt"; then
  rm -rf "$out/game"
fi
cmake -S . -B "$out/game" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DUMBERGRID_WINDOWS_DEPS="$out/deps/prefix" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DUMBERGRID_BENCH=OFF \
  "${host_build[@]}" >/dev/null
phase "build"
# A Wine server kept for the whole build: every test program is run once
# as it is linked, to list its cases.
start_wine_server
trap stop_wine_server EXIT
cmake --build "$out/game" -j"$jobs"
stop_wine_server
trap - EXIT
# The game's folder, ready to run as it is, and the installer made from it.
phase "install and installer"
rm -rf "$out/Umbergrid"
cmake --install "$out/game" --prefix "$out/Umbergrid" --strip >/dev/null
cmake --build "$out/game" --target installer
installer="$out/Umbergrid-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/game/CMakeCache.txt")-setup.exe"

# On a virtual X server, where Wine shows the windows of the tests that make
# one. Each test has two minutes, so one that hangs under Wine fails instead
# of holding the run, and a second try: Wine's loader now and then fails an
# assertion as a program ends, after the test has passed. The installed
# game is played after them: beside them, its load made the tests that
# count what happens in a span of time fail.
phase "tests under Wine"
xvfb-run -a -s "-screen 0 1280x1024x24" bash tools/windows_ctest.sh "$out/game" "$out/wine" \
  --output-on-failure --timeout 120 --repeat until-pass:2 -j"$((2 * jobs))"
echo "Not run under Wine (docs/windows.md tells why):"
sed 's/^/  /' "$out/game/tests-not-on-windows.txt"
phase "installed game played"
bash tools/windows-smoke-test.sh "$installer" "$out/smoke"
phase
echo "Windows build: $out/Umbergrid and $installer"
