"""The keeper, who faces right. Every action but the loss starts and ends at rest, so any can follow the idle."""

import math

from gaits import SIDES, STEP, STRAIGHT_LEGS, leg_bones, slots, trunk_bones
from motion import arc, ease, footfall, pick, progress, ring, smooth, wave
from rig import Animation, Bone, Limb, Rig, Slot

FIRE = 0.24
FALL = 0.62
IDLE = 3.2
WALK = 0.5
WALK_STRIDE = 150
WALK_STANCE = 0.38
WALK_LIFT = 30
CHEER = 0.9
DIZZY_STARS = ("first-star", "second-star", "third-star")


def hold(pose, side, free=0j, letting_go=0.0):
    """Puts a hand on the launcher, or as far towards the point `free` as it has let go."""
    grip = pose.carry("launcher", pose.pivot(f"{side}-hand"), "body")
    pose.place(f"{side}-hand", grip + (free - grip) * letting_go)


def hold_on(pose):
    for side, _ in SIDES:
        hold(pose, side)


def trail(pose, swing, flutter):
    """Lets the hat, the lantern and the scarf follow the body."""
    pose.turn("hat-tip", swing / 5)
    pose.hang("lantern")
    pose.turn("lantern", swing)
    pose.turn("scarf-tail", flutter)


def face(pose, time, *keys):
    """Keys are (time, eyes, mouth), each named by its mood; None is the everyday face."""
    eyes, mouth = pick(time, *((start, moods) for start, *moods in keys))
    pose.show("eyes", f"eyes-{eyes}" if eyes else "eyes")
    pose.show("mouth", f"mouth-{mouth}" if mouth else "mouth")


def crouch(pose, depth):
    pose.move("body", y=9 * depth)
    pose.squash("body", 0.045 * depth)


def jump(pose, height):
    for bone in ("body", "near-foot", "far-foot"):
        pose.move(bone, y=-height)
    pose.turn("near-foot", height / 2)
    pose.turn("far-foot", height / 4)
    pose.scale("shadow", 1 - height / 200)


def idle(pose, time):
    phase = time / IDLE
    crouch(pose, 0.2 * (1 - wave(2 * phase + 0.25)))
    pose.turn("head", 1.8 * wave(phase))
    pose.turn("launcher", 2.5 * wave(2 * phase))
    pose.turn("charge", 18 * wave(phase))
    hold_on(pose)
    trail(pose, swing=8 * wave(2 * phase), flutter=7 * wave(3 * phase))
    face(pose, time, (0, None, None), (2.1, "shut", None), (2.22, None, None))


def prepare(pose, time):
    """Tosses the launcher, catches it and nods."""
    flight = progress(time, 0.3, 1.0)
    crouch(pose, ease(time, (0, 0), (0.22, 1), (0.38, -0.6), (0.95, -0.2), (1.1, 1.2), (1.4, 0)))
    pose.move("launcher", 115 * smooth(1.8 * arc(flight)), -135 * arc(flight) ** 1.5)
    pose.turn("launcher", ease(time, (0, 0), (0.22, 16), (0.34, 0)) + 14 * ring(time, 1, 1.6, 1))
    pose.turn("launcher", -360 * (smooth(flight) % 1))
    pose.turn("head", ease(time, (0, 0), (0.22, 4), (0.6, -11), (1.1, 6), (1.35, -2), (1.6, 0)))
    pose.move("hat", y=4 * ring(time, 1.0, 1.6, 1.5))
    letting_go = ease(time, (0.28, 0), (0.36, 1), (0.94, 1), (1.02, 0))
    hold(pose, "near", 30 - 104j, letting_go)
    hold(pose, "far", 84 - 128j, letting_go)
    trail(pose, swing=26 * ring(time, 0.2, 1.6, 2.5), flutter=16 * ring(time, 0.2, 1.6, 3))
    face(pose, time, (0, None, None), (0.3, None, "oh"), (1.02, "happy", "open"), (1.48, None, None))


