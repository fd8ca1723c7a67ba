#!/usr/bin/env python3
"""Writes the Noir level: content/Scenes/Noir.json and its quest-line graph
content/Graphs/Noir.json.

    python3 content/tools/generate_noir.py

A detective's crime scene in black and white, +z up on the screen; the floor is on
"Ground" with its top at y = 0, walls all round and nothing to fall from:

    z  0.7 .. 4.3  the crime scene (x -1.8 .. 1.8), fenced by police tape the puppet
                   cannot pass; the chalk outline of the victim lies in its middle 3 x 3 m
                   and the puppet starts in its lower left corner. The tape's top side has
                   a gate (x -0.7 .. 0.7), shut until the evidence is wanted.
    z  4.3 .. 10   the office (x -5 .. 5): the first evidence just behind the gate, a wall
                   shelf high on the right wall holding the second, the killer's sign on
                   the floor at the left, the sticky tape below it, the picture frame on
                   the back wall with the safe behind it.

The chalk camera looks straight down on the outline and sees only the "Chalk" layer: a
white disc 1.2 m across that rides on the detective's hat. What it has once seen stays
(DontClearBlit), and the covered share of its 32 x 32 picture is shown on the floor.
"""
import math

from scene_kit import (block, box_between, level_binder, level_header, player_spawn, quest, ref, rail,
                       sequence_graph, trigger, write)

FLOOR = "#2A2A2D"
WALL = "#3C3C42"
TRIM = "#1C1C20"
TAPE = "#D9D4C0"
WOOD = "#4A4540"
METAL = "#6B6B70"
CHALK = "#F2F2F2"
PAPER = "#E6E1D6"
SIGN_DARK = "#151515"

X0, X1 = -5.0, 5.0
Z0, Z1 = -1.2, 10.0
PEN_X, PEN_Z0, PEN_Z1 = 1.8, 0.7, 4.3
GATE_X0, GATE_X1 = 0.4, PEN_X  # the gate in the tape's top side, hinged at its left end
DIVIDERS = [(1.75, -PEN_X, 0.9), (2.95, -0.9, PEN_X)]  # tape lanes inside: (z, x0, x1)
OUTLINE_Z = 2.5  # the outline's centre (x 0)
CHALK_HALF = 1.5  # half the side of the square the chalk camera sees
BRUSH = 1.4

SIGN = (-1.0, 9.2)
TAPE_AT = (-4.5, 6.5)
FRAME_X = -2.7
SHELF = (1.6, 9.75)


def wall(name, x0, x1, z0, z1, height=2.5):
    return box_between(name, x0, x1, 0, height, z0, z1, WALL, texture="Textures/Surfaces/Planks.png", tscale=2)


