#!/usr/bin/env python3
"""Takes a picture of every window and popup, and of the drive in each camera, at several sizes and in each language.

usage: bench/screens.py [--build DIR | --game ZEPHON_SCRIPT] [--out DIR] [--sizes 1280x720,2400x1080,1024x768]
                        [--languages en,es] [--jobs 3] [--readme]

It plays bench/screens.play with `zephon-script` once for each size and language, into OUT/LANGUAGE-WxH/, and after
each picture reads what the game says of the texts on the screen: those smaller than a phone shows legibly, those cut
off, those that run into another text, and those that something else of the same window lies over. It lists them by picture and exits
with 1 when there are any. With --readme it also puts the English pictures of the title, home and the drive at
1280x720 in docs/images/ for the README.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The README's pictures: the name there, and the picture of the English run at 1280x720 it is taken from.
README = {"title.png": "title.png", "home.png": "home.png", "driving.png": "drive-chase.png"}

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
    parser.add_argument("--game", help="zephon-script itself, instead of the one in BUILD")
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "screens"))
    parser.add_argument("--sizes", default="1280x720,2400x1080,1024x768")
    parser.add_argument("--languages", default="en,es")
    parser.add_argument("--jobs", type=int, default=3, help="runs at once")
    parser.add_argument("--readme", action="store_true", help="take the README's pictures again")
    arguments = parser.parse_args()
    game = os.path.abspath(arguments.game or os.path.join(arguments.build, "bin", "zephon-script"))
    runs = [(language, size) for language in arguments.languages.split(",") for size in arguments.sizes.split(",")]
    out = os.path.abspath(arguments.out)
    with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
        results = list(pool.map(lambda run: play(game, run[1], run[0], os.path.join(out, f"{run[0]}-{run[1]}")), runs))
    trouble = False
    for (language, size), (report, finished) in zip(runs, results):
        trouble |= not finished
        for shot, found in report.items():
            for kind in ("small", "cut", "overlaps", "covered"):
                for what in found.get(kind, []):
                    trouble = True
                    print(f"{language}-{size} {shot}: {kind}: {what}", flush=True)
    if arguments.readme:
        for name, shot in README.items():
            shutil.copyfile(os.path.join(out, "en-1280x720", shot), os.path.join(ROOT, "docs", "images", name))
    sys.exit(1 if trouble else 0)


if __name__ == "__main__":
    main()
