#!/usr/bin/env python3
"""Measures the real game in a window on a virtual display, as a player meets it.

usage: bench/game-figures.py [BUILD_DIR] [--vs OTHER_BUILD_DIR] [--runs N] [--drive-only] [--shots DIR]

BUILD_DIR is build/release by default, after `ninja -C build/release zephon zephon-script pack`. It makes a save by
playing the first drive from a script, then starts `zephon` on a copy of that save under Xvfb and prints: the pack's
size, the time from launch to the title, the game's CPU time over 10 s on the title, at home and in the pause, the time
from a tap on the zone tile to the drive, and, over 12 s of driving through the city, the frames a second, the 95th
and 99th percentile frame times and the memory held. The game's sound goes to a file through OpenAL's wave driver, so
that what it holds counts as on a device with a sound card.

With --vs, each run of BUILD_DIR is followed by one of OTHER_BUILD_DIR in the same minutes, and the end gives the
median of each figure for both and the median of their ratios, pair by pair. --drive-only leaves out the three
figures of CPU time, which take 30 s of each run. --shots keeps a picture of each run's drive, halfway through.

A screen counts as shown from the first moment that the part of the picture that marks it looks as it settles. The
frames are counted as the game hands them to its window, through bench/present-times.c, loaded before the game.
"""

import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTH, HEIGHT = 1280, 720
TICKS = os.sysconf("SC_CLK_TCK")
DRIVE_SECONDS = 12
# The car is pulling away in the first of them, and the frames from then on are the drive's.
DRIVE_SETTLING = 1.0

# What marks each screen at 1280x720: the name on the title, and the speedometer of the drive's HUD.
TITLE_MARK = (360, 95, 560, 90)
HUD_MARK = (500, 20, 280, 75)


class Framebuffer:
    """The virtual display's picture, which Xvfb keeps in a file as an X window dump."""

    def __init__(self, path):
        self.path = path

    def crop(self, box):
        x, y, w, h = box
        with open(self.path, "rb") as f:
            header = f.read(100)
            header_size, = struct.unpack(">I", header[:4])
            bits_per_pixel, = struct.unpack(">I", header[44:48])
            bytes_per_line, = struct.unpack(">I", header[48:52])
            colours, = struct.unpack(">I", header[76:80])
            start = header_size + 12 * colours
            size = bits_per_pixel // 8
            rows = []
            for row in range(y, y + h):
                f.seek(start + row * bytes_per_line + x * size)
                rows.append(f.read(w * size))
        return b"".join(rows)


