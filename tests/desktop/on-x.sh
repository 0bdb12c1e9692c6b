#!/usr/bin/env bash
# usage: on-x.sh WIDTHxHEIGHT ZEPHON DATA < PLAY
# Starts the real game in a 1280x720 window on a virtual X display of the given size, with its saves in DATA, then runs
# the lines of PLAY (bash, from standard input) with `pid`, `window`, `data` and `click X Y SECONDS` at hand, and last
# closes the window as a player would. Fails when PLAY fails or the game has ended before it is closed.
set -euo pipefail

export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 ${1}x24" bash -c '
  set -euo pipefail
  data=$1
  "$0" --data-dir "$data" --size 1280x720 &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep "$3"; }
  eval "$2"
  kill -0 "$pid"
  kill -TERM "$pid"
  wait "$pid"
' "$2" "$3" "$(cat)"
