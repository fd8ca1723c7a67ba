#!/usr/bin/env python3
"""Writes the first level: content/Scenes/Level1.json and its two quest-line graphs
(content/Graphs/Level1.json for the tutorial, content/Graphs/Level1Replay.json for a
replay once the tutorial is passed).

    python3 content/tools/generate_level1.py

The level runs along +z (up on the screen). Floors are on "Ground" with their tops at
y = 0; walls and rails keep the puppet away from every drop (rails are on
"CharacterBlocker", which only the puppet meets, so the crate goes through them):

    z  -4 ..  9  corridor (x -0.8 .. 0.8): spawn, crate, its plate at z 5.5, the bridge
                 button at z 7.3, the gate at z 8
    z   9 .. 15  the pit (floor at y -3), crossed by the bridge once it has turned
    z  15 .. 34  corridor: the lever at z 19, the hinged door at z 23, the exit

A large trigger below the level and one in the pit bring the puppet back to the
respawn point, standing, whenever it falls.
"""
from scene_kit import block, level_binder, level_header, player_spawn, quest, rail, ref, sequence_graph, write

GROUND = "#7FA07A"
TILES = "#D8C49A"
WALL = "#B9A88C"
WOOD = "#D08A4E"
METAL = "#5C6B7A"
ACCENT = "#E07A5F"
PLATE = "#81B29A"

HALF_WIDTH = 0.8  # corridor half width: the crate (1.25) can neither turn nor be passed


def floor(name, z0, z1, x0=-HALF_WIDTH, x1=HALF_WIDTH, color=TILES, texture="Textures/Surfaces/Tiles.png"):
    return block(name, [(x0 + x1) / 2, -2, (z0 + z1) / 2], [x1 - x0, 4, z1 - z0], color, "Ground", texture, 4)


def wall(name, x0, x1, z0, z1, y0=-3, y1=2.5):
    return block(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], WALL, "Default",
                 "Textures/Surfaces/Planks.png", 2)


def scene():
    objects = [
        *level_header("#D6E6F5", "#7A6A55", 0.45, "#A9CBE3", 80),
        # The land around the level (no collider: the walls keep the puppet in).
        block("Meadow", [0, -4.6, 15], [60, 1, 70], GROUND, "Ground", "Textures/Surfaces/Ground.png", 6, collider=False),
        # Floors.
        floor("StartFloor", -4, 9),
        block("PitFloor", [0, -3.5, 12], [8, 1, 6], GROUND, "Ground", "Textures/Surfaces/Ground.png", 3),
        floor("FarFloor", 15, 34),
        # Walls: the corridors, the alcove, the pit and the ends.
        wall("WallLeftNear", -HALF_WIDTH - 0.5, -HALF_WIDTH, -4, 9),
        wall("WallRightNear", HALF_WIDTH, HALF_WIDTH + 0.5, -4, 9),
        wall("WallStart", -HALF_WIDTH - 0.5, HALF_WIDTH + 0.5, -4.5, -4),
        wall("PitLeft", -4.5, -4, 9, 15, -4, 2.5),
        wall("PitRight", 4, 4.5, 9, 15, -4, 2.5),
        wall("PitNearLeft", -4, -HALF_WIDTH, 8.5, 9, -4, 2.5),
        wall("PitNearRight", HALF_WIDTH, 4, 8.5, 9, -4, 2.5),
        wall("PitFarLeft", -4, -HALF_WIDTH, 15, 15.5, -4, 2.5),
        wall("PitFarRight", HALF_WIDTH, 4, 15, 15.5, -4, 2.5),
        wall("WallLeftFar", -HALF_WIDTH - 0.5, -HALF_WIDTH, 15, 34),
        wall("WallRightFar", HALF_WIDTH, HALF_WIDTH + 0.5, 15, 34),
        wall("WallEnd", -HALF_WIDTH - 0.5, HALF_WIDTH + 0.5, 34, 34.5),
        # The crate and its plate.
        block("Box1", [0, 0.625, 3], [1.25, 1.25, 1.25], WOOD, "Default", "Textures/Surfaces/Planks.png", 1,
              extra=[{"type": "Rigidbody", "mass": 8}, {"type": "BoxScript"}]),
        {"name": "BoxTrigger", "position": [0, 0, 5.5],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.6, 1, 1.0]}],
         "children": [block("PlateTop", [0, 0.02, 0], [1.5, 0.04, 1.0], PLATE, collider=False)]},
        # The gate: its animator (off until the pit step starts) lowers the bars into the floor.
        {"name": "Gates", "position": [0, 0, 8],
         "components": [{"type": "Animator", "enabled": False, "controller": "Animation/Level1/Gates.json"}],
         "children": [block("Bars", [0, 1.25, 0], [2 * HALF_WIDTH + 0.1, 2.5, 0.3], METAL,
                            extra=[{"type": "Rigidbody", "isKinematic": True}])]},
        # The bridge lies across the pit until it turns to (0, 180, 0); its end pieces
        # close the lips while it lies across, its side rails keep the puppet on it.
        {"name": "Bridge", "position": [0, -0.15, 12], "rotation": [0, 90, 0],
         "components": [{"type": "Rigidbody", "isKinematic": True}],
         "children": [
             block("Deck", [0, 0, 0], [1.6, 0.3, 6.6], WOOD, "Ground", "Textures/Surfaces/Planks.png", 1),
             rail("RailLeft", [-0.85, 1.15, 0], [0.1, 2, 6.6]),
             rail("RailRight", [0.85, 1.15, 0], [0.1, 2, 6.6]),
             rail("NearEnd", [3.0, 1.15, 0], [0.2, 2, 1.6]),
             rail("FarEnd", [-3.0, 1.15, 0], [0.2, 2, 1.6]),
         ]},
        # The bridge button before the gate: a trigger the hint points at.
        {"name": "BridgeButton", "position": [0, 0, 7.3],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, 0], "size": [1.6, 1, 0.8]}],
         "children": [block("Cap", [0, 0.03, 0], [1.0, 0.06, 0.6], ACCENT, collider=False)]},
        # The lever: its own trigger (layer InteractiveObject) and a handle at 45 degrees.
        {"name": "Lever1", "layer": "InteractiveObject", "position": [0, 0, 19],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.2]},
                        {"type": "Level1Lever", "_leverObject": ref("Lever1/Handle"), "z": 45}],
         "children": [
             block("Base", [-0.6, 0.15, 0], [0.35, 0.3, 0.6], METAL, collider=False),
             {"name": "Handle", "position": [-0.6, 0.3, 0], "rotation": [0, 0, 45],
              "children": [block("Stick", [0, 0.5, 0], [0.1, 1, 0.1], ACCENT, collider=False)]},
         ]},
        # The door: a wall with a hinged door that the puppet pushes open toward +z.
        wall("DoorFrame", -HALF_WIDTH, HALF_WIDTH, 23, 23.3, 2.3, 2.5),
        {"name": "Door", "position": [HALF_WIDTH - 0.05, 0, 23.15], "rotation": [0, 180, 0],
         "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 3, "angularDrag": 2},
                        {"type": "ConfigurableJoint", "axis": [0, 1, 0], "secondaryAxis": [1, 0, 0],
                         "xMotion": 0, "yMotion": 0, "zMotion": 0, "angularXMotion": 1,
                         "lowAngularXLimit": -100, "highAngularXLimit": 100, "angularYMotion": 0, "angularZMotion": 0}],
         "children": [block("Panel", [HALF_WIDTH - 0.05, 1.1, 0], [2 * HALF_WIDTH - 0.2, 2.2, 0.12], WOOD, "Default",
                            "Textures/Surfaces/Planks.png", 1)]},
        block("ExitMark", [0, 0.02, 31], [1.5, 0.04, 1.5], PLATE, collider=False),
        # The safety net and where it brings the puppet back.
        {"name": "FallTrigger",
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, -2.3, 12], "size": [8, 1.4, 6]},
                        {"type": "BoxCollider", "isTrigger": True, "center": [0, -14, 15], "size": [80, 8, 90]}]},
        {"name": "RespawnPoint", "position": [0, 1.1, 4.5]},
        # A tutorial note over the screen (the lever step takes it away).
        {"name": "TutorialCanvas", "layer": "UI",
         "components": [{"type": "Canvas", "sortingOrder": 8, "referenceResolution": [1280, 720]}],
         "children": [{"name": "Note", "components": [
             {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -215],
              "sizeDelta": [700, 40]},
             {"type": "Text", "text": "TUTORIAL: HOLD AND SLIDE TO WALK, PRESS HINT WHEN STUCK", "fontSize": 22,
              "color": "#1D2D44"}]}]},
        *player_spawn(),
    ]
    shared = [("Box", "Box1"), ("Gates", "Gates"), ("Bridge", "Bridge"), ("Lever", "Lever1"), ("Door", "Door"),
              ("FallTrigger", "FallTrigger"), ("RespawnPoint", "RespawnPoint")]
    objects.append(level_binder("Graphs/Level1.json",
                                shared + [("BridgeButton", "BridgeButton"), ("TutorialCanvas", "TutorialCanvas")]))
    objects.append(level_binder("Graphs/Level1Replay.json", shared, "ReplayBinder"))
    return {"objects": objects}


