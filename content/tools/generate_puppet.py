#!/usr/bin/env python3
"""Generates the puppet character: its model template (physical body, hidden animated
skeleton, arm IK rig, sockets), the character description, the attribute and locator
templates, the two animation controllers with their clips, the movement states and the
flat test scene.

The body is described as data in PARTS, JOINTS and DRIVES below. Edit them and run

    python3 content/tools/generate_puppet.py

from the project root (or anywhere: paths are taken relative to this file). The
script writes JSON under content/Characters/Puppet/, content/Animation/Puppet/ and
content/Scenes/Tests/. docs/puppet.md explains every value and how to make a second
character from this one.

Stabilising pass (done here, when the data is turned into a template): each part's
inertia is computed from its collider, raised to a floor, and each parent's inertia is
raised to cover the sum of its children's; masses are checked against the
neighbour-ratio band; pairs of parts whose colliders touch in the bind pose (and are
not joined) are made to ignore each other.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

CHARACTER_DIR = "Characters/Puppet"
ANIMATION_DIR = "Animation/Puppet"
MODEL_NAME = "PuppetModel"

# ---------------------------------------------------------------------------------
# The physical body. Positions are model-space pivots (where the part hangs from its
# parent), metres; the model root stands on the soles, facing +z, left = -x. Every
# part's bind rotation is identity, so animation keys are plain joint angles.
#   name, parent, pivot, mass (kg), collider
# Colliders: ("box", center, size) or ("capsule", center, radius, height) along y,
# centres relative to the pivot.
# ---------------------------------------------------------------------------------
PARTS = [
    ("Hips", None, (0.0, 0.92, 0.0), 4.0, ("box", (0, 0.0, 0), (0.28, 0.16, 0.16))),
    ("Spine1", "Hips", (0.0, 1.00, 0.0), 3.6, ("box", (0, 0.08, 0), (0.26, 0.15, 0.15))),
    ("Spine2", "Spine1", (0.0, 1.16, 0.0), 3.6, ("box", (0, 0.11, 0), (0.32, 0.21, 0.17))),
    ("Head", "Spine2", (0.0, 1.38, 0.0), 3.0, ("capsule", (0, 0.14, 0.01), 0.10, 0.27)),
    ("LeftArm", "Spine2", (-0.23, 1.34, 0.0), 3.0, ("capsule", (0, -0.15, 0), 0.05, 0.30)),
    ("LeftForeArm", "LeftArm", (-0.23, 1.04, 0.0), 2.5, ("capsule", (0, -0.13, 0), 0.045, 0.26)),
    ("LeftArmHand", "LeftForeArm", (-0.23, 0.78, 0.0), 2.0, ("box", (0, -0.07, 0.01), (0.05, 0.14, 0.09))),
    ("RightArm", "Spine2", (0.23, 1.34, 0.0), 3.0, ("capsule", (0, -0.15, 0), 0.05, 0.30)),
    ("RightForeArm", "RightArm", (0.23, 1.04, 0.0), 2.5, ("capsule", (0, -0.13, 0), 0.045, 0.26)),
    ("RightArmHand", "RightForeArm", (0.23, 0.78, 0.0), 2.0, ("box", (0, -0.07, 0.01), (0.05, 0.14, 0.09))),
    ("LeftUpLeg", "Hips", (-0.10, 0.86, 0.0), 3.6, ("capsule", (0, -0.21, 0), 0.065, 0.42)),
    ("LeftLeg", "LeftUpLeg", (-0.10, 0.44, 0.0), 3.0, ("capsule", (0, -0.18, 0), 0.055, 0.36)),
    ("LeftFoot", "LeftLeg", (-0.10, 0.08, 0.0), 2.5, ("box", (0, -0.045, 0.05), (0.10, 0.07, 0.22))),
    ("RightUpLeg", "Hips", (0.10, 0.86, 0.0), 3.6, ("capsule", (0, -0.21, 0), 0.065, 0.42)),
    ("RightLeg", "RightUpLeg", (0.10, 0.44, 0.0), 3.0, ("capsule", (0, -0.18, 0), 0.055, 0.36)),
    ("RightFoot", "RightLeg", (0.10, 0.08, 0.0), 2.5, ("box", (0, -0.045, 0.05), (0.10, 0.07, 0.22))),
]

# Angular limits, degrees from the bind pose: (low x, high x, y both ways, z both ways).
# +x swings a hanging limb backward (knee bend), -x forward (hip and elbow bend); for
# an upright part +x leans it forward. -z takes a left limb outward, +z a right one.
LIMITS = {
    "Spine1": (-30, 45, 30, 25),
    "Spine2": (-30, 45, 30, 25),
    "Head": (-40, 50, 60, 35),
    "LeftArm": (-150, 60, 70, 100),
    "RightArm": (-150, 60, 70, 100),
    "LeftForeArm": (-140, 5, 60, 5),
    "RightForeArm": (-140, 5, 60, 5),
    "LeftArmHand": (-60, 60, 30, 40),
    "RightArmHand": (-60, 60, 30, 40),
    "LeftUpLeg": (-110, 40, 35, 45),
    "RightUpLeg": (-110, 40, 35, 45),
    "LeftLeg": (-5, 140, 5, 5),
    "RightLeg": (-5, 140, 5, 5),
    "LeftFoot": (-45, 45, 20, 20),
    "RightFoot": (-45, 45, 20, 20),
}

# Designed joint drives (spring N·m/rad, damper N·m·s/rad) by body region; the body
# physics scales them every step (movement states, stagger, knock-out).
DRIVES = {
    "leg": (3000.0, 90.0),
    "foot": (1200.0, 50.0),
    "spine": (2000.0, 80.0),
    "head": (500.0, 25.0),
    "arm": (500.0, 25.0),
    "hand": (200.0, 10.0),
}

ANGULAR_DRAG = 0.5  # per second, every part but the pelvis
PELVIS_ANGULAR_DRAG = 12.0  # damps the torso forces' turning, which have no damper of their own
FRICTION_FEET = 1.0
FRICTION_BODY = 0.4
INERTIA_FLOOR = 0.015  # kg·m² on every axis
MASS_RATIO_BAND = (0.8, 1.25)
TOUCH_MARGIN = 0.02  # metres: bind-pose bounding boxes closer than this ignore each other

# Torso components on Hips (the body centre).
TORSO = {
    "HoldUpright": {"force": 2000, "offset": [0, 1, 0]},
    "FaceTarget": {"force": 300, "offset": [0, 0, 1], "faceDirection": True},  # direction: the spawned facing
    "LimitVelocityBasedOnDirection": {"_drag": 6, "_zeroDragDOTThreshold": 0.4, "_maxDragDOTThreshold": 0.1},
    "MaintainHeight": {"height": 0.92},
    "MaintainVerticalAlignment": {"alignmentForce": 5},
}

# Walking: the forward push on the pelvis (N) and the extra forward brake on it (per
# second). The feet's friction takes most of the push: measured on the flat test
# scene, 150 N walks at about 0.5 m/s, 200 N at about 1.2 m/s, 300 N at about 2 m/s.
# The push also leans the body forward; HoldUpright (above) holds it to a few degrees.
WALK_FORWARD_FORCE = 200
WALK_SPINE_DRAG = 4
# Standing needs far less of the upright turn than walking against the push; less also
# lets a knocked-out puppet get up without being flung.
IDLE_UPRIGHT_M = 0.15
# Standing: twice the sideways brake damps the sway after getting up; a softer facing
# turn keeps the feet from creeping.
IDLE_LIMIT_M = 2
IDLE_FACING_M = 0.3

# Movement states: name -> (class, fields).
MOVEMENT_STATES = {
    "PuppetIdle": ("CharacterMovementState", {
        "fullBodyAnimationState": "Idle", "holdUprightForceM": IDLE_UPRIGHT_M, "limitVelocitiesM": IDLE_LIMIT_M,
        "facingDirectionM": IDLE_FACING_M, "spineDrag": 1, "maintainHeights": True}),
    "PuppetWalk": ("CharacterMovementState", {
        "fullBodyAnimationState": "Walk", "armsJointFollowForceM": 0.7,
        "movementForwardForce": WALK_FORWARD_FORCE, "spineDrag": WALK_SPINE_DRAG, "maintainHeights": True}),
    "PuppetFall": ("CharacterMovementState", {
        "fullBodyAnimationState": "Fall", "fullBodyJointFollowForceM": 0.3, "facingDirectionM": 0,
        "holdUprightForceM": 0, "spineAlignmentForceM": 0, "limitVelocitiesM": 0, "maintainHeights": False}),
    "PuppetDragRelaxed": ("CharacterMovementState", {
        "fullBodyAnimationState": "Fall", "fullBodyJointFollowForceM": 0.3, "facingDirectionM": 0,
        "holdUprightForceM": 0, "spineAlignmentForceM": 0, "limitVelocitiesM": 0, "maintainHeights": False}),
    "PuppetJump": ("JumpingMovementState", {
        "fullBodyAnimationState": "Idle", "legJointFollowForceM": 0.8, "spineDrag": 0.5,
        "jumpForce": 120, "jumpSpinForce": 10, "jumpSpinTime": 0.3, "duration": 1.2,
        "nextState": CHARACTER_DIR + "/MovementStates/PuppetIdle.json"}),
    "PuppetAnticipation": ("AnticipationMovementState", {
        "fullBodyAnimationState": "Idle", "legJointFollowForceM": 0.6, "spineJointFollowForceM": 0.8,
        "movementForwardForce": 0, "spineDrag": 2, "maintainHeightOffset": -0.08, "duration": 0.4,
        "nextState": CHARACTER_DIR + "/MovementStates/PuppetJump.json"}),
}


def region(name):
    n = name.lower()
    if "hand" in n:
        return "hand"
    if "foot" in n:
        return "foot"
    if "leg" in n:
        return "leg"
    if "spine" in n:
        return "spine"
    if "head" in n or "neck" in n:
        return "head"
    return "arm"


# ---------------------------------------------------------------------------------
# Geometry helpers
# ---------------------------------------------------------------------------------
def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def r(v, n=4):
    return [round(float(x), n) for x in v]


def shape_inertia(mass, collider):
    """Principal moments about the collider's centre (object axes)."""
    if collider[0] == "box":
        sx, sy, sz = collider[2]
        return (mass / 12 * (sy * sy + sz * sz), mass / 12 * (sx * sx + sz * sz), mass / 12 * (sx * sx + sy * sy))
    radius, height = collider[2], collider[3]
    cyl = max(0.0, height - 2 * radius)
    # A cylinder of the full height is a fair, slightly generous stand-in.
    length = cyl + 2 * radius
    ixz = mass * (3 * radius * radius + length * length) / 12
    iy = mass * radius * radius / 2
    return (ixz, iy, ixz)


