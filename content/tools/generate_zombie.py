#!/usr/bin/env python3
"""Writes the zombie level: content/Scenes/Zombie.json, its quest-line graph
content/Graphs/Zombie.json, the zombie's own graph content/Graphs/ZombieBot.json, the
hand anchor's rise (content/Animation/Zombie/) and the zombie materials
(content/Materials/Zombie*.json).

    python3 content/tools/generate_zombie.py

A graveyard at night along +z (up on the screen), the grass on "Ground" with its top at
y = 0, fenced all round (rails that only the puppet meets behind an iron fence):

    z -4 .. 2   the puppet's plot: the puppet lies under the earth mound of its grave
                at z -1 (its colliders ignore the mound); a hand anchor rises out of
                the mound and goes over its right side, and the puppet's hand follows
                it into the dance area (a trigger beside the grave, x 1 .. 2.6)
    z  2.6      a gate (x -1.6 .. 1.6) in a low wall across the yard; its trigger,
                tagged "Finish", spans the opening
    z  4 .. 10  the dance floor: a top hat on a tombstone at z 6.5 and the zombie lying
                limp in its open grave beside it (x 2)

A test yard (Scenes/ZombieYard.json) starts the puppet standing before the hat with
the thriller as its first step. The puppet is the grip variant (Characters/PuppetGrip), dressed as a zombie by the
first step; the zombie is a bot (Characters/Zombie) whose graph keeps it limp until the
thriller starts.
"""
from scene_kit import (GROUND, block, box_between, level_binder, level_header, player_spawn, quest, rail, ref,
                       sequence_graph, trigger, write)

GRASS = "#2F4A2C"
EARTH = "#4A3526"
STONE = "#8A8D91"
IRON = "#202226"
HAT = "#1E1E24"
BAND = "#7A1F1F"
MOON = "#F2F0D8"

X0, X1 = -4.0, 4.0
Z0, Z1 = -4.0, 10.0
GRAVE_Z = -1.0
GATE_Z = 2.6
GATE = 1.6  # the opening's half width
HAT_Z = 6.5
ANIMATION = "Animation/Zombie"


def yard():
    objects = [
        box_between("Grass", X0, X1, -1, 0, Z0, Z1, GRASS, "Ground", texture=GROUND, tscale=6),
        rail("RailLeft", [X0 - 0.1, 1, (Z0 + Z1) / 2], [0.2, 2, Z1 - Z0]),
        rail("RailRight", [X1 + 0.1, 1, (Z0 + Z1) / 2], [0.2, 2, Z1 - Z0]),
        rail("RailNear", [0, 1, Z0 - 0.1], [X1 - X0, 2, 0.2]),
        rail("RailFar", [0, 1, Z1 + 0.1], [X1 - X0, 2, 0.2]),
        # The low wall with the gate's opening (x -1 .. 1) between the plot and the floor.
        box_between("WallLeft", X0, -GATE, 0, 0.9, GATE_Z - 0.15, GATE_Z + 0.15, STONE),
        box_between("WallRight", GATE, X1, 0, 0.9, GATE_Z - 0.15, GATE_Z + 0.15, STONE),
        box_between("GatePostL", -GATE - 0.2, -GATE, 0, 1.4, GATE_Z - 0.2, GATE_Z + 0.2, STONE),
        box_between("GatePostR", GATE, GATE + 0.2, 0, 1.4, GATE_Z - 0.2, GATE_Z + 0.2, STONE),
        block("GateArch", [0, 1.45, GATE_Z], [2 * GATE + 0.4, 0.1, 0.1], IRON, collider=False),
        trigger("Gate", [0, 0, GATE_Z], [2 * GATE, 2, 0.4], tag="Finish"),
        block("Moon", [-6, 9, 16], [2.5, 2.5, 2.5], MOON, mesh="sphere", collider=False),
    ]
    # The iron fence drawn along the sides and the far end.
    for i, z in enumerate(range(int(Z0), int(Z1) + 1)):
        for side, x in (("L", X0 + 0.05), ("R", X1 - 0.05)):
            objects.append(block(f"Bar{side}{i}", [x, 0.6, z], [0.05, 1.2, 0.05], IRON, collider=False))
    objects.append(block("FenceTopL", [X0 + 0.05, 1.15, (Z0 + Z1) / 2], [0.05, 0.05, Z1 - Z0], IRON, collider=False))
    objects.append(block("FenceTopR", [X1 - 0.05, 1.15, (Z0 + Z1) / 2], [0.05, 0.05, Z1 - Z0], IRON, collider=False))
    # Tombstones on the plot and the dance floor.
    for i, (x, z) in enumerate([(-2.6, -2.5), (2.6, -2.2), (-2.7, 0.8), (-2.5, 8.5), (2.6, 9.0)]):
        objects.append(block(f"Tomb{i}", [x, 0.45, z], [0.7, 0.9, 0.18], STONE))
    return objects


