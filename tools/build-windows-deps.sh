#!/usr/bin/env bash
# Builds the libraries the Windows build links (zlib, libpng, SDL2 and
# GoogleTest) as static libraries for 64-bit Windows, from Debian's own
# source packages, into DEPS/prefix. Each library that is already installed
# there is skipped, so a second run costs nothing. SDL2, the longest, is
# built beside the others.
#
#   bash tools/build-windows-deps.sh DEPS
#
# The sources come through apt-get with a private list of Debian's bookworm
# source entries (the same URIs, suites, components and key as the system's
# own entries), kept in DEPS/apt: the system's apt configuration is left as
# it is. UMBERGRID_JOBS sets the number of compile jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$(mkdir -p "$1" && cd "$1" && pwd)"
jobs="${UMBERGRID_JOBS:-$(nproc)}"
prefix="$deps/prefix"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$prefix/lib" "$prefix/include" "$deps/src" "$deps/build"

apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$deps/apt/parts"
             -o "Dir::State::Lists=$deps/apt/lists")

# Writes the source entries: the system's Debian entries with deb-src types.
write_source_entries() {
  mkdir -p "$deps/apt/parts" "$deps/apt/lists/partial"
  local entries="$deps/apt/parts/debian-src.sources"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$entries"
  elif grep -q '^deb ' /etc/apt/sources.list 2>/dev/null; then
    rm -f "$entries"
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$deps/apt/parts/debian-src.list"
  else
    echo "build-windows-deps: no Debian entry found in /etc/apt to take the sources from" >&2
    exit 1
  fi
}

# Unpacks the source packages named into DEPS/src, those not there already,
# with one apt-get call.
fetch_sources() {
  local package wanted=()
  for package in "$@"; do
    compgen -G "$deps/src/$package-[0-9]*/" >/dev/null || wanted+=("$package")
  done
  [ ${#wanted[@]} -gt 0 ] || return 0
  if [ ! -f "$deps/apt/fetched" ]; then
    write_source_entries
    apt-get -qq "${apt_private[@]}" update
    touch "$deps/apt/fetched"
  fi
  (cd "$deps/src" && apt-get -qq "${apt_private[@]}" source "${wanted[@]}" 2>&1 |
     grep -v -e '^dpkg-source: info' -e 'unsandboxed as root' || true)
  for package in "${wanted[@]}"; do
    compgen -G "$deps/src/$package-[0-9]*/" >/dev/null ||
      { echo "build-windows-deps: the source of $package could not be fetched" >&2; exit 1; }
  done
}

source_dir() { compgen -G "$deps/src/$1-[0-9]*/" | head -n1; }

# cross_cmake NAME SOURCE ARGS...: configures and builds one library, with
# Ninja and -O2 (the game's own optimisation; CMake's Release would be -O3).
cross_cmake() {
  local name="$1" source="$2"
  shift 2
  rm -rf "$deps/build/$name"
  cmake -S "$source" -B "$deps/build/$name" -G Ninja -Wno-dev --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DUMBERGRID_WINDOWS_DEPS="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$deps/build/$name.log"
  cmake --build "$deps/build/$name" -j"$jobs" "${build_target[@]}" >>"$deps/build/$name.log"
}

done_stamp() { echo "$prefix/.built-$1"; }

build_zlib() {
  [ -f "$(done_stamp zlib)" ] && return
  local source
  source="$(source_dir zlib)"
  # Only the static library: the source has no win32/ folder for the DLL's
  # resources. zconf.h is generated in the build folder.
  local build_target=(--target zlibstatic)
  cross_cmake zlib "$source"
  cp "$deps/build/zlib/libzlibstatic.a" "$prefix/lib/libz.a"
  cp "$source/zlib.h" "$deps/build/zlib/zconf.h" "$prefix/include/"
  touch "$(done_stamp zlib)"
}

build_libpng() {
  [ -f "$(done_stamp libpng)" ] && return
  local build_target=()
  cross_cmake libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  cmake --install "$deps/build/libpng" >>"$deps/build/libpng.log"
  touch "$(done_stamp libpng)"
}

build_sdl2() {
  [ -f "$(done_stamp sdl2)" ] && return
  local build_target=()
  # The game uses SDL's video (with OpenGL), events, audio, timers, threads,
  # clipboard, files and base path only.
  cross_cmake sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_RENDER=OFF -DSDL_VULKAN=OFF \
    -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF
  cmake --install "$deps/build/sdl2" >>"$deps/build/sdl2.log"
  touch "$(done_stamp sdl2)"
}

# GoogleTest from the sources Debian's libgtest-dev installs (the tests use
# no GoogleMock).
build_gtest() {
  [ -f "$(done_stamp gtest)" ] && return
  local build_target=()
  cross_cmake gtest /usr/src/googletest -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
  cmake --install "$deps/build/gtest" >>"$deps/build/gtest.log"
  touch "$(done_stamp gtest)"
}

phase_label=build-windows-deps
. "$root/tools/phase_times.sh"
phase "sources"
needed=()
[ -f "$(done_stamp zlib)" ] || needed+=(zlib)
[ -f "$(done_stamp libpng)" ] || needed+=(libpng1.6)
[ -f "$(done_stamp sdl2)" ] || needed+=(libsdl2)
fetch_sources "${needed[@]}"
phase "libraries"
# SDL2's configuration runs one check after another: the others are built
# meanwhile.
timed SDL2 build_sdl2 &
sdl2=$!
timed zlib build_zlib
timed libpng build_libpng
timed GoogleTest build_gtest
wait "$sdl2"
phase
