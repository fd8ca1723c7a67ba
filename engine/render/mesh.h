#pragma once
// Triangle meshes: vertex positions, normals, colours, texture coordinates and the
// triangle index list, with their local bounds.
//
// A triangle (a, b, c) faces the side of cross(b - a, c - a): seen from the front its
// corners run clockwise (the engine is left-handed). Primitives are built in code with
// the sizes designers expect: "box" 1 x 1 x 1, "sphere" diameter 1, "capsule" and
// "cylinder" height 2 and diameter 1 along y, "plane" 10 x 10 facing up, "quad" 1 x 1
// facing -z. Authored meshes are JSON files ("Meshes/Rock.json"), see docs/rendering.md.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/field_codec.h"
#include "engine/math/math.h"

namespace engine {

class World;

class Mesh : public Asset {
 public:
  Mesh() = default;
  explicit Mesh(std::string meshName) { name = std::move(meshName); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  // Per-vertex colours; channels may lie outside [0, 1] (shaders read them as data).
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<int>& triangles() const { return triangles_; }
  const Bounds& bounds() const { return bounds_; }

  // Replacing the vertices recalculates the bounds. Normals, colours and texture
  // coordinates must then be empty or match the vertex count to be used.
  void setVertices(std::vector<Vector3> vertices);
  void setNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    ++version_;
  }
  void setColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    ++version_;
  }
  void setUv(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    ++version_;
  }
  // Returns false (and keeps the old list) when the count is not a multiple of three
  // or an index is outside the vertex list.
  bool setTriangles(std::vector<int> triangles);
  void clear();

  // Smooth normals: each vertex gets the normalised sum of its triangles' face normals.
  void recalculateNormals();
  void recalculateBounds();

  // Bumped by every change, so a renderer knows when to upload again.
  uint64_t version() const { return version_; }
  // "box", "sphere", ... for the shared primitives; empty for other meshes.
  const std::string& builtinName() const { return builtin_; }

  // The shared primitive of that name ("box" or "cube", "sphere", "capsule",
  // "cylinder", "plane", "quad"); null for other names.
  static std::shared_ptr<Mesh> builtin(std::string_view name);
  static bool isBuiltinName(std::string_view name);
  // Fresh primitives, for callers that change them.
  static std::shared_ptr<Mesh> createBox(Vector3 size = Vector3::one());
  static std::shared_ptr<Mesh> createSphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> createCapsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 16);
  static std::shared_ptr<Mesh> createCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> createPlane(float size = 10.0f, int cells = 10);
  static std::shared_ptr<Mesh> createQuad(float size = 1.0f);

  // Reads a mesh document: {"vertices": [[x, y, z], ...], "triangles": [...],
  // "normals"?, "colors"?, "uv"?}. Errors name the file and the field.
  static std::shared_ptr<Mesh> fromJson(const std::string& path, const Json& document);
  // Lets world.assets().load<Mesh>("Meshes/X.json") read mesh documents.
  static void registerLoader(World& world);

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<int> triangles_;
  Bounds bounds_;
  std::string builtin_;
  uint64_t version_ = 1;
};

// A mesh field is written as a primitive's name ("box") or a content path.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
  using Target = Mesh;
  static void read(std::shared_ptr<Mesh>& value, const Json& json, ReadContext& context);
  static Json write(const std::shared_ptr<Mesh>& value, WriteContext& context);
};

}  // namespace engine
