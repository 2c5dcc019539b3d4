#!/usr/bin/env bash
# Installs what is missing, builds, and opens the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target escape
exec build/app/escape play "$@"
