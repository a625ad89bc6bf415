#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts the program,
# its resources, the desktop entry, metadata, icons and manual page in their
# places, and the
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
id=com.ketterby.Umbergrid
data=share/games/umbergrid
for file in games/umbergrid games/umbergrid-solver $data/splash.png $data/menu_background.png \
    $data/font_main.fnt $data/sound_check.wav $data/icon.bmp \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/umbergrid.6.gz share/man/man6/umbergrid-solver.6.gz \
    share/doc/umbergrid/copyright; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  head -c 8 "$icon" | od -An -tx1 | grep -q '89 50 4e 47 0d 0a 1a 0a' || fail "the $size px icon is no PNG"
done
[ -x "$prefix/games/umbergrid" ] || fail "games/umbergrid cannot be run"
grep -qx 'Exec=umbergrid' "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not start umbergrid"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry has no icon"

# Started from elsewhere, with a home of its own; SIGTERM is the desktop's
# request to close, which ends the game like the close box.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
HOME="$work/home" XDG_CONFIG_HOME= SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$prefix/games/umbergrid" 2>"$work/stderr" &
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
