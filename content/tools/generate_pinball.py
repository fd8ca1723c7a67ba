#!/usr/bin/env python3
"""Writes the pinball level: content/Scenes/Pinball.json and its level graph
content/Graphs/Pinball.json.

    python3 content/tools/generate_pinball.py

The table stands upright, facing the camera (which looks along +z): a back board at
z = 0.45 and an unseen glass front at z = -0.45 hold the limp puppet, the ball, in a
slot between them; the table is 6 wide (x -3 .. 3) and 7 high (floor at y = 0). Every
wall, the roof, the board and the glass are a metre thick (a limb thrown fast cannot
pass into one in a physics step), every surface is slippery, and everything the ball
can touch is part of a wall, so the ball only ever comes to rest in the pit:

    y  0 .. 3.3   the funnel: two slopes over solid plinths lead the ball down to the
                  pit between the two flippers (pivots at x = -/+1.5, y 1.3; the pit's
                  floor at y 0.75); the flipper controller sits at (0, 0.95) and throws
                  every body within 4 units upwards
    y  3.3        the ring: a trigger tagged "PinRing" across the whole table
    y  3.3 .. 7   the side walls, bottom to top: a green target, a yellow bumper, a
                  green target, a violet ring bumper (which pushes without flashing)
    y  7          the roof: the hidden bumper (tagged "InvisiblePin", x -3 .. -1.2),
                  the orange top bumper (tagged "TopPin", x -1.2 .. 1.2) and the fifth
                  green target (x 1.2 .. 3)
    x  +-1 .. 2.1 eight gold stars to pick up (three are needed), in the upper half

The five green targets are the collision counter's objects (three are needed).
"""
import math

from scene_kit import block, level_binder, level_header, player_spawn, quest, ref, write

BOARD = "#1D3557"
FRAME = "#E63946"
STEEL = "#A8DADC"
FLIPPER = "#F1FAEE"
BUMPER = "#FFB703"
TOP = "#FB8500"
RING = "#8338EC"
TARGET = "#06D6A0"
SYMBOL = "#FFD166"
HIDDEN = "#EF476F"

HALF_WIDTH = 3.0
HEIGHT = 7.0
DEPTH = 0.45
PIVOT_X, PIVOT_Y = 1.5, 1.3
PIT_Y = 0.75
SHELL = 1.0
RING_Y = 3.3
FORCE = 8000
BUMPER_FORCE = 1500


def wall(name, center, size, color=FRAME, rotation=None, extra=None, tag=None, collider=True):
    """A part of the table. Every part is slippery, so a limp ball slides off anything it
    lands on instead of coming to rest away from the flippers."""
    o = block(name, center, size, color, collider=collider)
    if collider:
        o["components"][0]["friction"] = 0.02
    if rotation:
        o["rotation"] = rotation
    if extra:
        o["components"] += extra
    if tag:
        o["tag"] = tag
    return o


def panel(name, side, y0, y1, color, components, tag=None):
    """A stretch of a side wall (side -1: left, +1: right) from height y0 to y1, or of the
    roof (side 0, then y0 .. y1 are x extents), as thick as the wall: the walls are made
    of these stretches, so nothing can come to rest on one, and no collider overlaps
    another for a fast limb to get caught between."""
    if side:
        return wall(name, [side * (HALF_WIDTH + SHELL / 2), (y0 + y1) / 2, 0], [SHELL, y1 - y0, 2 * DEPTH + 2 * SHELL],
                    color, extra=components, tag=tag)
    return wall(name, [(y0 + y1) / 2, HEIGHT + SHELL / 2, 0], [y1 - y0, SHELL, 2 * DEPTH + 2 * SHELL], color,
                extra=components, tag=tag)


def bumper(name, side, y0, y1, color, tag=None, ring=False, force=BUMPER_FORCE):
    """A bumper strip: it throws the ball back into the table when hit and, unless it is
    a ring bumper, flashes white with its glow on."""
    o = panel(name, side, y0, y1, color, [{"type": "PinPassiveController", "_force": force, "isRing": ring}], tag)
    if not ring:
        o["children"] = [dict(block("Glow", [0, 0, -0.5], [1.4, 1.2, 0.05], "#FFFFFF", collider=False), active=False)]
        o["components"][-1]["_pin"] = ref(name)
        o["components"][-1]["_pinGlow"] = ref(f"{name}/Glow")
    return o


def flipper(name, x, side):
    """A flipper: a kinematic bar hinged at its outer end, resting 20 degrees down
    towards the middle; a swing turns it to 30 degrees up."""
    rest = -20 if side == "left" else 20
    length = 1.4
    offset = length / 2 if side == "left" else -length / 2
    return {"name": name, "position": [x, PIVOT_Y, 0], "rotation": [0, 0, rest],
            "components": [{"type": "Rigidbody", "isKinematic": True}],
            "children": [dict(block("Bar", [offset, 0, 0], [length, 0.28, 2 * DEPTH * 0.9], FLIPPER), layer="Default")]}