def shoot(pose, time):
    kick = ease(time, (FIRE, 0), (FIRE + 0.08, 1), (0.45, 0.8), (0.72, -0.12), (0.95, 0))
    aim = ease(time, (0, 0), (FIRE - 0.04, 1), (FIRE, 1), (FIRE + 0.07, 0))
    crouch(pose, aim - 0.3 * kick)
    pose.move("body", x=5 * aim - 12 * kick)
    pose.turn("body", 8 * aim - 14 * kick)
    pose.turn("head", 5 * ring(time, FIRE, 0.95, 1.5))
    pose.move("hat", y=-16 * arc(progress(time, FIRE + 0.02, 0.6)))
    pose.turn("hat", -8 * arc(progress(time, FIRE + 0.02, 0.66)))
    pose.move("far-foot", y=-9 * max(kick, 0))
    pose.turn("far-foot", -22 * max(kick, 0))
    pose.move("launcher", x=8 * aim - 10 * kick, y=-6 * aim)
    pose.turn("launcher", -9 * aim - 4 * kick)
    pose.scale("launcher", 1 - 0.1 * aim + 0.14 * ring(time, FIRE, 0.6, 1.5), 1 + 0.12 * aim)
    pose.scale("charge", ease(time, (0, 1), (FIRE, 1.5), (FIRE + 0.04, 0), (0.6, 0), (0.8, 1.2), (0.95, 1)))
    pose.show("flash", pick(time, (0, None), (FIRE, "flash"), (FIRE + 0.17, None)))
    pose.scale("flash", ease(time, (FIRE, 0.6), (FIRE + 0.05, 1), (FIRE + 0.17, 0.3)))
    hold_on(pose)
    trail(pose, swing=-42 * ring(time, FIRE, 0.95, 1.5), flutter=28 * ring(time, FIRE, 0.95))
    face(pose, time, (0, None, None), (FIRE, "screwed", "open"), (0.48, None, "open"), (0.8, None, None))


def fumble(pose, time):
    """The launcher only coughs; the keeper stares at it and shakes it back to life."""
    aim = ease(time, (0, 0), (0.18, 1), (0.26, 1), (0.4, 0))
    droop = ease(time, (0.26, 0), (0.55, 1), (0.8, 1), (0.95, 0.3), (1.3, 0.3), (1.55, 0))
    shake = wave(6 * (time - 0.85)) * arc(progress(time, 0.85, 1.35))
    puff = progress(time, 0.26, 0.95)
    # The cough jolts the launcher back into the chest, and the keeper staggers a half step back and recovers.
    jolt = ring(time, 0.26, 0.7, 1.5)
    stagger = ease(time, (0.26, 0), (0.36, 1), (0.7, 0.6), (1.1, 0))
    crouch(pose, aim + 0.4 * droop + 0.5 * stagger)
    pose.move("body", x=-14 * stagger)
    pose.move("far-foot", -12 * stagger, -10 * arc(progress(time, 0.28, 0.42)))
    pose.turn("far-foot", -14 * arc(progress(time, 0.28, 0.42)))
    pose.turn("body", 5 * aim + 3 * droop + 1.5 * shake - 9 * stagger)
    pose.turn("head", 9 * droop - 2.5 * shake - 6 * jolt)
    pose.turn("hat", 4 * droop + 2 * shake - 8 * jolt)
    pose.move("hat", y=-8 * arc(progress(time, 0.26, 0.5)))
    pose.move("launcher", 4 * aim - 14 * jolt, 6 * droop - 5 * shake - 6 * jolt)
    pose.turn("launcher", -6 * aim + 22 * droop + 14 * shake - 16 * jolt)
    pose.scale("charge", ease(time, (0.2, 1), (0.35, 0), (1.25, 0), (1.42, 1.4), (1.6, 1)))
    pose.show("smoke", "smoke" if 0 < puff < 1 else None)
    pose.move("smoke", 30 * math.sqrt(puff), 6 - 76 * puff**1.5)
    pose.scale("smoke", ease(puff, (0, 0.3), (0.25, 1), (0.7, 1.1), (1, 0)))
    hold_on(pose)
    trail(pose, swing=20 * ring(time, 0.2, 1.6, 3), flutter=-22 * droop + 8 * shake)
    face(pose, time, (0, None, None), (0.28, "wide", "oh"), (0.85, "screwed", "wobbly"), (1.38, None, None))