def grave():
    """The puppet's grave: an earth mound over where it lies, the headstone, the hand
    anchor that rises out of the mound, and the dance area above it."""
    anchor_rig = {"name": "HandRig", "position": [0.3, 0, GRAVE_Z],
                  "components": [{"type": "Animator", "controller": ANIMATION + "/HandRise.json"}],
                  "children": [{"name": "HandAnchor", "position": [0, 0.2, 0]}]}
    return [
        block("GraveGround", [0, 0.3, GRAVE_Z], [1.3, 0.6, 2.3], EARTH, texture=GROUND, tscale=1),
        block("Headstone", [0, 0.6, GRAVE_Z - 1.35], [1.0, 1.2, 0.2], STONE),
        anchor_rig,
        # Beside the grave (x 1 .. 2.6), clear of the puppet as it stands at the start.
        trigger("DanceArea", [1.8, 0, GRAVE_Z], [1.6, 1.4, 2.4]),
    ]


def dance_floor():
    hat = {"name": "Hat", "position": [0, 0.95, HAT_Z],
           "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.0, -0.5], "size": [2.4, 1.8, 1.4]}],
           "children": [
               block("Brim", [0, 0.02, 0], [0.5, 0.03, 0.5], HAT, mesh="cylinder", collider=False),
               block("Crown", [0, 0.17, 0], [0.3, 0.3, 0.3], HAT, mesh="cylinder", collider=False),
               block("Band", [0, 0.07, 0], [0.31, 0.06, 0.31], BAND, mesh="cylinder", collider=False),
           ]}
    return [
        block("HatStone", [0, 0.45, HAT_Z], [0.5, 0.9, 0.5], STONE),
        hat,
        box_between("ZombieGrave", 1.4, 2.8, -0.02, 0.01, HAT_Z - 1.2, HAT_Z + 1.2, EARTH, collider=False),
        {"name": "ZombieSpawn", "position": [2.1, 0.05, HAT_Z], "rotation": [0, -90, 0],
         "components": [{"type": "BotSpawnActor",
                         "_characterContainer": ref("ZombieCharacter", "CharacterContainer"),
                         "_NPCAIGraph": "Graphs/ZombieBot.json",
                         "_NPCAIGraphControl": "Graphs/BotLocomotion.json"}]},
        {"name": "ZombieCharacter", "template": "Characters/Zombie/Zombie.json"},
        # Lanterns along the path light up when the puppet stands (ActorZombieStand).
        {"name": "PathLights", "active": False, "children": [
            block(f"Lantern{i}", [x, 0.25, z], [0.22, 0.5, 0.22], "#FFD27A", mesh="cylinder", collider=False)
            for i, (x, z) in enumerate([(-1.3, 1.5), (1.3, 1.5), (-1.3, 4), (1.3, 4)])]},
    ]


def hand_rise():
    """The anchor waits in the mound, rises out of it and goes over its right side (the
    hand comes up out of the grave and into the dance area)."""
    return {"length": 5.0, "loop": False,
            "curves": [{"bone": "HandAnchor", "property": "position",
                        "keys": [[0, [0, 0.2, 0]], [1.5, [0, 0.2, 0]], [3.0, [0.3, 1.0, 0]], [4.5, [1.4, 0.7, 0]],
                                 [5.0, [1.4, 0.7, 0]]]}],
            "events": []}


