#!/bin/bash
# Runs a command of the Windows build that needs windows (which Wine shows
# only on an X server) on an X server of its own, in a Wine prefix of its
# own (made the first time, then kept; copied from the freshly made prefix
# UMBERGRID_WINE_TEMPLATE names, where there is one, which is quicker): the
# suite's other tests under Wine run without a display and share nothing
# with it. Wine's $wine64 is exported for the command; its status is the
# command's.
#   wine_with_display.sh WORK_FOLDER COMMAND ARGUMENT...
set -u
work="$1"
shift
mkdir -p "$work"
export WINEPREFIX="$work/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all SDL_AUDIODRIVER=dummy
export SDL_VIDEODRIVER=windows wine64=/usr/lib/wine/wine64
# The test main's private places are the caller's; the command sets its own.
unset UMBERGRID_REGISTRY_KEY
# Wine's desktop takes the display of the first program of its session, so
# the whole session, the prefix's making included, runs on this server (a
# copied prefix runs no program before it).
xvfb-run -a bash -c '
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    if [ -f "${UMBERGRID_WINE_TEMPLATE:-/nonexistent}/system.reg" ]; then
      mkdir -p "$WINEPREFIX" && cp -a "$UMBERGRID_WINE_TEMPLATE/." "$WINEPREFIX/"
    else
      "$wine64" wineboot -i >/dev/null 2>&1
    fi
  fi
  "$@"
  status=$?
  wineserver -k 2>/dev/null
  exit $status' wine-with-display "$@"
