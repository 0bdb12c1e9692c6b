#!/usr/bin/env python3
"""Plays the real game at random for a long time, over many seeds, and reports every run that went wrong.

usage: bench/abuse.py [--build DIR] [--seeds 1-20] [--seconds 600] [--saves fresh,rich] [--networks online,offline]
                      [--jobs 3] [--no-causes]

Each run is `monkey SECONDS` on a save of its own: a new one, or a copy of a rich one that a first run makes by
buying gold in the store and playing for a while. A run fails when the script player fails (a crash, an error in a
callback, a dead end, the wallet moving while nobody touches the game), when the game logs an error, or when the
wallet moves in a frame in which no analytics event was written and no purchase was reported. A sanitizer's report
in the log fails it too; run it on build/sanitize with the options of scripts/test.
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "saves"))
from printed import parse_lines as lines  # noqa: E402  The kill tests read what the game prints the same way.

# A purchase of gold in the store, then play: the save has more than a new one, and has bought before.
RICH = """until window M001_Welcome
tap TapToStart
until window M100_Home
tap Left/Buttons/Garage
until window M200_Garage
wait 10
tap Gold
until popup P900_Store
await /texts has $0.99
tap product
tap ConfirmPurchase
until popup P200_Purchase
tap Continue
until popup P900_Store
tap Back
await /popup == null
monkey 200
state
"""

# Words of the game's log, and of the sanitizers, that tell of trouble.
TROUBLE = ("Error", "error:", "ERROR", "damaged", "cannot be", "is not saved", "Sanitizer", "runtime error")


def seeds(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def unexplained_changes(out):
    """Wallets that moved in a frame in which no event was written and no sale reported. A trace prints its lines in
    the order of the traces, each frame, so a cause of the same frame comes just before the wallet's line."""
    changes = []
    wallet = None
    caused = False
    for line in lines(out):
        if "/events" in line or "/sales" in line:
            caused = True
            continue
        if "/wallet" not in line:
            caused = False
            continue
        if wallet is not None and not caused:
            changes.append({k: (wallet.get(k), v) for k, v in line["/wallet"].items() if wallet.get(k) != v})
        wallet = line["/wallet"]
        caused = False
    return changes


def run(game, data, seed, seconds, offline, environment, causes):
    traces = "trace /events\ntrace /sales\ntrace /wallet\n" if causes else ""
    script = f"{traces}monkey {seconds}\nstate\n"
    command = [game, "--seed", str(seed), "--data-dir", data] + (["--offline"] if offline else []) + ["-"]
    started = time.monotonic()
    done = subprocess.run(command, input=script, capture_output=True, text=True, env=environment,
                          timeout=seconds * 20 + 600)
    took = time.monotonic() - started
    problems = []
    if done.returncode != 0:
        problems.append(f"exit {done.returncode}: {done.stderr.strip().splitlines()[-1:] or ''}")
    problems += [
        line
        for line in done.stderr.splitlines()
        if any(word in line for word in TROUBLE)
    ][:5]
    for moved in unexplained_changes(done.stdout)[:5]:
        problems.append(f"the wallet moved with no cause: {moved}")
    final = [line for line in lines(done.stdout) if "wallet" in line]
    wallet = final[-1]["wallet"] if final else {}
    return took, problems, done.stderr, {k: wallet.get(k) for k in ("Soft", "Hard")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--seeds", default="1-20")
    parser.add_argument("--seconds", type=float, default=600)
    parser.add_argument("--saves", default="fresh,rich")
    parser.add_argument("--networks", default="online,offline")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--no-causes", action="store_true",
                        help="do not trace the wallet for causes, which makes each frame cost three times as much")
    parser.add_argument("--logs", help="a folder to keep the log of each failed run in")
    arguments = parser.parse_args()
    game = os.path.join(arguments.build, "bin", "zephon-script")
    environment = dict(os.environ,
                       LSAN_OPTIONS=f"suppressions={ROOT}/tests/leaks.supp:print_suppressions=0",
                       UBSAN_OPTIONS="print_stacktrace=1")
    work = tempfile.mkdtemp(prefix="zephon-abuse-")
    try:
        rich = os.path.join(work, "rich")
        os.mkdir(rich)
        done = subprocess.run([game, "--seed", "1", "--data-dir", rich, "-"], input=RICH, capture_output=True,
                              text=True, env=environment)
        if done.returncode != 0:
            raise SystemExit(f"the rich save could not be made:\n{done.stderr}")
        wallet = [line for line in lines(done.stdout) if "wallet" in line][-1]["wallet"]
        print(f"rich save: Soft {wallet['Soft']}, Hard {wallet['Hard']}", flush=True)

        def one(save, network, seed):
            data = os.path.join(work, f"{save}-{network}-{seed}")
            if save == "rich":
                shutil.copytree(rich, data)
            else:
                os.mkdir(data)
            result = run(game, data, seed, arguments.seconds, network == "offline", environment,
                         not arguments.no_causes)
            shutil.rmtree(data, ignore_errors=True)
            return (save, network, seed) + result

        runs = [(save, network, seed) for save in arguments.saves.split(",") for network in arguments.networks.split(",")
                for seed in seeds(arguments.seeds)]
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
            for save, network, seed, took, problems, log, wallet in pool.map(lambda r: one(*r), runs):
                verdict = "ok" if not problems else "FAILED"
                print(f"{save:5} {network:7} seed {seed:3}: {verdict} in {took:5.1f} s, wallet {wallet}", flush=True)
                for problem in problems:
                    print(f"    {problem}", flush=True)
                if problems:
                    failed += 1
                    if arguments.logs:
                        os.makedirs(arguments.logs, exist_ok=True)
                        with open(os.path.join(arguments.logs, f"{save}-{network}-{seed}.log"), "w") as f:
                            f.write(log)
        print(f"{len(runs) - failed} of {len(runs)} runs held")
        return 1 if failed else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
