#!/usr/bin/env bash
# Checks what the desktop and a distribution see of the built game: the
# desktop entry, the AppStream metadata, the icon sizes, the manual pages
# (clean under mandoc's lint, naming the options --help names), and the
# Debian package: cpack builds it, lintian finds no error in it, and the
# game unpacked from it starts through its desktop entry's command.
# Usage: check-desktop-files.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
id=com.ketterby.Umbergrid
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "desktop files: $*" >&2
  exit 1
}

desktop-file-validate "desktop/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "desktop/$id.metainfo.xml" >"$work/appstream" ||
  { cat "$work/appstream" >&2; fail "the metadata is not valid"; }
version="$("$build/umbergrid" --version)"
grep -q "<release version=\"${version#Umbergrid }\"" "desktop/$id.metainfo.xml" ||
  fail "the metadata has no release entry for $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "desktop/$id.metainfo.xml" ||
  fail "the metadata does not launch $id.desktop"

for size in 16 24 32 48 64 128 256 512; do
  icon="$build/icons/hicolor/${size}x${size}/apps/$id.png"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size x $size PNG"
done
file -b "$build/icons/hicolor/scalable/apps/$id.svg" | grep -q '^SVG' || fail "the scalable icon is no SVG"

# Every option --help names is in the manual page, and the other way round.
options_of() { grep -oE -- '(^|[][ ,|])--?[a-z][a-z-]*' | sed -E 's/^[^-]*//' | sort -u; }
for page in desktop/*.6; do
  mandoc -T lint -W warning "$page" || fail "$page is not clean under mandoc -T lint"
  program="$build/$(basename "$page" .6)"
  [ -x "$program" ] || fail "$page documents no program of the build"
  "$program" --help | options_of >"$work/help-options"
  mandoc -T ascii "$page" | col -b | options_of >"$work/page-options"
  diff -u "$work/help-options" "$work/page-options" >&2 || fail "$page and --help name different options"
done

(cd "$build" && cpack -G DEB >"$work/cpack.log") || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
package="$(ls "$build"/umbergrid_*.deb)"
lintian --fail-on error --display-info "$package" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian found errors"; }
grep -E '^[WI]:' "$work/lintian" || true
dpkg-deb -f "$package" Depends | grep -q 'libsdl2' || fail "the package does not depend on SDL"

root="$work/root"
dpkg-deb -x "$package" "$root"
for program in umbergrid umbergrid-solver; do
  file -b "$root/usr/games/$program" | grep -q ', stripped' || fail "the packaged $program is not stripped"
  [ -f "$root/usr/share/man/man6/$program.6.gz" ] || fail "the package has no manual page of $program"
done
[ -f "$root/usr/share/games/umbergrid/splash.png" ] || fail "the package has no data in /usr/share/games/umbergrid"
command="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")"
mkdir -p "$work/home" "$work/elsewhere"
cd "$work/elsewhere"
PATH="$root/usr/games:$PATH" HOME="$work/home" XDG_CONFIG_HOME= SDL_VIDEODRIVER=offscreen \
  SDL_AUDIODRIVER=dummy $command 2>"$work/stderr" &
game=$!
sleep 3
kill -TERM "$game"
status=0
wait "$game" || status=$?
[ -s "$work/stderr" ] && { cat "$work/stderr" >&2; fail "the packaged game complained"; }
[ "$status" -eq 0 ] || fail "the packaged game ended with status $status"
echo "desktop files: entry, metadata, icons, manual pages and package are sound"
