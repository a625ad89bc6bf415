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

# start_wine_server: a Wine server that stays for the programs to come, with
# Wine's own helpers started beforehand and given no output of their own.
# The first program of a server starts those helpers, which keep that
# program's output pipe open as long as they run: a build or CTest would
# wait for them; and every program started while no server runs pays for
# starting one and its helpers anew (seconds under Wine).
start_wine_server() {
  wineserver -p >/dev/null 2>&1 </dev/null
  "$wine64" cmd /c exit >/dev/null 2>&1 </dev/null
}

# stop_wine_server: ends the server and waits until it has gone.
stop_wine_server() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
