#!/usr/bin/env bash
# Draws every sprite and the item atlas into content/ (rsvg-convert from librsvg2-bin; installed
# with apt-get when missing). Arguments go to build.py (--only TEXT draws a subset).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../install-tools.sh" rsvg-convert:librsvg2-bin python3:python3 \
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf:fonts-dejavu-core
exec python3 "$here/build.py" --catalog "$here/CATALOG.md" "$@"
