"""Each instrument turns a frequency and a note's length into a signal, which may ring on past that length."""

import numpy as np

from synth import clock, noise, oscillate, shape, strike


def marimba(frequency, seconds):
    partials = [(1, 1, 0.24), (2, 0.08, 0.12), (4, 0.28, 0.05), (9.9, 0.05, 0.015)]
    return shape(strike(frequency, seconds + 0.6, partials), release=0.2)


def music_box(frequency, seconds):
    partials = [(1, 1, 0.55), (2, 0.25, 0.3), (3, 0.08, 0.16), (5.4, 0.06, 0.05)]
    return shape(strike(frequency, seconds + 0.9, partials), release=0.5)


def guitar(frequency, seconds):
    plucked_at = 0.22
    partials = [(n, np.sin(n * np.pi * plucked_at) / n**1.5, 0.6 / n**0.8) for n in range(1, 11)]
    return shape(strike(frequency, seconds + 0.25, partials), attack=0.005, release=0.22)


def bass(frequency, seconds):
    # The upper partials carry the note on a phone's speaker, which cannot play the lowest.
    partials = [(1, 1, 0.5), (2, 0.6, 0.3), (3, 0.3, 0.2), (4, 0.15, 0.12), (5, 0.06, 0.08)]
    return shape(strike(frequency, seconds + 0.05, partials), attack=0.008, release=0.12)


def flute(frequency, seconds):
    length = seconds + 0.05
    tone = oscillate(vibrato(frequency, length), (1, 0.22, 0.1, 0.025))
    breath = 0.05 * noise(length, frequency, 3 * frequency)
    return shape(tone + breath, attack=0.05, release=0.12, decay=1.8)


def bassoon(frequency, seconds):
    tone = oscillate(vibrato(frequency, seconds), (0.7, 0.8, 0.45, 0.2, 0.08, 0.03))
    return shape(tone, attack=0.035, release=0.1, decay=1.2)


def pad(frequency, seconds):
    steady = np.full_like(clock(seconds + 0.4), frequency)
    voices = sum(oscillate(steady * detune, (1, 0.3, 0.12)) for detune in (0.997, 1, 1.004))
    return shape(voices / 3, attack=0.4, release=0.5)


def shaker(seed):
    return shape(noise(0.09, 3500, 7000, seed), attack=0.012, decay=0.025)


def wood_block(frequency):
    return shape(strike(frequency, 0.16, [(1, 1, 0.028), (2.4, 0.3, 0.012), (4.1, 0.08, 0.006)]), attack=0.0015)


def vibrato(frequency, seconds):
    """A held note starts straight and begins to waver, as a player's does."""
    time = clock(seconds)
    depth = 0.005 * np.clip((time - 0.15) / 0.35, 0, 1)
    return frequency * (1 + depth * np.sin(2 * np.pi * 5.2 * time))
