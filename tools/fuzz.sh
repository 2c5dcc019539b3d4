#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a fixed time on its corpus, tests/fuzz/corpus/<target>, as many at once as there
# are cores. A crash, a leak, a sanitizer report or a hang fails the run; the input that caused it is
# kept in build-fuzz/crashes/ and replays with `build-fuzz/tests/fuzz/<target> <file>`.
# Usage: tools/fuzz.sh [SECONDS_PER_TARGET]   (default 30; FUZZ_JOBS=N runs N at once, default: cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
lanes="${FUZZ_JOBS:-$(nproc)}"
targets=(fuzz_decrypt fuzz_save_record fuzz_tables fuzz_scene fuzz_state_machine fuzz_settings fuzz_script)
json_targets=" fuzz_save_record fuzz_tables fuzz_scene fuzz_state_machine fuzz_settings "

tools/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

out=build-fuzz/run
rm -rf "$out"
mkdir -p "$out/tmp" build-fuzz/crashes
export TMPDIR="$PWD/$out/tmp" # the targets' content folders

# New inputs a run finds go to a scratch copy; the corpus in the tree changes only by hand.
run_target() {
  local target=$1 dict=()
  mkdir -p "$out/corpus/$target"
  if [[ "$json_targets" == *" $target "* ]]; then dict=(-dict=tests/fuzz/json.dict); fi
  if "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${dict[@]}" -artifact_prefix="build-fuzz/crashes/$target-" \
    "$out/corpus/$target" "tests/fuzz/corpus/$target" >"$out/$target.log" 2>&1; then
    echo ok >"$out/$target.status"
  else
    echo failed >"$out/$target.status"
  fi
}

for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= lanes)); do wait -n || true; done
  run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log" | tail -n 1)
  if [ "$(cat "$out/$target.status")" = ok ]; then
    echo "$target: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    failed=1
    echo "$target: FAILED (log $out/$target.log)"
    tail -n 40 "$out/$target.log"
  fi
done
exit "$failed"
