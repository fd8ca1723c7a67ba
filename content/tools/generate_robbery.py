#!/usr/bin/env python3
"""Writes the bank robbery level: content/Scenes/Robbery.json, its quest-line graph
content/Graphs/Robbery.json, the guards' graph content/Graphs/Guard.json and the
guards' vision cone content/Templates/VisionCone.json.

    python3 content/tools/generate_robbery.py

A bank hall along +z (up on the screen), walled all round, the floor on "Ground" with
its top at y = 0, so nothing can fall:

    lobby    z -3 .. 2    the puppet starts at (0, -1); the janitor's bucket and mop
                          stand to the left, against the wall
    aisle    x -5 .. -2.5, z 2 .. 13.5
                          the left aisle, behind a velvet rope the guards cannot
                          cross (an invisible "CharacterBlocker" rail) but see over:
                          the first charge (z 3.5), the first spot (z 6.5), the
                          second charge (z 9), the second spot (z 11.5)
    hall     x -2.5 .. 5, z 2 .. 13.5
                          two guards patrol it along x = 1 and x = -1.5, with bank
                          counters along the right wall
    vault    x -5 .. -2.5, z 13.5 .. 17.5
                          behind its door (z 13.5): the gem at z 15.2

The whole way from the bucket to the gem is one straight line along the aisle
(x = -3.75); both guards' cones sweep it. With the mop head on, they look past the puppet.
"""
from scene_kit import (GROUND, PLANKS, TILES, block, box_between, level_binder, level_header, player_spawn, quest,
                       rail, ref, sequence_graph, trigger, write)

MARBLE = "#D9D4C7"
MARBLE_DARK = "#A79F8E"
WALL = "#E9E2CF"
WOOD = "#6B4226"
BRASS = "#C9A227"
VELVET = "#8E1B2C"
STEEL = "#6E7781"
STEEL_DARK = "#3E444C"
DYNAMITE = "#C0392B"
FUSE = "#F4D35E"
GEM = "#3FC1C9"
BUCKET = "#2F6DB5"
MOP_HEAD = "#E8E2C8"
SPOT = "#FFFFFF"
BLAST = "#FF8C1AB0"

X0, X1 = -5.0, 5.0
Z0, Z1 = -3.0, 17.5
AISLE_X = -3.75
RAIL_X = -2.5
VAULT_Z = 13.5
TNT1_Z, SPOT1_Z, TNT2_Z, SPOT2_Z, GEM_Z = 3.5, 6.5, 9.0, 11.5, 15.2
WALL_H = 2.6

CHARACTER = 1 << 8
DEFAULT = 1 << 0
GROUND_LAYER = 1 << 9
BLOCKER = 1 << 14


def wall(name, x0, x1, z0, z1, color=WALL, height=WALL_H):
    return box_between(name, x0, x1, 0, height, z0, z1, color, texture=PLANKS, tscale=2)


def charge(name, z):
    """A dynamite bundle: a kinematic carriable with a trigger the width of the aisle,
    its solid sticks on "CarriedProp" (off against the puppet). Not carriable until its
    step allows it."""
    return {"name": name, "position": [AISLE_X, 0.45, z],
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.0, 0.8]},
                           {"type": "Carriable", "_canBeCarried": False, "_carryMotionType": 2,
                            "_trigger": ref(name, "BoxCollider")}],
            "children": [
                {"name": "Sticks", "layer": "CarriedProp", "scale": [0.3, 0.16, 0.2],
                 "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                {"type": "MeshRenderer", "mesh": "box", "color": DYNAMITE}]},
                block("Fuse", [0, 0.1, 0], [0.03, 0.12, 0.03], FUSE, collider=False, mesh="cylinder"),
            ]}


