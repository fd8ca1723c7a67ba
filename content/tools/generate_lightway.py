#!/usr/bin/env python3
"""Writes the light-way level: content/Scenes/Lightway.json, its quest-line graph
content/Graphs/Lightway.json, the followers' graph content/Graphs/Follower.json, the
light path's materials and the off-screen indicator's template.

    python3 content/tools/generate_lightway.py

A race over floating tiles in the night sky. The tiles are 2.4 m squares on "Ground",
their pivots on their top surfaces at y = 0, with nothing below them; they touch one
another, so a puppet walking the path never steps over a gap. Tile (i, j) lies at world
(2.4 i, 0, 2.4 j); +z is up on the screen (S start, G gem, = the way, # dead ends,
| and - low glass fences that only the puppets meet):

    j 8              G            a fence behind the gem
    j 7            # = # #
    j 6        #     = # #
    j 5        # #   =
    j 4              =
    j 3      # #     =   #
    j 2        #     = # #
    j 1        #     =
    j 0    # # S # = |            a fence across the far side of the bend, so that a
    j-1    #   #                  puppet that walks on too far stops there
       i  -2 -1 0 1 2 3 4

The start platform lies at the world origin (followers that fall are put back at
(0, 2, 0)). The way turns once, near the start, and ends in a long straight run, so
that followers who learn the way on it cannot cut a corner past a puppet that walks on.
The fence stands 0.6 m past the middle of the bend's tile, so a puppet stopped by it
turns well inside the tiles.

The light path (a glowing strip over the tiles that lead to the gem) shows and dissolves
in the light path's 12 s cycle around the start and the gem. Two followers start beside
the puppet; the gem goes to whoever touches it first.
"""
from scene_kit import level_binder, level_header, player_spawn, quest, rail, ref, sequence_graph, write

STEP = 2.4
THICK = 0.6
STONE = "#4A5578"
STONE_EDGE = "#2E3550"
START = "#6B7AA8"
GEM = "#7FE8FF"
QUIFF = "#F2A33A"

START_TILES = [(0, 0), (-1, 0), (1, 0), (0, -1)]
# The way to the gem, in walking order.
PATH = [(2, 0), (2, 1), (2, 2), (2, 3), (2, 4), (2, 5), (2, 6), (2, 7)]
GEM_TILE = (2, 8)
DEAD_ENDS = [(0, 1), (0, 2), (0, 3), (-1, 3), (-2, 0), (-2, -1), (3, 2), (4, 2), (4, 3), (1, 5), (0, 5), (0, 6),
             (3, 6), (4, 6), (4, 7), (1, 7)]
# Fences: (tile, side) with side the direction the puppet walks into them.
FENCES = [((2, 0), "east"), (GEM_TILE, "north")]
FENCE = "#9FE7FF"
GEM_POSITION = [GEM_TILE[0] * STEP, 0.9, GEM_TILE[1] * STEP]


def tile(name, i, j, colour, light=None):
    """A floating tile: pivot on its top, solid on "Ground", its look a slab a little
    smaller than the collider (the tiles touch, the looks show seams); a light-path strip
    on top when `light` names its material."""
    children = [{"name": "Slab", "position": [0, -THICK / 2, 0], "scale": [STEP - 0.12, THICK, STEP - 0.12],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "color": colour}]},
                {"name": "Underside", "position": [0, -THICK - 0.25, 0], "scale": [STEP * 0.6, 0.5, STEP * 0.6],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "color": STONE_EDGE}]}]
    if light:
        children.append({"name": "Light", "position": [0, 0.015, 0], "scale": [STEP - 0.5, 0.02, STEP - 0.5],
                         "components": [{"type": "MeshRenderer", "mesh": "box", "materials": [light]}]})
    return {"name": name, "layer": "Ground", "position": [i * STEP, 0, j * STEP],
            "components": [{"type": "BoxCollider", "center": [0, -THICK / 2, 0], "size": [STEP, THICK, STEP]}],
            "children": children}


