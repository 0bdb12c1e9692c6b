#!/usr/bin/env python3
"""Takes a picture of every window and popup, and of the drive in each camera, at several sizes and in each language.

usage: bench/screens.py [--build DIR] [--out DIR] [--sizes 1280x720,2400x1080,1024x768] [--languages en,es]

It plays bench/screens.play with `zephon-script` once for each size and language, into OUT/LANGUAGE-WxH/, and after
each picture reads what the game says of the texts on the screen: those smaller than a phone shows legibly, those cut
off, those that run into another text, and those that something else of the same window lies over. It lists them by picture and exits
with 1 when there are any.
"""

import argparse
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The language is the second choice of the settings' switch; the game starts again so that the title speaks it too.
SPANISH = """until window M001_Welcome
tap TapToStart
until window M100_Home
tap Settings
until popup P001_Settings
tap Language
expect /settings/language == "Spanish"
tap Ok
until window M100_Home
restart
"""


def script(language):
    lines = []
    for line in open(os.path.join(ROOT, "bench", "screens.play")):
        lines.append(line)
        if line.startswith("shot "):
            lines.append("state\n")
    return (SPANISH if language == "es" else "") + "".join(lines)


def play(game, size, language, folder):
    os.makedirs(folder, exist_ok=True)
    text = script(language)
    done = subprocess.run([game, "--size", size, "--seed", "1", "-"], input=text, cwd=folder, capture_output=True,
                          text=True)
    shots = [line.split()[1] for line in text.splitlines() if line.startswith("shot ")]
    states = []
    for line in done.stdout.splitlines():
        try:
            states.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    report = {shot: state.get("legibility", {}) for shot, state in zip(shots, states)}
    with open(os.path.join(folder, "legibility.json"), "w") as out:
        json.dump(report, out, indent=1, ensure_ascii=False)
    if done.returncode != 0:
        print(f"{folder}: the script stopped: {done.stderr.strip().splitlines()[-1:]}", flush=True)
    return report, done.returncode == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "screens"))
    parser.add_argument("--sizes", default="1280x720,2400x1080,1024x768")
    parser.add_argument("--languages", default="en,es")
    arguments = parser.parse_args()
    game = os.path.join(os.path.abspath(arguments.build), "bin", "zephon-script")
    trouble = False
    for language in arguments.languages.split(","):
        for size in arguments.sizes.split(","):
            folder = os.path.join(os.path.abspath(arguments.out), f"{language}-{size}")
            report, finished = play(game, size, language, folder)
            trouble |= not finished
            for shot, found in report.items():
                for kind in ("small", "cut", "overlaps", "covered"):
                    for what in found.get(kind, []):
                        trouble = True
                        print(f"{language}-{size} {shot}: {kind}: {what}", flush=True)
    sys.exit(1 if trouble else 0)


if __name__ == "__main__":
    main()
