#!/usr/bin/env python3
"""Writes the temple level: content/Scenes/Temple.json, its quest-line graph
content/Graphs/Temple.json and the fog plane's mesh content/Meshes/TempleFogPlane.json.

    python3 content/tools/generate_temple.py

A dark temple under a fog of war, laid out along +x (right on the screen); the floor is
on "Ground" with its top at y = 0 and walls close it all round, so there is nowhere to
fall:

    x  -2 .. 14.5  the hall (z -1 .. 1): the puppet starts at x 0, the lever at x 4, the
                   torch hangs under an arch at x 8.3 over a stone slab that closes the
                   hall at x 9.2 until the torch is taken, the first gem lies at x 12
    x 14.5 .. 21.5 the gallery (z -1 .. 3): the gem platform rises at x 15.5 by the far
                   wall, the shield hangs over the hall's end at x 20.9, its stand waits
                   at x 20.6 by the far wall, and the final gem sits on a pillar at x 17.5;
                   a golden egg lies at x 19.3, and a hidden figure waits in the floor by
                   the far wall (x 19.3) for the puppet to walk back past x 18.5

The light beam leaves the gem on its platform along +x at the height of the shield's
mirror (y 1.25, z 2.4); on the stand the mirror's face looks at the final gem, so the
beam goes on from the mirror along its normal and reaches the gem.
"""
import json
import math
import os

from scene_kit import CONTENT, block, box_between, rail, level_binder, level_header, player_spawn, quest, ref, sequence_graph, trigger, write

FLOOR = "#4A4150"
STONE = "#8C7A5B"
DARK_STONE = "#5E5240"
GOLD = "#D4A83A"
FLAME = "#FF9A3C"
WOOD = "#6B4226"
GEM = "#2ECC71"
RUBY = "#E0314B"
SILVER = "#C8D3DC"
BEAM = "#FFE8A3"
SIGN = "#FFD166"

HALL_Z = (-1.0, 1.0)
GALLERY_Z = (-1.0, 3.0)
X0, X_GALLERY, X1 = -2.0, 14.5, 21.5
WALL_HEIGHT = 2.5

LEVER_X = 4.0
TORCH = (8.3, 1.9, 0.0)
BLOCKER_X = 9.2
GEM_AT = (12.0, 0.25, 0.0)
BEAM_Y, BEAM_Z = 1.25, 2.4
GEM_PLATFORM_X = 15.5
SHIELD = (20.9, 1.9, 0.0)
STAND_X = 20.6
FINAL_GEM = (17.5, 2.2, 2.75)
EGG_AT = (19.3, 0.2, 1.3)
PHARAOH_TRIGGER_X = 18.5
PHARAOH_HIDDEN, PHARAOH_RISEN = (19.3, -1.8, 2.55), (19.3, 0.0, 2.55)
FOG_Y = 3.2
FOG_X, FOG_Z, FOG_CELL = (-8.0, 28.0), (-6.0, 8.0), 0.5


def stone(name, x0, x1, z0, z1, y0=0.0, y1=WALL_HEIGHT, color=STONE):
    return box_between(name, x0, x1, y0, y1, z0, z1, color, "Default", "Textures/Surfaces/Tiles.png", 1.5)


def look_euler(direction):
    """Euler angles (degrees, applied z, x, y) of a rotation whose forward is `direction`."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    pitch = math.degrees(math.asin(-y / length))
    yaw = math.degrees(math.atan2(x, z))
    return [round(pitch, 3), round(yaw, 3), 0]


def mirror_normal():
    """The mirror's face normal on the stand: from the socket towards the final gem."""
    return [FINAL_GEM[0] - STAND_X, FINAL_GEM[1] - BEAM_Y, FINAL_GEM[2] - BEAM_Z]


def fog_mesh():
    """A flat grid, FOG_CELL metres a cell; the fog component gives it its colours."""
    nx = int(round((FOG_X[1] - FOG_X[0]) / FOG_CELL))
    nz = int(round((FOG_Z[1] - FOG_Z[0]) / FOG_CELL))
    cx, cz = (FOG_X[0] + FOG_X[1]) / 2, (FOG_Z[0] + FOG_Z[1]) / 2
    vertices = [[round(FOG_X[0] + i * FOG_CELL - cx, 3), 0, round(FOG_Z[0] + j * FOG_CELL - cz, 3)]
                for j in range(nz + 1) for i in range(nx + 1)]
    triangles = []
    for j in range(nz):
        for i in range(nx):
            a = j * (nx + 1) + i
            b, c, d = a + 1, a + nx + 1, a + nx + 2
            triangles += [a, c, b, b, c, d]
    return {"vertices": vertices, "triangles": triangles}


