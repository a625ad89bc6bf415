# Sourced by the Windows build's scripts: Wine in the prefix given as $1,
# made with `wineboot -i` the first time (or copied from the freshly made
# prefix UMBERGRID_WINE_TEMPLATE names, which is quicker), without the
# prompts that would install Mono and Gecko, quiet, and with SDL's dummy
# sound driver.
wine_prefix="$(mkdir -p "$1" && cd "$1" && pwd)"
export WINEPREFIX="$wine_prefix"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG="${WINEDEBUG:--all}"
export SDL_AUDIODRIVER=dummy
wine64=/usr/lib/wine/wine64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  if [ -f "${UMBERGRID_WINE_TEMPLATE:-/nonexistent}/system.reg" ]; then
    cp -a "$UMBERGRID_WINE_TEMPLATE/." "$WINEPREFIX/"
  else
    "$wine64" wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
fi
