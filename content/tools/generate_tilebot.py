#!/usr/bin/env python3
"""Generates the tile bot's model from the puppet's: the same body, joints and tuning
(so both behave alike on the tiles), dressed in the bots' colours so that the player
tells them apart at a glance.

Run after generate_puppet.py, from anywhere:

    python3 content/tools/generate_tilebot.py

It writes content/Characters/TileBot/TileBotModel.json.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# Puppet colour -> bot colour (skin stays; clothes turn crimson and slate).
RECOLOUR = {
    "#C47E3A": "#9B2335",
    "#E0A458": "#C8414B",
    "#3D5A80": "#3A3A48",
    "#293241": "#22222C",
}


def recolour(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "color" and isinstance(value, str) and value.upper() in RECOLOUR:
                node[key] = RECOLOUR[value.upper()]
            else:
                recolour(value)
    elif isinstance(node, list):
        for item in node:
            recolour(item)


def main():
    with open(os.path.join(CONTENT, "Characters/Puppet/PuppetModel.json")) as f:
        model = json.load(f)
    recolour(model)
    out = os.path.join(CONTENT, "Characters/TileBot/TileBotModel.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(model, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