def world_bounds(part):
    name, parent, pivot, mass, collider = part
    center = add(pivot, collider[1])
    if collider[0] == "box":
        half = tuple(s / 2 for s in collider[2])
    else:
        rad, h = collider[2], collider[3]
        half = (rad, h / 2, rad)
    return sub(center, half), add(center, half)


def boxes_touch(a, b, margin):
    (amin, amax), (bmin, bmax) = a, b
    return all(amin[i] - margin <= bmax[i] and bmin[i] - margin <= amax[i] for i in range(3))


# ---------------------------------------------------------------------------------
# The stabilising pass
# ---------------------------------------------------------------------------------
def stabilise():
    by_name = {p[0]: p for p in PARTS}
    children = {p[0]: [] for p in PARTS}
    for p in PARTS:
        if p[1]:
            children[p[1]].append(p[0])
    warnings = []
    for p in PARTS:
        if p[1]:
            ratio = p[3] / by_name[p[1]][3]
            if not (MASS_RATIO_BAND[0] <= ratio <= MASS_RATIO_BAND[1]):
                warnings.append("mass ratio %s/%s = %.2f outside %s" % (p[0], p[1], ratio, MASS_RATIO_BAND))
    inertia = {}

    def compute(name):
        part = by_name[name]
        own = [max(INERTIA_FLOOR, v) for v in shape_inertia(part[3], part[4])]
        kids = [compute(c) for c in children[name]]
        if kids:
            total = [sum(k[i] for k in kids) for i in range(3)]
            own = [max(own[i], total[i]) for i in range(3)]
        inertia[name] = own
        return own

    for p in PARTS:
        if not p[1]:
            compute(p[0])
    ignore = {p[0]: [] for p in PARTS}
    names = [p[0] for p in PARTS]
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            pa, pb = by_name[a], by_name[b]
            if pa[1] == b or pb[1] == a:
                continue  # joined: the joint keeps them apart already
            if boxes_touch(world_bounds(pa), world_bounds(pb), TOUCH_MARGIN):
                ignore[a].append(b)
    return inertia, ignore, warnings


