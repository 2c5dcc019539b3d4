#!/usr/bin/env bash
# Writes the encrypted SDK configuration resources of the game (content/TLOtherSDKCfg.bytes,
# TLAnalyticsCfg.bytes, TLADSCfg.bytes) from the plain sources of a channel in this folder, with
# the launcher's key setting. Usage: tools/sdkcfg/encrypt.sh [CHANNEL] (desktop by default).
set -euo pipefail
cd "$(dirname "$0")/../.."
channel="${1:-desktop}"
escape=build/app/escape
if [ ! -x "$escape" ]; then
  echo "error: $escape is missing; build first (tools/test.sh or cmake --build build)" >&2
  exit 1
fi
for name in TLOtherSDKCfg TLAnalyticsCfg TLADSCfg; do
  "$escape" sdkcfg encrypt "tools/sdkcfg/$channel/$name.json" "content/$name.bytes" --content content
done
