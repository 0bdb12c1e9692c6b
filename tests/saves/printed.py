"""What the kill tests share: how they start `zephon-script`, and how they read what it printed."""

import json


def command(game, data, seed, offline=False):
    """The script player on that data folder, reading its script from its input."""
    return [game, "--seed", str(seed), "--data-dir", data] + (["--offline"] if offline else []) + ["-"]


def parse_lines(text):
    """The JSON objects printed by whole lines; a line cut short by the kill is dropped."""
    objects = []
    for line in text.splitlines():
        try:
            value = json.loads(line)
        except json.JSONDecodeError:
            continue
        if isinstance(value, dict):
            objects.append(value)
    return objects