# ---------------------------------------------------------------------------------
# Template building
# ---------------------------------------------------------------------------------
def ref(path, component=None):
    out = {"ref": path}
    if component:
        out["component"] = component
    return out


def part_path(name):
    by_name = {p[0]: p for p in PARTS}
    chain = []
    n = name
    while n:
        chain.append(n)
        n = by_name[n][1]
    return MODEL_NAME + "/" + "/".join(reversed(chain))


def skeleton_path(name):
    return part_path(name).replace(MODEL_NAME + "/", MODEL_NAME + "/Animated/", 1)


IK_BONES = {"LeftArm": "LeftShoulderIK", "LeftForeArm": "LeftElbowIK", "LeftArmHand": "LeftWristIK",
            "RightArm": "RightShoulderIK", "RightForeArm": "RightElbowIK", "RightArmHand": "RightWristIK"}


def ik_path(part):
    side = "Left" if part.startswith("Left") else "Right"
    chain = [side + "ShoulderIK", side + "ElbowIK", side + "WristIK"]
    upto = chain[: chain.index(IK_BONES[part]) + 1]
    return part_path("Spine2") + "/ArmRig/" + "/".join(upto)


def collider_component(part):
    collider = part[4]
    friction = FRICTION_FEET if "Foot" in part[0] else FRICTION_BODY
    if collider[0] == "box":
        return {"type": "BoxCollider", "center": r(collider[1]), "size": r(collider[2]), "friction": friction}
    return {"type": "CapsuleCollider", "center": r(collider[1]), "radius": collider[2], "height": collider[3],
            "direction": 1, "friction": friction}


# Colours of the visible body: a wooden puppet with a painted head, shirt and shoes.
SKIN_COLOURS = {"Head": "#F2C9A0", "Spine1": "#3D5A80", "Spine2": "#3D5A80", "Hips": "#293241"}


def skin_colour(name):
    if name in SKIN_COLOURS:
        return SKIN_COLOURS[name]
    if "Foot" in name:
        return "#1B1B1E"
    if "Hand" in name:
        return "#F2C9A0"
    if "Arm" in name:
        return "#E0A458"
    return "#C47E3A"


