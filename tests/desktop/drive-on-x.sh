#!/usr/bin/env bash
# Starts the real game on a virtual X display, clicks from the title to the city as a player would, drives with the
# arrow keys, pauses, and closes the window. usage: drive-on-x.sh ZEPHON
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

"$(dirname "$0")/on-x.sh" 1280x720 "$1" "$data" <<'PLAY'
  # The title once the garage is in; home; the game modes; the first zone, the city.
  sleep 15
  click 640 360 4
  click 1106 654 4
  click 452 402 4
  click 340 402 1
  # The zone tile says so once the drive begins; then give the city time to come in.
  for _ in $(seq 60); do grep -qs "\"event\":\"game_start\"" "$data/analytics.jsonl" && break; sleep 1; done
  sleep 8
  # Forwards down the street, over the box that lies ahead, then a little to the left, then pause and resume.
  # A key held before the controls are up reaches nothing, so on a slow machine it is pressed afresh now and then; and
  # a machine so busy that the game draws a few frames a second also runs its clock slower, so it may take a while.
  for second in $(seq 150); do
    grep -qs "\"event\":\"item_collected\"" "$data/analytics.jsonl" && break
    ((second % 8 == 1)) && { xdotool keyup --window "$window" Up; xdotool keydown --window "$window" Up; }
    sleep 1
  done
  xdotool keydown --window "$window" Left; sleep 1
  xdotool keyup --window "$window" Left Up; sleep 1
  xdotool key --window "$window" p; sleep 2; xdotool key --window "$window" p; sleep 1
PLAY

grep -q '"event":"game_start"' "$data/analytics.jsonl" || { echo "never reached a zone"; exit 1; }
grep -q '"event":"item_collected"' "$data/analytics.jsonl" || { echo "never drove over the box ahead"; exit 1; }
echo "drove in the city"
