#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, with a Wine server kept
# running for the whole run and Wine's own helpers started beforehand with
# no output of their own. The first program of a prefix starts the Wine
# server and its helpers, which keep that program's output pipe open as
# long as they run: CTest would then wait out its time limit for it.
#   bash tools/windows_ctest.sh BUILD WINE_PREFIX CTEST_ARGUMENTS...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
. "$root/tools/windows_wine.sh" "$2"
shift 2
wineserver -p >/dev/null 2>&1 </dev/null
"$wine64" cmd /c exit >/dev/null 2>&1 </dev/null
status=0
ctest --test-dir "$build" "$@" || status=$?
wineserver -k 2>/dev/null || true
exit "$status"
