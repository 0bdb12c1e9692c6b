#!/usr/bin/env python3
"""Measures the real game in a window on a virtual display, as a player meets it.

usage: bench/game-figures.py [BUILD_DIR]   (default build/release, after `ninja -C build/release zephon zephon-script pack`)

It makes a save by playing the first drive from a script, then starts `zephon` on that save under Xvfb and prints:
the pack's size, the time from launch to the title, the game's CPU time over 10 s on the title, at home and in the
pause, the time from a tap on the zone tile to the drive, and the memory held while driving. A screen counts as
shown from the first moment that the part of the picture that marks it matches what it settles into.
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release"))
BIN = os.path.join(BUILD, "bin")
WIDTH, HEIGHT = 1280, 720
TICKS = os.sysconf("SC_CLK_TCK")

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


def difference(a, b, channels=None):
    """The mean difference per channel, 0 to 255, over those channels only if given."""
    if len(a) != len(b) or not a:
        return 255.0
    channels = range(len(a)) if channels is None else channels
    return sum(abs(a[i] - b[i]) for i in channels) / max(len(channels), 1)


def bright_channels(picture, size=4):
    """The channels of the pixels that are nearly white: those of a name in white over a moving scene."""
    return [i + c for i in range(0, len(picture) - size + 1, size)
            if all(picture[i + c] >= 230 for c in range(3)) for c in range(3)]


def time_until_settled(screen, box, since, seconds, bright_only=False):
    """Watches a part of the screen for that long, and returns when it first came to look as it does at the end."""
    frames = []
    while time.monotonic() - since < seconds:
        frames.append((time.monotonic() - since, screen.crop(box)))
        time.sleep(0.02)
    final = frames[-1][1]
    channels = bright_channels(final) if bright_only else None
    shown = frames[-1][0]
    for moment, picture in reversed(frames):
        if difference(picture, final, channels) > 4:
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


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True,
                          capture_output=True, text=True).stdout.strip()


def main():
    work = tempfile.mkdtemp(prefix="zephon-figures-")
    try:
        pack = os.path.join(BIN, "zephon.pack")
        print(f"pack: {os.path.getsize(pack) / 2**20:.1f} MiB")

        saved = os.path.join(work, "data")
        os.mkdir(saved)
        subprocess.run([os.path.join(BIN, "zephon-script"), "--data-dir", saved,
                        os.path.join(ROOT, "tests", "journeys", "first-drive.play")], check=True)

        frames = os.path.join(work, "frames")
        os.mkdir(frames)
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
                                   "-fbdir", frames, "-nolisten", "tcp"], pass_fds=[write_end],
                                  stderr=subprocess.DEVNULL)
        os.close(write_end)
        display = ":" + os.read(read_end, 16).decode().strip()
        os.close(read_end)
        screen = Framebuffer(os.path.join(frames, "Xvfb_screen0"))
        while not os.path.exists(screen.path):
            time.sleep(0.01)
        try:
            env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
            launched = time.monotonic()
            game = subprocess.Popen([os.path.join(BIN, "zephon"), "--data-dir", saved, "--size",
                                     f"{WIDTH}x{HEIGHT}"], env=env)
            try:
                # The garage drifts slowly behind the name, so only the name's own white counts.
                title = time_until_settled(screen, TITLE_MARK, launched, 12, bright_only=True)
                print(f"launch to title: {title:.2f} s")
                window = xdotool(display, "search", "--sync", "--onlyvisible", "--pid", str(game.pid)).split()[0]

                def click(x, y, wait):
                    xdotool(display, "mousemove", "--window", window, str(x), str(y), "click", "1")
                    time.sleep(wait)

                print(f"title, CPU over 10 s: {cpu_over(game.pid, 10):.2f} s")
                click(640, 360, 3)
                print(f"home, CPU over 10 s: {cpu_over(game.pid, 10):.2f} s")
                # The save was made on the script's clock, so on the device's the starter pack has run out, and its
                # last chance opens once over home. Its close button lies where home has nothing to tap.
                click(1073, 108, 2)
                click(1106, 654, 3)
                click(704, 402, 3)
                tapped = time.monotonic()
                xdotool(display, "mousemove", "--window", window, "340", "402", "click", "1")
                print(f"zone tile to driving: {time_until_settled(screen, HUD_MARK, tapped, 15):.2f} s")

                xdotool(display, "keydown", "--window", window, "Up")
                resident = 0.0
                driving = time.monotonic()
                before = cpu_seconds(game.pid)
                while time.monotonic() - driving < 12:
                    resident = max(resident, status(game.pid, "VmRSS"))
                    time.sleep(0.25)
                used = cpu_seconds(game.pid) - before
                xdotool(display, "keyup", "--window", window, "Up")
                print(f"driving: at most {resident:.0f} MiB resident (peak {status(game.pid, 'VmHWM'):.0f} MiB), "
                      f"CPU {used / 12:.2f} s per second")

                xdotool(display, "key", "--window", window, "p")
                time.sleep(1)
                print(f"pause, CPU over 10 s: {cpu_over(game.pid, 10):.2f} s")
            finally:
                game.send_signal(signal.SIGTERM)
                game.wait(30)
        finally:
            server.terminate()
            server.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
