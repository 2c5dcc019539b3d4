#!/usr/bin/env bash
# Writes a scene of N copies of Sprites/Sprite at the places every peer uses (top-left corners in
# pixels of the 720x1280 frame, where one world unit is 112.5 pixels).
# usage: Scenes.sh N OUT_FILE
set -euo pipefail
awk -v count="$1" 'BEGIN {
  print "{ \"objects\": ["
  print "  { \"name\": \"Main Camera\", \"tag\": \"MainCamera\", \"position\": [0, 0, -10],"
  print "    \"components\": [{ \"type\": \"Camera\", \"orthographicSize\": 5.6889, \"backgroundColor\": [0, 0, 0, 1] }] }"
  for (i = 0; i < count; i++) {
    x = (i * 97) % 656 + 32; y = (i * 53) % 1216 + 32
    printf "  ,{ \"name\": \"S%d\", \"position\": [%.5f, %.5f], \"components\": [{ \"type\": \"SpriteRenderer\", \"sprite\": \"Sprites/Sprite\" }] }\n", i, (x - 360) / 112.5, (640 - y) / 112.5
  }
  print "] }"
}' > "$2"
