#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, with a Wine server kept
# running for the whole run and Wine's own helpers started beforehand
# (start_wine_server in tools/windows_wine.sh tells why).
#   bash tools/windows_ctest.sh BUILD WINE_PREFIX CTEST_ARGUMENTS...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
. "$root/tools/windows_wine.sh" "$2"
shift 2
start_wine_server
status=0
ctest --test-dir "$build" "$@" || status=$?
stop_wine_server
exit "$status"
