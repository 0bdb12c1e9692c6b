#!/usr/bin/env bash
# Starts the real game on a virtual X display, makes its window 1024x768 at the title, and clicks its way to the city
# where the controls stand in that size, which they do only if every screen laid itself out again; then makes it
# 1600x720 while driving, and closes it. usage: resize-on-x.sh ZEPHON
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$(dirname "$0")/on-x.sh" 1920x1080 "$1" "$data" <<'PLAY'
  sleep 15
  xdotool windowsize "$window" 1024 768
  sleep 2
  # In 1024x768: the title button, the free roam card at home and on the game modes, and the city. None of these
  # points lies on the same control in the layout for 1280x720.
  click 512 697 4
  click 845 262 4
  click 200 417 4
  click 272 417 1
  for _ in $(seq 60); do grep -qs "\"event\":\"game_start\"" "$data/analytics.jsonl" && break; sleep 1; done
  sleep 4
  xdotool windowsize "$window" 1600 720
  sleep 3
PLAY

grep -q '"event":"game_start"' "$data/analytics.jsonl" || { echo "the clicks in the new size never reached a zone"; exit 1; }
echo "played on in a resized window"