def police_tape(name, x0, x1, z0, z1):
    """A stretch of police tape on posts, solid for the puppet only (an invisible rail)."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    sx, sz = max(x1 - x0, 0.05), max(z1 - z0, 0.05)
    return [rail(name + "Rail", [cx, 0.75, cz], [sx, 1.5, sz]),
            block(name + "Tape", [cx, 0.85, cz], [sx, 0.08, sz], TAPE, collider=False),
            block(name + "Tape2", [cx, 0.55, cz], [sx, 0.05, sz], TAPE, collider=False)]


def post(name, x, z):
    return block(name, [x, 0.5, z], [0.1, 1.0, 0.1], METAL, mesh="cylinder", collider=False)


def chalk_outline():
    """The victim's outline on the floor: chalk lines (no collider), a figure lying with
    its head up the screen, arms out, legs apart, about 2.6 m long."""
    body = [(-0.22, 1.05), (-0.45, 0.55), (-1.1, 0.8), (-1.2, 0.6), (-0.5, 0.25), (-0.35, -0.35), (-0.75, -1.2),
            (-0.55, -1.3), (-0.1, -0.55), (0.1, -0.55), (0.55, -1.3), (0.75, -1.2), (0.35, -0.35), (0.5, 0.25),
            (1.2, 0.6), (1.1, 0.8), (0.45, 0.55), (0.22, 1.05)]
    points = [[x, 0.02, OUTLINE_Z + z] for x, z in body]
    # The head: most of a circle above the neck.
    head = [[round(0.3 * math.cos(t), 3), 0.02, round(OUTLINE_Z + 1.3 + 0.28 * math.sin(t), 3)]
            for t in [math.pi * (-0.3 - k / 16.0 * 1.6) for k in range(17)]]
    line = {"type": "LineRenderer", "width": 0.07, "color": CHALK, "useWorldSpace": True}
    return {"name": "ChalkOutline", "children": [
        {"name": "Body", "components": [dict(line, positions=points + [points[0]])]},
        {"name": "Head", "components": [dict(line, positions=head)]},
    ]}


def chalk_rig():
    """The chalk camera over the outline, its render texture and image effect, and the
    floor overlay that shows what has been covered."""
    return [
        {"name": "ChalkCamera", "position": [0, 8, OUTLINE_Z], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": CHALK_HALF, "nearClipPlane": 0.3,
                         "farClipPlane": 20, "clearFlags": 0, "backgroundColor": [0, 0, 0, 1],
                         "targetTexture": "RenderTextures/ChalkRT.json", "cullingMask": 1 << 16, "depth": -10},
                        {"type": "DontClearBlit", "_renderTexture": "RenderTextures/ChalkRT.json",
                         "_addBlitMaterial": "Materials/ChalkAdd.json", "_chalkMaterial": "Materials/ChalkShow.json",
                         "_rawImage": ref("ChalkTrail", "MeshRenderer")}]},
        # The covered part: the trail laid over the outline's square, light where walked.
        {"name": "ChalkTrail", "position": [0, 0.012, OUTLINE_Z], "scale": [2 * CHALK_HALF, 0.004, 2 * CHALK_HALF],
         "components": [{"type": "MeshRenderer", "mesh": "box", "color": [1, 1, 1, 0.35]}]},
    ]


def detective_hat():
    """The hat goes onto the head when the level starts; the chalk brush rides under it."""
    hat = "#141416"
    return {"name": "DetectiveHat", "position": [0, 0.5, -0.6], "children": [
        block("Brim", [0, 0.04, 0], [0.42, 0.02, 0.42], hat, mesh="cylinder", collider=False),
        block("Crown", [0, 0.14, 0], [0.26, 0.1, 0.26], hat, mesh="cylinder", collider=False),
        block("Band", [0, 0.08, 0], [0.265, 0.03, 0.265], "#8A8A8A", mesh="cylinder", collider=False),
        block("ChalkBrush", [0, -0.4, 0], [BRUSH, 0.01, BRUSH], CHALK, layer="Chalk", mesh="cylinder", collider=False),
    ]}


def pickup(name, position, colour, active_collider=True, radius=0.5):
    """A piece of evidence (a pick-up of "money"); its look is a child."""
    o = {"name": name, "position": list(position),
         "components": [{"type": "SphereCollider", "radius": radius, "isTrigger": True, "enabled": active_collider},
                        {"type": "PickableResource", "attributeName": "money", "value": 1}],
         "children": [block("Look", [0, 0, 0], [0.35, 0.05, 0.26], colour, collider=False),
                      block("Mark", [0, 0.03, 0], [0.2, 0.02, 0.04], TRIM, collider=False)]}
    return o


def carried(name, look, light=None):
    """A carriable that appears in the puppet's hands: inactive, kinematic, a trigger to be
    found by the hands and a solid look on "CarriedProp" (it never meets the puppet)."""
    children = [look]
    if light:
        children.append(light)
    return {"name": name, "active": False,
            "components": [{"type": "Rigidbody", "isKinematic": True, "useGravity": False},
                           {"type": "SphereCollider", "radius": 0.6, "isTrigger": True},
                           {"type": "Carriable", "_canBeCarried": False, "_carryMotionType": 0,
                            "_trigger": ref(name, "SphereCollider")}],
            "children": children}


def gate():
    """The gate in the tape's top side: a panel hinged at its left end, kinematic until the
    evidence step; then the puppet pushes it open toward +z."""
    width = GATE_X1 - GATE_X0
    return {"name": "Gate", "position": [GATE_X0, 0, PEN_Z1],
            "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 2, "angularDrag": 2},
                           {"type": "ConfigurableJoint", "axis": [0, 1, 0], "secondaryAxis": [1, 0, 0],
                            "xMotion": 0, "yMotion": 0, "zMotion": 0, "angularXMotion": 1,
                            "lowAngularXLimit": -110, "highAngularXLimit": 110, "angularYMotion": 0,
                            "angularZMotion": 0}],
            "children": [block("Panel", [width / 2, 0.6, 0], [width - 0.1, 1.2, 0.08], WOOD,
                               texture="Textures/Surfaces/Planks.png", tscale=1),
                         block("GateTape", [width / 2, 0.85, -0.06], [width - 0.1, 0.1, 0.02], TAPE, collider=False)]}


def wall_shelf():
    """A shelf high on the back wall, kinematic until the evidence step: it then falls to
    the foot of the wall with the second evidence on it (out of reach up there)."""
    return {"name": "Shelf", "position": [SHELF[0], 2.3, SHELF[1]], "rotation": [4, 0, 0],
            "components": [{"type": "Rigidbody", "isKinematic": True, "mass": 3},
                           {"type": "BoxCollider", "size": [1.3, 0.08, 0.4]},
                           {"type": "MeshRenderer", "mesh": "box", "color": WOOD}],
            "children": [pickup("Evidence2", [0, 0.3, 0], PAPER, radius=0.6)]}


def mugshot_canvas():
    def rect(anchor, position, size):
        return {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "anchoredPosition": position,
                "sizeDelta": size}

    def shot(name, sprite, caption):
        return {"name": name, "active": False, "components": [rect([1, 1], [-170, -335], [190, 190]),
                                                             {"type": "Image", "sprite": sprite, "raycastTarget": False}],
                "children": [{"name": "Caption", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "anchoredPosition": [0, -18],
                     "sizeDelta": [0, 30]},
                    {"type": "Text", "text": caption, "fontSize": 18, "color": "#E8E8E8"}]}]}

    return {"name": "MugshotCanvas", "layer": "UI",
            "components": [{"type": "Canvas", "sortingOrder": 6, "referenceResolution": [1280, 720]},
                           {"type": "Mugshot", "leftShot": ref("MugshotCanvas/LeftShot"),
                            "rightShot": ref("MugshotCanvas/RightShot"), "bothShot": ref("MugshotCanvas/BothShot"),
                            "background": ref("MugshotCanvas/Background"),
                            "close": ref("MugshotCanvas/Close", "Button")}],
            "children": [
                {"name": "Background", "active": False,
                 "components": [rect([1, 1], [-170, -330], [300, 290]),
                                {"type": "Image", "color": "#111114", "sprite": "Textures/UI/Panel.png", "border": 30,
                                 "raycastTarget": False}],
                 "children": [{"name": "Title", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "anchoredPosition": [0, -22],
                      "sizeDelta": [0, 30]},
                     {"type": "Text", "text": "SUSPECT", "fontSize": 22, "color": "#F0F0F0"}]}]},
                shot("LeftShot", "Textures/UI/mugshot_left.png", "FIRST CLUE: THE PROFILE"),
                shot("RightShot", "Textures/UI/mugshot_right.png", "SECOND CLUE: THE OTHER SIDE"),
                shot("BothShot", "Textures/UI/mugshot_both.png", "THE KILLER: CASE CLOSED"),
                {"name": "Close", "active": False,
                 "components": [rect([1, 1], [-45, -208], [40, 40]),
                                {"type": "Image", "sprite": "Textures/UI/icon_close.png"}, {"type": "Button"}]},
            ]}


def scene():
    objects = level_header(sky="#6A6A72", ground="#0C0C0E", intensity=0.32, background="#000000", fog=28)
    objects += [
        block("Floor", [0, -0.5, (Z0 + Z1) / 2], [X1 - X0, 1, Z1 - Z0], FLOOR, "Ground",
              texture="Textures/Surfaces/Planks.png", tscale=2),
        wall("WallLeft", X0 - 0.3, X0, Z0, Z1),
        wall("WallRight", X1, X1 + 0.3, Z0, Z1),
        wall("WallNear", X0 - 0.3, X1 + 0.3, Z0 - 0.3, Z0, height=0.6),
        wall("WallBack", X0 - 0.3, X1 + 0.3, Z1, Z1 + 0.3),
        # Light: a lamp over the crime scene and a desk lamp in the office.
        {"name": "SceneLamp", "position": [0, 3.2, OUTLINE_Z],
         "components": [{"type": "Light", "lightType": 1, "color": [0.95, 0.95, 1.0], "intensity": 1.4, "range": 6}]},
        {"name": "DeskLampLight", "position": [4.0, 1.6, 8.6],
         "components": [{"type": "Light", "lightType": 1, "color": [1.0, 0.97, 0.9], "intensity": 1.0, "range": 5}]},
        # The crime scene: the tape around it, the outline and the gate.
        *police_tape("TapeNear", -PEN_X, PEN_X, PEN_Z0 - 0.05, PEN_Z0),
        *police_tape("TapeLeft", -PEN_X - 0.05, -PEN_X, PEN_Z0, PEN_Z1),
        *police_tape("TapeRight", PEN_X, PEN_X + 0.05, PEN_Z0, PEN_Z1),
        *police_tape("TapeFar", -PEN_X, GATE_X0, PEN_Z1, PEN_Z1 + 0.05),
        # Two lanes of tape inside make the walk a zig-zag over the whole outline.
        *[part for i, (z, x0, x1) in enumerate(DIVIDERS) for part in police_tape(f"TapeLane{i + 1}", x0, x1, z, z + 0.05)],
        *[post(f"Post{i}", x, z) for i, (x, z) in enumerate(
            [(-PEN_X, PEN_Z0), (PEN_X, PEN_Z0), (-PEN_X, PEN_Z1), (PEN_X, PEN_Z1), (GATE_X0, PEN_Z1),
             (DIVIDERS[0][2], DIVIDERS[0][0]), (DIVIDERS[1][1], DIVIDERS[1][0])])],
        chalk_outline(),
        *chalk_rig(),
        gate(),
        # The ghost of the victim: it appears over the outline once it has been traced.
        {"name": "Ghost", "active": False, "position": [0, 0, OUTLINE_Z + 0.4],
         "components": [{"type": "NoirGhostFly"}],
         "children": [block("GhostBody", [0, 0.8, 0], [0.5, 0.55, 0.35], [0.9, 0.92, 1.0, 0.4], mesh="capsule",
                            collider=False),
                      block("GhostHead", [0, 1.55, 0], [0.36, 0.36, 0.36], [0.9, 0.92, 1.0, 0.45], mesh="sphere",
                            collider=False)]},
        # The office.
        pickup("Evidence1", [1.45, 0.45, PEN_Z1 + 1.1], PAPER),
        wall_shelf(),
        block("ShelfBracket", [SHELF[0], 2.15, Z1 - 0.05], [0.1, 0.3, 0.1], METAL, collider=False),
        block("Desk", [3.6, 0.4, 8.4], [1.6, 0.8, 0.9], WOOD),
        block("DeskLamp", [4.0, 0.95, 8.6], [0.2, 0.3, 0.2], METAL, mesh="cylinder", collider=False),
        block("Cabinet", [4.5, 0.7, 6.0], [0.6, 1.4, 0.8], METAL),
        block("Window", [3.6, 1.6, Z1 - 0.02], [1.6, 1.0, 0.02], "#8C96A0", collider=False),
        *[block(f"Blind{i}", [3.6, 1.2 + 0.12 * i, Z1 - 0.04], [1.6, 0.04, 0.02], TRIM, collider=False)
          for i in range(8)],
        # The killer's sign on the floor: dark until the lamp has found it.
        {"name": "KillerSign", "position": [SIGN[0], 0, SIGN[1]],
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.75, 0], "size": [1.3, 1.5, 1.3]},
                        {"type": "MeshRenderer", "mesh": "Meshes/KillerSign.json", "color": SIGN_DARK}]},
        # The sticky tape: its collider comes on with the last clue.
        pickup("StickyTape", [TAPE_AT[0], 0.45, TAPE_AT[1]], "#BFBFBF", active_collider=False),
        carried("UFLamp", block("LampBody", [0, 0, 0], [0.12, 0.22, 0.12], "#2E2A3A", layer="CarriedProp",
                                mesh="cylinder"),
                {"name": "Glow", "components": [{"type": "Light", "lightType": 1, "color": [0.62, 0.5, 1.0],
                                                 "intensity": 1.2, "range": 3}]}),
        carried("Photo", block("PhotoLook", [0, 0, 0], [0.26, 0.34, 0.02], PAPER, layer="CarriedProp")),
        # The picture frame on the back wall turns aside on its hinge (its right edge); the
        # safe behind it opens the same way. Each hangs under a mount turned to face the
        # room, so their turns to -90 and -120 degrees swing them out from the wall.
        {"name": "FrameMount", "position": [FRAME_X + 0.6, 1.4, Z1 - 0.08], "rotation": [0, 180, 0], "children": [
            {"name": "PictureFrame",
             "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0.6, -0.4, 0.75],
                             "size": [1.6, 2.2, 1.6]},
                            {"type": "NoirFrame", "enabled": False,
                             "_pictureInFrame": ref("FrameMount/PictureFrame/Picture"), "carriableName": "Photo"}],
             "children": [block("FrameWood", [0.6, 0, 0], [1.2, 0.9, 0.06], TRIM, collider=False),
                          block("FrameCanvas", [0.6, 0, 0.035], [1.0, 0.7, 0.01], "#5A5A5E", collider=False),
                          {"name": "Picture", "active": False,
                           "children": [block("PictureLook", [0.6, 0, 0.045], [0.5, 0.6, 0.01], PAPER,
                                              collider=False)]}]}]},
        block("SafeInside", [FRAME_X, 1.4, Z1 - 0.005], [0.8, 0.6, 0.01], "#050506", collider=False),
        {"name": "SafeMount", "position": [FRAME_X + 0.4, 1.4, Z1 - 0.03], "rotation": [0, 180, 0], "children": [
            {"name": "SafeDoor", "children": [
                block("SafeFace", [0.4, 0, 0], [0.8, 0.6, 0.04], METAL, collider=False),
                block("SafeDial", [0.25, 0, 0.03], [0.14, 0.03, 0.14], TRIM, mesh="cylinder", collider=False,
                      rotation=[90, 0, 0])]}]},
        # A frog by the near wall: it hops along +z until it is 2 m from where it sat.
        {"name": "Frog", "position": [3.8, 0.12, -0.6],
         "components": [{"type": "Rigidbody", "mass": 0.2},
                        {"type": "SphereCollider", "radius": 0.12, "isTrigger": True},
                        {"type": "BoxCollider", "size": [0.2, 0.14, 0.24]},
                        {"type": "Frog", "distance": 1.0, "raycast": [0, 0.8, 1], "force": 40,
                         "_sphereCollider": ref("Frog", "SphereCollider")}],
         "children": [block("FrogLook", [0, 0, 0], [0.22, 0.14, 0.26], "#7A7F78", mesh="sphere", collider=False)]},
        mugshot_canvas(),
        detective_hat(),
        *player_spawn([-1.25, 0.05, 1.2]),
        level_binder("Graphs/Noir.json", [(p, o) for p, o in PARAMETERS]),
    ]
    return {"objects": objects}


PARAMETERS = [("Hat", "DetectiveHat"), ("Outline", "ChalkOutline"), ("Ghost", "Ghost"), ("Mugshot", "MugshotCanvas"), ("Shelf", "Shelf"),
              ("Door", "Gate"), ("KillerSign", "KillerSign"), ("UFLamp", "UFLamp"), ("PictureFrame", "FrameMount/PictureFrame"),
              ("Safe", "SafeMount/SafeDoor"), ("Photo", "Photo"), ("StickyTape", "StickyTape")]


def hint(step, parameter):
    """The HINT button's target while `step` waits: the targeting arrow points at it."""
    return [(step + "_hint", "ActorHintableNode", None, {"_hintableObject": parameter})]