def tnt_spot(name, z):
    """A marked spot across the aisle: a faint square on the floor that turns solid
    white when a charge is laid on it."""
    return trigger(name, [AISLE_X, 0, z], [2.4, 1.6, 1.2], center=[0, 0.8, 0],
                   components=[{"type": "TNTSpot"}],
                   children=[block("Marker", [0, 0.015, 0], [1.0, 0.03, 0.8], SPOT, collider=False)])


def explosion(name, z):
    """A blast: a few bright spheres that show for a second."""
    return {"name": name, "active": False, "position": [AISLE_X, 0.6, z],
            "components": [{"type": "DestroyMe", "deathtimer": 1.2}],
            "children": [block("Fireball", [0, 0, 0], [1.6, 1.6, 1.6], BLAST, collider=False, mesh="sphere"),
                         block("Core", [0, 0.1, 0], [0.9, 0.9, 0.9], "#FFF2A8", collider=False, mesh="sphere"),
                         block("Smoke", [0.2, 0.8, 0.1], [1.2, 0.8, 1.2], "#55555588", collider=False, mesh="sphere")]}


def velvet_rope():
    """Brass posts and a red rope along the aisle: looks only; the rail is what stops."""
    objects = []
    zs = [2.5 + 1.5 * i for i in range(8)]
    for i, z in enumerate(zs):
        objects.append(block(f"RopePost{i}", [RAIL_X, 0.45, z], [0.12, 0.45, 0.12], BRASS, collider=False,
                             mesh="cylinder"))
    objects.append(block("Rope", [RAIL_X, 0.8, (zs[0] + zs[-1]) / 2], [0.06, 0.06, zs[-1] - zs[0]], VELVET,
                         collider=False))
    objects.append(rail("AisleRail", [RAIL_X, 1.0, (2.0 + VAULT_Z) / 2], [0.2, 2.0, VAULT_Z - 2.0]))
    return objects


def guard(name, points):
    """A guard: a spawner of the guard character with its behaviour graph and its
    patrol (a LocatorsArray of points at floor level). It starts at the first point."""
    point_objects = [{"name": f"{name}Point{i}", "position": [x, 0, z]} for i, (x, z) in enumerate(points)]
    patrol = {"name": f"{name}Patrol",
              "components": [{"type": "LocatorsArray", "array": [ref(f"{name}Patrol/{name}Point{i}")
                                                                 for i in range(len(points))]}],
              "children": point_objects}
    x, z = points[0]
    spawner = {"name": name, "position": [x, 0.05, z],
               "components": [{"type": "BotSpawnActor", "_characterContainer": ref("GuardCharacter", "CharacterContainer"),
                               "_NPCAIGraph": "Graphs/Guard.json", "_NPCAIGraphControl": "Graphs/BotLocomotion.json"},
                              {"type": "RuntimeReferencesBinder", "Graph": "Graphs/Guard.json",
                               "_parameters": [{"Name": "MovePoints", "Object": ref(f"{name}Patrol")}]}]}
    return [patrol, spawner]


def busted_overlay():
    """The "busted" overlay: a red wash and the word over the whole screen."""
    def rect(anchor_min, anchor_max, position, size):
        return {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
                "anchoredPosition": position, "sizeDelta": size}
    return {"name": "BustedOverlay", "layer": "UI", "active": False,
            "components": [{"type": "Canvas", "sortingOrder": 15, "referenceResolution": [1280, 720]}],
            "children": [
                {"name": "Wash", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                {"type": "Image", "color": "#8E1B2C80", "raycastTarget": False}]},
                {"name": "Title", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, 40], [900, 140]),
                                                 {"type": "Text", "text": "BUSTED!", "fontSize": 110, "color": "#FFFFFF"}]},
                {"name": "Note", "components": [rect([0.5, 0.5], [0.5, 0.5], [0, -60], [900, 50]),
                                                {"type": "Text", "text": "A GUARD SAW YOU. TRY AGAIN IN DISGUISE",
                                                 "fontSize": 30, "color": "#FFFFFF"}]},
            ]}


