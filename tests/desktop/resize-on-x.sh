#!/usr/bin/env bash
# Starts the real game on a virtual X display, makes its window 1024x768 at the title, and clicks its way to the city
# where the controls stand in that size, which they do only if every screen laid itself out again; then makes it
# 1600x720 while driving, and closes it. usage: resize-on-x.sh ZEPHON
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT

export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -euo pipefail
  "$0" --data-dir "$1" --size 1280x720 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
  sleep 15
  xdotool windowsize "$window" 1024 768
  sleep 2
  # In 1024x768: the title button, the free roam card at home and on the game modes, and the city. None of these
  # points lies on the same control in the layout for 1280x720.
  click 512 697 4
  click 845 262 4
  click 563 417 4
  click 272 417 1
  for _ in $(seq 60); do grep -qs "\"event\":\"game_start\"" "$1/analytics.jsonl" && break; sleep 1; done
  sleep 4
  xdotool windowsize "$window" 1600 720
  sleep 3
  kill -0 "$pid"
  kill -TERM "$pid"
  wait "$pid"
' "$game" "$data" &
pid=$!
wait "$pid"

grep -q '"event":"game_start"' "$data/analytics.jsonl" || { echo "the clicks in the new size never reached a zone"; exit 1; }
echo "played on in a resized window"