def hand_controller():
    return {"parameters": [], "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Rise",
                                           "states": [{"name": "Rise", "clip": ANIMATION + "/Clips/HandRise.json"}],
                                           "transitions": []}]}


def scene(graph_path="Graphs/Zombie.json", spawn=(0, 0.05, GRAVE_Z)):
    objects = level_header(sky="#3A4A78", ground="#1A2418", intensity=0.45, background="#0E1424", fog=30)
    objects += yard()
    objects += grave()
    objects += dance_floor()
    objects += player_spawn(spawn)
    objects[-1]["template"] = "Characters/PuppetGrip/PuppetGrip.json"
    objects.append(level_binder(graph_path, [
        ("HandAnchor", "HandRig/HandAnchor"), ("GraveGround", "GraveGround"), ("DanceArea", "DanceArea"),
        ("Hat", "Hat"), ("PathLights", "PathLights")]))
    return {"objects": objects}


def yard_graph():
    """The test yard's quest line: the thriller straight away, the dance area still on."""
    steps = [("thriller", "ActorThriller", quest("Put on the top hat"), {"inObject": "Hat", "_danceArea": "DanceArea"}, []),
             ("dance", "ActorWaitForSeconds", {"seconds": 17}, {}, []),
             ("finish", "ActorFinishLevel", {}, {}, [])]
    return sequence_graph(steps, ["HandAnchor", "GraveGround", "DanceArea", "Hat", "PathLights"],
                          camera=((0, 0, 0), 10, (0, 1, 0)), respawn=False)


def graph():
    steps = [
        ("buried", "ActorZombieBuried",
         dict(quest("Climb out of your grave"), zombieHead="Materials/ZombieHead.json",
              zombieBody="Materials/ZombieBody.json"),
         {"_handAnchor": "HandAnchor", "_graveGround": "GraveGround", "_danceArea": "DanceArea"}, []),
        # Stands the puppet up (it lay limp in the grave) and lights the path; done at the gate.
        ("stand", "ActorZombieStand", quest("Walk through the gate"), {"inObject1": "PathLights"}, []),
        ("thriller", "ActorThriller", quest("Put on the top hat and dance with the zombie"),
         {"inObject": "Hat", "_danceArea": "DanceArea"}, []),
        ("dance", "ActorWaitForSeconds", {"seconds": 17}, {}, []),
        ("finish", "ActorFinishLevel", {}, {}, []),
    ]
    return sequence_graph(steps, ["HandAnchor", "GraveGround", "DanceArea", "Hat", "PathLights"],
                          camera=((0, 0, 0), 10, (0, 1, 0)), respawn=False)


def zombie_graph():
    """The zombie: limp for good (DieIntention) until the thriller makes it get up."""
    return {"class": "ActorGraph",
            "nodes": [{"id": "root", "type": "ActionsStateMachine", "computeOrder": 0},
                      {"id": "die", "type": "DieIntention"}],
            "edges": [{"from": "root", "output": "Out 0", "to": "die", "input": "input"}]}


if __name__ == "__main__":
    write("Scenes/Zombie.json", scene())
    write("Graphs/Zombie.json", graph())
    write("Graphs/ZombieBot.json", zombie_graph())
    # The test yard: the puppet starts standing before the hat (tests/scenario/zombie_level_test.cpp).
    write("Scenes/ZombieYard.json", scene("Graphs/Tests/ZombieYard.json", spawn=(0, 0.05, 3.8)))
    write("Graphs/Tests/ZombieYard.json", yard_graph())
    write(ANIMATION + "/HandRise.json", hand_controller())
    write(ANIMATION + "/Clips/HandRise.json", hand_rise())
    write("Materials/ZombieBody.json", {"type": "Material", "shader": "Standard", "color": [0.42, 0.52, 0.33, 1]})
    write("Materials/ZombieHead.json", {"type": "Material", "shader": "Standard", "color": [0.6, 0.72, 0.5, 1]})
