"""The two loops. A note is written "C5" for one beat or "C5:.5" for half of one; "-" is a rest and "|" ends a bar."""

from collections import namedtuple

import numpy as np

from instruments import bass, flute, guitar, marimba, music_box, pad, shaker, wood_block
from synth import mix, pitch, reverberate, wrap

Phrase = namedtuple("Phrase", "chords tune")

# Two bass notes, then three for the middle voices, chosen to move little from chord to chord.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Gm": "G2 D3 G3 Bb3 D4",
    "Am": "A2 E3 A3 C4 E4",
    "Bb": "Bb2 F3 Bb3 D4 F4",
}

WALTZ_OPENING = "A4 C5 F5 | E5:1.5 D5:.5 A4 | Bb4 D5 F5 | E5:2 C5 | "
WALTZ_QUESTION = Phrase("F Dm Bb C F Am Bb C", WALTZ_OPENING + "A4 C5 F5 | A5:1.5 G5:.5 E5 | F5 D5 Bb4 | C5:2 -")
WALTZ_ANSWER = Phrase("F Dm Bb C F Bb C F", WALTZ_OPENING + "A5:1.5 G5:.5 F5 | D5 F5 D5 | C5 G5:1.5 E5:.5 | F5:2 -")
WALTZ_BRIDGE = Phrase(
    "Bb C Am Dm Gm C Bb C",
    """D5:.5 F5:.5 Bb5 A5 | G5:2 E5 | C5:.5 E5:.5 A5 G5 | F5:2 D5 |
       Bb4:.5 D5:.5 G5 F5 | E5 F5 G5 | F5:1.5 D5:.5 Bb4 | G4:2 -""",
)
TIPTOE = Phrase(
    "C Am F G C Am G C",
    """E5 G5:.5 E5:.5 C5 G4 | A4:.5 C5:.5 E5:.5 D5:.5 C5 - | A4 C5:.5 A4:.5 F5 E5 | D5:1.5 B4:.5 G4 - |
       E5 G5:.5 E5:.5 C5 G4 | A4:.5 C5:.5 E5:.5 G5:.5 A5 E5 | G5:.5 F5:.5 D5:.5 B4:.5 G4 D5 | C5:2 -:2""",
)
TIPTOE_BRIDGE = Phrase(
    "F C Dm G F Em Dm G",
    """A5:1.5 G5:.5 F5 C5 | E5:1.5 F5:.5 G5:2 | F5:1.5 E5:.5 D5 A4 | B4 C5 D5 - |
       A5:1.5 G5:.5 F5 C5 | G5:1.5 E5:.5 B4:2 | A4 D5 F5 E5 | D5:2 -:2""",
)


def read_bar(text, beats_per_bar):
    """Yields the (beat, frequency, beats) of each note of a bar."""
    beat = 0
    for note in text.split():
        name, _, length = note.partition(":")
        beats = float(length or 1)
        if name != "-":
            yield beat, pitch(name), beats
        beat += beats
    if beat != beats_per_bar:
        raise ValueError(f"The bar '{text.strip()}' has {beat} beats, not {beats_per_bar}")


class Band:
    """Collects what the players play, phrase by phrase, and mixes it into a stereo loop."""

    def __init__(self, tempo, beats_per_bar, accompany, swing=0):
        self.beat_seconds = 60 / tempo
        self.beats_per_bar = beats_per_bar
        self.accompany = accompany
        self.swing = swing
        self.bar_start = 0
        self.sounds = []
        self.touch = np.random.default_rng(0)

    def perform(self, phrase, *leads):
        """Plays a phrase. Each lead is (instrument, volume, octaves up)."""
        for chord, bar in zip(phrase.chords.split(), phrase.tune.split("|"), strict=True):
            self.accompany(self, *map(pitch, CHORDS[chord].split()))
            for beat, frequency, beats in read_bar(bar, self.beats_per_bar):
                for instrument, volume, octaves in leads:
                    self.play(instrument, beat, frequency * 2**octaves, beats, volume, pan=0.1)
            self.bar_start += self.beats_per_bar

    def play(self, instrument, beat, frequency, beats, volume, pan=0):
        self.hit(instrument(frequency, beats * self.beat_seconds), beat, volume, pan)

    def hit(self, signal, beat, volume, pan):
        """Places a sound in the current bar, a little unevenly, as a hand would."""
        late = (self.swing if beat % 1 else 0) + self.touch.uniform(0, 0.015)
        start = (self.bar_start + beat + late) * self.beat_seconds
        self.sounds.append((start, signal * volume * self.touch.uniform(0.88, 1), pan))

    def loop(self):
        return np.column_stack([self.channel(side) for side in (-1, 1)])

    def channel(self, side):
        dry = mix(*((start, signal * np.sqrt(1 + side * pan)) for start, signal, pan in self.sounds))
        return wrap(reverberate(dry, 1.6, 0.15, seed=side + 1), self.bar_start * self.beat_seconds)


def sway(band, root, fifth, low, middle, high):
    band.play(bass, 0, root, 2, 0.36)
    band.play(bass, 2, fifth, 0.9, 0.18)
    for beat, frequency in ((0.5, low), (1, middle), (1.5, high), (2, middle), (2.5, low)):
        band.play(guitar, beat, frequency, 1, 0.3, pan=-0.45)
    for frequency in (low, middle, high):
        band.play(pad, 0, frequency, 3, 0.055, pan=0.4)


def stroll(band, root, fifth, *chord):
    for beat, frequency in ((0, root), (2, fifth)):
        band.play(bass, beat, frequency, 0.9, 0.42)
        for string, note in enumerate(chord):
            band.play(guitar, beat + 1, note, 0.3, 0.2, pan=-0.25 * (string + 1))
    for eighth in range(8):
        band.hit(shaker(eighth), eighth / 2, 0.06 if eighth % 2 else 0.1, pan=0.6)
    band.hit(wood_block(2 * chord[-1]), 3.5, 0.1, pan=0.5)


def menu():
    band = Band(tempo=112, beats_per_bar=3, accompany=sway)
    band.perform(WALTZ_QUESTION, (music_box, 0.55, 0))
    band.perform(WALTZ_ANSWER, (music_box, 0.55, 0))
    band.perform(WALTZ_BRIDGE, (flute, 0.36, 0))
    band.perform(WALTZ_ANSWER, (flute, 0.32, 0), (music_box, 0.16, 1))
    return band.loop()


def level():
    band = Band(tempo=104, beats_per_bar=4, accompany=stroll, swing=0.08)
    band.perform(TIPTOE, (marimba, 0.6, 0))
    band.perform(TIPTOE_BRIDGE, (flute, 0.25, 0))
    band.perform(TIPTOE, (marimba, 0.5, -1), (music_box, 0.3, 0))
    return band.loop()
