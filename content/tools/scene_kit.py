"""Building blocks shared by the level generators in this folder.

A generator builds plain dictionaries (scene objects, graph nodes and edges) with these
helpers and writes them with `write`; the game reads the JSON, never this code.

    from scene_kit import block, wall_between, level_header, player_spawn, level_binder, write

Scenes use +z as "up on the screen" and put walkable floors on the "Ground" layer.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)

QUEST_ICON = "Textures/UI/QuestIcon.png"
PLANKS = "Textures/Surfaces/Planks.png"
TILES = "Textures/Surfaces/Tiles.png"
GROUND = "Textures/Surfaces/Ground.png"


def ref(path, component=None):
    """A reference to another object of the scene by its path, optionally to one of its components."""
    r = {"ref": path}
    if component:
        r["component"] = component
    return r


def renderer(color, texture=None, scale=None, mesh="box"):
    r = {"type": "MeshRenderer", "mesh": mesh, "color": color}
    if texture:
        r["texture"] = texture
        r["textureScale"] = scale or 1
    return r


def block(name, center, size, color, layer="Default", texture=None, tscale=None, collider=True, extra=None,
          mesh="box", **keys):
    """A solid: an object scaled to `size` with a unit box collider (unless `collider` is
    False) and a renderer; `extra` components are appended, `keys` go onto the object."""
    o = {"name": name, "layer": layer, "position": list(center), "scale": list(size), "components": []}
    if collider:
        o["components"].append({"type": "BoxCollider", "size": [1, 1, 1]})
    o["components"].append(renderer(color, texture, tscale, mesh))
    if extra:
        o["components"] += extra
    o.update(keys)
    return o


def box_between(name, x0, x1, y0, y1, z0, z1, color, layer="Default", texture=None, tscale=None, **keys):
    """A block given by its extents instead of its centre and size."""
    return block(name, [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], color, layer,
                 texture, tscale, **keys)


def rail(name, center, size):
    """An invisible wall that only the puppet meets ("CharacterBlocker")."""
    return {"name": name, "layer": "CharacterBlocker", "position": list(center), "scale": list(size),
            "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}


def trigger(name, position, size, center=(0, 0.5, 0), components=(), children=None, **keys):
    """An object with a trigger box (its bottom on the object's origin by default)."""
    o = {"name": name, "position": list(position),
         "components": [{"type": "BoxCollider", "isTrigger": True, "center": list(center), "size": list(size)}]
         + list(components)}
    if children:
        o["children"] = children
    o.update(keys)
    return o


def level_header(sky, ground, intensity, background, fog):
    """The objects every level scene starts with: the context over the combat scene, the
    composition root with the puppet's graph, the ambience and the game mode."""
    return [
        {"name": "LevelContext", "components": [{"type": "SceneParent", "parentScene": "CombatScene"},
                                                {"type": "SceneMonoInstaller"}]},
        {"name": "Composition", "components": [{"type": "CompositionRoot", "_baseGraph": "Graphs/MainCharacter.json"}]},
        {"name": "Environment", "components": [{"type": "AmbientLight", "skyColor": sky, "groundColor": ground,
                                                "intensity": intensity, "background": background, "fog": fog}]},
        {"name": "GameMode", "components": [{"type": "GameModeControl"}]},
    ]


def player_spawn(position=(0, 0.05, 0)):
    """Where the puppet starts, and the puppet itself."""
    return [
        {"name": "PlayerSpawn", "position": list(position),
         "components": [{"type": "PlayerSpawnActor", "_characterContainer": ref("PuppetCharacter", "CharacterContainer")}]},
        {"name": "PuppetCharacter", "template": "Characters/Puppet/Puppet.json"},
    ]


def level_binder(graph_path, parameters, name="LevelBinder"):
    """The binder that runs a level graph; `parameters` are (graph parameter, object path) pairs."""
    return {"name": name, "components": [{"type": "LevelBinder", "levelGraphObject": graph_path,
                                          "_parameters": [{"Name": n, "Object": ref(o)} for n, o in parameters]}]}


def quest(text, icon=QUEST_ICON):
    return {"QuestText": text, "QuestIcon": icon}


def camera_nodes(rotation, distance, offset):
    """A root that sets the camera once: nodes and edges."""
    nodes = [{"id": "camera_root", "type": "ActionsStateMachine", "computeOrder": 0},
             {"id": "camera", "type": "ActorCameraSettings",
              "fields": {"cameraRotation": list(rotation), "cameraDistance": distance, "trackedObjectOffset": list(offset)}}]
    edges = [{"from": "camera_root", "output": "Out 0", "to": "camera", "input": "input"}]
    return nodes, edges


def sequence_graph(steps, parameters, camera=((0, 0, 0), 9, (0, 1, -0.8)), respawn=True, extra_nodes=(),
                   extra_edges=()):
    """A quest line: a camera root, a safety-net root (when `respawn`, fed by the parameters
    "FallTrigger" and "RespawnPoint") and one sequence of steps.
    `steps`: (id, class, fields, {input: parameter}, children) in order; children are
    (id, class, fields, {input: parameter}) run by their step."""
    nodes = [{"id": p, "type": "ParameterNode", "fields": {"parameter": p}} for p in parameters]
    edges = []
    camera_n, camera_e = camera_nodes(*camera)
    nodes += camera_n
    edges += camera_e
    if respawn:
        nodes += [{"id": "safety_root", "type": "ActionsStateMachine", "computeOrder": 0},
                  {"id": "respawn", "type": "ActorFallAndRespawn"}]
        edges += [{"from": "safety_root", "output": "Out 0", "to": "respawn", "input": "input"},
                  {"from": "FallTrigger", "output": "Out", "to": "respawn", "input": "FallTriger"},
                  {"from": "RespawnPoint", "output": "Out", "to": "respawn", "input": "RespawnPoint"}]
    nodes += [{"id": "quest", "type": "ActionsStateMachine", "computeOrder": 0},
              {"id": "steps", "type": "ActionSequencer"}]
    edges.append({"from": "quest", "output": "Out 0", "to": "steps", "input": "input"})
    for i, (node_id, cls, fields, inputs, children) in enumerate(steps):
        node = {"id": node_id, "type": cls, "computeOrder": i + 1}
        if fields:
            node["fields"] = fields
        nodes.append(node)
        edges.append({"from": "steps", "output": f"Out {i}", "to": node_id, "input": "input"})
        for port, parameter in inputs.items():
            edges.append({"from": parameter, "output": "Out", "to": node_id, "input": port})
        for j, (child_id, child_cls, child_fields, child_inputs) in enumerate(children):
            child = {"id": child_id, "type": child_cls}
            if child_fields:
                child["fields"] = child_fields
            nodes.append(child)
            edges.append({"from": node_id, "output": f"Out {j}", "to": child_id, "input": "input"})
            for port, parameter in child_inputs.items():
                edges.append({"from": parameter, "output": "Out", "to": child_id, "input": port})
    nodes += list(extra_nodes)
    edges += list(extra_edges)
    return {"class": "LevelGraph", "parameters": [{"name": p, "type": "SceneObject"} for p in parameters],
            "nodes": nodes, "edges": edges}


def write(relative, document):
    """Writes `document` under content/ as indented JSON."""
    path = os.path.join(CONTENT, relative)
    with open(path, "w") as f:
        json.dump(document, f, indent=1)
        f.write("\n")
    print("wrote", relative)
