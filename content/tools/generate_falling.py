#!/usr/bin/env python3
"""Writes the falling level: content/Scenes/Falling.json and its quest-line graph
content/Graphs/Falling.json (and a test yard of the same room whose quest line ends in
the three quick falls, Scenes/FallingYard.json).

    python3 content/tools/generate_falling.py

A walled attic room (x, z -3 .. 3, floor top at y = 0 on "Ground") with a trapdoor in
the middle of the floor. The puppet hangs by its right hand from the knot of a rope
above the trapdoor. A lever hides in the far wall (x 1.9, z 2.9): the first tap on
that spot shows it, later taps throw it, which opens or shuts the trapdoor.

    trapdoor  x, z -1 .. 1: the shut door is on layer 10 ("HoleCover"); below it a
              shaft down to a floor on layer 10 at y -6 and a landing floor at y -14
    hole      a trigger on the "Hole" layer at y -2.5 .. -1.5 in the shaft, live only
              while the trapdoor is open
    rope      from a beam at y 5 down to the knot at (0, 2.59, 0.01), where the
              hanging puppet's gripping hand is (body centre (-0.23, 2.9, 0))

The steps: find the lever and drop through the open trapdoor (the collisions between
layers 8 and 10 go off, so the puppet falls through the shaft floor); hung again, shut
the trapdoor with the lever so the puppet lands on it and stands up; open it again and
drop in. The walls keep a puppet that lands beside the trapdoor in the room, and it
stands up by itself a second after landing, so every fall leaves a way on.
"""
from scene_kit import PLANKS, block, box_between, level_binder, level_header, quest, ref, sequence_graph, write

FLOOR = "#8A6A4A"
WALL = "#B7A58C"
BEAM = "#4E3B2A"
DOOR = "#6E4F2E"
IRON = "#3C3F44"
ROPE = "#C8B27A"
LEVER = "#B03A2E"
MARK = "#A8957A"
SHAFT = "#2B2622"

HALF = 3.0
HOLE = 1.0
WALL_HEIGHT = 3.0
SPAWN = (-0.23, 2.9, 0)
KNOT = (0.0, 2.59, 0.01)
LEVER_AT = (1.9, 1.4, HALF - 0.12)
CAMERA_TARGET = (0, 1.4, 0.6)


def room():
    h = HALF
    objects = [
        # The floor round the trapdoor: four slabs leaving a HOLE-wide gap.
        box_between("FloorNear", -h, h, -1, 0, -h, -HOLE, FLOOR, "Ground", texture=PLANKS, tscale=3),
        box_between("FloorFar", -h, h, -1, 0, HOLE, h, FLOOR, "Ground", texture=PLANKS, tscale=3),
        box_between("FloorLeft", -h, -HOLE, -1, 0, -HOLE, HOLE, FLOOR, "Ground", texture=PLANKS, tscale=2),
        box_between("FloorRight", HOLE, h, -1, 0, -HOLE, HOLE, FLOOR, "Ground", texture=PLANKS, tscale=2),
        box_between("WallLeft", -h - 0.3, -h, 0, WALL_HEIGHT, -h, h, WALL, texture=PLANKS, tscale=2),
        box_between("WallRight", h, h + 0.3, 0, WALL_HEIGHT, -h, h, WALL, texture=PLANKS, tscale=2),
        box_between("WallFar", -h - 0.3, h + 0.3, 0, WALL_HEIGHT, h, h + 0.3, WALL, texture=PLANKS, tscale=2),
        # The near wall stays low so the camera sees over it.
        box_between("WallNear", -h - 0.3, h + 0.3, 0, 0.6, -h - 0.3, -h, WALL, texture=PLANKS, tscale=2),
        # The beam the rope hangs from.
        box_between("Beam", -h, h, 4.8, 5.2, -0.2, 0.2, BEAM),
        # The shaft under the trapdoor, its floor on layer 10 and the landing far below.
        box_between("ShaftLeft", -HOLE - 0.3, -HOLE, -6, -1, -HOLE - 0.3, HOLE + 0.3, SHAFT),
        box_between("ShaftRight", HOLE, HOLE + 0.3, -6, -1, -HOLE - 0.3, HOLE + 0.3, SHAFT),
        box_between("ShaftNear", -HOLE, HOLE, -6, -1, -HOLE - 0.3, -HOLE, SHAFT),
        box_between("ShaftFar", -HOLE, HOLE, -6, -1, HOLE, HOLE + 0.3, SHAFT),
        box_between("ShaftFloor", -HOLE, HOLE, -6.5, -6, -HOLE, HOLE, SHAFT, "HoleCover"),
        box_between("Landing", -4, 4, -15, -14, -4, 4, SHAFT, "Ground"),
        # The hole: live only while the trapdoor is open.
        {"name": "Hole", "layer": "Hole", "position": [0, -2, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * HOLE, 1, 2 * HOLE]}]},
        # Props: crates and a lamp-coloured patch of light on the far wall.
        block("Crate1", [-2.3, 0.35, 2.3], [0.7, 0.7, 0.7], DOOR, texture=PLANKS, tscale=1),
        block("Crate2", [-2.35, 0.95, 2.35], [0.5, 0.5, 0.5], DOOR, texture=PLANKS, tscale=1, rotation=[0, 20, 0]),
        block("Barrel", [2.3, 0.45, -2.2], [0.6, 0.9, 0.6], BEAM, mesh="cylinder"),
        # A paler patch of planks where the lever hides: a hint for the curious.
        block("LeverMark", [LEVER_AT[0], LEVER_AT[1], HALF - 0.01], [0.9, 1.2, 0.02], MARK, collider=False),
    ]
    return objects


