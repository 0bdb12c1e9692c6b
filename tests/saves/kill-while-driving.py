#!/usr/bin/env python3
"""Kills the real game in the middle of a drive, with no normal quit, and checks how much of the drive it kept.

Each round drives the first car down the city's road (clear with the default seed) with the throttle held, printing
the time and the distance in every frame, and is killed at a random moment once the car is past the boxes that lie on
it (each of which is saved as it is picked up). The restart must hold at least the distance that the game had driven
`LOSS_SECONDS` before the last frame that it printed, and no more than it ever held.

usage: kill-while-driving.py ZEPHON_SCRIPT [--rounds N] [--seed N]
"""

import argparse
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from printed import command, parse_lines

# The odometer saves every 5 s of driving, and a save rests on its worker for a second or so before it is on the disk.
LOSS_SECONDS = 7.0
DRIVE = """until window M001_Welcome
tap TapToStart
until window M100_Home
tap Drive
until window M400_GamePlay
tap FreeRoam
until window M401_GamePlay
tap Zone
until window G000_HUD
await /scenes has city
trace /time
trace /distance
press Gas
wait 40
"""
RESTART = "until window M001_Welcome\nstate\n"


def drive_and_kill(game, data, seed, after):
    """Drives until `after` metres are behind, then kills the game at a random moment; gives (time, distance) of
    every frame that was printed."""
    # The game writes through a description of its own: a shared one would move its offset with every read here.
    printed = f"{data}/printed.jsonl"
    with open(printed, "w", encoding="utf-8") as out:
        process = subprocess.Popen(command(game, data, seed), stdin=subprocess.PIPE, stdout=out,
                                   stderr=subprocess.DEVNULL, text=True)
    process.stdin.write(DRIVE)
    process.stdin.close()
    deadline = time.monotonic() + 120
    while process.poll() is None and time.monotonic() < deadline:
        with open(printed, encoding="utf-8") as out:
            driven = [line["/distance"] for line in parse_lines(out.read()) if "/distance" in line]
        if driven and driven[-1] >= after:
            break
        time.sleep(0.005)
    else:
        process.kill()
        process.wait()
        raise SystemExit(f"the car never got under way, or the game ended before the kill ({process.returncode})")
    process.send_signal(signal.SIGKILL)
    process.wait()
    frames, now = [], None
    with open(printed, encoding="utf-8") as out:
        lines = parse_lines(out.read())
    for line in lines:
        if "/time" in line:
            now = line["/time"]
        elif "/distance" in line and now is not None:
            frames.append((now, line["/distance"]))
    return frames


def restarted_distance(game, data, seed):
    done = subprocess.run(command(game, data, seed), input=RESTART, capture_output=True, text=True, timeout=120)
    states = [line for line in parse_lines(done.stdout) if "distance" in line]
    if done.returncode != 0 or not states:
        raise SystemExit(f"the restart failed:\n{done.stderr}")
    return states[-1]["distance"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--seed", type=int, default=4)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    worst = 0.0
    for round_ in range(arguments.rounds):
        data = tempfile.mkdtemp(prefix="zephon-drive-kills-")
        try:
            frames = drive_and_kill(arguments.game, data, arguments.seed, rng.uniform(550, 1500))
            kept = restarted_distance(arguments.game, data, arguments.seed)
            last_time, last_distance = frames[-1]
            owed = max((d for t, d in frames if t <= last_time - LOSS_SECONDS), default=0.0)
            lost = next((last_time - t for t, d in frames if d > kept), 0.0)
            worst = max(worst, lost)
            if kept < owed or kept > last_distance + 0.01:
                raise SystemExit(f"round {round_}: killed after {last_distance:.0f} m at {last_time:.1f} s, the "
                                 f"restart holds {kept:.2f} m; {LOSS_SECONDS:.0f} s before, the car had driven "
                                 f"{owed:.2f} m")
        finally:
            shutil.rmtree(data, ignore_errors=True)
    print(f"{arguments.rounds} kills mid-drive: each restart held the drive up to at most {worst:.1f} s before it")


if __name__ == "__main__":
    sys.exit(main())
