#!/usr/bin/env bash
# When the shipped game's first pictures reach the window: `escape play` with the shipped content and
# a fresh data folder (a new player: the first level opens with its guide), 720x1280, vsync off, under X.
# Prints, for each of the first PICTURES pictures, the wall time from the start to its arrival at the
# X server (bench/peers/PicturePutTimes.c, preloaded), median and spread of RUNS runs. The first is
# the boot scene's frame (a plain dark screen), the second the first level's with its guide.
# usage: bench/game-pictures.sh [--runs R] [--pictures P] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=7
pictures=3
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --pictures) pictures="$2"; shift 2 ;;
    *) build="$1"; shift ;;
  esac
done
[ -n "${DISPLAY:-}" ] || tools/install-tools.sh Xvfb:xvfb
. bench/peers/window-bench-setup.sh

one_run() { # prints the arrival of each of the first pictures, one a line
  rm -rf "$work/data" "$work/times"
  local start=$EPOCHREALTIME
  PEER_PUT_TIMES="$work/times" LD_PRELOAD="$work/put-times.so" "$escape" play --data-dir "$work/data" \
    --screen 720x1280 --vsync off --frames "$((pictures + 1))" >/dev/null 2>&1
  head -n "$pictures" "$work/times" | awk -v a="$start" '{ printf "%d %.4f\n", NR, $1 - a }'
}
one_run >/dev/null # warm the file cache
all=$(for _ in $(seq "$runs"); do one_run; done)
echo "| picture | arrives (s), median (lowest-highest) of $runs runs |"
echo "| --- | --- |"
for n in $(seq "$pictures"); do
  echo "$all" | awk -v n="$n" '$1 == n { print $2 }' | sort -g |
    awk -v n="$n" '{ v[NR] = $1 } END { printf "| %d | %s (%s-%s) |\n", n, v[int((NR + 1) / 2)], v[1], v[NR] }'
done
