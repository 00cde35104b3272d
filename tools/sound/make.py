#!/usr/bin/python3
"""Synthesises the sounds into assets/sound, and prints what each measures once it is decoded again."""

import argparse
import subprocess
from functools import partial
from pathlib import Path

import numpy as np

import effects
import music
from synth import RATE, samples

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sound"
FULL_SCALE = 32767
PEAK_LIMIT = -3
QUALITY = 5

# How each sound is made, and the level of its loudest tenth of a second in dB: this is the game's mix.
LOOPS = {"menu": (music.menu, -16), "level": (music.level, -19)}
EFFECTS = {
    "tap": (effects.tap, -20),
    "key": (effects.key, -21),
    "right": (effects.right, -14),
    "wrong": (effects.wrong, -15),
    "shot": (effects.shot, -17),
    "fumble": (effects.fumble, -19),
    "burst": (effects.burst, -16),
    "pop": (effects.pop, -20),
    "step-1": (partial(effects.step, 150), -27),
    "step-2": (partial(effects.step, 175), -27),
    "step-3": (partial(effects.step, 130), -27),
    "tick": (effects.tick, -17),
    "go": (effects.go, -14),
    "win": (effects.win, -13),
    "lose": (effects.lose, -16),
    "caw": (effects.caw, -23),
}
SOUNDS = LOOPS | EFFECTS


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def peak(frames):
    return decibels(np.abs(frames).max())


def loudest(frames):
    window = samples(0.1)
    energy = np.cumsum(np.pad((frames**2).mean(axis=1), window))
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def seam(frames):
    """The jump from a loop's last sample to its first, as a multiple of the usual step between samples."""
    return np.abs(frames[0] - frames[-1]).max() / np.diff(frames, axis=0).std()


def encode(frames, path):
    # A fixed serial number keeps the file the same from run to run.
    command = ["oggenc", "--quiet", "--serial=1", f"--quality={QUALITY}", f"--output={path}"]
    layout = ["--raw", f"--raw-chan={frames.shape[1]}", f"--raw-rate={RATE}", "-"]
    subprocess.run(command + layout, input=np.round(frames * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / FULL_SCALE


def make(name):
    synthesise, level = SOUNDS[name]
    signal = synthesise()
    frames = signal.reshape(len(signal), -1)
    frames = frames * 10 ** ((level - loudest(frames)) / 20)
    if peak(frames) > PEAK_LIMIT:
        raise SystemExit(f"{name} peaks at {peak(frames):.1f} dB: lower its level")
    path = FOLDER / f"{name}.ogg"
    encode(frames, path)
    report(name, decode(path, frames.shape[1]))


def report(name, frames):
    line = f"{name:8}{len(frames) / RATE:6.2f} s  peak {peak(frames):5.1f} dB  loudest {loudest(frames):5.1f} dB"
    print(f"{line}  seam {seam(frames):.2f}" if name in LOOPS else line)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to make; all of them by default")
    names = parser.parse_args().names or SOUNDS
    if unknown := set(names) - set(SOUNDS):
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names:
        make(name)


if __name__ == "__main__":
    main()
