#!/usr/bin/env bash
# Fails when a benchmark's instructions per iteration (bench/instructions.sh: callgrind, counted only
# inside its measured loop) exceed twice the figure recorded for it in bench/recorded-instructions.txt.
# A guard against a change that makes a hot path far costlier; small drifts pass. Instruction counts
# hold steady on a shared machine, timings do not, so nothing is timed here. CI runs it.
# usage: bench/regress.sh [--record] [BUILD_DIR]
#   --record  writes the current figures into the file instead (after a change that is meant to cost more)
set -euo pipefail
cd "$(dirname "$0")/.."
record=no
if [ "${1:-}" = "--record" ]; then record=yes; shift; fi
build="${1:-build}"
recorded=bench/recorded-instructions.txt
limit=2

names=$(awk '!/^#/ && NF { print $1 }' "$recorded")
regex="^($(paste -sd'|' <<<"$names"))\$"
measured=$(bench/instructions.sh "$regex" "$build" | awk 'NR > 1 { print $1, $4 }')

if [ "$record" = yes ]; then
  {
    grep '^#' "$recorded"
    for name in $names; do
      awk -v n="$name" '$1 == n { print $1, $2 }' <<<"$measured"
    done
  } >"$recorded.new"
  mv "$recorded.new" "$recorded"
  echo "recorded into $recorded:"
  cat "$recorded"
  exit 0
fi

failed=0
printf '%-40s %14s %14s %7s\n' benchmark recorded now ratio
for name in $names; do
  was=$(awk -v n="$name" '$1 == n { print $2 }' "$recorded")
  now=$(awk -v n="$name" '$1 == n { print $2 }' <<<"$measured")
  if [ -z "$now" ] || [ "$now" = "-" ] || [ "$now" = 0 ]; then
    printf '%-40s %14s %14s %7s  FAILED: nothing counted (no such benchmark, or built without valgrind'"'"'s headers)\n' \
      "$name" "$was" "${now:--}" -
    failed=1
    continue
  fi
  ratio=$(awk -v a="$now" -v b="$was" 'BEGIN { printf "%.2f", a / b }')
  verdict=""
  if awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
    verdict="  FAILED: more than ${limit}x the recorded figure"
    failed=1
  fi
  printf '%-40s %14s %14s %7s%s\n' "$name" "$was" "$now" "$ratio" "$verdict"
done
if [ "$failed" -ne 0 ]; then
  echo "error: instruction regression check failed (figures in $recorded; bench/regress.sh --record after an intended change)" >&2
  exit 1
fi