def fow_unit(name, position, radius):
    return {"name": name, "position": list(position), "components": [{"type": "FowUnit", "radius": radius}]}


def glow_line(name, a, b, color, width, glow=2.5, active=True, components=(), position=None, rotation=None):
    o = {"name": name, "components": [{"type": "LineRenderer", "positions": [list(a), list(b)], "width": width,
                                       "color": color, "glow": glow, "useWorldSpace": True}] + list(components)}
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if not active:
        o["active"] = False
    return o


def carried_prop(name, position, radius, components, children):
    """A carriable prop: a kinematic body with the trigger the hands touch on its root
    (Default layer, so the puppet's parts meet it) and its looks and solid collider below."""
    return {"name": name, "position": list(position),
            "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 1},
                           {"type": "SphereCollider", "radius": radius, "isTrigger": True},
                           {"type": "Carriable", "_canBeCarried": False, "_carryMotionType": 0,
                            "_trigger": ref(name, "SphereCollider")}] + components,
            "children": children}


def torch():
    return carried_prop("Torch", TORCH, 0.9, [{"type": "TempleTorchlight"}], [
        block("TorchBody", [0, -0.1, 0], [0.09, 0.3, 0.09], WOOD, "CarriedProp", mesh="cylinder"),
        block("Flame", [0, 0.25, 0], [0.16, 0.22, 0.16], FLAME, collider=False, mesh="sphere"),
        {"name": "TorchLight", "position": [0, 0.45, 0],
         "components": [{"type": "Light", "lightType": 1, "color": [1.0, 0.62, 0.28], "intensity": 1, "range": 7,
                         "shadows": False},
                        {"type": "TorchlightNoise", "minIntensity": 0.8, "maxIntensity": 1.3, "smoothing": 5}]},
    ])


def shield():
    """The shield: a disc whose face is the mirror; its convex mesh collider is its solid."""
    ring = [[round(0.38 * math.cos(a * math.pi / 4), 3), round(0.38 * math.sin(a * math.pi / 4), 3), dz]
            for a in range(8) for dz in (-0.04, 0.04)]
    prop = carried_prop("Shield", SHIELD, 0.55, [{"type": "MeshCollider", "convex": True, "vertices": ring},
                                                {"type": "TempleTorchlight"}], [
        block("Mirror", [0, 0, 0], [0.7, 0.7, 0.06], SILVER, "CarriedProp", rotation=look_euler(
            [-c for c in mirror_normal()])),
        block("Boss", [0, 0, 0], [0.2, 0.2, 0.2], GOLD, collider=False, mesh="sphere"),
    ])
    return prop


def gem():
    return carried_prop("Gem", GEM_AT, 0.45, [], [
        block("GemBody", [0, 0, 0], [0.28, 0.28, 0.28], GEM, "CarriedProp", rotation=[45, 0, 45]),
    ])


def gem_platform():
    """Rises out of the floor by the far wall; its trigger reaches across the hall."""
    beam_from = [GEM_PLATFORM_X + 0.45, BEAM_Y, BEAM_Z]
    return {"name": "GemPlatform", "position": [GEM_PLATFORM_X, -1.0, BEAM_Z],
            "components": [{"type": "Rigidbody", "isKinematic": True},
                           {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [0.8, 1.0, 0.8]},
                           {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.5, -1.6], "size": [1.6, 2.0, 4.0]},
                           {"type": "TempleGemPlatform", "initialPosition": [GEM_PLATFORM_X, -1.0, BEAM_Z],
                            "liftPosition": [GEM_PLATFORM_X, 0.5, BEAM_Z], "_socket": ref("GemPlatform/Socket"),
                            "_shieldBeam": ref("ShieldBeam"), "_laserBeam": ref("GemPlatform/LaserBeam")}],
            "children": [
                block("Pedestal", [0, 0.5, 0], [0.8, 1.0, 0.8], DARK_STONE, collider=False),
                block("Cap", [0, 1.02, 0], [0.9, 0.06, 0.9], GOLD, collider=False),
                {"name": "Socket", "position": [0, 1.25 - 0.5, 0]},
                # The beam's first segment: from the gem towards the shield's stand.
                {"name": "LaserBeam", "active": False, "position": [0.45, BEAM_Y - 0.5, 0], "rotation": [0, 90, 0],
                 "components": [{"type": "LineRenderer", "positions": [beam_from, beam_from], "width": 0.06,
                                 "color": BEAM, "glow": 3, "useWorldSpace": True},
                                {"type": "LightBeam", "beam1": "Mirror", "_bounceBeam": ref("ReflectedBeam", "LightBeam")},
                                {"type": "TempleBeam", "_sourceBeam": ref("GemPlatform/LaserBeam", "LightBeam")},
                                {"type": "FowUnit", "radius": 5}]},
            ]}