def skin(part):
    """The visible shape of a part: a child drawing the collider's primitive."""
    name, collider = part[0], part[4]
    if collider[0] == "box":
        centre, scale, mesh = collider[1], collider[2], "box"
    else:
        # The capsule primitive is 2 tall and 1 wide along y.
        radius, height = collider[2], collider[3]
        centre, scale, mesh = collider[1], [2 * radius, height / 2, 2 * radius], "capsule"
    # The clothed parts are the skin renderers "human" and the head's "human_head", which
    # levels may re-dress (the detective's coat); hands and feet keep their own looks.
    if name == "Head":
        skin_name, kind = "human_head", "SkinnedMeshRenderer"
    elif "Hand" in name or "Foot" in name:
        skin_name, kind = name + "Skin", "MeshRenderer"
    else:
        skin_name, kind = "human", "SkinnedMeshRenderer"
    return {"name": skin_name, "layer": "Character", "position": r(centre), "scale": r(scale),
            "components": [{"type": kind, "mesh": mesh, "color": skin_colour(name)}]}


# The face on the front (+z) of the head: two googly eyes, a white each with a pupil
# that swings on a GooglyEyeFakeJoint as the head moves, and a mouth. Placed on the
# head capsule's surface (radius 0.1 around (0, 0.14, 0.01)); drawn only.
EYE_HEIGHT, EYE_SPREAD, EYE_SIZE, PUPIL_SIZE = 0.19, 0.045, 0.07, 0.034


def face():
    def shape(name, mesh, position, scale, colour, extra=None, children=None):
        obj = {"name": name, "layer": "Character", "position": r(position), "scale": r(scale),
               "components": ([{"type": "MeshRenderer", "mesh": mesh, "color": colour}] if mesh else []) + (extra or [])}
        if children:
            obj["children"] = children
        return obj

    eyes = []
    for side, x in (("Left", -EYE_SPREAD), ("Right", EYE_SPREAD)):
        # The pupil hangs below the middle of a pivot that turns about the eye's axis.
        pupil = shape(side + "Pupil", "sphere", [0, -0.25, 0.3], [PUPIL_SIZE / EYE_SIZE, PUPIL_SIZE / EYE_SIZE, 0.3],
                      "#15151A")
        pivot = shape(side + "PupilPivot", None, [0, 0, 0.2], [1, 1, 1],
                      None, [{"type": "GooglyEyeFakeJoint", "_velocityFromForceM": 50, "_damping": 1.5,
                              "_gravityLerp": 19}], [pupil])
        eyes.append(shape(side + "Eye", "sphere", [x, EYE_HEIGHT, 0.095], [EYE_SIZE, EYE_SIZE, 0.03], "#FFFFFF",
                          children=[pivot]))
    mouth = shape("Mouth", "box", [0, 0.105, 0.102], [0.05, 0.008, 0.01], "#8A3B2E")
    return eyes + [mouth]


def physical_part(part, inertia, ignore, by_name, children):
    name, parent, pivot, mass, collider = part
    local = pivot if parent is None else sub(pivot, by_name[parent][2])
    comps = [
        {"type": "Rigidbody", "mass": mass, "angularDrag": PELVIS_ANGULAR_DRAG if parent is None else ANGULAR_DRAG,
         "maxAngularVelocity": 50,
         "inertiaTensor": r(inertia[name], 5)},
        collider_component(part),
        {"type": "CollisionBinder"},
    ]
    if parent is not None:
        lo, hi, y, z = LIMITS[name]
        spring, damper = DRIVES[region(name)]
        drive = {"positionSpring": spring, "positionDamper": damper}
        comps.append({
            "type": "ConfigurableJoint",
            "connectedBody": ref(part_path(parent), "Rigidbody"),
            "anchor": [0, 0, 0],
            "axis": [1, 0, 0], "secondaryAxis": [0, 1, 0],
            "xMotion": 0, "yMotion": 0, "zMotion": 0,
            "angularXMotion": 1, "angularYMotion": 1, "angularZMotion": 1,
            "lowAngularXLimit": lo, "highAngularXLimit": hi, "angularYLimit": y, "angularZLimit": z,
            "angularXDrive": drive, "angularYZDrive": drive,
        })
        if name in IK_BONES:
            comps.append({"type": "FollowAnimationSlerp", "followDummy": ref(MODEL_NAME + "/Animated"),
                          "slerpTransform": ref(ik_path(name))})
        else:
            comps.append({"type": "FollowAnimation", "followDummy": ref(MODEL_NAME + "/Animated")})
    if ignore[name]:
        comps.append({"type": "IgnoreAllCollidersOnObjects",
                      "otherObjects": [ref(part_path(o)) for o in ignore[name]], "ignoreAllChildColliders": False})
    obj = {"name": name, "layer": "Character", "position": r(local), "components": comps,
           "children": [skin(part)] + (face() if name == "Head" else [])}
    for c in children[name]:
        obj["children"].append(physical_part(by_name[c], inertia, ignore, by_name, children))
    return obj


