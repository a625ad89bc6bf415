#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts the program,
# its resources, the desktop entry and the icon in their places, and the
# installed program, started from an unrelated folder, finds every file,
# shows its splash and menu and quits cleanly when told to.
# Usage: test_installed_game.sh BUILD_DIR CMAKE
set -euo pipefail
build="$1"
cmake="${2:-cmake}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() {
  echo "installed game: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for file in bin/umbergrid share/umbergrid/splash.png share/umbergrid/menu_background.png \
    share/umbergrid/font_main.fnt share/umbergrid/sound_check.wav share/umbergrid/icon.bmp \
    share/applications/umbergrid.desktop share/icons/hicolor/32x32/apps/umbergrid.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/umbergrid" ] || fail "bin/umbergrid cannot be run"
head -c 8 "$prefix/share/icons/hicolor/32x32/apps/umbergrid.png" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' ||
  fail "the icon is no PNG"
grep -qx 'Exec=umbergrid' "$prefix/share/applications/umbergrid.desktop" || fail "the desktop entry does not start umbergrid"
grep -qx 'Icon=umbergrid' "$prefix/share/applications/umbergrid.desktop" || fail "the desktop entry has no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/umbergrid.desktop" || fail "the desktop entry is not valid"
fi

# Started from elsewhere, with a home of its own; SIGTERM is the desktop's
# request to close, which ends the game like the close box.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
HOME="$work/home" XDG_CONFIG_HOME= XDG_STATE_HOME= SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/bin/umbergrid" 2>"$work/stderr" &
game=$!
sleep 3
kill -TERM "$game"
status=0
wait "$game" || status=$?
if [ -s "$work/stderr" ]; then
  cat "$work/stderr" >&2
  fail "the game complained"
fi
[ "$status" -eq 0 ] || fail "the game ended with status $status"
profile="$work/home/.config/Software/Ketterby/Settings/Umbergrid"
[ "$(stat -c %s "$profile" 2>/dev/null)" = 1936 ] || fail "the profile was not saved on the way out"
echo "installed game: all in place, started from elsewhere and quit cleanly"
