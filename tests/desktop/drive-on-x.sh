#!/usr/bin/env bash
# Starts the real game on a virtual X display, clicks from the title to the city as a player would, drives with the
# arrow keys, pauses, and closes the window. usage: drive-on-x.sh ZEPHON
#
# The game lays out its traffic afresh at every start, and now and then a car of it knocks ours off the street before
# it reaches the box ahead. Then the game is closed and started again on the same save, where the box still lies, up
# to three times; every start is played in full and on its own analytics, so each one proves all of the above.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for attempt in 1 2 3; do
  # What this start writes to the analytics is what follows these lines.
  export SEEN=$(cat "$data/analytics.jsonl" 2>/dev/null | wc -l)
  "$(dirname "$0")/on-x.sh" 1280x720 "$1" "$data" <<'PLAY'
  since() { tail -n "+$((SEEN + 1))" "$data/analytics.jsonl" 2>/dev/null | grep "$1" >/dev/null; }
  # Waits up to $2 seconds for the game to tell this start's analytics $1.
  await() { for _ in $(seq "$2"); do since "$1" && return; sleep 1; done; }
  # The title once the game has started and the garage is in; home; the game modes; the first zone, the city. A busy
  # machine starts the game more slowly, so the wait is counted from the end of its start-up.
  await '"loading":"finish"' 120
  sleep 12
  click 640 360 4
  click 1106 654 4
  click 452 402 4
  click 340 402 1
  # The zone tile says so once the drive begins; then give the city time to come in.
  await '"event":"game_start"' 60
  sleep 8
  # Forwards down the street, over the box that lies ahead, then a little to the left, then pause and resume.
  # A key held before the controls are up reaches nothing, so on a slow machine it is pressed afresh now and then; and
  # a machine so busy that the game draws a few frames a second also runs its clock slower, so it may take a while.
  for second in $(seq 150); do
    since '"event":"item_collected"' && break
    ((second % 8 == 1)) && { xdotool keyup --window "$window" Up; xdotool keydown --window "$window" Up; }
    sleep 1
  done
  xdotool keydown --window "$window" Left; sleep 1
  xdotool keyup --window "$window" Left Up; sleep 1
  xdotool key --window "$window" p; sleep 2; xdotool key --window "$window" p; sleep 1
PLAY
  this=$(tail -n "+$((SEEN + 1))" "$data/analytics.jsonl")
  grep -q '"event":"game_start"' <<<"$this" || { echo "never reached a zone"; exit 1; }
  grep -q '"event":"item_collected"' <<<"$this" && { echo "drove in the city"; exit 0; }
  echo "start $attempt: never drove over the box ahead"
done
exit 1
