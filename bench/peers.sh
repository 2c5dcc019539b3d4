#!/usr/bin/env bash
# The game's window side by side with the peers a person would pick for a 2D game (Godot 3 and
# LOVE 11, from Debian): the same 720x1280 window with vsync off, drawing 100 or 1000 copies of one
# 64-pixel sprite (bench/peers/Sprite.png) at the same places, through Mesa's software GL under X.
#   first frame: wall time from starting the program to the picture of its first frame reaching the
#     X server (bench/peers/PicturePutTimes.c, preloaded into every program, notes each picture Mesa
#     puts into a window; a run of one frame takes its last), median of RUNS runs
#   exit: wall time from starting the program to its exit after one frame (median of RUNS runs)
#   frame: (wall time of FRAMES+2 frames - that of two frames) / FRAMES (median of RUNS runs): two,
#     not one, so that what a program does once after its first picture is out of it (ours moves to
#     the graphics driver after its software first frame)
# Each measurement takes the programs in turn, run by run, so that the shared machine's load falls
# on all of them alike; the spread (lowest-highest) is printed beside each median.
#   with --instructions also callgrind counts: to the first frame, and per frame over 30 frames.
# Without DISPLAY it starts its own Xvfb on :${PEER_DISPLAY:-97}. The machine may have no sound card:
# every program finds that out its own way, as it would for a player.
# usage: bench/peers.sh [--runs R] [--frames F] [--instructions] [--sprites "100 1000"] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=5
frames=600
counts="100 1000"
instructions=0
build=build
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --frames) frames="$2"; shift 2 ;;
    --sprites) counts="$2"; shift 2 ;;
    --instructions) instructions=1; shift ;;
    *) build="$1"; shift ;;
  esac
done
needs=(godot3:godot3 love:love)
[ -n "${DISPLAY:-}" ] || needs+=(Xvfb:xvfb)
[ "$instructions" = 0 ] || needs+=(valgrind:valgrind)
tools/install-tools.sh "${needs[@]}"
. bench/peers/window-bench-setup.sh

# Each peer gets its own folder with the sprite beside its program.
cp -r bench/peers/love bench/peers/godot "$work/"
cp bench/peers/Sprite.png "$work/love/" && cp bench/peers/Sprite.png "$work/godot/"
mkdir -p "$work/escape/Scenes" "$work/escape/Sprites" "$work/data"
cp bench/peers/escape/*.json "$work/escape/" && cp bench/peers/escape/Sprites/*.json "$work/escape/Sprites/"
cp bench/peers/Sprite.png "$work/escape/Sprites/"

# command_of PROGRAM FRAMES: sets cmd to the command that shows that many frames.
command_of() {
  case "$1" in
    escape) cmd=("$escape" play --content "$work/escape" --data-dir "$work/data" --screen 720x1280 --vsync off
                 --frames "$2") ;;
    love) cmd=(env PEER_FRAMES="$2" love "$work/love") ;;
    godot) cmd=(env PEER_FRAMES="$2" godot3 --path "$work/godot") ;;
  esac
}
run() {
  command_of "$1" "$2"
  [ "${cmd[0]}" = env ] || cmd=(env "${cmd[@]}") # every program through env, alike
  "${cmd[@]}"
}
now() { date +%s.%N; }
seconds() { # PROGRAM FRAMES: wall time of one run
  local start end
  start=$(now)
  run "$1" "$2" >/dev/null 2>&1
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
first_frame() { # PROGRAM: wall time from start to the picture of its one frame
  local times="$work/put-times" start
  rm -f "$times"
  start=$EPOCHREALTIME
  PEER_PUT_TIMES="$times" LD_PRELOAD="$work/put-times.so" run "$1" 1 >/dev/null 2>&1
  [ -s "$times" ] || { echo "error: $1 put no picture into its window" >&2; exit 1; }
  tail -1 "$times" | awk -v a="$start" '{ printf "%.4f\n", $1 - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
spread() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s-%s", lo, hi }'; }
# measure KIND: one value a line per run and program, "PROGRAM VALUE", programs in turn
measure() {
  for _ in $(seq "$runs"); do
    for program in escape love godot; do
      case "$1" in
        first) echo "$program $(first_frame "$program")" ;;
        exit) echo "$program $(seconds "$program" 1)" ;;
        two) echo "$program $(seconds "$program" 2)" ;;
        long) echo "$program $(seconds "$program" $((frames + 2)))" ;;
      esac
    done
  done
}
of() { awk -v p="$1" '$1 == p { print $2 }'; }
instructions_of() { # PROGRAM FRAMES (env execs the program, so valgrind follows it there)
  command_of "$1" "$2"
  [ "${cmd[0]}" = env ] || cmd=(env "${cmd[@]}")
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file=/dev/null "${cmd[@]}" 2>&1 >/dev/null |
    sed -n 's/.*Collected : //p' | tail -1
}

printf '| sprites | program | first frame (s) | exit after one frame (s) | frame (ms) |%s\n' "$([ "$instructions" = 1 ] && echo ' instructions to the first frame | instructions per frame |')"
printf '| --- | --- | --- | --- | --- |%s\n' "$([ "$instructions" = 1 ] && echo ' --- | --- |')"
for count in $counts; do
  bench/peers/escape/Scenes.sh "$count" "$work/escape/Scenes/Sprites.json"
  export PEER_SPRITES="$count"
  for program in escape love godot; do run "$program" 1 >/dev/null 2>&1; done # warm the file cache
  firsts=$(measure first)
  exits=$(measure exit)
  twos=$(measure two)
  longs=$(measure long)
  for program in escape love godot; do
    first=$(echo "$firsts" | of "$program" | median)
    exit_=$(echo "$exits" | of "$program" | median)
    # per run: (long - two) / frames, then the median and spread of those
    frame_values=$(paste <(echo "$twos" | of "$program") <(echo "$longs" | of "$program") |
      awk -v f="$frames" '{ printf "%.3f\n", ($2 - $1) * 1000 / f }')
    frame=$(echo "$frame_values" | median)
    extra=""
    if [ "$instructions" = 1 ]; then
      first_i=$(instructions_of "$program" 1)
      two_i=$(instructions_of "$program" 2)
      more=$(instructions_of "$program" 32)
      extra=" $first_i | $(awk -v a="$two_i" -v b="$more" 'BEGIN { printf "%d", (b - a) / 30 }') |"
    fi
    printf '| %s | %s | %s (%s) | %s (%s) | %s (%s) |%s\n' "$count" "$program" \
      "$first" "$(echo "$firsts" | of "$program" | spread)" \
      "$exit_" "$(echo "$exits" | of "$program" | spread)" \
      "$frame" "$(echo "$frame_values" | spread)" "$extra"
  done
done
