"""The short sounds. The tuned ones keep to notes that both loops' keys share, so they agree with the music."""

from instruments import bassoon, flute, guitar, marimba, music_box, wood_block
from synth import band_pass, glide, mix, noise, oscillate, pitch, reverberate, shape


def run(instrument, notes, gap):
    """Notes one after another, or a chord when the gap is tiny."""
    return mix(*((index * gap, instrument(pitch(note), gap)) for index, note in enumerate(notes.split())))


def bubble(seconds, *frequencies):
    return shape(oscillate(glide(seconds, *frequencies), (1, 0.12)), decay=seconds / 3)


def puff(seconds, low, high, seed=0):
    return shape(noise(seconds, low, high, seed), attack=0.008, release=seconds / 3, decay=seconds / 4)


def damped(signal, decay):
    return shape(signal, attack=0.001, decay=decay)


def tap():
    return mix((0, bubble(0.09, 480, 720, 780)), (0, 0.4 * wood_block(pitch("G5"))))


def key():
    return wood_block(pitch("E5"))


def right():
    chime = mix((0, run(music_box, "E5 G5 C6", 0.07)), (0.14, 0.25 * run(music_box, "G6", 0)))
    return damped(chime, 0.4)


def wrong():
    """Two soft falling notes: "oh-oh", and no buzzer."""
    return mix((0, damped(run(marimba, "G4", 0), 0.2)), (0.16, damped(run(marimba, "E4", 0), 0.4)))


def shot():
    whistle = shape(oscillate(glide(0.24, 420, 1100, 1570), (1, 0.15)), attack=0.015, release=0.1, decay=0.16)
    twinkle = damped(run(music_box, "G6 C7", 0.05), 0.1)
    thump = mix((0, bubble(0.12, 330, 150)), (0, 0.6 * puff(0.3, 700, 3200)))
    return mix((0, thump), (0.01, 0.55 * whistle), (0.1, 0.18 * twinkle))


def fumble():
    sputter = [(0.075 * index, 0.6 * puff(0.1, 250, 1300, index)) for index in range(3)]
    droop = shape(oscillate(glide(0.34, 390, 440, 330, 350, 250, 265, 190), (1, 0.3, 0.1)), attack=0.02, release=0.15)
    return mix(*sputter, (0.1, 0.35 * droop))


def burst():
    scraps = [(0.07 + 0.05 * index, 0.3 * 0.8**index * bubble(0.07, frequency, 1.5 * frequency))
              for index, frequency in enumerate((700, 1050, 820, 1300, 980))]
    return mix((0, bubble(0.16, 520, 220, 140)), (0, puff(0.42, 350, 2400)), *scraps)


def pop():
    return bubble(0.1, 380, 760, 1150)


def step(frequency):
    thud = shape(oscillate(frequency * glide(0.14, 1.5, 1, 0.8), (1, 0.5, 0.1)), decay=0.03)
    return mix((0, thud), (0.008, 0.4 * puff(0.12, 400, 1800, seed=frequency)))


def tick():
    return mix((0, damped(run(marimba, "G4", 0), 0.2)), (0, 0.4 * wood_block(pitch("G5"))))


def go():
    return damped(mix((0, run(marimba, "C5 E5 G5", 0.015)), (0.03, 0.8 * run(music_box, "C6", 0))), 0.5)


def win():
    fanfare = [(0, "G4", 0.13), (0.14, "C5", 0.13), (0.28, "E5", 0.13), (0.42, "A5", 0.26),
               (0.7, "G5", 0.13), (0.84, "A5", 0.13), (0.98, "C6", 0.7)]
    tune = [(start, volume * instrument(pitch(note), seconds))
            for start, note, seconds in fanfare
            for instrument, volume in ((marimba, 0.7), (flute, 0.4))]
    chords = [(0.42, 0.5 * run(guitar, "F3 A3 C4 F4", 0.015)), (0.98, 0.4 * run(music_box, "C4 G4 C5 E5", 0.02))]
    return reverberate(mix(*tune, *chords, (1.15, 0.16 * run(music_box, "E6 G6 A6 C7", 0.08))), 0.7, 0.14)


def lose():
    """A comic shrug that comes to rest on a major chord."""
    shrug = [(0, "A4", 0.27), (0.3, "G4", 0.27), (0.6, "D4", 0.27), (0.9, "C4", 0.65)]
    tune = [(start, bassoon(pitch(note), seconds)) for start, note, seconds in shrug]
    return reverberate(mix(*tune, (0.9, 0.4 * run(marimba, "E4 G4 C5", 0.06))), 0.5, 0.1)


def caw():
    return reverberate(mix((0, croak(0.2, 470)), (0.29, 0.8 * croak(0.27, 430))), 0.4, 0.12)


def croak(seconds, frequency):
    voice = oscillate(frequency * glide(seconds, 0.8, 1, 0.95, 0.72), (0.5, 0.8, 1, 0.6, 0.3, 0.15))
    rasp = 1 + 0.6 * oscillate(glide(seconds, 75, 55)) + 0.8 * noise(seconds, 40, 300)
    return shape(band_pass(voice * rasp, 600, 2200), attack=0.025, release=0.09)