def shield_stand():
    return {"name": "ShieldPlatform", "position": [STAND_X, 0, BEAM_Z],
            "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 40, "constraints": 126},
                           # The solid reaches the end wall, so the puppet cannot get behind it.
                           {"type": "BoxCollider", "center": [0.3, 0.45, 0], "size": [1.2, 0.9, 0.6]},
                           {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.8, -0.2], "size": [1.6, 1.6, 1.4]},
                           {"type": "TempleShieldPlatform", "_socket": ref("ShieldPlatform/Socket")}],
            "children": [
                block("Stand", [0, 0.45, 0], [0.6, 0.9, 0.6], DARK_STONE, collider=False),
                block("Plinth", [0.6, 0.2, 0], [0.6, 0.4, 0.6], DARK_STONE, collider=False),
                block("Cradle", [0, 0.92, 0], [0.8, 0.05, 0.3], GOLD, collider=False),
                {"name": "Socket", "position": [0, BEAM_Y, 0]},
            ]}


def final_gem():
    top = [FINAL_GEM[0], FINAL_GEM[1] + 0.3, FINAL_GEM[2]]
    return [
        stone("GemPillar", FINAL_GEM[0] - 0.3, FINAL_GEM[0] + 0.3, FINAL_GEM[2] - 0.3, FINAL_GEM[2] + 0.3,
              0, FINAL_GEM[1] - 0.3, DARK_STONE),
        {"name": "FinalGemTarget", "position": list(FINAL_GEM),
         "components": [{"type": "Rigidbody", "isKinematic": True},
                        {"type": "SphereCollider", "radius": 0.35},
                        {"type": "TempleFinalGem", "BodyRigidBody": ref("FinalGemTarget", "Rigidbody"),
                         "_finalLaser": ref("FinalLaser")}],
         "children": [block("Ruby", [0, 0, 0], [0.36, 0.36, 0.36], RUBY, collider=False, rotation=[45, 0, 45])]},
        glow_line("FinalLaser", top, [top[0], top[1] + 6, top[2]], RUBY, 0.12, 3, active=False,
                  components=[{"type": "Light", "lightType": 1, "color": [1, 0.3, 0.35], "intensity": 1.5, "range": 8,
                               "shadows": False}], position=FINAL_GEM),
    ]


def egg():
    return carried_prop("Egg", EGG_AT, 0.5, [], [
        block("Shell", [0, 0.05, 0], [0.24, 0.32, 0.24], "#F3E5AB", "CarriedProp", mesh="sphere"),
    ])


def pharaoh():
    """The hidden figure: it shows in the floor by the far wall when its step starts and
    rises once the puppet walks back past the ruby's pillar."""
    gold = [
        block("Body", [0, 0.7, 0], [0.5, 1.4, 0.35], GOLD, collider=False),
        block("Head", [0, 1.6, 0], [0.36, 0.4, 0.32], GOLD, collider=False),
        block("Headdress", [0, 1.62, -0.05], [0.6, 0.5, 0.12], "#1F4E79", collider=False),
        block("Eyes", [0, 1.65, -0.17], [0.22, 0.05, 0.02], "#111111", collider=False),
    ]
    return {"name": "Pharaoh", "active": False, "position": list(PHARAOH_HIDDEN), "rotation": [0, 180, 0],
            "children": gold}


def signs():
    """Glowing marks on the far wall and the end wall, shown once the beam reaches the gem."""
    marks = [block(f"Mark{i}", [X_GALLERY + 1.5 + 1.6 * i, 1.8, GALLERY_Z[1] - 0.02], [0.6, 0.6, 0.04], SIGN,
                   collider=False, rotation=[0, 0, 45]) for i in range(4)]
    marks.append(block("Door", [X1 - 0.02, 1.1, 1.0], [0.04, 2.0, 1.4], SIGN, collider=False))
    marks.append({"name": "SignLight", "position": [18, 2.4, 1.0],
                  "components": [{"type": "Light", "lightType": 1, "color": [1, 0.85, 0.5], "intensity": 1.2,
                                  "range": 12, "shadows": False}]})
    return {"name": "Signs", "active": False, "children": marks}


