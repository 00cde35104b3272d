"""The five grumkins: their bones, their drawing order and the character of their walks."""

from gaits import (SIDES, STRAIGHT_LEGS, bear_weight, blink, flop, hop, hop_on_feet, idle, leg_bones, slots, step_feet,
                   swing_arms, trunk_bones, walk_set)
from motion import progress, smooth, wave
from rig import Bone, Limb, Rig, Slot

EYES = Slot("eyes", "face", others=("eyes-shut",))
LEGS = slots("far-leg", "far-foot", "near-leg", "near-foot")


def boulder():
    def settle(pose, beat, amount):
        pose.turn("sprout", 12 * amount * wave(beat - 0.25))
        pose.move("cap", y=2 * amount * wave(beat - 0.15))
        pose.move("face", y=1.5 * amount * wave(beat - 0.1))
        pose.move("brows", y=2 * amount * wave(beat - 0.2))

    def stand(pose, phase):
        pose.squash("body", 0.015 * wave(phase))
        swing_arms(pose, phase, 2)
        settle(pose, phase, 0.5)

    def stomp(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=20, roll=14, stance=0.62)
        bear_weight(pose, phase, bob=5 * vigour, squash=0.025, sway=3.5)
        pose.move("body", y=-5)
        pose.turn("body", -2 * vigour)
        swing_arms(pose, phase, 15 * vigour)
        settle(pose, 2 * phase, vigour)

    def sleepwalk(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=12, roll=12)
        bear_weight(pose, phase, bob=3, squash=0.02, sway=4.5 * vigour)
        pose.turn("body", 3)
        pose.move("body", y=-4)
        pose.turn("far-arm", 68 + 7 * wave(phase - 0.2))
        pose.turn("near-arm", -14 - 7 * wave(phase - 0.2))
        pose.move("brows", y=-4)
        pose.show("eyes", "eyes-shut")
        settle(pose, 2 * phase, 0.7)

    bones = [
        *trunk_bones((0, -40)), *leg_bones("far", -36, -62, -20), *leg_bones("near", 36, -62, -20),
        Bone("centre", "body", (0, -135)),
        Bone("face", "body", (-36, -145)), Bone("brows", "face", (-36, -165)),
        Bone("cap", "body", (10, -215)), Bone("sprout", "cap", (14, -234)),
        Bone("far-arm", "body", (-88, -138)), Bone("near-arm", "body", (90, -138)),
    ]
    order = [*slots("shadow", "far-arm"), *LEGS, *slots("body"), EYES,
             *slots("nose:face", "brows", "sprout", "cap", "near-arm")]
    return Rig("boulder", bones, order, limbs=STRAIGHT_LEGS, travels=True, skins=("mossy", "snowy"), animations=[
        idle(stand, 3.0), blink(4.3, "eyes"),
        *walk_set("stomp", stomp, slow=(1.6, 88), brisk=(1.1, 99)),
        *walk_set("sleepwalk", sleepwalk, slow=(1.4, 77), brisk=(1.0, 90)),
    ])


def fuzzball():
    def dangle(pose, ears, tail):
        pose.turn("near-ear", ears)
        pose.turn("far-ear", -ears)
        pose.turn("tail", tail)
        pose.move("face", y=ears / 8)
        pose.move("brows", y=ears / 8)

    def stand(pose, phase):
        pose.squash("body", 0.025 * wave(phase))
        dangle(pose, ears=5 * wave(phase - 0.15), tail=9 * wave(2 * phase))

    def march(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=19, roll=24, stance=0.56)
        bear_weight(pose, phase, bob=5 * vigour, squash=0.04, sway=3)
        pose.move("body", y=-2)
        pose.turn("body", -3 * vigour)
        swing_arms(pose, phase, 26 * vigour)
        dangle(pose, ears=13 * vigour * wave(2 * phase - 0.17), tail=13 * wave(2 * phase - 0.3))

    def leap(pose, phase, stride, vigour):
        rise = hop_on_feet(pose, phase, stride, height=44 * vigour, squash=0.13)
        pose.turn("body", 5 * wave(phase + 0.1))
        pose.turn("near-arm", -70 * rise)
        pose.turn("far-arm", 55 * rise)
        dangle(pose, ears=22 * flop(phase), tail=18 * flop(phase))

    bones = [
        *trunk_bones((0, -50)), *leg_bones("far", -15, -64, -16), *leg_bones("near", 17, -64, -16),
        Bone("centre", "body", (0, -125)),
        Bone("face", "body", (-24, -143)), Bone("brows", "face", (-24, -165)),
        Bone("far-ear", "body", (-64, -155)), Bone("near-ear", "body", (72, -155)), Bone("tail", "body", (64, -78)),
        Bone("far-arm", "body", (-68, -112)), Bone("near-arm", "body", (62, -106)),
    ]
    order = [*slots("shadow", "tail", "far-arm", "far-ear"), *LEGS, *slots("horns:body", "near-ear", "body"), EYES,
             *slots("brows", "near-arm")]
    return Rig("fuzzball", bones, order, limbs=STRAIGHT_LEGS, travels=True, skins=("plum", "ginger"), animations=[
        idle(stand), blink(3.1, "eyes"),
        *walk_set("march", march, slow=(1.4, 77), brisk=(1.0, 90)),
        *walk_set("hop", leap, slow=(1.2, 66), brisk=(1.0, 90), landings=(0,)),
    ])