def scene():
    objects = level_header("#FFF4DE", "#4A4A55", 0.55, "#2B2D3A", 45)
    objects += [
        {"name": "Sun", "position": [0, 8, 0], "rotation": [60, 30, 0],
         "components": [{"type": "Light", "lightType": 0, "color": [1.0, 0.96, 0.88], "intensity": 0.8}]},
        {"name": "VaultLight", "position": [AISLE_X, 2.2, GEM_Z],
         "components": [{"type": "Light", "lightType": 1, "color": [0.5, 0.9, 1.0], "intensity": 1.2, "range": 5}]},
        block("Floor", [0, -0.5, (Z0 + Z1) / 2], [X1 - X0, 1, Z1 - Z0], MARBLE, "Ground", texture=TILES, tscale=2),
        block("AisleRunner", [AISLE_X, 0.005, (2 + VAULT_Z) / 2], [1.6, 0.01, VAULT_Z - 2], VELVET, collider=False),
        block("VaultFloor", [AISLE_X, 0.005, (VAULT_Z + Z1) / 2], [2.5, 0.01, Z1 - VAULT_Z], MARBLE_DARK,
              collider=False),
        wall("WallLeft", X0 - 0.4, X0, Z0, Z1),
        wall("WallRight", X1, X1 + 0.4, Z0, Z1),
        # The wall nearest the camera is low, so it hides nothing.
        wall("WallBack", X0 - 0.4, X1 + 0.4, Z0 - 0.4, Z0, height=0.6),
        wall("WallFar", X0 - 0.4, X1 + 0.4, Z1, Z1 + 0.4),
        # The vault: steel walls round the back-left corner, the door across the aisle.
        box_between("VaultWallSide", RAIL_X, RAIL_X + 0.4, 0, WALL_H, VAULT_Z, Z1, STEEL),
        box_between("VaultWallFront", RAIL_X, X1, 0, WALL_H, VAULT_Z, VAULT_Z + 0.4, WALL, texture=PLANKS, tscale=2),
        {"name": "VaultDoor", "position": [AISLE_X, WALL_H / 2, VAULT_Z + 0.2], "scale": [X0 * -1 + RAIL_X, WALL_H, 0.4],
         "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                        {"type": "MeshRenderer", "mesh": "box", "color": STEEL_DARK}],
         "children": [block("Wheel", [0, 0, -0.6], [0.25, 0.25, 0.3], BRASS, collider=False, mesh="cylinder",
                            rotation=[90, 0, 0])]},
        # The bank counters along the right wall.
        box_between("Counter", 3.6, X1, 0, 1.1, 3.0, 11.0, WOOD, texture=PLANKS, tscale=1),
        box_between("CounterTop", 3.5, X1, 1.1, 1.16, 3.0, 11.0, MARBLE_DARK, collider=False),
        block("Lamp1", [4.3, 1.35, 5.0], [0.2, 0.4, 0.2], BRASS, collider=False, mesh="cylinder"),
        block("Lamp2", [4.3, 1.35, 9.5], [0.2, 0.4, 0.2], BRASS, collider=False, mesh="cylinder"),
        # A potted plant at the end of the counters and the bank's sign on the far wall.
        block("Pot", [4.2, 0.3, 12.6], [0.6, 0.6, 0.6], WOOD, mesh="cylinder"),
        block("Plant", [4.2, 1.0, 12.6], [0.9, 0.9, 0.9], "#3B7D4F", collider=False, mesh="sphere"),
        block("Sign", [1.2, 1.9, Z1 - 0.05], [3.0, 0.6, 0.05], "#1F2F57", collider=False),
        block("SignText", [1.2, 1.9, Z1 - 0.09], [2.6, 0.15, 0.02], BRASS, collider=False),
    ]
    objects += velvet_rope()
    # The janitor's corner: the bucket (its trigger is the disguise), the mop leaning on
    # it, and the mop head that goes on the puppet's head.
    objects += [
        trigger("Bucket", [AISLE_X, 0, -0.5], [2.4, 1.4, 2.0], center=[0, 0.7, 0],
                children=[block("Pail", [0, 0.25, 0], [0.5, 0.25, 0.5], BUCKET, collider=False, mesh="cylinder"),
                          block("Water", [0, 0.49, 0], [0.44, 0.01, 0.44], "#9CC9D9", collider=False,
                                mesh="cylinder")]),
        {"name": "Mop", "position": [AISLE_X + 0.3, 0.8, -0.4], "rotation": [0, 0, 15],
         "children": [block("Handle", [0, 0, 0], [0.05, 0.8, 0.05], WOOD, collider=False, mesh="cylinder"),
                      block("Strings", [0, -0.75, 0], [0.3, 0.18, 0.3], MOP_HEAD, collider=False, mesh="sphere")]},
        {"name": "Hair", "active": False,
         "children": [block("MopHead", [0, 0.06, 0], [0.36, 0.16, 0.36], MOP_HEAD, collider=False, mesh="sphere"),
                      block("Fringe", [0, -0.02, 0.1], [0.3, 0.1, 0.2], MOP_HEAD, collider=False, mesh="sphere")]},
    ]
    objects += [charge("TNT_1", TNT1_Z), charge("TNT_2", TNT2_Z),
                tnt_spot("TNTSpot1", SPOT1_Z), tnt_spot("TNTSpot2", SPOT2_Z),
                explosion("Explosion1", SPOT1_Z), explosion("Explosion2", SPOT2_Z),
                {"name": "Vault", "components": [{"type": "RobberyVault", "_tntSpot1": ref("TNTSpot1", "TNTSpot"),
                                                  "_tntSpot2": ref("TNTSpot2", "TNTSpot"),
                                                  "_explosion1": ref("Explosion1"), "_explosion2": ref("Explosion2"),
                                                  "vaultDoor": ref("VaultDoor")}]},
                {"name": "Gem", "position": [AISLE_X, 0.6, GEM_Z],
                 "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                                {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.2, 1.0]},
                                {"type": "Carriable", "_canBeCarried": False, "_carryMotionType": 0,
                                 "_trigger": ref("Gem", "BoxCollider")}],
                 "children": [{"name": "Stone", "layer": "CarriedProp", "scale": [0.3, 0.3, 0.3],
                               "components": [{"type": "SphereCollider", "radius": 0.5},
                                              {"type": "MeshRenderer", "mesh": "sphere", "color": GEM}]}]},
                block("Pedestal", [AISLE_X, 0.2, GEM_Z + 0.9], [0.6, 0.4, 0.6], MARBLE_DARK, mesh="cylinder"),
                # The guards' navigation: the floor, walls, counters and the rope rail.
                {"name": "GuardNavigation",
                 "components": [{"type": "NavMeshSurface", "layerMask": GROUND_LAYER | DEFAULT | BLOCKER,
                                 "agentRadius": 0.4, "buildOnStart": False},
                                {"type": "RobberyPathNavigator", "_period": 1}]},
                {"name": "GuardCharacter", "template": "Characters/Guard/Guard.json"}]
    # The hall guard walks the middle of the hall; the vault guard walks beside the rope.
    objects += guard("HallGuard", [(1.0, 9.0), (1.0, 6.5), (1.0, 12.5)])
    objects += guard("VaultGuard", [(-1.5, 12.0), (-1.5, 5.5), (-1.5, 9.5)])
    objects += player_spawn((0, 0.05, -1))
    objects.append(busted_overlay())
    objects.append(level_binder("Graphs/Robbery.json",
                                [(p, p) for p in ("Bucket", "Hair", "Mop", "TNT_1", "TNT_2", "TNTSpot1", "TNTSpot2",
                                                  "Gem", "BustedOverlay")]))
    return {"objects": objects}


