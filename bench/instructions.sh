#!/usr/bin/env bash
# Instructions per iteration of the benchmarks whose names match REGEX, counted by callgrind only
# inside their measured loops (bench::MeasuredLoop: set-up stays out) and divided by the iterations
# those loops ran. On a shared, busy machine these are the stable figures; times are not.
# usage: bench/instructions.sh [--min-time SECONDS] REGEX [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=0.01
if [ "${1:-}" = "--min-time" ]; then min_time="$2"; shift 2; fi
filter="${1:?usage: bench/instructions.sh [--min-time SECONDS] REGEX [BUILD_DIR]}"
build="${2:-build}"
tools/install-tools.sh valgrind:valgrind
program="$build/app/escape-bench"
[ -x "$program" ] || { echo "error: build $program first (cmake --build $build)" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf '%-48s %12s %16s %16s\n' benchmark iterations instructions per-iteration
"$program" --benchmark_list_tests=true --benchmark_filter="$filter" | while read -r name; do
  report=$(valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=/dev/null "$program" \
             --benchmark_filter="^${name}\$" --benchmark_min_time="$min_time" 2>&1 >/dev/null)
  collected=$(sed -n 's/.*Collected : //p' <<<"$report" | tail -1)
  iterations=$(sed -n 's/^measured iterations: //p' <<<"$report" | tail -1)
  per=$(awk -v c="$collected" -v i="$iterations" 'BEGIN { if (i > 0) printf "%.0f", c / i; else print "-" }')
  printf '%-48s %12s %16s %16s\n' "$name" "$iterations" "$collected" "$per"
done