def toadstool():
    def balance(pose, tilt, drop):
        pose.turn("cap", tilt)
        pose.squash("cap", 0.04 * drop)
        pose.move("cap", y=2 * drop)
        pose.move("brows", y=2 * drop)

    def stand(pose, phase):
        pose.squash("body", 0.02 * wave(phase))
        balance(pose, tilt=2 * wave(phase - 0.3), drop=0.5 * wave(phase - 0.15))

    def waddle(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=14, roll=20, stance=0.56)
        bear_weight(pose, phase, bob=3, squash=0.03, sway=5.5 * vigour)
        pose.move("body", y=-4)
        swing_arms(pose, phase, 24 * vigour)
        balance(pose, tilt=6 * wave(phase - 0.22), drop=wave(2 * phase - 0.2))

    def drift(pose, phase, stride, vigour):
        """A hop under a cap that fills like a parachute on the way down."""
        rise = hop_on_feet(pose, phase, stride, height=40 * vigour, squash=0.09)
        pose.turn("body", 4 * wave(phase + 0.1))
        pose.turn("near-arm", -75 * rise)
        pose.turn("far-arm", 60 * rise)
        balance(pose, tilt=4 * wave(phase - 0.1), drop=2.2 * flop(phase))

    bones = [
        *trunk_bones((0, -44)), *leg_bones("far", -13, -58, -18), *leg_bones("near", 17, -58, -18),
        Bone("centre", "body", (0, -150)),
        Bone("face", "body", (-14, -129)), Bone("brows", "face", (-14, -160)), Bone("cap", "body", (0, -186)),
        Bone("far-arm", "body", (-48, -112)), Bone("near-arm", "body", (44, -108)),
    ]
    order = [*slots("shadow", "far-arm"), *LEGS, *slots("gills:cap", "body"), EYES, *slots("brows", "cap", "near-arm")]
    return Rig("toadstool", bones, order, limbs=STRAIGHT_LEGS, travels=True, skins=("spotted", "inkcap"), animations=[
        idle(stand), blink(2.7, "eyes"),
        *walk_set("waddle", waddle, slow=(1.2, 66), brisk=(0.9, 81)),
        *walk_set("drift", drift, slow=(1.4, 77), brisk=(1.1, 99), landings=(0,)),
    ])


