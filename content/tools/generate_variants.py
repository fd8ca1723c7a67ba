#!/usr/bin/env python3
"""Generates the character variants made from the puppet's model (same body, joints and
tuning), run after generate_puppet.py:

    python3 content/tools/generate_variants.py

- Characters/PuppetGrip: the player's puppet for the hanging levels (falling, zombie).
  Its right hand's grab sits on "AttachObject", a small body fixed to the fingertips:
  the steps that hang the puppet or drag it out of a grave find it by that name. Its
  hold starts unbreakable, so a puppet that starts on the rope does not drop before
  the level's first step takes over.
- Characters/Zombie: the zombie level's dancer, in grey-green with rags.
"""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
MODEL_ROOT = "PuppetModel"

ZOMBIE_COLOURS = {
    "#C47E3A": "#5E6B3A",
    "#E0A458": "#7A8450",
    "#3D5A80": "#4A4036",
    "#293241": "#2E2822",
    "#F2C9A0": "#9DB58A",
}

# Far beyond any pull the physics makes; JSON has no infinity.
UNBREAKABLE = 1e30


def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def path_of(root, name, prefix=MODEL_ROOT):
    for child in root.get("children", []):
        here = prefix + "/" + child["name"]
        if child["name"] == name:
            return here
        found = path_of(child, name, here)
        if found:
            return found
    return None


def add_grip(model):
    root = model["object"]
    hand = find(root, "RightArmHand")
    hand["components"] = [c for c in hand["components"] if c["type"] != "AttachToObject"]
    hand["children"].append({
        "name": "AttachObject", "layer": "Character", "position": [0, -0.17, 0.01],
        "components": [
            {"type": "Rigidbody", "mass": 0.5, "angularDrag": 0.5, "inertiaTensor": [0.001, 0.001, 0.001]},
            {"type": "SphereCollider", "radius": 0.045, "friction": 0.8},
            {"type": "FixedJoint", "connectedBody": {"ref": path_of(root, "RightArmHand"), "component": "Rigidbody"}},
            {"type": "AttachToObject", "_attachedHand": 1, "breakForce": UNBREAKABLE, "breakTorque": UNBREAKABLE},
            {"type": "CollisionBinder"},
        ]})


def rename_skins(node):
    """The drawn shapes of the parts not named yet (hands, feet) become "human", the
    name the zombie level's step re-dresses ("human_head" stays the head's)."""
    for child in node.get("children", []):
        if child["name"] == "HeadSkin":
            child["name"] = "human_head"
        elif child["name"].endswith("Skin"):
            child["name"] = "human"
        rename_skins(child)


def recolour(node, colours):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "color" and isinstance(value, str) and value.upper() in colours:
                node[key] = colours[value.upper()]
            else:
                recolour(value, colours)
    elif isinstance(node, list):
        for item in node:
            recolour(item, colours)


def container(name, folder):
    return {"object": {"name": name, "components": [{
        "type": "CharacterContainer", "Name": name,
        "Mesh": folder + "/" + name + "Model.json",
        "AnimatorController": "Animation/Puppet/PuppetBody.json",
        "AttributeModel": "Characters/Puppet/PuppetAttributes.json",
        "ServiceLocatorsModel": "Characters/Puppet/PuppetLocators.json"}]}}


def write(relative, document):
    path = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(document, f, indent=2)
        f.write("\n")


def main():
    with open(os.path.join(CONTENT, "Characters/Puppet/PuppetModel.json")) as f:
        puppet = json.load(f)
    grip = copy.deepcopy(puppet)
    add_grip(grip)
    rename_skins(grip["object"])
    write("Characters/PuppetGrip/PuppetGripModel.json", grip)
    write("Characters/PuppetGrip/PuppetGrip.json", container("PuppetGrip", "Characters/PuppetGrip"))
    zombie = copy.deepcopy(puppet)
    recolour(zombie, ZOMBIE_COLOURS)
    write("Characters/Zombie/ZombieModel.json", zombie)
    write("Characters/Zombie/Zombie.json", container("Zombie", "Characters/Zombie"))


if __name__ == "__main__":
    main()
