#!/usr/bin/env python3
"""Generates the non-player puppets' models from the puppet's: the same body, joints and
tuning (so they behave alike), dressed in their own colours so that the player tells
them apart at a glance: the tile bots (crimson and slate), the bank guards (navy
uniform, black boots) and the light-way followers (teal and ivory).

Run after generate_puppet.py, from anywhere:

    python3 content/tools/generate_tilebot.py

It writes content/Characters/TileBot/TileBotModel.json,
content/Characters/Guard/GuardModel.json and content/Characters/Follower/FollowerModel.json.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

# Puppet colour -> bot colour (skin stays; clothes turn crimson and slate).
TILEBOT = {
    "#C47E3A": "#9B2335",
    "#E0A458": "#C8414B",
    "#3D5A80": "#3A3A48",
    "#293241": "#22222C",
}
# Puppet colour -> guard colour (a navy uniform with a light blue shirt, black boots).
GUARD = {
    "#C47E3A": "#1F2F57",
    "#E0A458": "#7FA7D9",
    "#3D5A80": "#16213F",
    "#293241": "#111111",
}

# Puppet colour -> follower colour (teal clothes, ivory trousers).
FOLLOWER = {
    "#C47E3A": "#1F8A84",
    "#E0A458": "#3FC1B5",
    "#3D5A80": "#E8E4D8",
    "#293241": "#B9B3A2",
}


def recolour(node, table):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "color" and isinstance(value, str) and value.upper() in table:
                node[key] = table[value.upper()]
            else:
                recolour(value, table)
    elif isinstance(node, list):
        for item in node:
            recolour(item, table)


def dress(table, relative):
    with open(os.path.join(CONTENT, "Characters/Puppet/PuppetModel.json")) as f:
        model = json.load(f)
    recolour(model, table)
    out = os.path.join(CONTENT, relative)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        json.dump(model, f, indent=2)
        f.write("\n")


def main():
    dress(TILEBOT, "Characters/TileBot/TileBotModel.json")
    dress(GUARD, "Characters/Guard/GuardModel.json")
    dress(FOLLOWER, "Characters/Follower/FollowerModel.json")


if __name__ == "__main__":
    main()