def lose(pose, time):
    """Starts back, topples, and is left sitting with the hat over the eyes."""
    start, landing = 0.2, FALL
    flight = progress(time, start, landing)
    lift = 44 * arc(flight) + 9 * arc(progress(time, landing, 0.84))
    crouch(pose, ease(time, (0, 0), (0.08, -1), (start, 0.4), (0.35, -0.5), (landing, 0)))
    crouch(pose, 1.4 * ring(time, landing, 1.1, 1))
    tilt = ease(time, (0.05, 0), (landing, 0.8), (0.8, 1), (1.3, 0.17), (1.55, 0.26))
    pose.move("body", -24 * flight, (34 - 22 * tilt) * flight**2 - lift)
    pose.turn("body", -48 * tilt)
    pose.turn("head", ease(time, (start, 0), (0.5, 12), (0.85, -8), (1.35, 11), (1.7, 5)))
    pose.move("shadow", x=-20 * flight)
    pose.scale("shadow", 1 + 0.4 * flight, 1)
    kick = ease(time, (start, 0), (landing, 0.8), (0.8, 1), (1.25, 0))
    for side, x, y in (("near", 58, 11), ("far", 50, 4)):
        pose.move(f"{side}-foot", x * smooth(flight) - 34 * kick * flight, y * flight - lift - 44 * kick)
        pose.turn(f"{side}-foot", -74 * smooth(flight) - 30 * kick)
    slip = ease(time, (0.85, 0), (1.25, 1.08), (1.4, 1))
    pose.move("hat", 5 * slip, 47 * slip - 34 * arc(progress(time, 0.05, 0.9)))
    pose.turn("hat", 7 * slip)
    pose.move("back-hair", 5 * slip, 14 * slip)
    pose.scale("hat", 1 + 0.16 * slip)
    drop_launcher(pose, time)
    letting_go = ease(time, (0.1, 0), (0.2, 1))
    flail = ease(time, (0.8, 1), (1.25, 0))
    hold(pose, "near", -58 - 62j + (-26 - 66j + 14j * wave(5 * time)) * flail, letting_go)
    hold(pose, "far", 62 - 66j + (22 - 70j - 14j * wave(5 * time)) * flail, letting_go)
    trail(pose, swing=38 * ring(time, start, 2.0, 3), flutter=ease(time, (start, 0), (0.7, 50), (1.4, -36)))
    face(pose, time, (0, "wide", "oh"), (landing, "screwed", "oh"), (1.15, "shut", "wobbly"))
    see_stars(pose, time)


def drop_launcher(pose, time):
    """The launcher belongs to the body, so its flight is worked out over the ground and then brought back."""
    flight = progress(time, 0.12, 0.9)
    lift = 110 * arc(flight) + 12 * arc(progress(time, 0.9, 1.12))
    rest = pose.pivot("launcher")
    wanted = rest + complex(118 * (1 - (1 - flight) ** 3), 67 * flight - lift)
    body = pose.change("body")
    local = (wanted - pose.carry("body", pose.pivot("body"), "ground")) / 1j ** (body.angle / 90)
    pose.place("launcher", pose.pivot("body") + complex(local.real / body.width, local.imag / body.height))
    pose.turn("launcher", 358 * smooth(flight) - body.angle)
    pose.scale("charge", 1 - flight)


def see_stars(pose, time):
    for index, bone in enumerate(DIZZY_STARS):
        phase = 0.7 * time + index / len(DIZZY_STARS)
        pose.show(bone, "dizzy-star" if time > 1.2 else None)
        pose.move(bone, -56 + 100 * wave(phase), 10 + 16 * wave(phase + 0.25))
        pose.scale(bone, ease(time, (1.2, 0), (1.45, 1)))


def walk(pose, time):
    """A bouncy trot: each boot lands ahead, stays planted while the body passes over it, and pushes off into a short
    flight. The root travels one stride a cycle, so the map can pace the steps to the distance that it covers."""
    phase = time / WALK
    for side, landing in SIDES:
        ahead, swing = footfall(phase - landing, stance=WALK_STANCE)
        height = math.sin(math.pi * swing)
        pose.move(f"{side}-foot", WALK_STRIDE * ahead + (10 if side == "near" else -10), -WALK_LIFT * height)
        # The toes trail as the boot leaves the ground and come up to meet it.
        pose.turn(f"{side}-foot", 30 * wave(swing) * height)
    pose.move("root", x=WALK_STRIDE * phase)
    # Down just after each contact, up in the flight between two steps.
    sink = wave(2 * phase + 0.05)
    crouch(pose, 0.9 * sink - 0.3)
    pose.move("body", y=-6 * arc(progress(2 * phase % 1, 0.3, 0.7)))
    pose.turn("body", 6 + 2.5 * wave(phase))
    pose.turn("head", -3 + 2.5 * wave(2 * phase - 0.15))
    pose.move("launcher", y=3 * wave(2 * phase - 0.1))
    pose.turn("launcher", -12 + 6 * wave(2 * phase - 0.2))
    pose.move("hat", y=-5 * wave(2 * phase - 0.1))
    pose.scale("shadow", 1 + 0.04 * sink)
    hold_on(pose)
    trail(pose, swing=14 + 14 * wave(2 * phase - 0.3), flutter=8 + 16 * wave(2 * phase - 0.2))
    face(pose, time, (0, None, "open"))


