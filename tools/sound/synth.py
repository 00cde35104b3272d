"""Signals and the operations on them. A signal is a numpy array of samples, and times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
HIGHEST_PARTIAL = 9000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a signal that long."""
    return np.arange(samples(seconds)) / RATE


def pitch(name):
    """The frequency of a note such as "A4" or "Bb3"."""
    semitone = SEMITONES[name[0]] + name.count("#") - name.count("b")
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - SEMITONES["A"]) / 12)


def glide(seconds, *frequencies):
    """A frequency for each sample, passing through the given ones at even intervals."""
    stops = np.linspace(0, seconds, len(frequencies))
    return np.exp(np.interp(clock(seconds), stops, np.log(frequencies)))


def oscillate(frequencies, harmonics=(1,)):
    """A tone that follows a frequency for each sample, with the given strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def strike(frequency, seconds, partials):
    """A struck or plucked body. Each partial is (frequency ratio, strength, decay time)."""
    time = clock(seconds)
    return sum(
        strength * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / decay)
        for ratio, strength, decay in partials
        if frequency * ratio < HIGHEST_PARTIAL
    )


def band_pass(signal, low, high):
    """Keeps the band between two frequencies, with gentle slopes."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    response = frequencies**2 / (frequencies**2 + low**2) / (1 + (frequencies / high) ** 4)
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed=0):
    """A band of noise with a peak of one, the same on every run."""
    band = band_pass(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return band / np.abs(band).max()


def shape(signal, attack=0.003, release=0.02, decay=np.inf):
    """Fades a signal in and out, so that it cannot click, and lets it die away in between."""
    time = np.arange(len(signal)) / RATE
    edges = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2 * np.exp(-time / decay)


def mix(*parts):
    """The sum of (start time, signal) pairs."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in parts))
    for start, signal in parts:
        total[samples(start) : samples(start) + len(signal)] += signal
    return total


def reverberate(signal, seconds, amount, seed=0):
    """Adds the sound of a room. The tail grows the signal by `seconds`."""
    room = shape(noise(seconds, 250, 3500, seed), attack=0.03, decay=seconds / 6)
    room *= amount / np.linalg.norm(room)
    room[0] = 1
    length = len(signal) + len(room)
    return np.fft.irfft(np.fft.rfft(signal, length) * np.fft.rfft(room, length), length)


def wrap(signal, seconds):
    """Folds whatever rings past the end back on to the start, which makes a loop seamless."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)
