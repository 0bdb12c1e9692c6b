#!/usr/bin/env python3
"""Kills the real game right after a gold pack was paid for and granted, and checks that the restart holds it once.

Each round starts a new game, buys the first gold pack of the store and is killed as soon as the grant shows in the
wallet, or a moment later: before the save that holds the grant, while it is written, or before the store has been
told. The restart, and the start after it, must hold the pack exactly once, and the store must have no purchase left
open. A grant lost with the kill, or given twice, fails.

usage: kill-after-purchase.py ZEPHON_SCRIPT [--rounds N] [--seed N]
"""

import argparse
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from printed import command

START_HARD = 50
PACK = 80  # The first gold pack of the store.
BUY = """wait 8
tap TapToStart
wait 3
trace /wallet/Hard
tap Gold
until popup P900_Store
wait 1
tap product
wait 1
tap ConfirmPurchase
wait 60
"""
# The store delivers what is open once the game has begun; the pack's popup shows that a delivery was granted.
RESTART = "await /wallet != {}\nwait 3\nstate\n"


def open_purchases(data):
    with open(f"{data}/test-store.json", encoding="utf-8") as ledger:
        return json.load(ledger)["open"]


def buy_and_kill(game, data, seed, delay):
    """Buys the pack and kills the game `delay` seconds after the wallet shows it."""
    out = tempfile.TemporaryFile(mode="w+")
    process = subprocess.Popen(command(game, data, seed), stdin=subprocess.PIPE, stdout=out,
                               stderr=subprocess.DEVNULL, text=True)
    process.stdin.write(BUY)
    process.stdin.close()
    deadline = time.monotonic() + 120
    granted = f'{{"/wallet/Hard":{START_HARD + PACK}}}'
    while process.poll() is None and time.monotonic() < deadline:
        out.seek(0)
        if granted in out.read():
            break
        time.sleep(0.0002)
    else:
        process.kill()
        process.wait()
        raise SystemExit("the game never granted the pack")
    time.sleep(delay)
    process.send_signal(signal.SIGKILL)
    process.wait()


def start(game, data, seed):
    """Gives the Hard that the game holds after a start, and whether a purchase was granted then."""
    done = subprocess.run(command(game, data, seed), input=RESTART, capture_output=True, text=True, timeout=120)
    lines = (json.loads(line) for line in done.stdout.splitlines() if line.startswith("{"))
    states = [line for line in lines if "wallet" in line and "popup" in line]
    if done.returncode != 0 or not states:
        raise SystemExit(f"the restart failed:\n{done.stderr}")
    return states[-1]["wallet"]["Hard"], states[-1]["popup"] == "P200_Purchase"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    killed_open = 0
    granted_again = 0
    for round_ in range(arguments.rounds):
        data = tempfile.mkdtemp(prefix="zephon-purchase-kills-")
        try:
            delay = 0 if round_ % 2 == 0 else rng.uniform(0, 0.03)
            buy_and_kill(arguments.game, data, arguments.seed + round_, delay)
            killed_open += bool(open_purchases(data))
            for which in ("restart", "next start"):
                hard, granted = start(arguments.game, data, arguments.seed + round_)
                granted_again += granted
                if hard != START_HARD + PACK:
                    raise SystemExit(f"round {round_}, killed {delay:.3f} s after the grant: the {which} holds "
                                     f"{hard} gold, not {START_HARD + PACK}")
            if open_purchases(data):
                raise SystemExit(f"round {round_}: the store still holds {open_purchases(data)} open")
        finally:
            shutil.rmtree(data, ignore_errors=True)
    print(f"{arguments.rounds} kills after a purchase, {killed_open} while it was open in the store, of which "
          f"{granted_again} before it was saved: each restart held the pack once")
    if killed_open == 0:
        raise SystemExit("no kill came before the store was told; the test showed nothing")


if __name__ == "__main__":
    sys.exit(main())