def trapdoor():
    """The trapdoor's two looks: shut (a solid door on layer 10) and open (two flaps
    hanging down the shaft, drawn only)."""
    shut = {"name": "Closed", "layer": "HoleCover", "children": [
        box_between("Door", -HOLE, HOLE, -0.2, 0, -HOLE, HOLE, DOOR, "HoleCover", texture=PLANKS, tscale=1),
        box_between("Strap1", -HOLE, HOLE, 0, 0.02, -0.45, -0.35, IRON, "HoleCover", collider=False),
        box_between("Strap2", -HOLE, HOLE, 0, 0.02, 0.35, 0.45, IRON, "HoleCover", collider=False),
    ]}
    opened = {"name": "Opened", "active": False, "children": [
        box_between("FlapLeft", -HOLE + 0.02, -HOLE + 0.12, -0.8, 0, -HOLE, HOLE, DOOR, collider=False),
        box_between("FlapRight", HOLE - 0.12, HOLE - 0.02, -0.8, 0, -HOLE, HOLE, DOOR, collider=False),
    ]}
    return {"name": "Trapdoor", "children": [shut, opened]}


def lever():
    """The hidden lever: its own trigger box on the wall takes the taps; the looks are
    the handle up (resting) and down (thrown)."""
    def handle(name, angle):
        return {"name": name, "active": False, "children": [
            block("Plate", [0, 0, 0], [0.35, 0.5, 0.06], IRON, collider=False),
            block("Handle", [0, 0, -0.15], [0.07, 0.45, 0.07], LEVER, collider=False, rotation=[angle, 0, 0]),
            block("Knob", [0, 0.22 if angle < 0 else -0.22, -0.25], [0.13, 0.13, 0.13], LEVER, mesh="sphere",
                  collider=False),
        ]}
    return {"name": "Lever", "layer": "InteractiveObject", "position": list(LEVER_AT),
            "components": [
                {"type": "BoxCollider", "isTrigger": True, "size": [0.9, 1.2, 0.3]},
                {"type": "Leveler", "_levelerOn": ref("Lever/On"), "_levelerOff": ref("Lever/Off"),
                 "_gateOpened": ref("Trapdoor/Opened"), "_gateClosed": ref("Trapdoor/Closed"),
                 "_holeCollider": ref("Hole", "BoxCollider"),
                 "_availablePositions": [{"position": list(LEVER_AT), "rotation": [0, 0, 0, 1]}]}],
            "children": [handle("Off", -30), handle("On", 30)]}


def rope():
    top = 4.8
    length = top - KNOT[1]
    # No root: the A key lowers a rope by its root, and here A is also a steering key; a
    # lowered knot would drag the hanging puppet down through the trapdoor.
    return {"name": "Rope", "components": [{"type": "Rope", "root": None, "knot": ref("Rope/Root/Knot")}],
            "children": [{"name": "Root", "position": [KNOT[0], top, KNOT[2]], "children": [
                block("Line", [0, -length / 2, 0], [0.05, length, 0.05], ROPE, mesh="cylinder", collider=False),
                {"name": "Knot", "position": [0, -length, 0],
                 "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 1},
                                {"type": "SphereCollider", "radius": 0.1},
                                {"type": "RopeKnot"}],
                 "children": [block("KnotLook", [0, 0, 0], [0.2, 0.2, 0.2], ROPE, mesh="sphere", collider=False)]},
            ]}]}


