"""Curves of time that animations are put together from."""

import math


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def smooth(share):
    share = clamp(share)
    return share * share * (3 - 2 * share)


def progress(time, start, end):
    """0 before `start`, 1 after `end`, and even in between."""
    return clamp((time - start) / (end - start))


def wave(phase):
    """A sine with a period of 1."""
    return math.sin(math.tau * phase)


def arc(share):
    """The height of a thrown thing: 0 at both ends of its flight and 1 at the top."""
    share = clamp(share)
    return 4 * share * (1 - share)


def ease(time, *keys):
    """Passes through the (time, value) keys, coming to rest at each."""
    for (start, first), (end, second) in zip(keys, keys[1:]):
        if time <= end:
            return first + (second - first) * smooth(progress(time, start, end))
    return keys[-1][1]


def ring(time, start, end, swings=2.0):
    """The wobble of something that is knocked at `start` and still again at `end`."""
    share = progress(time, start, end)
    return wave(share * swings) * (1 - share) ** 1.5


def pick(time, *keys):
    """The value of the last (time, value) key that has been reached."""
    return [value for start, value in keys if start <= time][-1]


def footfall(phase, stance):
    """Where a foot is in its cycle, as (strides ahead of its rest place, share of its swing done).

    The foot lands at phase 0 and then falls behind exactly as fast as the walker advances, which plants it.
    """
    phase %= 1
    swing = progress(phase, stance, 1)
    return stance / 2 - phase + smooth(swing), swing
