"""The ways of getting along that the grumkins share. All go left, and all are driven by a phase from 0 to 1."""

import math

from motion import arc, ease, footfall, progress, smooth, wave
from rig import Animation, Bone, Limb, Slot

SIDES = (("near", 0.0), ("far", 0.5))
"""Each side of the body, with the phase at which its foot lands."""

STRAIGHT_LEGS = tuple(Limb((f"{side}-leg",), f"{side}-foot") for side, _ in SIDES)
STEP = "step"
TAKE_OFF = 0.55


def leg_bones(side, x, hip, ankle):
    """A foot belongs to the ground and not to the body, so that no sway of the body can shift it."""
    return [Bone(f"{side}-leg", "body", (x, hip)), Bone(f"{side}-foot", "ground", (x, ankle))]


def trunk_bones(body):
    """The root travels evenly, so that a walk ends on time; a hopper lags and catches up on `ground`."""
    return [Bone("root", None, (0, 0)), Bone("ground", "root", (0, 0)), Bone("shadow", "ground", (0, 0)),
            Bone("body", "ground", body)]


def slots(*names):
    """A slot for each name: "part" on the bone of that name, or "part:bone"."""
    return [Slot(name.split(":")[0], name.split(":")[-1]) for name in names]


def walk_set(title, act, slow, brisk, landings=(0.0, 0.5)):
    """The two variations of a walk, each given as (seconds, stride); `act` also gets a vigour to scale its swings."""

    def variation(pace, duration, stride, vigour):
        def play(pose, time):
            act(pose, time / duration, stride, vigour)
            pose.move("root", x=-stride * time / duration)

        # A step is heard as the weight comes down, just after the foot touches.
        events = tuple(((landing + 0.02) * duration, STEP) for landing in landings)
        return Animation(f"{title}-{pace}", duration, play, events)

    return [variation("slow", *slow, 1.0), variation("brisk", *brisk, 1.3)]


def idle(act, duration=2.4):
    return Animation("idle", duration, lambda pose, time: act(pose, time / duration))


def blink(duration, *eye_slots):
    """Keys the eyes alone, so that it can loop on a track of its own, out of time with the steps."""

    def act(pose, time):
        for slot in eye_slots:
            pose.show(slot, f"{slot}-shut" if 0.3 < duration - time < 0.43 else slot)

    return Animation("blink", duration, act)


def step_feet(pose, phase, stride, lift, roll, stance=0.6):
    """Walks the feet in turn. A lifted foot trails its toes by `roll` degrees, then raises them to land."""
    for side, landing in SIDES:
        ahead, swing = footfall(phase - landing, stance)
        height = math.sin(math.pi * swing)
        # Feet kept as far apart as they stand would make every other step look short.
        inwards = -0.5 * pose.pivot(f"{side}-foot").real
        pose.move(f"{side}-foot", inwards - ahead * stride, -lift * height)
        pose.turn(f"{side}-foot", -roll * wave(swing) * height)


def bear_weight(pose, phase, bob, squash, sway):
    """Drops the body onto each foot as it lands, and rocks it from one to the other."""
    sink = wave(2 * phase + 0.05)
    pose.move("body", y=bob * sink)
    pose.squash("body", squash * wave(2 * phase - 0.02))
    pose.turn("body", sway * wave(phase))
    pose.scale("shadow", 1 + 0.025 * sink)


def swing_arms(pose, phase, angle):
    for side, landing in SIDES:
        pose.turn(f"{side}-arm", -angle * wave(phase - landing + 0.17))


def hop(pose, phase, stride, height, squash):
    """Lands at phase 0, gathers itself and leaps. Returns how high it is, from 0 to 1."""
    flight = progress(phase, TAKE_OFF, 1)
    travelled = (flight + smooth(flight)) / 2
    pose.move("ground", x=stride * (phase - travelled - TAKE_OFF / 2))
    pose.move("body", y=-height * arc(flight))
    shape = ease(phase, (0, -0.4), (0.08, 1), (0.23, -0.25), (0.45, 0.9), (0.6, -0.9), (0.8, 0), (1, -0.4))
    pose.squash("body", squash * shape)
    pose.scale("shadow", 1 - 0.25 * arc(flight))
    return arc(flight)


def hop_on_feet(pose, phase, stride, height, squash):
    rise = hop(pose, phase, stride, height, squash)
    pose.move("body", y=ease(phase, (0, 0), (0.08, 12), (0.23, 0), (0.45, 13), (0.58, -5), (1, 0)))
    for side, landing in SIDES:
        pose.move(f"{side}-foot", y=-height * rise * (1 + 0.15 * landing))
        pose.turn(f"{side}-foot", -26 * wave(progress(phase, TAKE_OFF, 1)) * rise)
    return rise


def flop(phase):
    """What hangs loose on a hopper: 1 when it is thrown down, -1 when it flies up."""
    return ease(phase, (0, -1), (0.15, 1), (0.33, -0.3), (0.48, 0), (0.68, 1), (0.96, -1), (1, -1))