def scene():
    hall_near, hall_far = HALL_Z
    _, gallery_far = GALLERY_Z
    objects = [
        *level_header("#3A4A6B", "#1A1420", 0.35, "#07060C", 0),
        block("Floor", [(X0 - 0.5 + X1 + 0.5) / 2, -0.5, (hall_near - 0.5 + gallery_far + 0.5) / 2],
              [X1 - X0 + 1, 1, gallery_far - hall_near + 1], FLOOR, "Ground", "Textures/Surfaces/Tiles.png", 2),
        # Walls: the hall's far wall, the gallery's, the low near wall (the camera looks over
        # it), the two ends and the step between the hall and the gallery.
        stone("WallFarHall", X0 - 0.5, X_GALLERY, hall_far, hall_far + 0.5),
        stone("WallGalleryStep", X_GALLERY - 0.5, X_GALLERY, hall_far, gallery_far + 0.5),
        stone("WallFarGallery", X_GALLERY, X1 + 0.5, gallery_far, gallery_far + 0.5),
        stone("WallNear", X0 - 0.5, X1 + 0.5, hall_near - 0.5, hall_near, 0, 0.4),
        rail("RailNear", [(X0 + X1) / 2, 1.0, hall_near - 0.25], [X1 - X0 + 1, 2.0, 0.5]),
        stone("WallStart", X0 - 0.5, X0, hall_near - 0.5, hall_far + 0.5),
        stone("WallEnd", X1, X1 + 0.5, hall_near - 0.5, gallery_far + 0.5),
        # The lever in a niche of the far wall; its trigger spans the hall.
        {"name": "TempleLever1", "layer": "InteractiveObject", "position": [LEVER_X, 0, 0],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [0.8, 2, 2]},
                        {"type": "TempleLever", "_leverObject": ref("TempleLever1/Handle"), "z": 45}],
         "children": [
             block("Base", [0, 0.6, hall_far - 0.15], [0.5, 0.5, 0.3], DARK_STONE, collider=False),
             {"name": "Handle", "position": [0, 0.6, hall_far - 0.3], "rotation": [0, 0, 45],
              "children": [block("Stick", [0, 0.4, 0], [0.08, 0.8, 0.08], GOLD, collider=False)]},
         ]},
        # The arch the torch hangs from, the torch, and the fog unit that follows it.
        stone("ArchLeft", TORCH[0] - 0.2, TORCH[0] + 0.2, hall_near, hall_near + 0.25, 0, WALL_HEIGHT, DARK_STONE),
        stone("ArchRight", TORCH[0] - 0.2, TORCH[0] + 0.2, hall_far - 0.25, hall_far, 0, WALL_HEIGHT, DARK_STONE),
        block("ArchLintel", [TORCH[0], 2.35, 0], [0.4, 0.3, 2.0], DARK_STONE, collider=False),
        block("Bracket", [TORCH[0], 2.15, 0], [0.06, 0.2, 0.06], WOOD, collider=False),
        torch(),
        {"name": "TorchFog", "position": [TORCH[0], TORCH[1], 0],
         "components": [{"type": "TempleFowUnit", "torchlight": ref("Torch")}, {"type": "FowUnit", "radius": 7}]},
        # The slab that closes the hall until the torch is taken.
        block("EntranceBlocker", [BLOCKER_X, WALL_HEIGHT / 2, 0], [0.4, WALL_HEIGHT, hall_far - hall_near], DARK_STONE,
              texture="Textures/Surfaces/Tiles.png", tscale=1.5),
        gem(),
        gem_platform(),
        shield(),
        shield_stand(),
        # The reflected segment of the beam (placed and turned by the first one).
        glow_line("ReflectedBeam", [0, 0, 0], [0, 0, 0], BEAM, 0.06, 3, active=False,
                  components=[{"type": "LightBeam", "beam1": "FinalGemTarget"}]),
        # A shaft of light over the shield, shown once the gem is in place.
        glow_line("ShieldBeam", [SHIELD[0], 0.05, SHIELD[2]], [SHIELD[0], FOG_Y + 2, SHIELD[2]], [1, 0.9, 0.6, 0.3], 0.3, 1,
                  active=False, components=[{"type": "FowUnit", "radius": 3.5}], position=[SHIELD[0], 0, SHIELD[2]]),
        *final_gem(),
        signs(),
        egg(),
        pharaoh(),
        trigger("PharaohTrigger", [PHARAOH_TRIGGER_X, 0, 0.5], [0.6, 2, 3.0]),
        # The fog: a fine grid over the whole temple, above the walls.
        {"name": "FogPlane", "layer": "FOW", "position": [(FOG_X[0] + FOG_X[1]) / 2, FOG_Y, (FOG_Z[0] + FOG_Z[1]) / 2],
         "components": [{"type": "MeshRenderer", "mesh": "Meshes/TempleFogPlane.json",
                         "materials": ["Materials/FogOfWar.json"]}]},
        # Where the fog is clear from the start: the entrance and the lever.
        fow_unit("EntranceLight", [0, 0, 0], 5),
        fow_unit("LeverLight", [LEVER_X, 0, 0.5], 4),
        *player_spawn(),
    ]
    parameters = [("FogPlane", "FogPlane"), ("TempleLever", "TempleLever1"), ("Torch", "Torch"),
                  ("EntranceBlocker", "EntranceBlocker"), ("GemPlatform", "GemPlatform"), ("Gem", "Gem"),
                  ("Shield", "Shield"), ("ShieldPlatform", "ShieldPlatform"), ("FinalGem", "FinalGemTarget"),
                  ("Signs", "Signs"), ("Egg", "Egg"), ("Pharaoh", "Pharaoh"), ("PharaohTrigger", "PharaohTrigger")]
    objects.append(level_binder("Graphs/Temple.json", parameters))
    return {"objects": objects}