def stilter():
    def ruffle(pose, beat, amount):
        pose.turn("crest", 10 * amount * wave(beat - 0.25))
        pose.turn("tail", 10 * amount * wave(beat - 0.2))
        pose.turn("beak", -3 * amount * wave(beat - 0.15))
        pose.turn("wing", -8 * amount * (1 + wave(beat - 0.3)))

    def stand(pose, phase):
        pose.move("body", y=4 + 2 * wave(phase))
        ruffle(pose, phase, 0.4)

    def stalk(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=48, roll=48, stance=0.58)
        bear_weight(pose, phase, bob=4, squash=0.025, sway=1.5)
        pose.move("body", x=6 * wave(2 * phase + 0.2), y=10 * vigour)
        pose.turn("body", 3 + 4 * wave(2 * phase + 0.3))
        ruffle(pose, 2 * phase, vigour)

    def sneak(pose, phase, stride, vigour):
        step_feet(pose, phase, stride, lift=32, roll=36, stance=0.64)
        bear_weight(pose, phase, bob=9, squash=0.03, sway=2)
        pose.move("body", x=-14 + 12 * wave(2 * phase + 0.35), y=44)
        pose.turn("body", -13 + 5 * wave(2 * phase + 0.4))
        pose.turn("wing", -24)
        ruffle(pose, 2 * phase, vigour)

    def leg(side, x):
        thigh = Bone(f"{side}-thigh", "body", (x, -184))
        return [thigh, Bone(f"{side}-shin", thigh.name, (x + 14, -100)), Bone(f"{side}-foot", "ground", (x, -14))]

    bones = [
        *trunk_bones((3, -184)), *leg("far", -14), *leg("near", 20),
        Bone("centre", "body", (0, -228)),
        Bone("face", "body", (-20, -260)), Bone("beak", "face", (-22, -228)), Bone("crest", "body", (5, -298)),
        Bone("tail", "body", (48, -202)), Bone("wing", "body", (30, -224)),
    ]
    order = [*slots("shadow", "far-thigh", "far-shin", "far-foot", "near-thigh", "near-shin"),
             *slots("near-foot", "tail", "crest", "body"), EYES, *slots("beak", "wing")]
    legs = [Limb((f"{side}-thigh", f"{side}-shin"), f"{side}-foot") for side, _ in SIDES]
    return Rig("stilter", bones, order, limbs=legs, travels=True, skins=("marsh", "rosy"), animations=[
        idle(stand, 2.8), blink(3.7, "eyes"),
        *walk_set("stalk", stalk, slow=(2.2, 121), brisk=(1.6, 144)),
        *walk_set("sneak", sneak, slow=(2.4, 132), brisk=(1.7, 153)),
    ])


def jelly():
    width = 216

    def wobble(pose, lag):
        """`lag(delay)` is the swing of something that follows the body that much later."""
        for side, delay in (("near", 0.0), ("far", 0.07)):
            pose.turn(f"{side}-stalk", 13 * lag(delay))
            pose.turn(f"{side}-eye", -9 * lag(delay + 0.05))
            pose.turn(f"{side}-arm", 14 * lag(delay + 0.1))
            # The eyes stay round while the body beneath them changes shape.
            pose.scale(f"{side}-eye", 1 / pose.change("body").width, 1 / pose.change("body").height)
        pose.move("bubbles", y=4 * lag(0.15))
        pose.squash("mouth", 0.12 * lag(0.05))

    def stand(pose, phase):
        pose.squash("body", 0.03 * wave(phase))
        wobble(pose, lambda delay: 0.4 * wave(phase - 0.15 - delay))

    def ooze(pose, phase, stride, vigour):
        """Pushes its front out while its rear sticks, then draws its rear up while its front sticks."""
        front, rear = smooth(progress(phase, 0, 0.62)), smooth(progress(phase, 0.38, 1))
        stretch = 1 + stride * (front - rear - 0.4) / width
        pose.move("ground", x=stride * (phase - (front + rear) / 2))
        pose.scale("body", stretch, 1 / stretch)
        pose.scale("shadow", stretch, 1)
        wobble(pose, lambda delay: vigour * wave(phase - 0.1 - delay))

    def bounce(pose, phase, stride, vigour):
        rise = hop(pose, phase, stride, height=46 * vigour, squash=0.17)
        pose.turn("body", 7 * rise * wave(progress(phase, 0.55, 1)))
        wobble(pose, lambda delay: flop((phase - delay) % 1))

    bones = [
        *trunk_bones((6, 0)), Bone("centre", "body", (0, -90)),
        Bone("mouth", "body", (-25, -82)), Bone("bubbles", "body", (0, -80)),
        Bone("far-stalk", "body", (-38, -134)), Bone("far-eye", "far-stalk", (-38, -176)),
        Bone("near-stalk", "body", (22, -142)), Bone("near-eye", "near-stalk", (22, -190)),
        Bone("far-arm", "body", (-70, -74)), Bone("near-arm", "body", (55, -80)),
    ]
    far_eye, near_eye = (Slot(name, name, others=(f"{name}-shut",)) for name in ("far-eye", "near-eye"))
    order = [*slots("shadow", "far-stalk"), far_eye, *slots("near-stalk"), near_eye,
             *slots("far-arm", "body", "bubbles", "mouth", "near-arm")]
    return Rig("jelly", bones, order, travels=True, skins=("honey", "puddle"), animations=[
        idle(stand, 2.0), blink(3.4, "far-eye", "near-eye"),
        *walk_set("ooze", ooze, slow=(1.2, 66), brisk=(0.9, 81), landings=(0.5,)),
        *walk_set("bounce", bounce, slow=(1.2, 66), brisk=(1.0, 90), landings=(0,)),
    ])


RIGS = [boulder(), fuzzball(), toadstool(), stilter(), jelly()]