def add_extras(obj, by_name):
    """Sockets, foot end points, the arm rig, bump object and vision trigger."""
    def find(o, name):
        if o["name"] == name:
            return o
        for c in o.get("children", []):
            f = find(c, name)
            if f:
                return f
        return None

    for side in ("Left", "Right"):
        hand = find(obj, side + "ArmHand")
        hand["children"].append({"name": side + "HandSocket", "layer": "Character", "position": [0, -0.09, 0.03],
                                 "components": [{"type": "SimpleLocator"}]})
        # The hand's grab: joins it to a touched attachable with a breakable fixed joint.
        hand["components"].append({"type": "AttachToObject", "_attachedHand": 0 if side == "Left" else 1})
        foot = find(obj, side + "Foot")
        # 0.05 above the sole, so that a downward ray starts above the floor.
        foot["children"].append({"name": side + " Leg_end", "layer": "Character", "position": [0, -0.03, 0.05]})
    head = find(obj, "Head")
    head["children"].append({"name": "HeadSocket", "layer": "Character", "position": [0, 0.3, 0],
                             "components": [{"type": "SimpleLocator"}]})
    # The IK arm rig: chains shoulder -> elbow -> wrist, left first, each with a target.
    chest = find(obj, "Spine2")
    rig = {"name": "ArmRig", "layer": "Character", "position": [0, 0, 0], "children": []}
    chest_pivot = by_name["Spine2"][2]
    for side in ("Left", "Right"):
        shoulder = by_name[side + "Arm"][2]
        elbow = by_name[side + "ForeArm"][2]
        wrist = by_name[side + "ArmHand"][2]
        chain_names = [side + "ShoulderIK", side + "ElbowIK", side + "WristIK"]
        bones = [ref(ik_path(side + p)) for p in ("Arm", "ForeArm", "ArmHand")]
        target_name = side + "ArmIKTarget"
        rig["children"].append({
            "name": chain_names[0], "layer": "Character", "position": r(sub(shoulder, chest_pivot)),
            "components": [{"type": "FabrikIK", "bones": bones,
                            "target": ref(part_path("Spine2") + "/ArmRig/" + target_name), "weight": 1}],
            "children": [{
                "name": chain_names[1], "layer": "Character", "position": r(sub(elbow, shoulder)),
                "children": [{"name": chain_names[2], "layer": "Character", "position": r(sub(wrist, elbow))}],
            }],
        })
        rig["children"].append({"name": target_name, "layer": "Character", "position": r(sub(wrist, chest_pivot))})
    chest["children"].append(rig)
    hips = obj
    hips["children"].append({"name": "BumpObject", "layer": "Character", "active": True, "position": [0, 0, 0]})
    hips["children"].append({"name": "VisionTrigger", "layer": "Character", "position": [0, -0.1, 0],
                             "components": [{"type": "CapsuleCollider", "isTrigger": True, "radius": 0.3,
                                             "height": 1.7, "direction": 1}]})


def skeleton_bone(part, by_name, children, root=False):
    name, parent, pivot, mass, collider = part
    local = (0, 0, 0) if root else sub(pivot, by_name[parent][2])
    bone = {"name": name, "position": r(local), "children": []}
    for c in children[name]:
        bone["children"].append(skeleton_bone(by_name[c], by_name, children))
    return bone


def build_model():
    inertia, ignore, warnings = stabilise()
    for w in warnings:
        print("warning:", w, file=sys.stderr)
    by_name = {p[0]: p for p in PARTS}
    children = {p[0]: [] for p in PARTS}
    for p in PARTS:
        if p[1]:
            children[p[1]].append(p[0])
    hips = physical_part(by_name["Hips"], inertia, ignore, by_name, children)
    add_extras(hips, by_name)
    hips_path = part_path("Hips")
    torso = []
    torso.append({"type": "CharacterPhysics", "animator": ref(MODEL_NAME + "/Animated", "Animator")})
    torso.append(dict({"type": "FaceTarget"}, **TORSO["FaceTarget"]))
    torso.append(dict({"type": "HoldUpright"}, **TORSO["HoldUpright"]))
    torso.append({"type": "ForwardMovementForce"})
    torso.append(dict({"type": "LimitVelocityBasedOnDirection"}, **TORSO["LimitVelocityBasedOnDirection"]))
    torso.append(dict({"type": "MaintainHeight"}, **TORSO["MaintainHeight"]))
    torso.append(dict({"type": "MaintainVerticalAlignment",
                       "relativeTo": [ref(part_path("LeftFoot")), ref(part_path("RightFoot"))]},
                      **TORSO["MaintainVerticalAlignment"]))
    torso.append({"type": "CharacterHealth", "health": 10})
    # The ragdoll animation controller (off: only kinematic set pieces use it) and the
    # binder that keeps the hidden skeleton at the body.
    torso.append({"type": "Animator", "enabled": False, "controller": ANIMATION_DIR + "/PuppetRagdoll.json"})
    torso.append({"type": "RagdollAnimatorBinder", "_targetTransforms": [ref(MODEL_NAME + "/Animated")],
                  "_refTransform": ref(hips_path)})
    torso.append({"type": "RagdollModel"})
    torso.append({"type": "IgnoreAllCollidersOnObjects", "otherObjects": [ref(hips_path + "/VisionTrigger")],
                  "ignoreAllChildColliders": True})
    hips["components"] = hips["components"][:1] + hips["components"][1:] + torso
    skeleton_root = skeleton_bone(by_name["Hips"], by_name, children, root=True)
    animated = {
        "name": "Animated",
        "position": r(by_name["Hips"][2]),
        "components": [
            {"type": "Animator", "controller": ANIMATION_DIR + "/PuppetBody.json"},
            {"type": "AnimationEventHandler"},
            {"type": "SendAnimationMessages", "characterPhysics": ref(hips_path, "CharacterPhysics")},
            {"type": "AimIK", "bone": ref(MODEL_NAME + "/Animated/Hips/Spine1/Spine2"), "axis": [0, 0, 1],
             # Launchers fire along minus the solver's up: the chest's forward.
             "upAxis": [0, 0, -1], "weight": 1},
        ],
        "children": [skeleton_root],
    }
    model = {
        "name": MODEL_NAME,
        "components": [
            {"type": "CharacterController", "_faceTarget": ref(hips_path, "FaceTarget")},
            {"type": "CharacterBump", "BumpObject": ref(hips_path + "/BumpObject")},
        ],
        "children": [hips, animated],
    }
    return {"object": model}, inertia, ignore