def write_png(path, picture, width, height, size=4):
    """Writes what `crop` read, blue first as the display holds it, as an RGB picture."""
    rows = b"".join(b"\0" + bytes(value for i in range(row * width * size, (row + 1) * width * size, size)
                                   for value in (picture[i + 2], picture[i + 1], picture[i]))
                    for row in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def difference(a, b):
    """The mean difference per channel, 0 to 255."""
    if len(a) != len(b) or not a:
        return 255.0
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


def white_pixels(picture, size=4):
    """The offsets of the pixels that are nearly white."""
    return {i for i in range(0, len(picture) - size + 1, size) if all(picture[i + c] >= 230 for c in range(3))}


def watch(screen, box, since, seconds):
    frames = []
    while time.monotonic() - since < seconds:
        frames.append((time.monotonic() - since, screen.crop(box)))
        time.sleep(0.02)
    return frames


def time_until_settled(screen, box, since, seconds):
    """Watches a part of the screen for that long, and returns when it first came to look as it does at the end."""
    frames = watch(screen, box, since, seconds)
    final = frames[-1][1]
    shown = frames[-1][0]
    for moment, picture in reversed(frames):
        if difference(picture, final) > 4:
            break
        shown = moment
    return shown


def time_until_white_shown(screen, box, since, seconds, steady=3.0):
    """Watches a part of the screen where white letters stand over a moving scene, and returns when they came.

    The letters are the pixels that stay white through the last `steady` seconds; whatever drifts behind them leaves
    that set, or the odd pixel of it, so only the letters' arrival counts: the first moment from which on nearly all
    of them are white."""
    frames = watch(screen, box, since, seconds)
    last = frames[-1][0]
    letters = None
    for moment, picture in frames:
        if moment >= last - steady:
            white = white_pixels(picture)
            letters = white if letters is None else letters & white
    if not letters:
        return None
    shown = last
    for moment, picture in reversed(frames):
        if sum(1 for i in letters if all(picture[i + c] >= 230 for c in range(3))) < 0.9 * len(letters):
            break
        shown = moment
    return shown


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def cpu_over(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return cpu_seconds(pid) - before


def status(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return 0.0


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def frame_figures(path, start, end):
    """Frames a second and the 95th and 99th percentile frame times in ms, between two monotonic moments."""
    try:
        with open(path) as f:
            moments = [int(line) / 1e9 for line in f if line.strip()]
    except FileNotFoundError:
        return {}
    moments = [m for m in moments if start <= m <= end]
    if len(moments) < 3:
        return {}
    gaps = [(b - a) * 1000 for a, b in zip(moments, moments[1:])]
    return {"drive fps": (len(moments) - 1) / (moments[-1] - moments[0]), "drive p95 ms": percentile(gaps, 0.95),
            "drive p99 ms": percentile(gaps, 0.99)}


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True,
                          capture_output=True, text=True).stdout.strip()


class Display:
    """A virtual display of its own for one run."""

    def __init__(self, folder):
        self.frames = folder

    def __enter__(self):
        os.makedirs(self.frames, exist_ok=True)
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                        f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.frames, "-nolisten", "tcp"],
                                       pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.name = ":" + os.read(read_end, 16).decode().strip()
        os.close(read_end)
        self.screen = Framebuffer(os.path.join(self.frames, "Xvfb_screen0"))
        while not os.path.exists(self.screen.path):
            time.sleep(0.01)
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.frames, ignore_errors=True)


def make_save(build, work):
    saved = os.path.join(work, "save")
    os.mkdir(saved)
    subprocess.run([os.path.join(build, "bin", "zephon-script"), "--data-dir", saved,
                    os.path.join(ROOT, "tests", "journeys", "first-drive.play")], check=True,
                   stdout=subprocess.DEVNULL)
    return saved


def run(build, save, shim, work, drive_only, shot=None):
    """One start of the game on a fresh copy of the save: its figures, by name."""
    figures = {"pack MiB": os.path.getsize(os.path.join(build, "bin", "zephon.pack")) / 2**20}
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(save, data)
    presents = os.path.join(work, "presents")
    if os.path.exists(presents):
        os.remove(presents)
    with Display(os.path.join(work, "display")) as display:
        # The game plays its sound into a file, as OpenAL's wave driver does, so that what sound holds counts as it
        # does on a device with a sound card.
        sound = os.path.join(work, "openal.conf")
        with open(sound, "w") as conf:
            conf.write(f"[general]\ndrivers=wave\n[wave]\nfile={os.path.join(work, 'heard.wav')}\n")
        env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy", ZEPHON_PRESENT_TIMES=presents,
                   LD_PRELOAD=shim, ALSOFT_CONF=sound)
        launched = time.monotonic()
        game = subprocess.Popen([os.path.join(build, "bin", "zephon"), "--data-dir", data, "--size",
                                 f"{WIDTH}x{HEIGHT}"], env=env)
        try:
            figures["launch to title s"] = time_until_white_shown(display.screen, TITLE_MARK, launched, 8)
            window = xdotool(display.name, "search", "--sync", "--onlyvisible", "--pid", str(game.pid)).split()[0]

            def click(x, y, wait):
                xdotool(display.name, "mousemove", "--window", window, str(x), str(y), "click", "1")
                time.sleep(wait)

            if not drive_only:
                figures["title CPU s/10 s"] = cpu_over(game.pid, 10)
            click(640, 360, 3)
            if not drive_only:
                figures["home CPU s/10 s"] = cpu_over(game.pid, 10)
            # The save was made on the script's clock, so on the device's the starter pack has run out, and its last
            # chance opens once over home. Its close button lies where home has nothing to tap. The free roam card lies
            # under (600, 400) whether it stands alone or beside the races.
            click(1073, 108, 2)
            click(1106, 654, 3)
            click(600, 400, 3)
            tapped = time.monotonic()
            xdotool(display.name, "mousemove", "--window", window, "340", "402", "click", "1")
            figures["zone tile to drive s"] = time_until_settled(display.screen, HUD_MARK, tapped, 15)

            xdotool(display.name, "keydown", "--window", window, "Up")
            resident = 0.0
            driving = time.monotonic()
            before = cpu_seconds(game.pid)
            while time.monotonic() - driving < DRIVE_SECONDS:
                resident = max(resident, status(game.pid, "VmRSS"))
                time.sleep(0.25)
                if shot and time.monotonic() - driving >= DRIVE_SECONDS / 2:
                    write_png(shot, display.screen.crop((0, 0, WIDTH, HEIGHT)), WIDTH, HEIGHT)
                    shot = None
            figures["drive CPU s/s"] = (cpu_seconds(game.pid) - before) / DRIVE_SECONDS
            xdotool(display.name, "keyup", "--window", window, "Up")
            figures.update(frame_figures(presents, driving + DRIVE_SETTLING, driving + DRIVE_SECONDS))
            figures["drive MiB resident"] = resident
            figures["drive MiB peak"] = status(game.pid, "VmHWM")

            if not drive_only:
                xdotool(display.name, "key", "--window", window, "p")
                time.sleep(1)
                figures["pause CPU s/10 s"] = cpu_over(game.pid, 10)
        finally:
            game.send_signal(signal.SIGTERM)
            game.wait(30)
    return figures


