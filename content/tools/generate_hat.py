#!/usr/bin/env python3
"""Writes the hat level: content/Scenes/Hat.json and its quest-line graph
content/Graphs/Hat.json.

    python3 content/tools/generate_hat.py

A small walled dressing room along +z (up on the screen); the floor is on "Ground" with
its top at y = 0 and walls all round, so the puppet has nowhere to fall:

    z  -3 .. 11  the room (x -2.5 .. 2.5): the puppet starts at z 0, the hat waits on a
                 low stand at z 7, a mirror and a coat rack stand at the far wall

Walking into the hat (a trigger tagged "Hat") puts it on the puppet's head; the puppet
dances for four seconds and the level is won.
"""
from scene_kit import block, level_binder, level_header, player_spawn, quest, sequence_graph, write

CARPET = "#7B3F61"
WALL = "#E8D8C0"
TRIM = "#6B4226"
STAND = "#C9A227"
HAT = "#1E1E24"
BAND = "#C0392B"
MIRROR = "#BFD7EA"

HALF_WIDTH = 2.5
Z0, Z1 = -3, 11
HAT_Z = 7


def wall(name, x0, x1, z0, z1):
    return block(name, [(x0 + x1) / 2, 1.25, (z0 + z1) / 2], [x1 - x0, 2.5, z1 - z0], WALL, "Default",
                 texture="Textures/Surfaces/Planks.png", tscale=2)


def hat():
    """The hat: a trigger tagged "Hat" resting on the stand; its looks are children, so
    they go onto the head with it."""
    return {"name": "Hat", "tag": "Hat", "position": [0, 0.55, HAT_Z],
            "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.2, 0], "size": [1.2, 1.6, 1.0]}],
            "children": [
                block("Brim", [0, 0.02, 0], [0.5, 0.03, 0.5], HAT, mesh="cylinder", collider=False),
                block("Crown", [0, 0.17, 0], [0.3, 0.3, 0.3], HAT, mesh="cylinder", collider=False),
                block("Band", [0, 0.07, 0], [0.31, 0.06, 0.31], BAND, mesh="cylinder", collider=False),
            ]}


def scene():
    objects = [
        # Warm indoor light.
        *level_header("#FFE9C7", "#5A3040", 0.5, "#3B2A3A", 60),
        block("Floor", [0, -0.5, (Z0 + Z1) / 2], [2 * HALF_WIDTH, 1, Z1 - Z0], CARPET, "Ground",
              texture="Textures/Surfaces/Tiles.png", tscale=4),
        wall("WallLeft", -HALF_WIDTH - 0.4, -HALF_WIDTH, Z0, Z1),
        wall("WallRight", HALF_WIDTH, HALF_WIDTH + 0.4, Z0, Z1),
        wall("WallBack", -HALF_WIDTH - 0.4, HALF_WIDTH + 0.4, Z0 - 0.4, Z0),
        wall("WallFar", -HALF_WIDTH - 0.4, HALF_WIDTH + 0.4, Z1, Z1 + 0.4),
        block("Skirting", [0, 0.08, Z1 - 0.05], [2 * HALF_WIDTH, 0.16, 0.1], TRIM, collider=False),
        # The stand under the hat (low, so the puppet walks into the hat, not the stand).
        block("Stand", [0, 0.25, HAT_Z], [0.6, 0.5, 0.6], STAND, mesh="cylinder"),
        hat(),
        # The far wall's props: a mirror and a coat rack.
        block("MirrorFrame", [-1.3, 1.3, Z1 - 0.08], [1.2, 1.8, 0.06], TRIM, collider=False),
        block("Mirror", [-1.3, 1.3, Z1 - 0.12], [1.0, 1.6, 0.04], MIRROR, collider=False),
        block("RackPole", [1.6, 0.9, Z1 - 0.6], [0.08, 1.8, 0.08], TRIM, mesh="cylinder"),
        block("RackTop", [1.6, 1.8, Z1 - 0.6], [0.6, 0.05, 0.08], TRIM, collider=False),
        *player_spawn(),
        level_binder("Graphs/Hat.json", [("Hat", "Hat")]),
    ]
    return {"objects": objects}


def graph():
    steps = [("hat", "ActorGetHat", quest("Walk to the hat and put it on"), {"inObject": "Hat"}, []),
             ("finish", "ActorFinishLevel", None, {}, [])]
    return sequence_graph(steps, ["Hat"], camera=((0, 0, 0), 8, (0, 1, -0.5)), respawn=False)


if __name__ == "__main__":
    write("Scenes/Hat.json", scene())
    write("Graphs/Hat.json", graph())