# ---------------------------------------------------------------------------------
# Animation
# ---------------------------------------------------------------------------------
def rot(bone, keys):
    return {"bone": bone, "property": "rotation", "keys": [[round(t, 4), r(e, 2)] for t, e in keys]}


def sample_loop(fn, period, steps):
    return [(period * i / steps, fn(i / steps)) for i in range(steps + 1)]


def walk_clip():
    period = 1.0
    steps = 12

    def hip(phase):  # thigh angle, forward negative
        return -22 * math.cos(2 * math.pi * phase)

    def knee(phase):
        # Stance (0..0.5): nearly straight; swing (0.5..1): lift to ~55 degrees.
        if phase < 0.5:
            return 6 + 6 * math.sin(2 * math.pi * phase)
        return 6 + 50 * math.sin(2 * math.pi * (phase - 0.5)) ** 1.5 if phase < 1 else 6

    def leg_keys(offset):
        thigh = sample_loop(lambda p: (hip((p + offset) % 1), 0, 0), period, steps)
        shin = sample_loop(lambda p: (knee((p + offset) % 1), 0, 0), period, steps)
        foot = sample_loop(lambda p: (-0.8 * (hip((p + offset) % 1) + knee((p + offset) % 1)), 0, 0), period, steps)
        return thigh, shin, foot

    curves = []
    for side, offset in (("Left", 0.0), ("Right", 0.5)):
        thigh, shin, foot = leg_keys(offset)
        curves += [rot(side + "UpLeg", thigh), rot(side + "Leg", shin), rot(side + "Foot", foot)]
        out = -8 if side == "Left" else 8
        arm = sample_loop(lambda p, o=offset, z=out: (18 * math.cos(2 * math.pi * ((p + o) % 1)), 0, z), period, steps)
        curves += [rot(side + "Arm", arm), rot(side + "ForeArm", [(0, (-20, 0, 0)), (period, (-20, 0, 0))])]
    curves.append(rot("Spine1", sample_loop(lambda p: (3, 4 * math.sin(2 * math.pi * p), 0), period, steps)))
    curves.append(rot("Spine2", [(0, (2, 0, 0)), (period, (2, 0, 0))]))
    events = [
        {"time": 0.0, "function": "KickRightLegForward"},
        {"time": 0.25, "function": "PushSpineUpSlightly"},
        {"time": 0.5, "function": "KickLeftLegForward"},
        {"time": 0.75, "function": "PushSpineUpSlightly"},
        {"time": 0.02, "function": "FootL"},
        {"time": 0.52, "function": "FootR"},
    ]
    events.sort(key=lambda e: e["time"])
    return {"length": period, "loop": True, "curves": curves, "events": events}


def idle_clip():
    length = 3.0
    curves = [
        rot("Spine1", [(0, (0, 0, 0)), (1.5, (2, 0, 0)), (3.0, (0, 0, 0))]),
        rot("Head", [(0, (0, 0, 0)), (1.5, (-2, 3, 0)), (3.0, (0, 0, 0))]),
        rot("LeftArm", [(0, (2, 0, -7)), (1.5, (0, 0, -8)), (3.0, (2, 0, -7))]),
        rot("RightArm", [(0, (2, 0, 7)), (1.5, (0, 0, 8)), (3.0, (2, 0, 7))]),
        rot("LeftForeArm", [(0, (-10, 0, 0)), (3.0, (-10, 0, 0))]),
        rot("RightForeArm", [(0, (-10, 0, 0)), (3.0, (-10, 0, 0))]),
    ]
    for side in ("Left", "Right"):
        # Legs straight, the pelvis right above the ankles, so that the spine alignment
        # (which pulls the pelvis over the feet) has nothing to pull at while standing.
        curves += [rot(side + "UpLeg", [(0, (0, 0, 0)), (3.0, (0, 0, 0))]),
                   rot(side + "Leg", [(0, (0, 0, 0)), (3.0, (0, 0, 0))]),
                   rot(side + "Foot", [(0, (0, 0, 0)), (3.0, (0, 0, 0))])]
    return {"length": length, "loop": True, "curves": curves, "events": []}


