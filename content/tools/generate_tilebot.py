#!/usr/bin/env python3
"""Generates the non-player puppets' models from the puppet's: the same body, joints and
tuning (so they behave alike), dressed in their own colours so that the player tells
them apart at a glance: the tile bots in crimson and slate, the light-way followers in
teal and ivory.

Run after generate_puppet.py, from anywhere:

    python3 content/tools/generate_tilebot.py

It writes content/Characters/TileBot/TileBotModel.json and
content/Characters/Follower/FollowerModel.json.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# Puppet colour -> each variant's colour (skin stays; the clothes change).
VARIANTS = {
    "Characters/TileBot/TileBotModel.json": {
        "#C47E3A": "#9B2335",
        "#E0A458": "#C8414B",
        "#3D5A80": "#3A3A48",
        "#293241": "#22222C",
    },
    "Characters/Follower/FollowerModel.json": {
        "#C47E3A": "#1F8A84",
        "#E0A458": "#3FC1B5",
        "#3D5A80": "#E8E4D8",
        "#293241": "#B9B3A2",
    },
}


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


def main():
    for relative, colours in VARIANTS.items():
        with open(os.path.join(CONTENT, "Characters/Puppet/PuppetModel.json")) as f:
            model = json.load(f)
        recolour(model, colours)
        out = os.path.join(CONTENT, relative)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            json.dump(model, f, indent=2)
            f.write("\n")


if __name__ == "__main__":
    main()