def graph():
    steps = [
        ("game_mode", "ActorTempleGameMod", None, {"inObject": "FogPlane"}, []),
        ("lever", "ActorTempleFirstLever", quest("Walk right and pull the lever"), {"TempleLever": "TempleLever"}, []),
        ("torch", "ActorTempleFirstTorchlight", quest("The torch shakes loose: pick it up"),
         {"TempleTorchlight": "Torch", "TempleEnterCollider": "EntranceBlocker", "TempleGemPlatform": "GemPlatform"}, []),
        ("gem", "ActorTempleGetFirstGem", quest("Take the green gem"), {"FirstGem": "Gem", "Torchlight": "Torch"}, []),
        ("install_gem", "ActorTempleInstallGem", quest("Set the gem on the platform by the wall"),
         {"TempleGemPlatform": "GemPlatform", "TempleTorchlight": "Torch"}, []),
        ("shield", "ActorTempleGetShield", quest("The shield falls from the end wall: take it"),
         {"TempleShield": "Shield"}, []),
        ("install_shield", "ActorTempleInstallShield", quest("Put the shield on its stand in the beam"),
         {"TempleShieldPlatform": "ShieldPlatform"}, []),
        ("beam", "ActorTempleBeamLight", quest("The mirror sends the light to the red gem"),
         {"TempleTorchlight": "Torch", "TempleFinalGem": "FinalGem", "Signs": "Signs", "Fog": "FogPlane"}, []),
        ("egg", "ActorTempleCarryEgg", quest("A golden egg lies in the gallery: take it"), {"Egg": "Egg"}, []),
        ("pharaoh", "ActorTempleGetTheEasterEgg", quest("Walk back past the ruby: someone wakes"),
         {"PharaonTrigger": "PharaohTrigger", "Pharaon": "Pharaoh"}, []),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    parameters = ["FogPlane", "TempleLever", "Torch", "EntranceBlocker", "GemPlatform", "Gem", "Shield",
                  "ShieldPlatform", "FinalGem", "Signs", "Egg", "Pharaoh", "PharaohTrigger"]
    graph = sequence_graph(steps, parameters, camera=((0, 0, 0), 10, (0, 1, 0)), respawn=False)
    for node in graph["nodes"]:
        if node["id"] == "pharaoh":
            node["fields"]["pharaonPosition"] = list(PHARAOH_RISEN)
    return graph


def write_mesh(relative, mesh):
    """Mesh files are long lists of numbers: one vertex (or triangle) a line keeps them short."""
    path = os.path.join(CONTENT, relative)
    with open(path, "w") as f:
        f.write("{\n")
        keys = list(mesh)
        for k, key in enumerate(keys):
            items = mesh[key]
            if key == "triangles":
                items = [items[i:i + 3] for i in range(0, len(items), 3)]
            f.write(f' "{key}": [\n')
            for i, item in enumerate(items):
                sep = "," if i + 1 < len(items) else ""
                f.write("  " + json.dumps(item, separators=(",", ":"))[1 if key == "triangles" else 0:][:None if key != "triangles" else -1] + sep + "\n")
            f.write(" ]" + ("," if k + 1 < len(keys) else "") + "\n")
        f.write("}\n")
    print("wrote", relative)


if __name__ == "__main__":
    write_mesh("Meshes/TempleFogPlane.json", fog_mesh())
    write("Scenes/Temple.json", scene())
    write("Graphs/Temple.json", graph())