def fall_clip():
    length = 0.8
    curves = []
    for side, sign in (("Left", -1), ("Right", 1)):
        curves += [
            rot(side + "Arm", [(0, (-40, 0, sign * 60)), (0.4, (-60, 0, sign * 75)), (0.8, (-40, 0, sign * 60))]),
            rot(side + "ForeArm", [(0, (-30, 0, 0)), (0.4, (-50, 0, 0)), (0.8, (-30, 0, 0))]),
            rot(side + "UpLeg", [(0, (-25, 0, sign * 8)), (0.4, (-10, 0, sign * 8)), (0.8, (-25, 0, sign * 8))]),
            rot(side + "Leg", [(0, (35, 0, 0)), (0.4, (20, 0, 0)), (0.8, (35, 0, 0))]),
        ]
    curves.append(rot("Spine1", [(0, (10, 0, 0)), (0.8, (10, 0, 0))]))
    return {"length": length, "loop": True, "curves": curves, "events": []}


def hit_clip():
    length = 0.5
    curves = [
        rot("Spine1", [(0, (0, 0, 0)), (0.12, (-12, 0, 0)), (0.5, (0, 0, 0))]),
        rot("Spine2", [(0, (0, 0, 0)), (0.12, (-10, 5, 0)), (0.5, (0, 0, 0))]),
        rot("Head", [(0, (0, 0, 0)), (0.1, (-18, 0, 6)), (0.5, (0, 0, 0))]),
    ]
    return {"length": length, "loop": False, "curves": curves, "events": [{"time": 0.5, "function": "Done"}]}


def die_clip():
    length = 1.6
    curves = [
        rot("Spine1", [(0, (0, 0, 0)), (0.8, (30, 0, 0)), (1.6, (40, 0, 0))]),
        rot("Spine2", [(0, (0, 0, 0)), (0.8, (20, 0, 0)), (1.6, (25, 0, 0))]),
        rot("Head", [(0, (0, 0, 0)), (1.6, (30, 0, 0))]),
    ]
    for side in ("Left", "Right"):
        curves += [rot(side + "UpLeg", [(0, (0, 0, 0)), (1.0, (-60, 0, 0)), (1.6, (-80, 0, 0))]),
                   rot(side + "Leg", [(0, (5, 0, 0)), (1.0, (80, 0, 0)), (1.6, (110, 0, 0))])]
    # The mark at the very end tells the hub that dying is over.
    return {"length": length, "loop": False, "curves": curves, "events": [{"time": length, "function": "Die"}]}


def dance_clip():
    """The hat dance: arms raised and waving, a sway of the spine and a bounce of the knees."""
    period = 1.0
    steps = 8
    wave = lambda p: math.sin(2 * math.pi * p)
    curves = [
        rot("Spine1", sample_loop(lambda p: (4, 0, 8 * wave(p)), period, steps)),
        rot("Spine2", sample_loop(lambda p: (0, 10 * wave(p), 0), period, steps)),
        rot("Head", sample_loop(lambda p: (-5, 0, -10 * wave(p)), period, steps)),
    ]
    for side, sign in (("Left", -1), ("Right", 1)):
        curves += [
            rot(side + "Arm", sample_loop(lambda p, s=sign: (-30, 0, s * (120 + 25 * wave(p))), period, steps)),
            rot(side + "ForeArm", sample_loop(lambda p: (-35 - 15 * wave(2 * p), 0, 0), period, steps)),
            rot(side + "UpLeg", sample_loop(lambda p: (-12 - 8 * abs(wave(p)), 0, 0), period, steps)),
            rot(side + "Leg", sample_loop(lambda p: (20 + 15 * abs(wave(p)), 0, 0), period, steps)),
            rot(side + "Foot", sample_loop(lambda p: (-8 - 7 * abs(wave(p)), 0, 0), period, steps)),
        ]
    return {"length": period, "loop": True, "curves": curves, "events": []}


def clip_path(name):
    return ANIMATION_DIR + "/Clips/" + name + ".json"


