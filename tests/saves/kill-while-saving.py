#!/usr/bin/env python3
"""Kills the real game at random moments while it saves, and checks that each restart loads a state it had.

A rich save is made first: a seeded player buys and earns for a while. Then, again and again, a player on that save
taps at random and prints the state after every act, and is killed: at a random moment, or the moment a new save
is seen half written. The next start must load without damage, and with a wallet and settings that the game really
held, before or after the save it was writing. A fresh start, a loss or a mix of the two would fail.

usage: kill-while-saving.py ZEPHON_SCRIPT [--kills N] [--seed N]
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from printed import command, parse_lines

# Words in the game's log that a load or a save went wrong.
TROUBLE = ("damaged", "cannot be loaded", "is not saved", "Error")


def loaded_state(text):
    """What a state line shows of the two files: the user's wallet, and the settings."""
    states = [line for line in parse_lines(text) if line.get("wallet")]
    return (states[-1]["wallet"], states[-1]["settings"]) if states else None


def traced(text, pointer):
    """Every value that the game held at `pointer`, in order, as the trace printed it."""
    return [line[pointer] for line in parse_lines(text) if pointer in line and line[pointer]]


def play(game, data, seed, script, offline=False, timeout=300):
    done = subprocess.run(command(game, data, seed, offline), input=script, capture_output=True, text=True,
                          timeout=timeout)
    return done.returncode, done.stdout, done.stderr


def play_and_kill(game, data, seed, offline, rng):
    """Plays until killed: at a random moment, or as soon as a save is seen half written after one. Gives what the
    game printed, and how it was killed."""
    out = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command(game, data, seed, offline), stdin=subprocess.PIPE, stdout=out,
                               stderr=subprocess.DEVNULL, text=True)
    process.stdin.write("trace /wallet\ntrace /settings\nmonkey 3600\n")
    process.stdin.close()
    mid_write = rng.random() < 0.5
    moment = time.monotonic() + rng.uniform(0.3, 3.0)
    how = "random"
    while process.poll() is None and time.monotonic() < moment + (2.0 if mid_write else 0.0):
        if mid_write and time.monotonic() >= moment and any(name.endswith(".1") for name in os.listdir(data)):
            how = "mid-write"
            break
        time.sleep(0.0002 if mid_write else 0.01)
    if process.poll() is not None:
        raise SystemExit(f"the game ended by itself with {process.returncode} before it was killed")
    process.send_signal(signal.SIGKILL)
    process.wait()
    out.seek(0)
    return out.read(), how


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--kills", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    data = tempfile.mkdtemp(prefix="zephon-kills-")
    try:
        code, out, log = play(arguments.game, data, 1, "monkey 150\nstate\n")
        known = loaded_state(out)
        if code != 0 or not known:
            raise SystemExit(f"the rich save could not be made:\n{log}")
        print(f"rich save: Soft {known[0].get('Soft')}, Hard {known[0].get('Hard')}", flush=True)
        # A new game holds 1000 Soft and 50 Hard; the monkey may have earned the one or bought the other.
        if known[0].get("Soft", 0) <= 1000 and known[0].get("Hard", 0) <= 50:
            raise SystemExit("the rich save is no richer than a new one")

        counts = {"random": 0, "mid-write": 0}
        for kill in range(arguments.kills):
            offline = kill % 3 == 2
            out, how = play_and_kill(arguments.game, data, arguments.seed * 1000 + kill, offline, rng)
            counts[how] += 1
            wallets = [known[0]] + traced(out, "/wallet")
            settings = [known[1]] + traced(out, "/settings")
            code, out, log = play(arguments.game, data, 1, "await /wallet != {}\nstate\n", offline)
            trouble = [line for line in log.splitlines() if any(word in line for word in TROUBLE)]
            loaded = loaded_state(out)
            if code != 0 or not loaded or trouble:
                raise SystemExit(f"kill {kill} ({how}): the restart failed:\n{log}")
            if loaded[0] not in wallets:
                seen = [(wallet.get("Soft"), wallet.get("Hard")) for wallet in wallets]
                raise SystemExit(f"kill {kill} ({how}): a wallet the game never held: {json.dumps(loaded[0])}\n"
                                 f"it held {seen}")
            if loaded[1] not in settings:
                raise SystemExit(f"kill {kill} ({how}): settings the game never held: {json.dumps(loaded[1])}")
            # The restart's own quit saves again; that state is the one the next round starts from.
            known = loaded
        print(f"{arguments.kills} kills ({counts['random']} at random, {counts['mid-write']} mid-write): "
              "each restart loaded a state the game had held")
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
