#!/usr/bin/env bash
# Regenerates every picture and sound the game ships (content/Sprites, content/SpriteAtlas,
# content/Audio, content/Music) from their sources in tools/art and tools/sound.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/art/build.sh"
"$here/sound/build.sh"
