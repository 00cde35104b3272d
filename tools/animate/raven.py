"""The raven, who perches or flies on the spot: the scenery moves it across the sky."""

from gaits import slots
from motion import ease, pick, ring, wave
from rig import Animation, Bone, Rig, Slot

FLAP = 0.6


def perch(pose, time):
    pose.squash("body", 0.02 * wave(time / 2))
    pose.turn("head", ease(time, (0.6, 0), (0.75, 14), (1.5, 14), (1.65, -10), (2.3, -10), (2.5, 0)))
    pose.turn("tail", -16 * ring(time, 2.9, 3.7))
    pose.show("eyes", pick(time, (0, "eyes"), (1.5, "eyes-shut"), (1.63, "eyes")))


def fly(pose, time):
    phase = time / FLAP
    pose.move("body", y=6 * wave(phase + 0.15))
    pose.turn("body", -10 + 3 * wave(phase))
    pose.move("head", -1, 3)
    pose.turn("head", 5 - 3 * wave(phase))
    pose.turn("tail", 9 * wave(phase - 0.1))
    pose.show("legs", None)
    pose.show("folded-wing", None)
    for wing, delay in (("near-wing", 0), ("far-wing", 0.03)):
        # A wing seen from the side passes through its own edge, which is a scale through zero.
        beat = wave(phase + 0.25 - delay)
        pose.show(wing, wing)
        pose.scale(wing, 1, 0.08 + 0.92 * beat * (1.5 - 0.5 * beat * beat))
        pose.turn(wing, 10 + 10 * wave(phase - delay))


RIG = Rig(
    "raven",
    bones=[
        Bone("root", None, (0, 0)), Bone("body", "root", (0, -24)), Bone("head", "body", (-18, -64)),
        Bone("tail", "body", (26, -39)), Bone("far-wing", "body", (-2, -53)), Bone("near-wing", "body", (16, -47)),
    ],
    slots=[
        Slot("far-wing", "far-wing", hidden=True), *slots("legs:root", "tail", "body", "folded-wing:body", "head"),
        Slot("eyes", "head", others=("eyes-shut",)), Slot("near-wing", "near-wing", hidden=True),
    ],
    animations=[Animation("idle", 4.0, perch), Animation("fly", FLAP, fly)],
)
