#!/usr/bin/python3
"""Prints every figure that the game is held to, its limit and what the benchmarks measured, from their JSON results."""

import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

UNITS = {"s": 1, "ms": 1e-3, "us": 1e-6, "ns": 1e-9, "min": 60, "MB": 1, "%": 1, "": 1}


@dataclass
class Figure:
    name: str
    program: str
    entries: str
    field: str
    unit: str
    # None for a figure that is shown to explain another.
    limit: float | None
    # The unit in which the benchmark gives the field, when that differs; "time" comes in the entry's own unit.
    given_in: str | None = None

    def value(self, entry):
        given = entry["time_unit"] if self.field == "time" else self.given_in or self.unit
        raw = entry["real_time"] if self.field == "time" else entry[self.field]
        return raw * UNITS[given] / UNITS[self.unit]


FIGURES = [
    Figure("A problem, on average over all levels", "problems", "AverageProblem/", "per_problem", "us", 5, "s"),
    Figure("The slowest problem", "problems", "SlowestProblem/", "slowest_us", "us", 1000),
    Figure("Update and draw list of a crowded level, 99th percentile", "frame", "UpdateAndCompose", "p99_us", "us", 500),
    Figure("Draw calls of a crowded level", "frame", "UpdateAndCompose", "draw_calls", "", 40),
    Figure("An encrypted write, before the save", "preferences", "EncryptedWrite", "time", "us", 10),
    Figure("An encrypted read", "preferences", "EncryptedRead", "time", "us", 10),
    Figure("Process start to a usable home screen", "startup", "ProcessStartToHome", "time", "s", 1.2),
    Figure("The slowest first load of a scene", "startup", "FirstLoad/", "time", "s", 0.5),
    Figure("The game's work in a frame of play, 99th percentile", "play", "PlayAWholeSection", "p99_us", "us", 500),
    Figure("The game's work in a frame of play, worst", "play", "PlayAWholeSection", "worst_us", "us", 8000),
    Figure("Frames until a tap shows", "play", "PlayAWholeSection", "tap_frames", "", 1),
    Figure("Growth of live objects from level 5 to 60", "play", "PlayAWholeSection", "objects_growth_%", "%", 2),
    Figure("Growth of the heap from level 5 to 60", "play", "PlayAWholeSection", "heap_growth_%", "%", 2),
    Figure("Growth of the heap from level 55 to 60", "play", "PlayAWholeSection", "late_heap_growth_%", "%", None),
    Figure("The slowest change of language, until shown", "language", "ChangeLanguage/", "time", "ms", 100),
    Figure("The slowest frame of the hang test", "hang_test", "HangTestFrames", "slowest_ms", "ms", 8),
    Figure("Resident memory in play", "footprint", "MemoryAndRest", "playing_mb", "MB", 200),
    Figure("Resident memory in play above an empty GL window", "footprint", "MemoryAndRest", "above_bare_window_mb",
           "MB", 75),
    Figure("A core on the pause panel", "footprint", "MemoryAndRest", "paused_core_percent", "%", 3),
    Figure("A clean build", "build", "CleanBuild", "time", "min", 5),
]


def shown(value, unit, exact=False):
    # Two places after the point for two-digit figures, so that 75.03 against a limit of 75 does not show as 75.
    text = f"{value:g}" if exact else f"{value:.3g}" if value < 10 else f"{value:.2f}" if value < 100 else f"{value:.0f}"
    return f"{text} {unit}".strip().replace(" us", " µs")


def measure(figure, results):
    path = results / f"{figure.program}.json"
    if not path.exists():
        return "not run"
    entries = [entry for entry in json.loads(path.read_text())["benchmarks"] if re.match(figure.entries, entry["name"])]
    if not entries or any(entry.get("error_occurred") for entry in entries):
        return "failed"
    if figure.field != "time" and any(figure.field not in entry for entry in entries):
        return "not measured"
    worst = max(entries, key=figure.value)
    text = shown(figure.value(worst), figure.unit)
    if len(entries) > 1 and figure.field == "time":
        text += f" ({worst['name'].split('/')[1]})"
    return text + (" **over**" if figure.limit is not None and figure.value(worst) > figure.limit else "")


def main():
    results = Path(sys.argv[1])
    print("| Figure | Limit | Measured |")
    print("|---|---|---|")
    for figure in FIGURES:
        limit = "–" if figure.limit is None else shown(figure.limit, figure.unit, exact=True)
        print(f"| {figure.name} | {limit} | {measure(figure, results)} |")


if __name__ == "__main__":
    main()