def symbol(i, x, y):
    return {"name": f"Symbol{i}", "position": [x, y, 0],
            "components": [{"type": "SphereCollider", "radius": 0.45, "isTrigger": True},
                           {"type": "PickableResource", "attributeName": "Symbol", "value": 0}],
            "children": [block("Star", [0, 0, 0], [0.45, 0.45, 0.1], SYMBOL, mesh="sphere", collider=False)]}


SYMBOLS = [(-2.0, 3.7), (2.0, 3.7), (-2.1, 4.8), (2.1, 4.8), (-2.0, 5.8), (2.0, 5.8), (-1.0, 6.2), (1.0, 6.2)]
# The collision counter's five targets: green strips of the side walls and the roof.
TARGETS = [("TargetLeftLow", -1, 3.3, 4.0), ("TargetRightLow", 1, 3.3, 4.0), ("TargetLeftHigh", -1, 5.0, 6.2),
           ("TargetRightHigh", 1, 5.0, 6.2), ("TargetTop", 0, 1.2, HALF_WIDTH)]


def scene():
    # An arcade at night: dark room, bright table.
    objects = level_header("#CDB4DB", "#22223B", 0.55, "#14213D", 90) + [
        # Thick walls all round: a limb thrown fast cannot pass into one in a step.
        wall("Board", [0, HEIGHT / 2, DEPTH + SHELL / 2], [2 * HALF_WIDTH, HEIGHT, SHELL], BOARD),
        # The glass: felt, not seen.
        {"name": "Glass", "position": [0, HEIGHT / 2, -DEPTH - SHELL / 2], "scale": [2 * HALF_WIDTH, HEIGHT, SHELL],
         "components": [{"type": "BoxCollider", "size": [1, 1, 1], "friction": 0.02}]},
        wall("Floor", [0, -SHELL / 2, 0], [2 * HALF_WIDTH + 2 * SHELL, SHELL, 2 * DEPTH + 2 * SHELL], FRAME),
        panel("WallLeft", -1, -SHELL, 3.3, FRAME, []),
        panel("WallRight", 1, -SHELL, 3.3, FRAME, []),
        # The roof's corners over the side walls.
        wall("CornerLeft", [-HALF_WIDTH - SHELL / 2, HEIGHT + SHELL / 2, 0], [SHELL, SHELL, 2 * DEPTH + 2 * SHELL]),
        wall("CornerRight", [HALF_WIDTH + SHELL / 2, HEIGHT + SHELL / 2, 0], [SHELL, SHELL, 2 * DEPTH + 2 * SHELL]),
    ]
    # The strips of the walls and the roof, bottom to top.
    objects += [panel(n, side, y0, y1, TARGET, [{"type": "CollisionObject"}]) for n, side, y0, y1 in TARGETS]
    objects += [
        bumper("BumperLeft", -1, 4.0, 5.0, BUMPER),
        bumper("BumperRight", 1, 4.0, 5.0, BUMPER),
        bumper("RingLeft", -1, 6.2, HEIGHT, RING, ring=True),
        bumper("RingRight", 1, 6.2, HEIGHT, RING, ring=True),
        bumper("TopPin", 0, -1.2, 1.2, TOP, tag="TopPin"),
        # The hidden bumper: the roof's left strip, solid and tagged from the start, seen
        # (cap and rim) and pushing once the ball first hits it.
        dict(panel("HiddenPin", 0, -HALF_WIDTH, -1.2, BOARD,
                   [{"type": "PinPassiveController", "enabled": False, "_force": BUMPER_FORCE,
                     "_pin": ref("HiddenPin/Cap"), "_pinGlow": ref("HiddenPin/Glow")},
                    {"type": "InvisiblePinController", "mesh1": ref("HiddenPin/Cap"), "mesh2": ref("HiddenPin/Rim"),
                     "_passiveController": ref("HiddenPin", "PinPassiveController")}], tag="InvisiblePin"),
             children=[dict(block("Cap", [0, 0, -0.3], [1, 1, 0.3], HIDDEN, collider=False), active=False),
                       dict(block("Rim", [0, -0.6, -0.3], [1, 0.2, 0.35], "#FFFFFF", collider=False), active=False),
                       dict(block("Glow", [0, 0, -0.5], [1.1, 1.4, 0.05], "#FFFFFF", collider=False), active=False)]),
    ]
    # The funnel to the flippers, over solid plinths so nothing gets under it.
    run, drop = HALF_WIDTH - PIVOT_X, 2.0
    slope = math.degrees(math.atan2(drop, run))
    length = math.hypot(run, drop)
    nx, ny = 0.3 * math.sin(math.radians(slope)), 0.3 * math.cos(math.radians(slope))
    objects += [
        # 0.6 thick, their top faces on the lines from the walls to the flipper pivots.
        wall("SlopeLeft", [-HALF_WIDTH + run / 2 - nx, PIVOT_Y + drop / 2 - ny, 0], [length, 0.6, 2 * DEPTH], STEEL,
             rotation=[0, 0, -slope]),
        wall("SlopeRight", [HALF_WIDTH - run / 2 + nx, PIVOT_Y + drop / 2 - ny, 0], [length, 0.6, 2 * DEPTH], STEEL,
             rotation=[0, 0, slope]),
        wall("PlinthLeft", [-(HALF_WIDTH + PIVOT_X) / 2, PIVOT_Y / 2, 0], [run, PIVOT_Y, 2 * DEPTH], FRAME),
        wall("PlinthRight", [(HALF_WIDTH + PIVOT_X) / 2, PIVOT_Y / 2, 0], [run, PIVOT_Y, 2 * DEPTH], FRAME),
        wall("Pit", [0, PIT_Y / 2, 0], [2 * PIVOT_X, PIT_Y, 2 * DEPTH], FRAME),
        flipper("LeftFlipper", -PIVOT_X, "left"),
        flipper("RightFlipper", PIVOT_X, "right"),
        {"name": "Flippers", "position": [0, PIT_Y + 0.2, 0],
         "components": [{"type": "PinController", "_leftPin": ref("LeftFlipper"), "_rightPin": ref("RightFlipper"),
                         "_force": FORCE, "_leftRotation": [0, 0, 30], "_rightRotation": [0, 0, -30]}]},
        # The ring: the whole width of the table, drawn as a violet band.
        {"name": "Ring", "tag": "PinRing", "position": [0, RING_Y, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2 * HALF_WIDTH, 0.5, 2 * DEPTH]}],
         "children": [block("Band", [0, 0, DEPTH - 0.02], [2 * HALF_WIDTH, 0.08, 0.02], RING, collider=False)]},
    ]
    objects += [symbol(i + 1, x, y) for i, (x, y) in enumerate(SYMBOLS)]
    objects.append({"name": "Targets", "components": [{"type": "CollisionCounter",
                                                        "_allObjects": [ref(t[0]) for t in TARGETS]}]})
    objects += player_spawn((0, 1.2, 0)) + [level_binder("Graphs/Pinball.json", [("Targets", "Targets")])]
    return {"objects": objects}