def fence(name, tile_at, side):
    """A low glass fence across a tile, 0.6 m past its middle: on "CharacterBlocker", so
    it stops the puppets and nothing else, and drawn as a pale glowing bar."""
    i, j = tile_at
    x, z = i * STEP, j * STEP
    if side == "north":
        center, size = [x, 0.6, z + 0.6], [STEP, 1.2, 0.12]
    else:
        center, size = [x + 0.6, 0.6, z], [0.12, 1.2, STEP]
    o = rail(name, center, size)
    o["components"].append({"type": "MeshRenderer", "mesh": "box", "color": FENCE + "B0"})
    return o


def tiles():
    out = []
    for n, (i, j) in enumerate(START_TILES):
        out.append(tile(f"Start{n}", i, j, START, "Materials/LightPathEdge.json" if n == 0 else None))
    for n, (i, j) in enumerate(PATH):
        out.append(tile(f"Path{n:02d}", i, j, STONE, "Materials/LightPath.json"))
    out.append(tile("GemTile", *GEM_TILE, START, "Materials/LightPathEdge.json"))
    for n, (i, j) in enumerate(DEAD_ENDS):
        out.append(tile(f"DeadEnd{n:02d}", i, j, STONE))
    for n, (at, side) in enumerate(FENCES):
        out.append(fence(f"Fence{n}", at, side))
    return {"name": "Tiles", "children": out}


def gem():
    """The gem: a kinematic carriable that whoever touches it first takes; its solid
    body is on "CarriedProp" (off against the characters)."""
    return {"name": "Gem", "position": GEM_POSITION,
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "SphereCollider", "radius": 0.9, "isTrigger": True},
                           {"type": "Carriable", "_canBeCarried": True, "_carryMotionType": 0,
                            "_trigger": ref("Gem", "SphereCollider")}],
            "children": [{"name": "Stone", "layer": "CarriedProp", "scale": [0.3, 0.42, 0.3],
                          "rotation": [0, 45, 0],
                          "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
                                         {"type": "MeshRenderer", "mesh": "box", "color": GEM}]},
                         {"name": "Glow", "position": [0, 0, 0], "scale": [0.5, 0.5, 0.5],
                          "components": [{"type": "MeshRenderer", "mesh": "sphere", "color": "#7FE8FF55"}]}]}


def follower(name, x, z):
    return {"name": name, "position": [x, 0.05, z],
            "components": [{"type": "BotSpawnActor", "_characterContainer": ref("FollowerCharacter", "CharacterContainer"),
                            "_NPCAIGraph": "Graphs/Follower.json", "_NPCAIGraphControl": "Graphs/BotLocomotion.json"}]}


def indicators():
    """The screen canvas of the off-screen indicators (after the spawners, so that the
    followers exist when it makes its indicators)."""
    return {"name": "Indicators", "layer": "UI",
            "components": [{"type": "Canvas", "sortingOrder": 5, "referenceResolution": [1280, 720]},
                           {"type": "OfscreenIndicatorsControl",
                            "_offscreenIndicatorPrefab": "Templates/UI/OffscreenIndicator.json"}]}


def scene():
    objects = level_header("#3A4A8A", "#10131F", 0.45, "#0B1026", 70)
    objects[0]["components"].append({"type": "LightwayMonoInstaller"})
    objects += [
        {"name": "Moon", "rotation": [50, 30, 0],
         "components": [{"type": "Light", "lightType": 0, "color": "#C9D6FF", "intensity": 0.8, "shadows": True}]},
        {"name": "Navigation", "components": [{"type": "NavMeshSurface", "agentRadius": 0.35, "layerMask": 512}]},
        tiles(),
        {"name": "PathStart", "position": [0, 0, 0]},
        gem(),
        {"name": "Quiff", "position": [0, -50, 0],
         "children": [{"name": "Tuft", "position": [0, 0.12, 0.02], "rotation": [-20, 0, 0], "scale": [0.16, 0.22, 0.1],
                       "components": [{"type": "MeshRenderer", "mesh": "box", "color": QUIFF}]}]},
        {"name": "Race", "components": [
            {"type": "LightwaySceneControl", "_gem": ref("Gem")},
            {"type": "DissolverController", "firstPosition": ref("PathStart"), "secondPosition": ref("Gem"),
             "thirdPosition": ref("PathStart"), "firstMaterial": "Materials/LightPath.json",
             "secondMaterial": "Materials/LightPathEdge.json",
             "_tiles": [ref(f"Tiles/Path{n:02d}/Light", "MeshRenderer") for n in range(len(PATH))]}]},
    ]
    objects += player_spawn()
    objects += [
        follower("FollowerSpawnLeft", -1.7, -0.9),
        follower("FollowerSpawnRight", 1.7, -0.9),
        {"name": "FollowerCharacter", "template": "Characters/Follower/Follower.json"},
        indicators(),
        level_binder("Graphs/Lightway.json", [("Quiff", "Quiff"), ("Gem", "Gem")]),
    ]
    return {"objects": objects}


