#!/usr/bin/env python3
"""Writes the fish level: content/Scenes/Fish.json, its quest-line graph
content/Graphs/Fish.json and the fish's animation (content/Animation/Fish/).

    python3 content/tools/generate_fish.py

A wooden pier on stilts over the sea, along +z (up on the screen); its deck is on
"Ground" with its top at y = 2.5, so that the fish's slap, an explosion at the world
point (0, 5, 0) with radius 3, reaches the chest of a puppet standing by the bucket:

    deck     x -2 .. 2, z -8 .. 3; rails that only the puppet meets run along both
             sides and across the ends, so no slap or stumble throws it into the sea
    bucket   at (0, 2.5, 1.2): a pail holding a fish; its trigger reaches 1.2 in
             front of it (z -0.1 .. 1.9): walking into it gets the puppet slapped
    sea      a blue plane at y 0.3 with a sand floor below; stilts, a lamp post, a
             crate and a coil of rope on the deck

The puppet starts at z -6 and walks straight up to the bucket. A test yard of the same
pier lying on the sand (Scenes/FishYard.json) puts the puppet's chest out of the slap's
reach.
"""
import math

from scene_kit import (PLANKS, block, box_between, level_binder, level_header, player_spawn, quest, rail, ref,
                       sequence_graph, trigger, write)

DECK = "#9C7A54"
STILT = "#5B4430"
SEA = "#2E6F9E"
SAND = "#D9C38F"
PAIL = "#8C99A6"
FISH = "#E07A3F"
FIN = "#C4552B"
ROPE = "#C8B27A"
LAMP = "#F5E6A8"

TOP = 2.5  # the deck's top; the test yard's deck lies on the sand (TOP 0)
X0, X1 = -2.0, 2.0
Z0, Z1 = -8.0, 3.0
BUCKET_Z = 1.2
ANIMATION = "Animation/Fish"


def pier(top):
    objects = [
        box_between("Deck", X0, X1, top - 0.3, top, Z0, Z1, DECK, "Ground", texture=PLANKS, tscale=3),
        rail("RailLeft", [X0 - 0.1, top + 0.75, (Z0 + Z1) / 2], [0.2, 1.5, Z1 - Z0]),
        rail("RailRight", [X1 + 0.1, top + 0.75, (Z0 + Z1) / 2], [0.2, 1.5, Z1 - Z0]),
        rail("RailNear", [0, top + 0.75, Z0 - 0.1], [X1 - X0, 1.5, 0.2]),
        rail("RailFar", [0, top + 0.75, Z1 + 0.1], [X1 - X0, 1.5, 0.2]),
        # The drawn railing: posts and a top bar on each side.
        block("BarLeft", [X0 + 0.05, top + 0.9, (Z0 + Z1) / 2], [0.08, 0.08, Z1 - Z0], STILT, collider=False),
        block("BarRight", [X1 - 0.05, top + 0.9, (Z0 + Z1) / 2], [0.08, 0.08, Z1 - Z0], STILT, collider=False),
        block("BarFar", [0, top + 0.9, Z1 - 0.05], [X1 - X0, 0.08, 0.08], STILT, collider=False),
        box_between("Sand", -30, 30, -1, -0.5, -30, 30, SAND, "Ground"),
        box_between("Sea", -30, 30, 0.28, 0.3, -30, 30, SEA, collider=False),
    ]
    for i, z in enumerate(range(int(Z0), int(Z1) + 1, 2)):
        for side, x in (("L", X0 + 0.1), ("R", X1 - 0.1)):
            objects.append(block(f"Stilt{side}{i}", [x, (top - 0.3 - 0.5) / 2, z], [0.25, top - 0.3 + 0.5, 0.25],
                                 STILT, mesh="cylinder"))
            objects.append(block(f"Post{side}{i}", [x, top + 0.45, z], [0.08, 0.9, 0.08], STILT, collider=False))
    objects += [
        block("Crate", [-1.4, top + 0.3, -2.5], [0.6, 0.6, 0.6], DECK, texture=PLANKS, tscale=1, rotation=[0, 15, 0]),
        block("RopeCoil", [1.4, top + 0.08, -3.5], [0.6, 0.16, 0.6], ROPE, mesh="cylinder"),
        block("LampPost", [1.6, top + 1.2, 2.4], [0.1, 2.4, 0.1], STILT, mesh="cylinder"),
        block("Lamp", [1.6, top + 2.45, 2.4], [0.3, 0.3, 0.3], LAMP, mesh="sphere", collider=False),
    ]
    return objects