def graph():
    nodes = [
        {"id": "Targets", "type": "ParameterNode", "fields": {"parameter": "Targets"}},
        {"id": "view_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "view", "type": "ActorCameraSettings",
         "fields": {"cameraRotation": [-30, 0, 0], "cameraDistance": 10, "trackedObjectOffset": [0, -1, 0]}},
        {"id": "camera_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "camera", "type": "CameraActorPinball"},
        {"id": "quest", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "steps", "type": "ActionSequencer"},
        {"id": "spawn", "type": "PinballActorSpawn", "computeOrder": 1,
         "fields": quest("Tap left or right to flip: hit the top bumper")},
        {"id": "ring", "type": "ActorRing", "computeOrder": 2,
         "fields": quest("Fly through the violet ring")},
        {"id": "symbols", "type": "ActorSymbolsPin", "computeOrder": 3,
         "fields": quest("Pick up three stars")},
        {"id": "hidden", "type": "InvisiblePin", "computeOrder": 4,
         "fields": quest("Find the hidden bumper")},
        {"id": "targets", "type": "ActorCollisionPercent", "computeOrder": 5,
         "fields": quest("Hit three of the five green targets")},
        {"id": "stay", "type": "ActorStayPlace", "computeOrder": 6,
         "fields": quest("Let go and leave the ball alone for ten seconds")},
        {"id": "finish", "type": "ActorFinishLevel", "computeOrder": 7},
    ]
    chain = ["spawn", "ring", "symbols", "hidden", "targets", "stay", "finish"]
    edges = [
        {"from": "view_root", "output": "Out 0", "to": "view", "input": "input"},
        {"from": "camera_root", "output": "Out 0", "to": "camera", "input": "input"},
        {"from": "quest", "output": "Out 0", "to": "steps", "input": "input"},
        {"from": "Targets", "output": "Out", "to": "targets", "input": "inObject"},
    ]
    edges += [{"from": "steps", "output": f"Out {i}", "to": n, "input": "input"} for i, n in enumerate(chain)]
    return {"class": "LevelGraph", "parameters": [{"name": "Targets", "type": "SceneObject"}], "nodes": nodes,
            "edges": edges}


if __name__ == "__main__":
    write("Scenes/Pinball.json", scene())
    write("Graphs/Pinball.json", graph())
