#!/usr/bin/env python3
"""Writes the runner level: content/Scenes/Runner.json and its level graph
content/Graphs/Runner.json.

    python3 content/tools/generate_runner.py

A straight three-lane track along +z (up the screen), lanes at x = -2.8, 0 and 2.8,
floor top at y = 0, walled on both sides and at both ends, so nothing falls off:

    z   5          the car's parking place, behind the start
    z  14          the start and respawn point, middle lane
    z  15.4 .. 22  a row of twelve coins in the middle lane (the level asks for ten)
    z  28 .. 34    the five letters R, U, N, E, R in the left lane
    z  30          a trigger across the middle lane starts the car, which drives up the
                   middle lane at 30 units per second (knocking out whoever is still
                   there) and is parked again once past z 50
    z  52          the train trigger across the middle lane
    z  54          the barrier: it sends the puppet back to the start unless the train
                   step has taken it away (the puppet crossed the train trigger with the
                   step running)
    z  55 .. 63    a train in each lane; the middle one is the last train, which lets
                   the puppet through once the train step starts
    z  66          the finish
    z  69          the end wall

The puppet runs about 1 to 1.7 units per second (its walk depends on the frame time),
so the features are long enough for a swipe made at a fixed time to fit them all.
"""
from scene_kit import block, level_binder, level_header, player_spawn, quest, ref, sequence_graph, trigger, write

ASPHALT = "#4A4E57"
LINE = "#F4F1DE"
RAIL = "#8D99AE"
COIN = "#FFD166"
LETTER = "#EF476F"
CAR = "#E76F51"
TRAIN = "#2A9D8F"
LAST_TRAIN = "#264653"
ARROW = "#FFB703"
FINISH = "#06D6A0"

LANES = (-2.8, 0.0, 2.8)
HALF_WIDTH = 4.4
Z0, Z1 = 3, 69
START_Z = 14
COIN_ZS = [round(15.4 + 0.6 * i, 2) for i in range(12)]
LETTER_ZS = [28, 29.5, 31, 32.5, 34]
TRAIN_Z0, TRAIN_Z1 = 55, 63
CAR_START = [0, 0.8, 5]


def pickup(name, z, lane, attribute, color):
    """A coin or letter: a trigger the puppet runs through, consumed on touch. Worth
    nothing to the puppet's attributes: the level's steps count them."""
    return {"name": name, "position": [LANES[lane], 0.9, z],
            "components": [{"type": "SphereCollider", "radius": 0.55, "isTrigger": True},
                           {"type": "PickableResource", "attributeName": attribute, "value": 0}],
            "children": [block("Face", [0, 0, 0], [0.45, 0.06, 0.45] if attribute == "Coin" else [0.5, 0.5, 0.12],
                               color, mesh="cylinder" if attribute == "Coin" else "box", collider=False)]}


def train(name, lane, color, last=False):
    length = TRAIN_Z1 - TRAIN_Z0
    o = block(name, [LANES[lane], 1.3, (TRAIN_Z0 + TRAIN_Z1) / 2], [2.3, 2.6, length], color)
    if last:
        # Solid until the train step opens it (collider off, body kinematic).
        o["components"].append({"type": "Rigidbody", "isKinematic": True})
    o["children"] = [block("Windows", [0, 0.15, 0], [1.02, 0.2, 0.96], "#A8DADC", collider=False)]
    return o


