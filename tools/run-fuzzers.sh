#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for a
# bounded time (UMBERGRID_FUZZ_SECONDS, 30 by default), two at a time, seeded
# from the resources the main build generated (build/Resources), from the
# profiles its tests saved and from games its saving program kept. A crash, a leak, an out-of-memory or a hang fails
# the run; the input that caused it is kept in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${UMBERGRID_FUZZ_SECONDS:-30}"
resources=build/Resources
if [ ! -d "$resources" ]; then
  echo "run-fuzzers: $resources is missing; build the game first" >&2
  exit 1
fi

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DUMBERGRID_FUZZ=ON -DUMBERGRID_TESTS=OFF -DUMBERGRID_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$(nproc)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings

# seed TARGET FILE...: the target's starting corpus.
seed() {
  local target="$1"
  shift
  mkdir -p "$work/$target"
  cp "$@" "$work/$target/"
}
seed fuzz_png_decoder "$resources"/*.png
seed fuzz_kt_font_file "$resources"/*.fnt
seed fuzz_wave_file "$resources"/*.wav
mkdir -p "$work/fuzz_player_profile"
i=0
while IFS= read -r -d '' saved; do
  cp "$saved" "$work/fuzz_player_profile/saved-$i"
  i=$((i + 1))
done < <(find build/tests -name Umbergrid -type f -size 1936c -print0 2>/dev/null)
# A record of version 2 with sound on, the rest zero.
{ printf '\002\000\001'; head -c 1933 /dev/zero; } > "$work/fuzz_player_profile/version-2"
# Game options: both on, both off, and a value of a later version.
mkdir -p "$work/fuzz_game_options"
printf '\001\003' > "$work/fuzz_game_options/both-on"
printf '\001\000' > "$work/fuzz_game_options/both-off"
printf '\002\003\000' > "$work/fuzz_game_options/later-version"
# The later levels' record: a value of an earlier shape, and one of the
# game's own is added by the fuzzer from the first one it saves.
mkdir -p "$work/fuzz_level_record"
printf '\001\377' > "$work/fuzz_level_record/short"
# Kept games as the game saves them: a game played and saved placement
# after placement, stopped after a moment, three times, the second with
# centre marks, colours and cells selected together, the third a day's
# puzzle (with its origin, code and day).
mkdir -p "$work/fuzz_saved_game"
saver=build/tests/blackbox/keep_saving
if [ -x "$saver" ]; then
  for round in 1 2 3; do
    kind=$([ "$round" = 3 ] && echo daily || { [ "$round" = 2 ] && echo notation || echo generated; })
    XDG_STATE_HOME="$work/saver-$round" timeout 0.$((round * 2)) "$saver" "$round" "$kind" >/dev/null || true
    cp "$work/saver-$round/umbergrid/saved-game" "$work/fuzz_saved_game/kept-$round" 2>/dev/null || true
  done
fi
# A window size of 1000 x 750, and one too small that is brought up to the
# smallest window.
mkdir -p "$work/fuzz_window_size"
printf '\001\000\000\000\350\003\000\000\356\002\000\000' > "$work/fuzz_window_size/1000x750"
printf '\001\000\000\000\012\000\000\000\012\000\000\000' > "$work/fuzz_window_size/too-small"
# The text box as the name entry opens it: a font with spacing 1, spaces of
# 6 pixels and glyphs of 7 to 11, a box 432 pixels wide holding
# "Anonymous"; then Tab, typing, Shift+Left, the Ctrl keys, a drag, a held
# Backspace and a paste of text with control characters. And a narrow empty
# box that a long paste overfills. (The bytes are laid out as
# tests/fuzz/fuzz_text_editor.cpp reads them.)
mkdir -p "$work/fuzz_text_editor"
font='\001\001\006\010\011\012\013\010\011\012\013\007\010\011\012\010\011\012\013\000'
printf "$font"'\125\324\003\011\041\116\117\116\131\115\117\125\123''\002\010\000\042\000\117\005\001\002\002\002\002\005\001\005\000\002\012\002\013\002\014\005\000''\006\060\007\100\010\005\003\002\000\012\310\012\310\012\310\004\005\003\011\060''\013\005A\tB\001C\015\020' \
  > "$work/fuzz_text_editor/name-entry"
{ printf "$font"'\125\024\003\000\013\077'; head -c 63 /dev/zero | tr '\0' W; printf '\002\010\015\000'; } \
  > "$work/fuzz_text_editor/long-paste"

# The text box layer, in an offscreen window with the game's font: the name
# entry's box holding "Anonymous", all selected; typing, Ctrl+Left and
# Ctrl+C, a drag, a double click, a clipboard text with control characters
# pasted with Ctrl+V, and the copy check. (Laid out as
# tests/fuzz/fuzz_kt_textbox.cpp reads it.)
mkdir -p "$work/fuzz_kt_textbox"
printf '\000\000\011\041\116\117\116\131\115\117\125\123\003''\000\000\042\000\000\117\002\000\020\002\000\002\002\000\012\004\000\020''\005\074\006\132\007\132\010\074\111\000\005A\tB\001C\002\000\020\002\000\013\011\000' \
  > "$work/fuzz_kt_textbox/name-entry"
# Puzzle lines: a Classic one, one with zones, and malformed ones.
mkdir -p "$work/fuzz_puzzle_line"
printf '%s\n' '..6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.' \
  > "$work/fuzz_puzzle_line/classic"
printf '%s %s\r\n%s\n\n' '.28.3.5..........17.6.5.84.3......7....748.....4..1.28...2.3..4....8.......4.53..' \
  '123456789123456789123456789123456789123456789123456789123456789123456789123456789' '12x' \
  > "$work/fuzz_puzzle_line/zoned"
# Pasted puzzles: a framed grid, a line with lettered zones, a clash, a
# code; and codes, one typed loosely and one mistyped.
mkdir -p "$work/fuzz_puzzle_text" "$work/fuzz_puzzle_code"
printf '%s\n' '+-------+-------+-------+' '| . . 6 | . . . | . 4 8 |' '| 9 5 . | 2 . . | 6 . . |' \
  '| . . . | 1 . 5 | 9 . . |' '+-------+-------+-------+' '| 6 2 . | . . . | 3 8 . |' '| . . . | . 9 4 | . 1 . |' \
  '| 7 . . | . . 2 | . . . |' '+-------+-------+-------+' '| 3 . . | 4 5 . | 1 . 2 |' '| . 7 2 | . . . | . . . |' \
  '| 1 . . | 8 . 3 | . 5 . |' '+-------+-------+-------+' > "$work/fuzz_puzzle_text/framed"
printf '%s %s\n' '546.3.2.9.89213..76.8.5..2121546..9..971.2.5483.6.41.5.6..2.7387...4691.9.157834.' \
  'biiiiiiaabiieeeiaabbbgeeeaabbggeeefabbgggfffaccgggfffacccddhhffccddddhhhccdddhhhh' > "$work/fuzz_puzzle_text/zoned"
printf '%s\n' '6.6....4895.2..6.....1.59..62....38.....94.1.7....2...3..45.1.2.72......1..8.3.5.' \
  > "$work/fuzz_puzzle_text/clash"
printf '2G00-0001S' > "$work/fuzz_puzzle_text/code"
printf '2G00-0001S' > "$work/fuzz_puzzle_code/code"
printf ' 32oi-OLolD\n' > "$work/fuzz_puzzle_code/loose"
printf '2G00-0001T' > "$work/fuzz_puzzle_code/mistyped"
# Stocks of ready puzzles: one stocked code and one used, and an empty one.
mkdir -p "$work/fuzz_stock_record"
printf 'UGST\001\001\0012G00-0001S2G00-0002Q' > "$work/fuzz_stock_record/two"
printf 'UGST\001\000\000' > "$work/fuzz_stock_record/empty"
# Records of games: one of three games in two kinds and levels, an empty
# one (both of the first version), one with two puzzles of the day and one
# cut short.
mkdir -p "$work/fuzz_statistics"
printf 'umbergrid statistics 1\nsolved 3\ndays 20002 3 3\ndaily - 0 0\nrow 0 0 3 2 2 90250 210750 20002 1 1\ngame 1 20000 120500 1\ngame 3 20002 90250 1\nrow 2 2 1 1 0 0 600000 20001 1 1\ngame 2 20001 600000 0\nend\n' \
  > "$work/fuzz_statistics/three-games"
printf 'umbergrid statistics 1\nsolved 0\ndays - 0 0\ndaily - 0 0\nend\n' > "$work/fuzz_statistics/empty"
printf 'umbergrid statistics 2\nsolved 2\ndays 20001 2 2\ndaily 20001 2 2\nrow 0 1 1 1 1 95000 95000 20000 1 1\ngame 1 20000 95000 1\nrow 1 2 1 1 0 0 300000 20001 1 1\ngame 2 20001 300000 0\ndailygame 20000 0 1 95000 1\ndailygame 20001 1 2 300000 0\nend\n' \
  > "$work/fuzz_statistics/two-days"
printf 'umbergrid statistics 1\nsolved 1\ndays 20000 1 1\nrow 1 1 1 1' > "$work/fuzz_statistics/cut-short"
export UMBERGRID_RESOURCES="$PWD/$resources"
# Options of one target, beyond the common ones.
options() {
  case "$1" in
    fuzz_kt_textbox) echo -detect_leaks=0 ;; # its leaks are reported at exit
    fuzz_game_options | fuzz_level_record | fuzz_statistics) echo -close_fd_mask=2 ;; # the refusal line of every input
  esac
}

# run TARGET: one bounded run; its log is kept beside the corpus.
run() {
  local target="$1"
  # shellcheck disable=SC2046
  if build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- $(options "$target") \
      "$work/$target" >"$work/$target.log" 2>&1; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "$target: FAILED" >&2
    tail -n 60 "$work/$target.log" >&2
    return 1
  fi
}

status=0
for pair in "fuzz_png_decoder fuzz_kt_font_file" "fuzz_wave_file fuzz_player_profile" \
    "fuzz_text_editor fuzz_kt_textbox" "fuzz_puzzle_line fuzz_window_size" "fuzz_game_options fuzz_saved_game" \
    "fuzz_level_record fuzz_statistics" "fuzz_puzzle_text fuzz_puzzle_code" "fuzz_stock_record"; do
  pids=()
  for target in $pair; do
    run "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
done
exit $status
