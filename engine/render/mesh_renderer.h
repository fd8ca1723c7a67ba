#pragma once
// Draws a mesh with the renderer's materials at its object's placement.
//
// Authored as {"type": "MeshRenderer", "mesh": "box" | "Meshes/Rock.json",
// "materials": ["Materials/Stone.json"], "color": [r, g, b, a], "texture":
// "Textures/Tiles.png", "textureScale": 2}; "color" sets the main colour of this
// renderer's own copy of its first material. `texture` is an image file in the content
// folder that the front end lays over the surfaces, tinted by the colour: projected
// along the axis each face looks along, in the object's own space, one repeat every
// `textureScale` metres (of the scaled object), so it sticks to the object as it moves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // The mesh's local bounds carried through the object's placement (a box at the
  // object's position with no size when there is no mesh).
  Bounds bounds() const override;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  // The enabled mesh renderers of the world (default: the current one) whose objects are
  // active, in the order they were enabled, into `out` (cleared first; no allocation
  // once it has grown).
  static void allEnabled(std::vector<MeshRenderer*>& out, const World* world = nullptr);

  static void describe(TypeBuilder<MeshRenderer>& t);

  std::string texture;       // an image file in the content folder; empty: plain colour
  float textureScale = 1.0f;  // metres per repeat

 private:
  std::shared_ptr<Mesh> mesh_;
  std::optional<Color> color_;
};

// A mesh renderer of a character's skin. There is no skinning: it draws its mesh
// like a MeshRenderer; it exists so that game logic can find skin renderers by type.
class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace engine
