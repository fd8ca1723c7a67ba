/*
 * Holds triangle meshes, builds primitive shapes and reads meshes from JSON. The shape functions
 * gather vertices in a MeshBuilder, which settles the winding of each triangle, and end in its
 * finish(); builtin keeps one shared mesh per primitive. fromJson checks a document and throws
 * with the place of the error. Both routes set the vertices before the triangles, because
 * setTriangles checks indices against them. The FieldCodec at the end turns a text into a
 * primitive or a loaded mesh, and a mesh back into text.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <map>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Refreshes the bounds itself, so callers need no separate recalculateBounds. The version goes up
// so that a holder of an older number can tell that the mesh has changed.
void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  recalculateBounds();
  ++version_;
}

// The whole list is checked before anything is stored: on failure the old triangles and the
// version stay as they were, and the caller learns of it through the log and the false result.
bool Mesh::setTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::error("Mesh '{0}': the triangle list has {1} indices, not a multiple of 3", name, triangles.size());
    return false;
  }
  for (int index : triangles) {
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
      Log::error("Mesh '{0}': triangle index {1} is outside the {2} vertices", name, index, vertices_.size());
      return false;
    }
  }
  triangles_ = std::move(triangles);
  ++version_;
  return true;
}

void Mesh::clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();
  bounds_ = {};
  ++version_;
}

// Adds the normal of each triangle to its three corners and then scales the sums to unit length.
// Corners are smoothed only where triangles share an index; vertices that merely have equal
// positions keep separate normals.
void Mesh::recalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3::zero());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    // Unnormalised: larger triangles weigh more, which keeps thin slivers from
    // bending the normal.
    const Vector3 face = cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sums[a] += face;
    sums[b] += face;
    sums[c] += face;
  }
  for (auto& n : sums) n = n.normalized();
  normals_ = std::move(sums);
  ++version_;
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a real vertex rather than from zero keeps the origin out of the box when the
  // mesh lies away from it.
  Vector3 lo = vertices_.front(), hi = vertices_.front();
  for (const Vector3& v : vertices_) {
    lo = min(lo, v);
    hi = max(hi, v);
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

namespace {

// Collects vertices and triangles; each triangle is turned to face `outward`.
struct MeshBuilder {
  // The first three lists run in parallel: entry i of each belongs to vertex i, which add()
  // ensures by appending to all of them.
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int add(Vector3 p, Vector3 n, Vector2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<int>(positions.size()) - 1;
  }
  void triangle(int a, int b, int c) {
    // The length of this cross product is twice the triangle's area, and its direction follows the
    // order of the corners.
    const Vector3 face = cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (face.sqrLength() < 1e-12f) return;  // collapsed at a pole
    const Vector3 outward = normals[a] + normals[b] + normals[c];
    // A face pointing against the sum of its corner normals has two corners swapped. Callers may
    // therefore pass corners in either order, but the normals must be right before triangle() is
    // called.
    if (dot(face, outward) < 0.0f) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
  // Splits along the diagonal from a to c, so the corners must be given in order around the
  // outline.
  void quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  std::shared_ptr<Mesh> finish(const std::string& meshName) {
    auto mesh = std::make_shared<Mesh>(meshName);
    // Vertices go first, since setTriangles rejects indices that have no vertex yet. The lists are
    // moved out, so a builder yields one mesh.
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
  }
};

// A grid of rings around the y axis; ring r sits at height y(r) with radius rad(r)
// and its normals from normal(r, angle).
template <typename RingFn>
void revolve(MeshBuilder& b, int segments, int rings, RingFn ring) {
  // Indices are offset by what the builder already holds, which lets several parts share one mesh.
  const int first = static_cast<int>(b.positions.size());
  for (int r = 0; r <= rings; ++r) {
    // Runs one step past the last segment: the seam has two vertices at the same place, one with u
    // = 0 and one with u = 1. With a shared vertex, the last strip would run the texture backwards
    // from near 1 to 0.
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      Vector3 position, normal;
      ring(r, angle, position, normal);
      b.add(position, normal,
            {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const int stride = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Vertex s of ring r. With 4 segments the stride is 5, so r = 1 and s = 2 give i = 7, and
      // the quad joins 7, 12, 13 and 8.
      const int i = first + r * stride + s;
      b.quad(i, i + stride, i + stride + 1, i + 1);
    }
}

// Adds a flat cap with vertices of its own, because its normals point along y while those of an
// adjoining side point outwards. `facing` is 1 or -1, and the winding follows from it in
// triangle().
void disc(MeshBuilder& b, float y, float radius, float facing, int segments) {
  const Vector3 n{0, facing, 0};
  const int centre = b.add({0, y, 0}, n, {0.5f, 0.5f});
  const int first = static_cast<int>(b.positions.size());
  for (int s = 0; s <= segments; ++s) {
    const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(angle), si = std::sin(angle);
    // Maps the circle into the unit texture square: angle 0 lands at (1, 0.5), with the centre at
    // (0.5, 0.5).
    b.add({c * radius, y, si * radius}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * si});
  }
  for (int s = 0; s < segments; ++s) b.triangle(centre, first + s, first + s + 1);
}

}  // namespace

// Builds six separate faces of four vertices each, 24 in all; sharing the eight corners would
// leave one normal per corner and lose the hard edges.
std::shared_ptr<Mesh> Mesh::createBox(Vector3 size) {
  MeshBuilder b;
  const Vector3 half = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 n = axes[axis] * sign;
      const Vector3 u = axes[(axis + 1) % 3];
      const Vector3 v = axes[(axis + 2) % 3];
      // Before scaling, each component is 1 or -1. For size (2, 4, 6), axis 0, sign 1 and su = -1,
      // the corner has x = 1 * 1 = 1 and y = -1 * 2 = -2.
      const auto corner = [&](float su, float sv) { return scale(n + u * su + v * sv, half); };
      const int a = b.add(corner(-1, -1), n, {0, 0});
      const int c1 = b.add(corner(1, -1), n, {1, 0});
      const int c2 = b.add(corner(1, 1), n, {1, 1});
      const int c3 = b.add(corner(-1, 1), n, {0, 1});
      b.quad(a, c1, c2, c3);
    }
  }
  return b.finish("Cube");
}

std::shared_ptr<Mesh> Mesh::createSphere(float radius, int segments, int rings) {
  MeshBuilder b;
  revolve(b, segments, rings, [&](int r, float angle, Vector3& p, Vector3& n) {
    // At both poles a whole ring falls onto one point, so one half of each quad there has
    // practically no area and triangle() drops it.
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);  // 0 at the top
    n = {std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle)};
    p = n * radius;
  });
  return b.finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::createCapsule(float radius, float height, int segments, int rings) {
  MeshBuilder b;
  // `height` counts the caps: height 2 with radius 0.5 moves each cap centre 0.5 from the middle.
  // When the height is no more than twice the radius, the offset is 0 and the shape is a sphere.
  const float offset = std::max(0.0f, height * 0.5f - radius);
  // Half the rings for each cap; the ring at the equator repeats to make the straight part.
  const int half = std::max(1, rings / 2);
  revolve(b, segments, 2 * half + 1, [&](int r, float angle, Vector3& p, Vector3& n) {
    const bool top = r <= half;
    // Example with rings = 8: half is 4 and r runs from 0 to 9. Both r = 4 and r = 5 give capRing
    // 4, the equator, once moved up and once down by the offset; the quads between them form the
    // straight side.
    const int capRing = top ? r : r - 1;
    const float polar = kPi * static_cast<float>(capRing) / static_cast<float>(2 * half);
    n = {std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle)};
    p = n * radius + Vector3{0, top ? offset : -offset, 0};
  });
  return b.finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::createCylinder(float radius, float height, int segments) {
  MeshBuilder b;
  const float h = height * 0.5f;
  // One band between two rings is enough for the side; its normals have no y part, so the shading
  // stays level from top to bottom.
  revolve(b, segments, 1, [&](int r, float angle, Vector3& p, Vector3& n) {
    n = {std::cos(angle), 0, std::sin(angle)};
    p = n * radius + Vector3{0, r == 0 ? h : -h, 0};
  });
  disc(b, h, radius, 1.0f, segments);
  disc(b, -h, radius, -1.0f, segments);
  return b.finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::createPlane(float size, int cells) {
  MeshBuilder b;
  // At least one cell, since the count is a divisor below.
  cells = std::max(1, cells);
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(cells);
      const float v = static_cast<float>(z) / static_cast<float>(cells);
      // Subtracting 0.5 centres the plane on the origin: size 10 runs from -5 to 5 on x and z.
      b.add({(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vector3::up(), {u, v});
    }
  const int stride = cells + 1;
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      const int i = z * stride + x;
      b.quad(i, i + 1, i + stride + 1, i + stride);
    }
  return b.finish("Plane");
}

std::shared_ptr<Mesh> Mesh::createQuad(float size) {
  MeshBuilder b;
  const float h = size * 0.5f;
  // The quad has a single face, and this normal also decides its winding through triangle().
  const Vector3 n = Vector3::back();
  const int a = b.add({-h, -h, 0}, n, {0, 0});
  const int c1 = b.add({h, -h, 0}, n, {1, 0});
  const int c2 = b.add({h, h, 0}, n, {1, 1});
  const int c3 = b.add({-h, h, 0}, n, {0, 1});
  b.quad(a, c1, c2, c3);
  return b.finish("Quad");
}

bool Mesh::isBuiltinName(std::string_view name) {
  return name == "box" || name == "cube" || name == "sphere" || name == "capsule" || name == "cylinder" ||
         name == "plane" || name == "quad";
}

// Each primitive is built on first request and then shared: every caller gets the same object, so
// changing it changes it for all of them. An unknown name gives null, which the codec's read takes
// as a sign to try a file path.
std::shared_ptr<Mesh> Mesh::builtin(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  if (!isBuiltinName(name)) return nullptr;
  // Both names of the box lead to one cache entry, and the name stored in the mesh is "box" either
  // way, so that is what gets written back.
  const std::string key = name == "cube" ? "box" : std::string(name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> mesh;
  if (key == "box") mesh = createBox();
  else if (key == "sphere") mesh = createSphere();
  else if (key == "capsule") mesh = createCapsule();
  else if (key == "cylinder") mesh = createCylinder();
  else if (key == "plane") mesh = createPlane();
  else mesh = createQuad();
  mesh->builtin_ = key;
  cache[key] = mesh;
  return mesh;
}

namespace {
// Reads a list of N-number arrays, one T for each. A missing key gives an empty list, which the
// caller treats as not provided; a malformed entry throws with its index in the field, such as
// "uv[3]".
template <typename T, size_t N>
std::vector<T> readTuples(const Json& document, const char* key, const ContentLocation& file) {
  std::vector<T> out;
  if (!document.contains(key)) return out;
  ContentLocation where = file;
  where.field = key;
  const Json& list = document[key];
  if (!list.is_array()) throwContentError(where, "expected an array");
  for (size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    if (!item.is_array() || item.size() != N) {
      where.field = std::string(key) + "[" + std::to_string(i) + "]";
      throwContentError(where, "expected an array of " + std::to_string(N) + " numbers");
    }
    T value{};
    float* f = nullptr;
    if constexpr (std::is_same_v<T, Color>) f = &value.r;
    else f = &value.x;
    for (size_t k = 0; k < N; ++k) {
      if (!item[k].is_number()) {
        where.field = std::string(key) + "[" + std::to_string(i) + "]";
        throwContentError(where, "expected numbers");
      }
      f[k] = item[k].get<float>();
    }
    out.push_back(value);
  }
  return out;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::fromJson(const std::string& path, const Json& document) {
  ContentLocation where{path, "", "Mesh", ""};
  if (!document.is_object()) throwContentError(where, "a mesh must be a JSON object");
  for (const auto& [key, value] : document.items()) {
    (void)value;
    // Unknown keys are refused, so a misspelt "normal" raises an error instead of quietly being
    // ignored.
    if (key != "vertices" && key != "triangles" && key != "normals" && key != "colors" && key != "uv") {
      where.field = key;
      throwContentError(where, "unknown field");
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->setVertices(readTuples<Vector3, 3>(document, "vertices", where));
  const size_t count = mesh->vertices().size();
  const auto sameCount = [&](size_t n, const char* key) {
    // Zero entries are accepted because these lists are optional; otherwise there must be exactly
    // one per vertex.
    if (n != 0 && n != count) {
      where.field = key;
      throwContentError(where, "expected one entry per vertex (" + std::to_string(count) + "), found " + std::to_string(n));
    }
  };
  auto normals = readTuples<Vector3, 3>(document, "normals", where);
  sameCount(normals.size(), "normals");
  // Colours as [r, g, b, a]; alpha may be any number (fog shaders read it as data).
  auto colors = readTuples<Color, 4>(document, "colors", where);
  sameCount(colors.size(), "colors");
  auto uv = readTuples<Vector2, 2>(document, "uv", where);
  sameCount(uv.size(), "uv");

  std::vector<int> triangles;
  if (document.contains("triangles")) {
    where.field = "triangles";
    const Json& list = document["triangles"];
    if (!list.is_array()) throwContentError(where, "expected an array of vertex indices");
    if (list.size() % 3 != 0) throwContentError(where, "the number of indices must be a multiple of 3");
    for (const Json& index : list) {
      if (!index.is_number_integer()) throwContentError(where, "expected integer vertex indices");
      const int i = index.get<int>();
      // Checked here although setTriangles checks too: that one only logs and returns false, while
      // content errors must stop the load and name the file.
      if (i < 0 || static_cast<size_t>(i) >= count)
        throwContentError(where, "index " + std::to_string(i) + " is outside the " + std::to_string(count) + " vertices");
      triangles.push_back(i);
    }
  }
  mesh->setTriangles(std::move(triangles));
  mesh->setColors(std::move(colors));
  mesh->setUv(std::move(uv));
  // Computing normals needs both vertices and triangles, so this comes after setTriangles.
  if (normals.empty()) mesh->recalculateNormals();
  else mesh->setNormals(std::move(normals));
  return mesh;
}

void Mesh::registerLoader(World& world) {
  world.assets().registerLoader<Mesh>(
      [](const std::string& path, const Json& document) -> std::shared_ptr<Asset> { return fromJson(path, document); });
}

// Primitive names are tried before paths, so a text such as "box" never reaches the asset loader.
// JSON null clears the value.
void FieldCodec<std::shared_ptr<Mesh>>::read(std::shared_ptr<Mesh>& value, const Json& json, ReadContext& context) {
  if (json.is_null()) {
    value.reset();
    return;
  }
  if (!json.is_string()) context.fail("expected a primitive name (\"box\", \"sphere\", ...) or a mesh path");
  const std::string text = json.get<std::string>();
  if (auto primitive = Mesh::builtin(text)) {
    value = primitive;
    return;
  }
  if (!context.world) context.fail("meshes from files need a world");
  // Registered right before the load, so this codec does not depend on someone having set up mesh
  // loading in the world.
  Mesh::registerLoader(*context.world);
  value = std::dynamic_pointer_cast<Mesh>(context.loadAsset(text, typeid(Mesh)));
  if (!value) context.fail("the asset is not a mesh");
}

Json FieldCodec<std::shared_ptr<Mesh>>::write(const std::shared_ptr<Mesh>& value, WriteContext&) {
  if (!value) return nullptr;
  // Gives back the text that read() accepts: the primitive name if there is one, otherwise the
  // asset path.
  if (!value->builtinName().empty()) return value->builtinName();
  if (!value->path.empty()) return value->path;
  return nullptr;  // made in code: nothing to write
}

}  // namespace engine