def cheer(pose, time):
    phase = time / CHEER
    rise = arc(progress(phase, 0.3, 0.9))
    crouch(pose, ease(phase, (0, 1), (0.16, 1.2), (0.36, -0.8), (0.85, -0.2), (1, 1)))
    jump(pose, 52 * rise)
    pose.turn("body", -4 * rise)
    pose.turn("head", -2 - 5 * rise)
    pose.move("hat", y=-14 * arc(progress(phase, 0.45, 1)))
    pose.move("launcher", 40, -38 - 18 * rise)
    pose.turn("launcher", -42 - 14 * rise)
    pose.scale("charge", 1 + 0.25 * rise)
    pose.place("far-hand", pose.carry("launcher", 20 - 80j, "body"))
    pose.place("near-hand", pose.pivot("near-upper-arm") - 73 * 1j ** (0.35 * rise - 0.05))
    trail(pose, swing=20 * wave(phase - 0.1), flutter=-44 + 12 * wave(phase + 0.35))
    face(pose, time, (0, "happy", "open"))


def arm_bones(side, x):
    """The hand's pivot is also where it holds the launcher."""
    upper = Bone(f"{side}-upper-arm", "body", (x, -120))
    return [upper, Bone(f"{side}-forearm", upper.name, (x, -88)), Bone(f"{side}-hand", "body", (x + 40, -88))]


RIG = Rig(
    "keeper",
    bones=[
        *trunk_bones((0, -52)), *leg_bones("far", 17, -68, -28), *leg_bones("near", -19, -68, -28),
        Bone("scarf-tail", "body", (-26, -139)), Bone("head", "body", (2, -148)),
        Bone("hat", "head", (2, -245)), Bone("hat-tip", "hat", (-38, -322)), Bone("lantern", "hat-tip", (-112, -300)),
        Bone("launcher", "body", (49, -107)), Bone("charge", "launcher", (49, -107)),
        Bone("muzzle", "launcher", (134, -106)), Bone("flash", "muzzle", (134, -106)),
        *arm_bones("far", 22), *arm_bones("near", -22), Bone("back-hair", "head", (0, -190)),
        Bone("smoke", "ground", (162, -106)), *(Bone(name, "ground", (0, -300)) for name in DIZZY_STARS),
    ],
    limbs=[*STRAIGHT_LEGS, *(Limb((f"{side}-upper-arm", f"{side}-forearm"), f"{side}-hand") for side, _ in SIDES)],
    mix=0.1,
    travels=True,
    slots=[
        *slots("shadow", "scarf-tail", "far-upper-arm", "far-forearm", "far-leg", "far-foot", "near-leg", "near-foot"),
        *slots("coat:body", "near-upper-arm", "scarf:body", "back-hair", "head"),
        Slot("eyes", "head", others=("eyes-shut", "eyes-happy", "eyes-screwed", "eyes-wide")),
        Slot("mouth", "head", others=("mouth-open", "mouth-oh", "mouth-wobbly")),
        *slots("fringe:head", "lantern", "hat-tip", "hat", "launcher", "charge", "near-forearm"),
        Slot("flash", "flash", hidden=True, aside=True), Slot("smoke", "smoke", hidden=True, aside=True),
        *(Slot(name, name, others=("dizzy-star",), hidden=True, aside=True) for name in DIZZY_STARS),
    ],
    animations=[
        Animation("prepare", 1.6, prepare),
        Animation("idle", IDLE, idle),
        Animation("shoot", 0.95, shoot, events=((FIRE, "shooter/fire"),)),
        Animation("fumble", 1.6, fumble),
        Animation("lose", 2.0, lose, events=((FALL, "fall"),)),
        Animation("walk", WALK, walk, events=((0.01, STEP), (WALK / 2, STEP))),
        Animation("cheer", CHEER, cheer),
    ],
)