def scene(graph_path="Graphs/Falling.json"):
    objects = level_header(sky="#FFE2B0", ground="#3A2A20", intensity=0.55, background="#1E1712", fog=40)
    objects += room()
    objects.append(trapdoor())
    objects.append(lever())
    objects.append(rope())
    objects += [
        {"name": "SpawnPoint", "position": list(SPAWN)},
        {"name": "CameraTarget", "position": list(CAMERA_TARGET)},
        # The puppet starts hanging: its root (the soles) 0.92 below the body centre.
        {"name": "PlayerSpawn", "position": [SPAWN[0], SPAWN[1] - 0.92, SPAWN[2]],
         "components": [{"type": "PlayerSpawnActor",
                         "_characterContainer": ref("PuppetCharacter", "CharacterContainer")}]},
        {"name": "PuppetCharacter", "template": "Characters/PuppetGrip/PuppetGrip.json"},
        level_binder(graph_path, [("Rope", "Rope"), ("Lever", "Lever"), ("SpawnPoint", "SpawnPoint"),
                                             ("CameraTarget", "CameraTarget")]),
    ]
    return {"objects": objects}


def hat_graph():
    """The hat yard's quest line: dangle from the rope until a hat drops onto the head
    (ActorFindHat never finishes)."""
    return sequence_graph([("findhat", "ActorFindHat", {}, {"rope": "Rope", "cameraTarget": "CameraTarget"}, [])],
                          ["Rope", "Lever", "SpawnPoint", "CameraTarget"], camera=((0, 0, 0), 9, (0, 0.5, 0)),
                          respawn=False)


def hat_yard():
    """The room with a hat (a trigger) where the hanging puppet's head comes to rest."""
    room = scene("Graphs/Tests/HatRopeYard.json")
    room["objects"].append({"name": "Hat", "position": [0.1, 1.95, 0], "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 0.3, 0.5]}], "children": [
        block("Brim", [0, 0.02, 0], [0.5, 0.03, 0.5], "#1E1E24", mesh="cylinder", collider=False),
        block("Crown", [0, 0.17, 0], [0.3, 0.3, 0.3], "#1E1E24", mesh="cylinder", collider=False)]})
    return room


def graph(mad=False):
    """The quest line; with `mad`, the test yard's: the lever step, then the three quick
    falls (which never finish)."""
    if mad:
        return sequence_graph([
            ("find", "ActorFindLever", quest("Find the lever"),
             {"rope": "Rope", "leveler": "Lever", "cameraTarget": "CameraTarget"}, []),
            ("mad", "ActorMadFalling", quest("Fall three times"),
             {"rope": "Rope", "leveler": "Lever", "spawnPoint": "SpawnPoint"}, []),
        ], ["Rope", "Lever", "SpawnPoint", "CameraTarget"], camera=((0, 0, 0), 9, (0, 0.5, 0)), respawn=False)
    steps = [
        ("find", "ActorFindLever",
         quest("Tap the far wall to find the hidden lever, then tap the lever to open the trapdoor"),
         {"rope": "Rope", "leveler": "Lever", "cameraTarget": "CameraTarget"}, []),
        ("again", "ActorFallBackAgain",
         quest("Tap the lever to shut the trapdoor and land on it, then open it and drop in again"),
         {"rope": "Rope", "leveler": "Lever", "spawnPoint": "SpawnPoint"}, []),
        ("finish", "ActorFinishLevel", {}, {}, []),
    ]
    return sequence_graph(steps, ["Rope", "Lever", "SpawnPoint", "CameraTarget"],
                          camera=((0, 0, 0), 9, (0, 0.5, 0)), respawn=False)


if __name__ == "__main__":
    write("Scenes/Falling.json", scene())
    write("Graphs/Falling.json", graph())
    # The test yard of the quick falls (tests/scenario/falling_level_test.cpp).
    write("Scenes/FallingYard.json", scene("Graphs/Tests/FallingYard.json"))
    write("Graphs/Tests/FallingYard.json", graph(mad=True))
    # The hat yard: the same room, the puppet dangling until a hat lands on its head
    # (played as the hat level; tests/scenario/falling_level_test.cpp).
    write("Scenes/HatRopeYard.json", hat_yard())
    write("Graphs/Tests/HatRopeYard.json", hat_graph())
