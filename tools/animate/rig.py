"""Rigs and their poses, in the coordinates of the sheet: y points down and angles turn clockwise."""

from dataclasses import dataclass, field
from typing import Callable, Optional

ASIDE = 360
"""How far to the right of the figure a sheet draws its second skin and its passing effects."""


@dataclass(frozen=True)
class Bone:
    name: str
    parent: Optional[str]
    pivot: tuple


@dataclass(frozen=True)
class Slot:
    """A place in the drawing order. It shows the part of its own name, or one of the `others`."""

    name: str
    bone: str
    others: tuple = ()
    hidden: bool = False
    aside: bool = False


@dataclass(frozen=True)
class Limb:
    """One or two bones that the game keeps joined to the bone they `reach`."""

    bones: tuple
    reach: str


@dataclass(frozen=True)
class Animation:
    """`act(pose, time)` turns the rest pose into the pose at that time. Events are (time, name)."""

    name: str
    duration: float
    act: Callable
    events: tuple = ()


@dataclass
class Rig:
    name: str
    bones: list
    slots: list
    animations: list
    limbs: tuple = ()
    skins: tuple = ()
    mix: float = 0.2
    travels: bool = False

    def bone(self, name):
        return next(bone for bone in self.bones if bone.name == name)

    def pose(self, animation, time):
        pose = Pose(self)
        animation.act(pose, time)
        return pose


@dataclass
class Change:
    """How a bone differs from its rest."""

    x: float = 0
    y: float = 0
    angle: float = 0
    width: float = 1
    height: float = 1


@dataclass
class Pose:
    """Points are complex numbers, x + y * 1j."""

    rig: Rig
    changes: dict = field(default_factory=dict)
    parts: dict = field(default_factory=dict)

    def change(self, bone):
        return self.changes.setdefault(bone, Change())

    def pivot(self, bone):
        return complex(*self.rig.bone(bone).pivot)

    def move(self, bone, x=0, y=0):
        self.change(bone).x += x
        self.change(bone).y += y

    def turn(self, bone, angle):
        self.change(bone).angle += angle

    def scale(self, bone, width, height=None):
        self.change(bone).width *= width
        self.change(bone).height *= width if height is None else height

    def squash(self, bone, amount):
        """Flattens the bone, or stretches it for a negative amount, and keeps its area."""
        self.scale(bone, 1 / (1 - amount), 1 - amount)

    def show(self, slot, part):
        self.parts[slot] = part

    def carry(self, bone, point, within=None):
        """Where a point drawn on `bone` has got to, in the space of its ancestor `within`."""
        while bone != within:
            change, pivot = self.changes.get(bone, Change()), self.pivot(bone)
            local = point - pivot
            local = complex(local.real * change.width, local.imag * change.height)
            point = pivot + complex(change.x, change.y) + local * 1j ** (change.angle / 90)
            bone = self.rig.bone(bone).parent
        return point

    def place(self, bone, point):
        offset = point - self.pivot(bone)
        self.change(bone).x, self.change(bone).y = offset.real, offset.imag

    def hang(self, bone):
        """Undoes the turns of the bone's ancestors, as gravity does for what dangles."""
        ancestor = self.rig.bone(bone).parent
        while ancestor:
            self.turn(bone, -self.changes.get(ancestor, Change()).angle)
            ancestor = self.rig.bone(ancestor).parent