def graph():
    steps = [("mode", "ActorLightwayGameMode", quest("Reach the gem first!"), {"_quiff": "Quiff", "gem": "Gem"}, []),
             ("finish", "ActorFinishLevel", None, {}, [])]
    return sequence_graph(steps, ["Quiff", "Gem"], camera=((0, 0, 0), 11, (0, 1, 0)), respawn=False)


def follower_graph():
    nodes = [
        {"id": "root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "win", "type": "WinLightwayIntention"},
        {"id": "revive", "type": "ReviveLightwayIntention"},
        {"id": "dontKnow", "type": "LightwayDontKnowWhereToGoBehaviour"},
        {"id": "stop", "type": "LightwayStopMoving"},
        {"id": "followPlayer", "type": "LightwayFollowMainPlayerBehaviour"},
        {"id": "follow", "type": "LightwayFollowMainPlayerAction"},
        {"id": "knows", "type": "LightwayKnowsWhereToGoBehaviour"},
        {"id": "walk", "type": "LightwayMoveByKnownPathAction"},
    ]
    wires = [("root", 0, "win"), ("root", 1, "revive"), ("win", 0, "dontKnow"), ("win", 1, "followPlayer"),
             ("win", 2, "knows"), ("dontKnow", 0, "stop"), ("followPlayer", 0, "follow"), ("knows", 0, "walk")]
    edges = [{"from": a, "output": f"Out {n}", "to": b, "input": "input"} for a, n, b in wires]
    return {"class": "ActorGraph", "nodes": nodes, "edges": edges}


def materials():
    """The light path: "_Radius" and "_Position1" to "_Position3" are driven by the
    light path's controller; the window draws the strip only within the radius of
    those points."""
    def material(colour):
        return {"type": "Material", "shader": "LightPath", "color": colour, "floats": {"_Radius": 50},
                "vectors": {"_Position1": [0, 0, 0, 0], "_Position2": [0, 0, 0, 0], "_Position3": [0, 0, 0, 0]}}
    return {"Materials/LightPath.json": material([0.55, 0.95, 1.0, 0.85]),
            "Materials/LightPathEdge.json": material([1.0, 0.9, 0.55, 0.85])}


def indicator_template():
    """One off-screen indicator: the picture (turned toward its follower) and the
    distance under it (kept upright)."""
    return {"object": {"name": "OffscreenIndicator", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [64, 64]},
        {"type": "Image", "sprite": "Textures/UI/indicator_alive.png", "raycastTarget": False},
        {"type": "OffscreenIndicator", "_spriteAlive": "Textures/UI/indicator_alive.png",
         "_spriteDead": "Textures/UI/indicator_down.png"}],
        "children": [{"name": "Distance", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [80, 32]},
            {"type": "Text", "text": "", "fontSize": 22, "color": "#10131F"}]}]}}


if __name__ == "__main__":
    write("Scenes/Lightway.json", scene())
    write("Graphs/Lightway.json", graph())
    write("Graphs/Follower.json", follower_graph())
    for path, document in materials().items():
        write(path, document)
    write("Templates/UI/OffscreenIndicator.json", indicator_template())
