#!/usr/bin/env bash
# Installs what building, running and testing Umbergrid needs on a Debian 12
# machine, through apt-get only. Packages already present are skipped.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  libcairo2-dev libfreetype-dev fonts-dejavu-core
  libgtest-dev
  clang-14 libclang-rt-14-dev
  libgl1-mesa-dev libgl1-mesa-dri libegl1 libegl-mesa0
  xvfb xauth xdotool libx11-dev xfonts-base
  alsa-utils
  qqwing bc
  desktop-file-utils appstream mandoc lintian dpkg-dev file bsdextrautils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup: these packages are missing and there is no root access: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
