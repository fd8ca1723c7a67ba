#!/usr/bin/env python3
"""Writes the helping-hand level: content/Scenes/HelpingHand.json and its quest-line
graph content/Graphs/HelpingHand.json.

    python3 content/tools/generate_helping_hand.py

A sunny garden path along +z (up on the screen), the lawn on "Ground" with its top at
y = 0, hedged all round (solid hedges), so there is nothing to fall from:

    z -3 .. 11  the path (x -2.5 .. 2.5): the puppet starts at z 0; a big yellow glove,
                the helping hand, floats over a flower bed at z 7 (a pick-up that goes
                away when a body part touches it); a bench and flower pots line the path

Walking into the glove collects it and wins the level.
"""
from scene_kit import GROUND, TILES, block, box_between, level_binder, level_header, player_spawn, quest, sequence_graph, write

LAWN = "#5C9E48"
PATH = "#D8C9A3"
HEDGE = "#2F6B2A"
GLOVE = "#F4C430"
CUFF = "#E07A3F"
WOOD = "#8B5A2B"
POT = "#B5533C"
FLOWER = "#E85D9A"

HALF = 2.5
Z0, Z1 = -3.0, 11.0
HAND_Z = 7.0


def garden():
    objects = [
        box_between("Lawn", -HALF - 2, HALF + 2, -1, 0, Z0 - 2, Z1 + 2, LAWN, "Ground", texture=GROUND, tscale=6),
        box_between("Path", -1, 1, 0, 0.01, Z0, Z1, PATH, collider=False, texture=TILES, tscale=3),
        box_between("HedgeLeft", -HALF - 0.6, -HALF, 0, 1.2, Z0, Z1, HEDGE),
        box_between("HedgeRight", HALF, HALF + 0.6, 0, 1.2, Z0, Z1, HEDGE),
        box_between("HedgeNear", -HALF - 0.6, HALF + 0.6, 0, 0.6, Z0 - 0.6, Z0, HEDGE),
        box_between("HedgeFar", -HALF - 0.6, HALF + 0.6, 0, 1.2, Z1, Z1 + 0.6, HEDGE),
        block("Bench", [-1.9, 0.25, 3], [0.6, 0.5, 1.6], WOOD),
        block("FlowerBed", [0, 0.1, HAND_Z + 0.9], [1.6, 0.2, 0.8], "#6B4226"),
    ]
    for i, (x, z) in enumerate([(1.9, 1), (1.9, 4.5), (-1.9, 6), (1.9, 9.5)]):
        objects.append(block(f"Pot{i}", [x, 0.2, z], [0.4, 0.4, 0.4], POT, mesh="cylinder"))
        objects.append(block(f"Flower{i}", [x, 0.5, z], [0.3, 0.25, 0.3], FLOWER, mesh="sphere", collider=False))
    for i, x in enumerate([-0.5, 0, 0.5]):
        objects.append(block(f"Bloom{i}", [x, 0.3, HAND_Z + 0.9], [0.25, 0.25, 0.25], FLOWER, mesh="sphere",
                             collider=False))
    return objects


def helping_hand():
    """The glove: a trigger pick-up; its looks are children, so they go with it."""
    return {"name": "HelpingHand", "position": [0, 1.0, HAND_Z],
            "components": [{"type": "SphereCollider", "radius": 0.6, "isTrigger": True},
                           {"type": "PickableResource", "attributeName": "money", "value": 10}],
            "children": [
                block("Palm", [0, 0, 0], [0.45, 0.5, 0.18], GLOVE, mesh="sphere", collider=False),
                block("Thumb", [-0.27, 0.05, 0], [0.14, 0.28, 0.12], GLOVE, mesh="capsule", collider=False,
                      rotation=[0, 0, 40]),
                *[block(f"Finger{i}", [-0.15 + 0.1 * i, 0.36, 0], [0.09, 0.26, 0.1], GLOVE, mesh="capsule",
                        collider=False) for i in range(4)],
                block("Cuff", [0, -0.3, 0], [0.4, 0.14, 0.2], CUFF, mesh="cylinder", collider=False),
            ]}


def scene():
    objects = level_header(sky="#FFF4D6", ground="#6B8E4E", intensity=0.65, background="#9FD3F0", fog=80)
    objects += garden()
    objects.append(helping_hand())
    objects += player_spawn((0, 0.05, 0))
    objects.append(level_binder("Graphs/HelpingHand.json", [("HelpingHand", "HelpingHand")]))
    return {"objects": objects}


def graph():
    steps = [
        ("hand", "ActorHelpingHand", quest("Walk up the garden path and take the helping hand"),
         {"inObject": "HelpingHand"}, []),
        ("finish", "ActorFinishLevel", {}, {}, []),
    ]
    return sequence_graph(steps, ["HelpingHand"], camera=((0, 0, 0), 9, (0, 1, 0)), respawn=False)


if __name__ == "__main__":
    write("Scenes/HelpingHand.json", scene())
    write("Graphs/HelpingHand.json", graph())
