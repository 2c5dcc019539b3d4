#!/usr/bin/env bash
# Writes contact sheets of every sprite, the item atlas and the sounds' waveforms into
# build/art-preview/ (not committed), for a person to look at.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../install-tools.sh" rsvg-convert:librsvg2-bin python3:python3 \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:fonts-dejavu-core
exec python3 "$here/preview.py" "$@"
