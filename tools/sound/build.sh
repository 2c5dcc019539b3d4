#!/usr/bin/env bash
# Synthesises every sound effect into content/Audio/ and the music loop into content/Music/
# (Python's standard library only). Arguments go to build.py (--only NAME makes one).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../install-tools.sh" python3:python3
exec python3 "$here/build.py" "$@"
