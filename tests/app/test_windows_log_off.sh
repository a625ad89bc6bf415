#!/bin/bash
# Logging off while the Windows game runs under Wine: Wine's end of the
# session (WM_QUERYENDSESSION, WM_ENDSESSION to every window) saves the
# profile in the registry, 1936 bytes with the kind and difficulty of the
# command line, and the game ends with status 0. Run by
# tests/support/wine_with_display.sh.
#   test_windows_log_off.sh UMBERGRID_EXE
set -u
game="$1"
fail() {
  echo "windows log-off: $*" >&2
  exit 1
}
"$wine64" reg delete 'HKCU\Software\Ketterby' /f >/dev/null 2>&1
"$wine64" "$game" --kind chaos --difficulty normal >game.log 2>&1 &
pid=$!
for _ in $(seq 150); do
  xdotool search --name '^Umbergrid$' >/dev/null 2>&1 && break
  sleep 0.2
done
xdotool search --name '^Umbergrid$' >/dev/null 2>&1 || fail "no window: $(cat game.log)"
sleep 1
"$wine64" wineboot --end-session >/dev/null 2>&1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat game.log)"
value="$("$wine64" reg query 'HKCU\Software\Ketterby\Settings' /v Umbergrid 2>/dev/null | tr -d '\r' |
  awk '$1 == "Umbergrid" && $2 == "REG_BINARY" { print $3 }')"
[ "${#value}" -eq 3872 ] || fail "no 1936-byte profile in the registry (${#value} hex digits)"
[ "${value:6:4}" = "0201" ] || fail "the kind and difficulty were not saved: ${value:0:10}"
echo "windows log-off: the profile was saved and the game ended with status 0"