def scene():
    # A bright summer afternoon over the rails.
    objects = level_header("#BDE0FE", "#6C757D", 0.6, "#8ECAE6", 120) + [
        block("Track", [0, -0.5, (Z0 + Z1) / 2], [2 * HALF_WIDTH, 1, Z1 - Z0], ASPHALT, "Ground",
              texture="Textures/Surfaces/Tiles.png", tscale=6),
        block("RailLeft", [-HALF_WIDTH - 0.2, 0.75, (Z0 + Z1) / 2], [0.4, 1.5, Z1 - Z0], RAIL),
        block("RailRight", [HALF_WIDTH + 0.2, 0.75, (Z0 + Z1) / 2], [0.4, 1.5, Z1 - Z0], RAIL),
        block("WallStart", [0, 0.75, Z0 - 0.2], [2 * HALF_WIDTH + 0.8, 1.5, 0.4], RAIL),
        block("WallEnd", [0, 0.75, Z1 + 0.2], [2 * HALF_WIDTH + 0.8, 1.5, 0.4], RAIL),
    ]
    # The lane lines between the lanes.
    for i, x in enumerate((-1.4, 1.4)):
        objects.append(block(f"LaneLine{i + 1}", [x, 0.005, (Z0 + Z1) / 2], [0.08, 0.01, Z1 - Z0], LINE, collider=False))
    objects += [pickup(f"Coin{i + 1}", z, 1, "Coin", COIN) for i, z in enumerate(COIN_ZS)]
    objects += [pickup(f"Letter{i + 1}_{ch}", z, 0, "Letter", LETTER) for i, (z, ch) in enumerate(zip(LETTER_ZS, "RUNER"))]
    # The car: parked behind the start (the puppet only ever runs forward), floating
    # just above the floor; it drives up the middle lane once someone runs into its
    # trigger, and is parked again past z 50.
    objects.append({"name": "Car", "tag": "Car", "position": list(CAR_START), "scale": [2.0, 1.4, 3.2],
                    "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                   {"type": "MeshRenderer", "mesh": "box", "color": CAR},
                                   {"type": "Rigidbody", "mass": 400, "useGravity": False, "constraints": 126 - 8},
                                   {"type": "CollisionDamager", "dealsDamage": 10, "minimumSpeed": 3}]})
    objects.append(trigger("CarTrigger", [0, 1, 30], [2.4, 2, 1], center=(0, 0, 0),
                           components=[{"type": "CarAccident", "car": ref("Car"), "startPos": list(CAR_START)}]))
    objects += [
        train("TrainLeft", 0, TRAIN),
        train("TrainRight", 2, TRAIN),
        train("LastTrain", 1, LAST_TRAIN, last=True),
        trigger("TrainTrigger", [0, 1, 52], [2.6, 2, 1], center=(0, 0, 0)),
        # The barrier before the trains: the puppet goes back to the start unless the
        # train step has taken it away.
        trigger("Walls", [0, 1, 54], [2 * HALF_WIDTH, 2, 1], center=(0, 0, 0)),
        {"name": "Arrow", "active": False, "position": [0, 3.2, 51],
         "children": [block("Shaft", [0, 0, 0], [0.3, 0.3, 1.6], ARROW, collider=False),
                      block("Head", [0, 0, 1.0], [0.8, 0.3, 0.5], ARROW, collider=False)]},
        trigger("FinishTrigger", [0, 1, 66], [2 * HALF_WIDTH, 2, 1], center=(0, 0, 0)),
        block("FinishLine", [0, 0.01, 66], [2 * HALF_WIDTH, 0.02, 0.6], FINISH, collider=False),
        {"name": "RespawnPoint", "position": [0, 1.0, START_Z]},
    ] + player_spawn((0, 0.05, START_Z)) + [level_binder("Graphs/Runner.json", PARAMETERS)]
    return {"objects": objects}


# The barrier is the quest line's safety net: "FallTrigger" is the barrier's volume.
PARAMETERS = [("Spawn", "RespawnPoint"), ("RespawnPoint", "RespawnPoint"), ("FallTrigger", "Walls"), ("LastTrain", "LastTrain"),
              ("Arrow", "Arrow"), ("Walls", "Walls"), ("TrainTrigger", "TrainTrigger"),
              ("FinishTrigger", "FinishTrigger")]


def graph():
    train_inputs = {"_lastTrain": "LastTrain", "_arrow": "Arrow", "_walls": "Walls", "_trainTrigger": "TrainTrigger",
                    "_finishTrigger": "FinishTrigger"}
    steps = [
        ("coins", "ActorSerferPickCoins", dict(count=10, **quest("Run through ten coins")), {}, []),
        ("letters", "ActorSerferPickLetters", quest("Swipe left and pick up the five letters"), {}, []),
        ("train", "ActorSerferRunTroughTheTrain", quest("Run through the dark train to the finish"), train_inputs, []),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    # The game mode runs the whole level under a root of its own.
    mode_nodes = [{"id": "mode_root", "type": "ActionsStateMachine", "computeOrder": 0},
                  {"id": "mode", "type": "ActorSerferGameMode"}]
    mode_edges = [{"from": "mode_root", "output": "Out 0", "to": "mode", "input": "input"},
                  {"from": "Spawn", "output": "Out", "to": "mode", "input": "_spawnObject"}]
    return sequence_graph(steps, [p for p, _ in PARAMETERS], camera=((0, 0, 0), 10, (0, 1, -1.5)),
                          extra_nodes=mode_nodes, extra_edges=mode_edges)


if __name__ == "__main__":
    write("Scenes/Runner.json", scene())
    write("Graphs/Runner.json", graph())
