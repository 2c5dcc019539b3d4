#!/usr/bin/env bash
# Headless start-up of the shipped program (`escape run --frames 1`, a first run and a later one)
# against a bare SDL program that opens the same software frame: instructions counted by callgrind
# (stable on a busy machine) and peak resident memory (median of 5 runs).
# usage: bench/startup.sh [BUILD_DIR]   (default build/; build it first: cmake --build build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
tools/install-tools.sh valgrind:valgrind /usr/bin/time:time
escape="$build/app/escape"
bare="$build/bench/bare-sdl-startup"
[ -x "$escape" ] && [ -x "$bare" ] || { echo "error: build $escape and $bare first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
peak_kb() {
  local samples=()
  for _ in 1 2 3 4 5; do
    rm -rf "$work/rss"
    samples+=("$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)")
  done
  printf '%s\n' "${samples[@]}" | sort -n | sed -n 3p
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

bare_i=$(instructions "$bare")
first_i=$(instructions "$escape" run --frames 1 --data-dir "$work/first")
later_i=$(instructions "$escape" run --frames 1 --data-dir "$work/first")
bare_kb=$(peak_kb "$bare")
escape_kb=$(peak_kb "$escape" run --frames 1 --data-dir "$work/rss")

printf '%-44s %14s %8s\n' "program" "instructions" "ratio"
printf '%-44s %14s %8s\n' "bare SDL (bare-sdl-startup)" "$bare_i" "1.00"
printf '%-44s %14s %8s\n' "escape run --frames 1, first run (Level0)" "$first_i" "$(ratio "$first_i" "$bare_i")"
printf '%-44s %14s %8s\n' "escape run --frames 1, later run (Welcome)" "$later_i" "$(ratio "$later_i" "$bare_i")"
printf '%-44s %14s %8s\n' "peak RSS, bare SDL (KB)" "$bare_kb" "1.00"
printf '%-44s %14s %8s\n' "peak RSS, escape run --frames 1 (KB)" "$escape_kb" "$(ratio "$escape_kb" "$bare_kb")"