def tutorial_graph():
    steps = [
        ("walk", "ActorRunWhileHolding", quest("Hold and slide your finger up to walk", "tutorial"), {}, []),
        ("box", "ActorMoveBox", quest("Push the crate onto the green plate"), {"BoxScript": "Box", "TutorialCanvas": "TutorialCanvas"}, []),
        ("pit", "ActorFall", quest("The gate opens: push the crate into the pit"), {"gates": "Gates", "Box": "Box"}, []),
        ("hint", "ActorPushTheHint", quest("No way across? Press HINT"), {"Platform": "Bridge", "PlatformTrigger": "BridgeButton"},
         [("hint_target", "ActorHintableNode", None, {"_hintableObject": "BridgeButton"})]),
        ("lever", "ActorTriggerLever", quest("Cross the bridge, pull the lever and push the door open"),
         {"Lever": "Lever", "TutorialCanvas": "TutorialCanvas"}, []),
        ("door", "ActorOpenTheDoor", None, {"Door": "Door"}, []),
        ("finished", "ActorFinishedFirstLevel", None, {}, []),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    return sequence_graph(steps, ["Box", "Gates", "Bridge", "BridgeButton", "Lever", "Door", "TutorialCanvas", "FallTrigger",
                         "RespawnPoint"])


def replay_graph():
    steps = [
        ("box", "ActorMoveBox", quest("Push the crate onto the green plate"), {"BoxScript": "Box"}, []),
        ("pit", "ActorFall", quest("Push the crate into the pit"), {"gates": "Gates", "Box": "Box"}, []),
        ("lever", "ActorTriggerLeverNonTutorial", quest("Cross the bridge, pull the lever and push the door open"),
         {"Lever": "Lever", "Platform": "Bridge"}, []),
        ("door", "ActorOpenTheDoor", None, {"Door": "Door"}, []),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    return sequence_graph(steps, ["Box", "Gates", "Bridge", "Lever", "Door", "FallTrigger", "RespawnPoint"])


if __name__ == "__main__":
    write("Scenes/Level1.json", scene())
    write("Graphs/Level1.json", tutorial_graph())
    write("Graphs/Level1Replay.json", replay_graph())