def graph():
    steps = [
        ("first_tnt", "ActorRobberyGetFirstTNT", quest("Put on the mop disguise, then grab the dynamite"),
         {"FirstTNT": "TNT_1"}, [("bucket_hint", "ActorHintableNode", None, {"_hintableObject": "Bucket"})]),
        ("place_first", "ActorRobberyPlaceFirstTNT", quest("Lay the dynamite on a marked spot"),
         {"TNTSpot1": "TNTSpot1", "TNTSpot2": "TNTSpot2"}, []),
        ("second_tnt", "ActorRobberyGetSecondTNT", quest("Grab the second charge"), {"SecondTNT": "TNT_2"}, []),
        ("place_second", "ActorRobberyPlaceSecondTNT", quest("Lay it on the other spot and stand back"),
         {"TNTSpot1": "TNTSpot1", "TNTSpot2": "TNTSpot2"}, []),
        ("gem", "ActorRobberyGetGem", quest("Take the gem from the vault"), {"Gem": "Gem"}, []),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    extra_nodes = [
        {"id": "busted_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "busted", "type": "ActorDieAndRespawn"},
        {"id": "mop_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "mop", "type": "ActorRobberyReachMop"},
    ]
    extra_edges = [
        {"from": "busted_root", "output": "Out 0", "to": "busted", "input": "input"},
        {"from": "BustedOverlay", "output": "Out", "to": "busted", "input": "bustedCanvas"},
        {"from": "mop_root", "output": "Out 0", "to": "mop", "input": "input"},
        {"from": "Bucket", "output": "Out", "to": "mop", "input": "Bucket"},
        {"from": "Hair", "output": "Out", "to": "mop", "input": "Hair"},
        {"from": "Mop", "output": "Out", "to": "mop", "input": "Mop"},
    ]
    g = sequence_graph(steps, ["Bucket", "Hair", "Mop", "TNT_1", "TNT_2", "TNTSpot1", "TNTSpot2", "Gem", "BustedOverlay"],
                       camera=((0, 0, 0), 11, (0, 1, 0)), respawn=False, extra_nodes=extra_nodes,
                       extra_edges=extra_edges)
    # The level's own camera node holds the framing for the whole level.
    for node in g["nodes"]:
        if node["id"] == "camera":
            node["type"] = "ActorRobberyGameMode"
    return g


def guard_graph():
    nodes = [
        {"id": "MovePoints", "type": "ParameterNode", "fields": {"parameter": "MovePoints"}},
        {"id": "root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "watch", "type": "RegularBehaviour", "fields": {"visionConePrefab": "Templates/VisionCone.json"}},
        {"id": "patrol", "type": "GuardAction"},
        {"id": "relax", "type": "RelaxAction"},
    ]
    edges = [
        {"from": "root", "output": "Out 0", "to": "watch", "input": "input"},
        {"from": "watch", "output": "Out 0", "to": "patrol", "input": "input"},
        {"from": "watch", "output": "Out 1", "to": "relax", "input": "input"},
        {"from": "MovePoints", "output": "Out", "to": "patrol", "input": "movePoints"},
    ]
    return {"class": "ActorGraph", "parameters": [{"name": "MovePoints", "type": "SceneObject"}], "nodes": nodes,
            "edges": edges}


def vision_cone():
    """The guards' cone: 60 degrees, 6 m, 30 rays, cut by walls (Default, Ground) and
    searching the characters' layer; drawn as a translucent yellow fan."""
    return {"object": {"name": "VisionCone",
                       "components": [{"type": "VisionCone", "viewAngle": 60, "range": 6, "rayCount": 30,
                                       "obstacleLayers": DEFAULT | GROUND_LAYER, "searchLayers": CHARACTER},
                                      {"type": "MeshRenderer", "color": "#FFE0664D"}]}}


if __name__ == "__main__":
    write("Scenes/Robbery.json", scene())
    write("Graphs/Robbery.json", graph())
    write("Graphs/Guard.json", guard_graph())
    write("Templates/VisionCone.json", vision_cone())
