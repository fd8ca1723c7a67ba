#include "engine/navigation/nav_mesh_source_geometry.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void NavMeshSourceGeometry::computeBounds() {
  if (vertices.empty()) {
    bounds = {};
    return;
  }
  Vector3 lo = vertices.front(), hi = vertices.front();
  for (const Vector3& v : vertices) {
    lo = min(lo, v);
    hi = max(hi, v);
  }
  bounds = Bounds::fromMinMax(lo, hi);
}

uint64_t NavMeshSourceGeometry::contentHash() const {
  // FNV-1a over the raw bytes: cheap, and exact equality is what a rebuild needs.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  };
  for (const Vector3& v : vertices) {
    const float xyz[3] = {v.x, v.y, v.z};
    mix(xyz, sizeof xyz);
  }
  if (!indices.empty()) mix(indices.data(), indices.size() * sizeof(int));
  mix(&area, sizeof area);
  return h;
}

void NavMeshSourceGeometry::addBox(const Vector3& center, const Vector3& size, const Matrix4x4& localToWorld) {
  const Vector3 e = size * 0.5f;
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
    vertices.push_back(localToWorld.multiplyPoint3x4(center + corner));
  }
  // Two triangles per face; corner index bits are x (1), y (2), z (4).
  static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                       {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces) {
    for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + t);
  }
  computeBounds();
}

void NavMeshSourceGeometry::addCapsule(const Vector3& endA, const Vector3& endB, float radius) {
  // A coarse latitude-longitude hull: enough for voxels a few centimetres wide.
  constexpr int kLatitudes = 6;  // even: the equator is where the two caps part
  constexpr int kSegments = 12;  // a multiple of 4, so the hull reaches the extremes on every axis
  Vector3 axis = endB - endA;
  axis = axis.length() > 1e-6f ? axis / axis.length() : Vector3::up();
  const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  const Vector3 side = cross(axis, helper) / cross(axis, helper).length();
  const Vector3 other = cross(axis, side);
  const int base = static_cast<int>(vertices.size());
  // Latitudes from end B's pole to end A's; the equator is there twice, once on each
  // cap, and the band between the two is the cylinder.
  int rings = 0;
  auto addRing = [&](int latitude, const Vector3& cap) {
    const float theta = kPi * static_cast<float>(latitude) / kLatitudes;
    for (int j = 0; j < kSegments; ++j) {
      const float phi = kTwoPi * static_cast<float>(j) / kSegments;
      vertices.push_back(cap + axis * (std::cos(theta) * radius) +
                         (side * std::cos(phi) + other * std::sin(phi)) * (std::sin(theta) * radius));
    }
    ++rings;
  };
  for (int i = 0; i <= kLatitudes / 2; ++i) addRing(i, endB);
  for (int i = kLatitudes / 2; i <= kLatitudes; ++i) addRing(i, endA);
  for (int r = 0; r + 1 < rings; ++r)
    for (int j = 0; j < kSegments; ++j) {
      const int a = base + r * kSegments + j, b = base + r * kSegments + (j + 1) % kSegments;
      const int c = a + kSegments, d = b + kSegments;
      indices.insert(indices.end(), {a, b, d, a, d, c});
    }
  computeBounds();
}

void NavMeshSourceGeometry::addMesh(const std::vector<Vector3>& localVertices, const std::vector<int>& meshIndices,
                                    const Matrix4x4& localToWorld) {
  const int base = static_cast<int>(vertices.size());
  const int count = static_cast<int>(localVertices.size());
  for (const Vector3& v : localVertices) vertices.push_back(localToWorld.multiplyPoint3x4(v));
  // Whole triangles only, and only those whose indices name vertices of this mesh.
  for (size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
    const int a = meshIndices[i], b = meshIndices[i + 1], c = meshIndices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    indices.insert(indices.end(), {base + a, base + b, base + c});
  }
  computeBounds();
}

}  // namespace engine
