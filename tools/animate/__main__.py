"""Writes assets/skeletons/ from the rigs and motions in this folder: `python3 tools/animate [NAME...]`."""

import json
import re
import sys
from pathlib import Path

import grumkins
import keeper
import raven
from keyframes import fit
from rig import ASIDE, Change

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SAMPLES_PER_SECOND = 100
LINE_WIDTH = 120

# For each list of keys: the fields it holds, the error allowed, and the decimals written.
CHANNELS = {
    "translate": (("x", "y"), 0.2, 1),
    "rotate": (("angle",), 0.3, 1),
    "scale": (("width", "height"), 0.003, 3),
}


def number(value, decimals=2):
    value = round(value, decimals)
    return int(value) if value == int(value) else value


def bone_keys(poses, bone):
    lists = {}
    for channel, (fields, tolerance, decimals) in CHANNELS.items():
        rest, *samples = [tuple(getattr(change, name) for name in fields)
                          for change in (Change(), *(pose.change(bone) for pose in poses))]
        if set(samples) != {rest}:
            keys = fit(samples, tolerance) if len(set(samples)) > 1 else [(0, "linear")]
            lists[channel] = [
                [number(index / SAMPLES_PER_SECOND), *(number(value, decimals) for value in samples[index]),
                 *([] if easing == "linear" else [easing])]
                for index, easing in keys
            ]
    return lists


def slot_keys(poses, slot):
    shown = None if slot.hidden else slot.name
    keys = []
    for index, pose in enumerate(poses):
        if pose.parts.get(slot.name, shown) != shown:
            shown = pose.parts[slot.name]
            keys.append([number(index / SAMPLES_PER_SECOND), shown])
    return {"part": keys} if keys else {}


def filled(fields):
    return {name: value for name, value in fields.items() if value}


def describe_animation(rig, animation):
    count = round(animation.duration * SAMPLES_PER_SECOND)
    poses = [rig.pose(animation, index / SAMPLES_PER_SECOND) for index in range(count + 1)]
    return filled({
        "duration": number(animation.duration),
        "bones": filled({bone.name: bone_keys(poses, bone.name) for bone in rig.bones}),
        "slots": filled({slot.name: slot_keys(poses, slot) for slot in rig.slots}),
        "events": [[number(time), name] for time, name in animation.events],
    })


def describe_skins(rig):
    """The first skin is the figure as drawn; another swaps in each part that has its name for a prefix."""
    sheet = (ASSETS / "art" / "characters" / f"{rig.name}.svg").read_text()
    return {skin: {part: f"{skin}-{part}" for part in re.findall(f'id="{skin}-(.*?)"', sheet)} for skin in rig.skins}


def describe(rig):
    aside = [f"{skin}-*" for skin in rig.skins[1:]]
    aside += [part for slot in rig.slots if slot.aside for part in slot.others or (slot.name,)]
    return filled({
        "sheet": f"characters/{rig.name}",
        "mix": rig.mix,
        "rootMotion": "root" if rig.travels else None,
        "bones": [filled(vars(bone)) for bone in rig.bones],
        "limbs": [vars(limb) for limb in rig.limbs],
        "slots": [{"name": slot.name, "bone": slot.bone, **({"part": None} if slot.hidden else {})}
                  for slot in rig.slots],
        "skins": describe_skins(rig),
        "shifts": {part: [ASIDE, 0] for part in aside},
        "animations": {animation.name: describe_animation(rig, animation) for animation in rig.animations},
    })


def lay_out(value, indent="", taken=0):
    """JSON that keeps whatever fits on one line, and fills lines with keys."""
    inner = indent + "  "
    if len(indent) + taken + len(json.dumps(value)) < LINE_WIDTH:
        return json.dumps(value)
    if isinstance(value, dict):
        lines = [f'"{name}": {lay_out(item, inner, len(name) + 4)}' for name, item in value.items()]
    else:
        lines = []
        for item in value:
            text = json.dumps(item)
            if lines and isinstance(item, list) and len(f"{inner}{lines[-1]}, {text}") < LINE_WIDTH:
                lines[-1] += f", {text}"
            else:
                lines.append(text)
    opening, closing = "{}" if isinstance(value, dict) else "[]"
    return f"{opening}\n" + ",\n".join(inner + line for line in lines) + f"\n{indent}{closing}"


def main(names):
    rigs = {rig.name: rig for rig in (keeper.RIG, raven.RIG, *grumkins.RIGS)}
    if unknown := set(names) - set(rigs):
        sys.exit(f"There is no rig called {', '.join(sorted(unknown))}; there are {', '.join(rigs)}.")
    for name in names or rigs:
        (ASSETS / "skeletons" / f"{name}.json").write_text(lay_out(describe(rigs[name])) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