def show(figures):
    return ", ".join(f"{name} {value:.2f}" if value is not None else f"{name} -" for name, value in figures.items())


def median_of(runs, name):
    values = [figures[name] for figures in runs if figures.get(name) is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--vs", help="a second build to measure in turn with the first")
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--drive-only", action="store_true")
    parser.add_argument("--shots", help="a folder for a picture of each run's drive, halfway through")
    options = parser.parse_args()
    builds = [os.path.abspath(options.build)] + ([os.path.abspath(options.vs)] if options.vs else [])

    work = tempfile.mkdtemp(prefix="game-figures-")
    try:
        shim = os.path.join(work, "present-times.so")
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, os.path.join(ROOT, "bench", "present-times.c"),
                        "-ldl"], check=True)
        saves = []
        for i, build in enumerate(builds):
            os.mkdir(os.path.join(work, str(i)))
            saves.append(make_save(build, os.path.join(work, str(i))))
        runs = [[] for _ in builds]
        for number in range(options.runs):
            for i, build in enumerate(builds):
                load = os.getloadavg()[0]
                shot = os.path.join(options.shots, f"drive-{'ab'[i]}{number + 1}.png") if options.shots else None
                for attempt in range(3):
                    try:
                        figures = run(build, saves[i], shim, os.path.join(work, str(i)), options.drive_only, shot)
                        break
                    except (OSError, subprocess.CalledProcessError) as error:
                        # Another program on the machine can end a virtual display: that run counts for nothing.
                        print(f"run {number + 1} lost its display ({error}); again", flush=True)
                else:
                    raise RuntimeError("the display kept going away")
                runs[i].append(figures)
                print(f"run {number + 1}, {'AB'[i] if len(builds) > 1 else ''} {build} (load {load:.1f}): "
                      f"{show(figures)}", flush=True)
        names = list(dict.fromkeys(name for figures in runs[0] for name in figures))
        print()
        for name in names:
            line = f"{name}: median {median_of(runs[0], name) or 0:.2f}"
            if len(builds) > 1:
                ratios = [a[name] / b[name] for a, b in zip(*runs) if a.get(name) and b.get(name)]
                line += f", against {median_of(runs[1], name) or 0:.2f}"
                if ratios:
                    line += f", ratio {statistics.median(ratios):.2f} ({min(ratios):.2f} to {max(ratios):.2f})"
            print(line)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
