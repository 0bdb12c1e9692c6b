#!/usr/bin/env bash
# Starts the real game on a virtual X display with a data folder that cannot be made, where it must open its window,
# tell the player in its error popup, and end with the one line on stderr and exit code 1 once the player answers with
# a click on Quit. usage: unwritable-on-x.sh ZEPHON
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
touch "$data/file"

export SDL_AUDIODRIVER=dummy
status=0
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -euo pipefail
  "$0" --data-dir "$1/file/zephon" --size 1280x720 2>"$1/stderr" &
  pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  sleep 12
  # The popup'"'"'s one button, in the middle of the screen below its text.
  xdotool mousemove --window "$window" 640 521 click 1
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 1; done
  wait "$pid"
' "$1" "$data" || status=$?

[[ $status == 1 ]] || { echo "the game ended with $status, not 1"; cat "$data/stderr"; exit 1; }
grep -q "^zephon: cannot write to the data folder $data/file/zephon: Not a directory$" "$data/stderr" ||
  { echo "no line on stderr tells of the folder"; cat "$data/stderr"; exit 1; }
echo "told of the folder in a window, and quit from there"
