#!/usr/bin/env bash
# The Windows installer as a new player meets it, under Wine in a virtual X
# server: a silent install into a fresh Wine prefix puts the game, its
# Start-menu shortcut and its entry in the installed programs in place; the
# installed game opens a window named Umbergrid showing the menu (compared
# with the menu picture), Enter starts a game, closing the window asks the
# exit question and Enter quits with status 0, the profile then being the
# 1936-byte registry value; a silent uninstall removes the program and
# leaves the profile and the kept game.
#   bash tools/windows-smoke-test.sh INSTALLER.exe WORK_FOLDER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
installer="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$2"
rm -rf "$work"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

fail() {
  echo "windows smoke test: $*" >&2
  exit 1
}

. "$root/tools/windows_wine.sh" "$work/wine"
user_folder="$WINEPREFIX/drive_c/users/$(id -un)"
programs="$user_folder/AppData/Local/Programs/Umbergrid"

# A virtual screen whose pixels can be read back as a file.
mkdir -p "$work/screen"
Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$work/screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  true
}
trap cleanup EXIT
for ((i = 0; i < 100; i++)); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "the virtual X server did not start"
export DISPLAY=":$(head -n1 "$work/display")"
screen="$work/screen/Xvfb_screen0"

"$wine64" "$installer" /S
wineserver -w
for file in umbergrid.exe umbergrid-solver.exe licence.txt uninstall.exe Resources/menu_background.png; do
  [ -f "$programs/$file" ] || fail "the installer did not put $file in place"
done
find "$user_folder" -name 'Umbergrid.lnk' | grep -q . || fail "no Start-menu shortcut"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Umbergrid'
"$wine64" reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q uninstall.exe ||
  fail "no entry in the installed programs"

# Waits up to $2 seconds for the window to show the picture $1 (or, with
# "not", anything else).
shows() {
  local picture="$1" seconds="$2" want="${3:-}" x y
  eval "$(xdotool getwindowgeometry --shell "$window")"
  x=$X y=$Y
  for ((i = 0; i < seconds * 2; i++)); do
    if python3 "$root/tools/compare_screen.py" "$screen" "$x" "$y" "$picture" >"$work/difference" 2>&1; then
      [ -z "$want" ] && return 0
    else
      [ -n "$want" ] && return 0
    fi
    sleep 0.5
  done
  return 1
}

(cd "$work" && SDL_AUDIODRIVER=dummy "$wine64" "$programs/umbergrid.exe") &
game=$!
# Searched for again and again rather than with --sync: a window that goes
# while xdotool looks at it (Wine makes and ends some as it starts) ends
# the search with an X error.
window=
for ((i = 0; i < 120; i++)); do
  window=$(xdotool search --name '^Umbergrid$' 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no window named Umbergrid"
shows "$root/docs/screens/menu.png" 30 || fail "the menu is not drawn (mean difference $(cat "$work/difference"))"
echo "windows smoke test: the menu is drawn (mean difference $(cat "$work/difference"))"
xdotool key --window "$window" Return 2>/dev/null
shows "$root/docs/screens/menu.png" 15 not || fail "Enter did not start a game"
sleep 1
# Alt+F4 is the window's close under Windows: it asks the exit question.
xdotool key --window "$window" alt+F4 2>/dev/null
shows "$root/docs/screens/exit.png" 15 || fail "closing the window did not ask the exit question ($(cat "$work/difference"))"
echo "windows smoke test: the exit question is asked (mean difference $(cat "$work/difference"))"
xdotool key --window "$window" Return 2>/dev/null
status=0
timeout 30 tail --pid="$game" -f /dev/null || fail "the game did not end after the exit question"
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

profile=$("$wine64" reg query 'HKCU\Software\Ketterby\Settings' /v Umbergrid 2>/dev/null | tr -d '\r' |
  awk '$1 == "Umbergrid" && $2 == "REG_BINARY" { print $3 }')
[ "${#profile}" -eq $((1936 * 2)) ] || fail "the profile is not the 1936-byte registry value (${#profile} hex digits)"

"$wine64" "$programs/uninstall.exe" /S
wineserver -w
sleep 1
wineserver -w
[ ! -e "$programs/umbergrid.exe" ] || fail "the uninstaller left the program"
"$wine64" reg query 'HKCU\Software\Ketterby\Settings' /v Umbergrid >/dev/null 2>&1 ||
  fail "the uninstaller took the profile"
[ -d "$user_folder/AppData/Local/Umbergrid" ] || fail "the uninstaller took the kept game's folder"
echo "windows smoke test: installed, played, quit with the profile in the registry, uninstalled"
