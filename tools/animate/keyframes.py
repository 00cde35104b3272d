"""Turns a sampled curve into the fewest keys that follow it closely, so that the files stay short and readable."""

import math

EASINGS = {
    "linear": lambda share: share,
    "smooth": lambda share: (1 - math.cos(math.pi * share)) / 2,
    "in": lambda share: 1 - math.cos(math.pi * share / 2),
    "out": lambda share: math.sin(math.pi * share / 2),
}
SHARE_OF_SWING = 0.04
"""A small movement is followed to within this much of its size, however lax the tolerance."""
WHOLE_TURN_JUMP = 300
"""A step this large between two samples is an angle wrapping round, which must not be played backwards."""


def misfit(samples, first, last, easing, tolerance):
    """The largest error of one eased stretch, or None when that is beyond the tolerance."""
    worst = 0
    # Most stretches do not fit, and one sample well inside is usually enough to show it.
    for index in ((2 * first + last) // 3, *range(first + 1, last)):
        share = EASINGS[easing]((index - first) / (last - first))
        guess = [start + (end - start) * share for start, end in zip(samples[first], samples[last])]
        worst = max(worst, math.dist(guess, samples[index]))
        if worst > tolerance:
            return None
    return worst


def best_stretch(samples, first, last, tolerance):
    """The (error, easing) that joins two samples best, or None."""
    if last == first + 1 and math.dist(samples[first], samples[last]) > WHOLE_TURN_JUMP:
        return 0, "hold"
    fits = [(misfit(samples, first, last, easing, tolerance), easing) for easing in EASINGS]
    return min((fit for fit in fits if fit[0] is not None), key=lambda fit: fit[0], default=None)


def fit(samples, tolerance):
    """Returns keys as (index of the sample, easing towards the next key)."""
    tolerance = min(tolerance, SHARE_OF_SWING * max(math.dist(samples[0], sample) for sample in samples))
    routes = [(0, 0, [])]  # For each sample, the best way to it: (number of keys, summed error, keys).
    for last in range(1, len(samples)):
        candidates = []
        for first, (count, error, keys) in sorted(enumerate(routes), key=lambda route: route[1][0]):
            if candidates and count >= candidates[0][0]:
                break
            if stretch := best_stretch(samples, first, last, tolerance):
                candidates.append((count + 1, error + stretch[0], [*keys, (first, stretch[1])]))
        routes.append(min(candidates))
    return [*routes[-1][2], (len(samples) - 1, "linear")]