def body_controller():
    return {
        "parameters": [
            {"name": "Move", "type": "bool"},
            {"name": "Velocity X", "type": "float"},
            {"name": "Velocity Z", "type": "float"},
            {"name": "Walk", "type": "float"},
            {"name": "Hit", "type": "trigger"},
            {"name": "Die", "type": "trigger"},
        ],
        "layers": [
            {
                "name": "Base Layer", "weight": 1, "defaultState": "Idle",
                "states": [
                    {"name": "Idle", "clip": clip_path("Idle")},
                    {"name": "Walk", "clip": clip_path("Walk")},
                    {"name": "Fall", "clip": clip_path("Fall")},
                    {"name": "Die", "clip": clip_path("Die")},
                    # Played by name from the hat and zombie levels' steps.
                    {"name": "Dance Animation part1", "clip": clip_path("Dance")},
                    {"name": "Dance Animation part2", "clip": clip_path("Dance")},
                ],
                # The movement states play Idle, Walk and Fall themselves; only dying is
                # taken from a parameter here.
                "transitions": [
                    {"from": "Any", "to": "Die", "duration": 0.2, "conditions": [{"parameter": "Die", "mode": "if"}]},
                ],
            },
            {
                # The flinch plays over whatever the body does (spine and head only).
                "name": "Hit Layer", "weight": 1, "defaultState": "Empty",
                "states": [{"name": "Empty"}, {"name": "Hit", "clip": clip_path("Hit")}],
                "transitions": [
                    {"from": "Any", "to": "Hit", "duration": 0.05, "conditions": [{"parameter": "Hit", "mode": "if"}]},
                    {"from": "Hit", "to": "Empty", "duration": 0.1, "hasExitTime": True, "exitTime": 1.0,
                     "conditions": []},
                ],
            },
        ],
    }


def ragdoll_controller():
    """The controller on Hips, enabled only for set pieces with the ragdoll off: its
    clips turn the physical parts themselves (found by name under Hips), so a kinematic
    body dances instead of holding the pose it had."""
    dances = [{"name": name, "clip": clip_path("Dance")} for name in ("Dance Animation part1", "Dance Animation part2")]
    return {"parameters": [],
            "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Empty", "states": [{"name": "Empty"}] + dances,
                        "transitions": []}]}


# ---------------------------------------------------------------------------------
# Character description, attribute and locator templates, test scene
# ---------------------------------------------------------------------------------
def container_template():
    return {"object": {"name": "Puppet", "components": [{
        "type": "CharacterContainer", "Name": "Puppet",
        "Mesh": CHARACTER_DIR + "/" + MODEL_NAME + ".json",
        "AnimatorController": ANIMATION_DIR + "/PuppetBody.json",
        "AttributeModel": CHARACTER_DIR + "/PuppetAttributes.json",
        "ServiceLocatorsModel": CHARACTER_DIR + "/PuppetLocators.json"}]}}


def attributes_template():
    return {"object": {"name": "PuppetAttributes", "components": [
        {"type": "AttributesModel", "health": 100, "maxHealth": 100, "money": 0, "speed": 3}]}}


def locators_template():
    return {"object": {"name": "PuppetLocators", "components": [{
        "type": "ServiceLocatorModel", "_serviceLocators": [
            {"name": "AimingLocator", "locatorTransform": ref("PuppetLocators/AimingLocator", "SimpleLocator")},
            {"name": "HUDLocator", "locatorTransform": ref("PuppetLocators/HUDLocator", "SimpleLocator")}]}],
        "children": [
            {"name": "AimingLocator", "position": [0, 1.3, 2.0], "components": [{"type": "SimpleLocator"}]},
            {"name": "HUDLocator", "position": [0, 2.0, 0], "components": [{"type": "SimpleLocator"}]}]}}


def test_scene():
    return {"objects": [
        {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [200, 1, 200], "friction": 0.8}]},
        {"name": "PuppetCharacter", "template": CHARACTER_DIR + "/Puppet.json"},
        {"name": "Spawn", "position": [0, 0, 0]},
    ]}


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")


def main():
    model, inertia, ignore = build_model()
    write(CHARACTER_DIR + "/" + MODEL_NAME + ".json", model)
    write(CHARACTER_DIR + "/Puppet.json", container_template())
    write(CHARACTER_DIR + "/PuppetAttributes.json", attributes_template())
    write(CHARACTER_DIR + "/PuppetLocators.json", locators_template())
    for name, (cls, fields) in MOVEMENT_STATES.items():
        write(CHARACTER_DIR + "/MovementStates/" + name + ".json", dict({"type": cls}, **fields))
    write(ANIMATION_DIR + "/PuppetBody.json", body_controller())
    write(ANIMATION_DIR + "/PuppetRagdoll.json", ragdoll_controller())
    write(clip_path("Idle"), idle_clip())
    write(clip_path("Walk"), walk_clip())
    write(clip_path("Dance"), dance_clip())
    write(clip_path("Fall"), fall_clip())
    write(clip_path("Hit"), hit_clip())
    write(clip_path("Die"), die_clip())
    write("Scenes/Tests/PuppetFloor.json", test_scene())
    total = sum(p[3] for p in PARTS)
    print("puppet: %d parts, %.1f kg; ignored pairs: %s" % (
        len(PARTS), total, ", ".join("%s-%s" % (a, b) for a, bs in ignore.items() for b in bs) or "none"))


if __name__ == "__main__":
    main()