def bucket(top):
    """The bucket (its trigger is the slap zone the step watches) with the fish in it.
    The fish is a body of its own: it jumps when its slap clip calls FishHit."""
    pail = block("Pail", [0, 0.3, 0], [0.7, 0.6, 0.7], PAIL, mesh="cylinder")
    fish = {"name": "Fish", "layer": "Default", "position": [0, 0.75, 0], "rotation": [0, 90, 70],
            "components": [
                {"type": "Rigidbody", "mass": 1, "angularDrag": 1},
                {"type": "BoxCollider", "size": [0.5, 0.22, 0.12]},
                {"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
                {"type": "Animator", "controller": ANIMATION + "/Fish.json"},
                {"type": "FishEvent"}],
            "children": [
                block("FishBody", [0, 0, 0], [0.5, 0.22, 0.12], FISH, mesh="sphere", collider=False),
                {"name": "Tail", "position": [-0.25, 0, 0], "children": [
                    block("TailFin", [-0.1, 0, 0], [0.18, 0.22, 0.03], FIN, collider=False)]},
                block("EyeL", [0.17, 0.04, 0.05], [0.05, 0.05, 0.03], "#111111", mesh="sphere", collider=False),
                block("EyeR", [0.17, 0.04, -0.05], [0.05, 0.05, 0.03], "#111111", mesh="sphere", collider=False),
            ]}
    return trigger("Bucket", [0, top, BUCKET_Z], [1.6, 1.6, 2.0], center=(0, 0.8, -0.3), children=[pail, fish])


def fish_controller():
    return {"parameters": [{"name": "hit", "type": "trigger"}],
            "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Swim",
                        "states": [{"name": "Swim", "clip": ANIMATION + "/Clips/Swim.json"},
                                   {"name": "Slap", "clip": ANIMATION + "/Clips/Slap.json"}],
                        "transitions": [
                            {"from": "Any", "to": "Slap", "duration": 0.05,
                             "conditions": [{"parameter": "hit", "mode": "if"}]},
                            {"from": "Slap", "to": "Swim", "duration": 0.2, "hasExitTime": True, "exitTime": 1.0,
                             "conditions": []}]}]}


def tail(keys):
    return {"bone": "Tail", "property": "rotation", "keys": [[round(t, 3), [0, round(a, 1), 0]] for t, a in keys]}


def swim_clip():
    steps = 8
    return {"length": 0.8, "loop": True,
            "curves": [tail([(0.8 * i / steps, 25 * math.sin(2 * math.pi * i / steps)) for i in range(steps + 1)])],
            "events": []}


def slap_clip():
    """A wind-up and a hard flick of the tail; the flick calls FishHit."""
    return {"length": 0.6, "loop": False,
            "curves": [tail([(0, 0), (0.2, -60), (0.3, 70), (0.6, 0)])],
            "events": [{"time": 0.3, "function": "FishHit"}]}


def scene(top=TOP):
    objects = level_header(sky="#CFE8FF", ground="#E8D9B0", intensity=0.6, background="#8EC5EA", fog=80)
    objects += pier(top)
    objects.append(bucket(top))
    objects += player_spawn((0, top + 0.05, -6))
    objects.append(level_binder("Graphs/Fish.json", [("Bucket", "Bucket"), ("Fish", "Bucket/Fish")]))
    return {"objects": objects}


def graph():
    steps = [
        ("slap", "ActorFishHit", quest("Walk up the pier to the bucket and say hello to the fish"),
         {"fishBucket": "Bucket"}, []),
        ("finish", "ActorFinishLevel", {}, {}, []),
    ]
    # The fish's endless placeholder step holds a root of its own.
    fight = ([{"id": "fish_root", "type": "ActionsStateMachine", "computeOrder": 0},
              {"id": "fight", "type": "ActorFishFight"}],
             [{"from": "fish_root", "output": "Out 0", "to": "fight", "input": "input"},
              {"from": "Fish", "output": "Out", "to": "fight", "input": "inObject"}])
    return sequence_graph(steps, ["Bucket", "Fish"], camera=((0, 0, 0), 9, (0, 1, 0)), respawn=False,
                          extra_nodes=fight[0], extra_edges=fight[1])


if __name__ == "__main__":
    write("Scenes/Fish.json", scene())
    # The test yard: the same pier lying on the sand, out of the slap's reach
    # (tests/scenario/fish_level_test.cpp).
    write("Scenes/FishYard.json", scene(top=0.0))
    write("Graphs/Fish.json", graph())
    write(ANIMATION + "/Fish.json", fish_controller())
    write(ANIMATION + "/Clips/Swim.json", swim_clip())
    write(ANIMATION + "/Clips/Slap.json", slap_clip())