def graph():
    steps = [
        ("crime", "NoirActorCrimeScene",
         dict(quest("Walk all over the chalk outline"), _renderTexture="RenderTextures/ChalkRT.json"), {},
         hint("crime", "Outline")),
        ("ghost", "NoirActorCrimeGhost", None, {"Ghost": "Ghost"}, []),
        ("first", "NoirActorFirstEvidence", quest("The gate is open: pick up the first clue"),
         {"_mugshot": "Mugshot", "_shelf": "Shelf", "_door": "Door"}, hint("first", "Door")),
        ("second", "NoirActorSecondEvidence", quest("The shelf fell: pick up the second clue"),
         {"_mugshot": "Mugshot"}, hint("second", "Shelf")),
        ("sign", "NoirActorKillerSign", quest("Find the killer's sign with the lamp"),
         {"KillerSign": "KillerSign", "UFLamp": "UFLamp"}, hint("sign", "KillerSign")),
        ("final", "NoirActorFinal", quest("Pick up the sticky tape"),
         {"_mugshot": "Mugshot", "_pictureFrame": "PictureFrame", "_photo": "Photo", "_stickyTape": "StickyTape"},
         hint("final", "StickyTape")),
        ("safe", "NoirActorFrameAndSafe", quest("Put the photo into the picture frame"),
         {"_pictureFrame": "PictureFrame", "_safe": "Safe"}, hint("safe", "PictureFrame")),
        ("finish", "ActorFinishLevel", None, {}, []),
    ]
    extra_nodes = [
        {"id": "mode_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "mode", "type": "NoirActorGameMode",
         "fields": {"detectiveHead": "Materials/DetectiveHead.json", "detectiveBody": "Materials/DetectiveBody.json"}},
        {"id": "police_root", "type": "ActionsStateMachine", "computeOrder": 0},
        {"id": "police", "type": "NoirActorPolice"},
    ]
    extra_edges = [
        {"from": "mode_root", "output": "Out 0", "to": "mode", "input": "input"},
        {"from": "Hat", "output": "Out", "to": "mode", "input": "_hat"},
        {"from": "police_root", "output": "Out 0", "to": "police", "input": "input"},
    ]
    return sequence_graph(steps, [p for p, _ in PARAMETERS], camera=((0, 0, 0), 9, (0, 1, -0.6)), respawn=False,
                          extra_nodes=extra_nodes, extra_edges=extra_edges)


def killer_sign_mesh():
    """The sign: a flat mark on the floor, a circle crossed by a diagonal bar."""
    import math
    vertices, triangles = [], []

    def quad(a, b, c, d):
        base = len(vertices)
        vertices.extend([a, b, c, d])
        triangles.extend([base, base + 1, base + 2, base, base + 2, base + 3])

    y = 0.015
    n = 24
    for i in range(n):
        t0, t1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        r0, r1 = 0.42, 0.55
        quad([r0 * math.cos(t0), y, r0 * math.sin(t0)], [r0 * math.cos(t1), y, r0 * math.sin(t1)],
             [r1 * math.cos(t1), y, r1 * math.sin(t1)], [r1 * math.cos(t0), y, r1 * math.sin(t0)])
    w = 0.08
    quad([-0.45 - w, y, -0.45 + w], [0.45 - w, y, 0.45 + w], [0.45 + w, y, 0.45 - w], [-0.45 + w, y, -0.45 - w])
    return {"vertices": [[round(c, 4) for c in v] for v in vertices], "triangles": triangles}


if __name__ == "__main__":
    write("Scenes/Noir.json", scene())
    write("Graphs/Noir.json", graph())
    write("Meshes/KillerSign.json", killer_sign_mesh())
