#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   tools/test.sh             the suite in build/ (RelWithDebInfo)
#   tools/test.sh --sanitize  the suite in a second build folder under AddressSanitizer and
#                             UndefinedBehaviorSanitizer
#   tools/test.sh --all       everything CI runs: the suite, the check that no benchmark's
#                             instruction count has doubled, the sanitizer suite, then every parser
#                             of outside bytes fuzzed for 30 seconds each (clang, libFuzzer)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
--all)
    tools/test.sh
    bench/regress.sh
    tools/test.sh --sanitize
    exec tools/fuzz.sh 30
    ;;
--sanitize) preset=sanitize ;;
"") preset=default ;;
*)
    echo "usage: tools/test.sh [--sanitize | --all]" >&2
    exit 2
    ;;
esac
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
