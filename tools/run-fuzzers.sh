#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for a
# bounded time (UMBERGRID_FUZZ_SECONDS, 30 by default), two at a time, seeded
# from the resources the main build generated (build/Resources) and from the
# profiles its tests saved. A crash, a leak, an out-of-memory or a hang fails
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

# run TARGET: one bounded run; its log is kept beside the corpus.
run() {
  local target="$1"
  if build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$target"- \
      "$work/$target" >"$work/$target.log" 2>&1; then
    echo "$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "$target: FAILED" >&2
    tail -n 60 "$work/$target.log" >&2
    return 1
  fi
}

status=0
for pair in "fuzz_png_decoder fuzz_kt_font_file" "fuzz_wave_file fuzz_player_profile"; do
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
