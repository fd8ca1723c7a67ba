/*
 * Builds a tiled Detour navigation mesh from source triangles, keeps it current tile by tile, and
 * answers path, nearest-point and ray queries on it. build lays a grid over the sources and fills
 * every cell; update and updateChanged then rebuild just the affected cells, falling back to build
 * when there is no mesh or the geometry has left the grid. Queries first turn the area mask into
 * the shared filter, then snap their points to polygons, then run Detour. The filter and result
 * buffers belong to the object and are overwritten by queries, so two queries on one NavMesh must
 * not run at the same time.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_tile_builder.h"

namespace engine {
namespace {

// These two size the scratch arrays in Impl and are also passed to Detour as capacities, so array
// and limit must change together. A route of more than kMaxPathPolys polygons is cut there and
// reported as partial.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxSearchNodes = 4096;

// Detour allocates these objects with its own allocator, so they must go back through its matching
// free functions and not through delete.
struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned int nextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}
// Base-2 logarithm rounded down: 32 gives 5, 33 also 5, and 0 gives 0.
int log2i(unsigned int v) {
  int r = 0;
  while ((1u << (r + 1)) <= v) ++r;
  return r;
}

Bounds unionOf(const std::vector<NavMeshSourceGeometry>& sources, bool& any) {
  any = false;
  Bounds all;
  for (const NavMeshSourceGeometry& s : sources) {
    if (s.indices.empty()) continue;
    // The first usable source replaces the default Bounds instead of extending it, since the
    // default box would otherwise become part of the union.
    if (!any) all = s.bounds;
    else all.encapsulate(s.bounds);
    any = true;
  }
  return all;
}

// Sources that would make Recast read out of bounds or rasterise garbage are left
// out: indices outside the vertices, a trailing partial triangle, non-finite points.
void dropUnusable(std::vector<NavMeshSourceGeometry>& sources) {
  for (NavMeshSourceGeometry& s : sources) {
    // Seven indices become six, so that what remains is whole triangles.
    s.indices.resize(s.indices.size() - s.indices.size() % 3);
    const int count = static_cast<int>(s.vertices.size());
    const bool badIndex = std::any_of(s.indices.begin(), s.indices.end(), [count](int i) { return i < 0 || i >= count; });
    const bool badPoint = std::any_of(s.vertices.begin(), s.vertices.end(), [](const Vector3& v) {
      return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
    });
    if (badIndex || badPoint) {
      Log::warning("Navigation source left out: {0}", badIndex ? "an index names no vertex" : "a vertex is not finite");
      // Only the indices go; the entry stays in the list, and unionOf passes over it because it
      // has no triangles.
      s.indices.clear();
    }
  }
}

}  // namespace

// All state behind NavMesh. mesh and query are either both set or both null, which lets setFilter
// test query alone. query holds a pointer to mesh and is declared after it, so it is destroyed
// first.
struct NavMesh::Impl {
  NavMeshBuildSettings settings;
  std::vector<NavMeshSourceGeometry> sources;
  std::unique_ptr<NavMeshTileBuilder> builder;
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  dtQueryFilter filter;
  // Minimum corner of tile (0, 0); tile indices are counted from here along x and z.
  Vector3 origin;
  int tilesX = 0, tilesZ = 0;
  float tileWorld = 0;
  // Rises whenever the mesh may have changed. A successful build adds two: one in clear and one
  // after the tiles are in.
  uint64_t version = 0;
  Vector3 extents{1.0f, 2.0f, 1.0f};
  bool extentsSet = false;
  std::array<dtPolyRef, kMaxPathPolys> polys{};
  std::array<float, kMaxCorners * 3> straight{};

  // Area n corresponds to polygon flag bit n, and Detour accepts a polygon when it shares a bit
  // with the include flags. kNavAllAreas shrinks to 0xFFFF, all 16 areas. False means no area is
  // left or there is no mesh, so callers must stop before touching query.
  bool setFilter(uint32_t areaMask) {
    const auto include = static_cast<unsigned short>(areaMask & 0xFFFFu);
    filter.setIncludeFlags(include);
    filter.setExcludeFlags(0);
    return include != 0 && query;
  }

  // Returns 0 both on failure and when no accepted polygon meets the box; onMesh is meaningful
  // only with a non-zero result.
  dtPolyRef nearest(const Vector3& p, const float* halfExtents, float* onMesh) {
    const float c[3] = {p.x, p.y, p.z};
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(c, halfExtents, &filter, &ref, onMesh))) return 0;
    return ref;
  }

  // Removes and rebuilds one tile; true when a tile was added or removed.
  bool rebuildTile(int tx, int tz) {
    bool changed = false;
    if (const dtTileRef old = mesh->getTileRefAt(tx, tz, 0)) {
      // The old tile has to go first, because addTile refuses an occupied cell. Its data was
      // handed over with DT_TILE_FREE_DATA, so Detour frees it and no pointer is asked back.
      mesh->removeTile(old, nullptr, nullptr);
      changed = true;
    }
    NavTileData tile = builder->build(tx, tz, origin, sources);
    // No data leaves the cell empty, which counts as a change only if a tile stood there before.
    if (!tile.data) return changed;
    // DT_TILE_FREE_DATA passes ownership to the mesh only when the call succeeds; on failure the
    // data is still ours and is freed below.
    if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      Log::warning("Navigation tile {0},{1} could not be added", tx, tz);
      freeNavTileData(tile);
      return changed;
    }
    return true;
  }

  // Tiles whose heightfield (tile plus border) meets `region`, within the grid.
  void tilesTouching(const Bounds& region, std::set<std::pair<int, int>>& out) const {
    // A tile also depends on geometry within the border around it. With origin 0, tiles of 10 and
    // a border of 1, a region from x = 10.5 to 12 gives x0 = floor(0.95) = 0 and x1 = floor(1.3) =
    // 1, so tile 0 is rebuilt too.
    const float border = builder->borderWorldSize();
    const Vector3 lo = region.min(), hi = region.max();
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - border - origin.x) / tileWorld)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - border - origin.z) / tileWorld)));
    // floor matters for a region left of the grid: -0.5 becomes -1 and the loop does not run,
    // where a plain cast would give tile 0.
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x + border - origin.x) / tileWorld)));
    const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi.z + border - origin.z) / tileWorld)));
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) out.insert({x, z});
  }

  // Compares x and z only, as the grid has no divisions in height.
  bool insideGrid(const Bounds& b) const {
    const Vector3 lo = b.min(), hi = b.max();
    return lo.x >= origin.x && lo.z >= origin.z && hi.x <= origin.x + tilesX * tileWorld &&
           hi.z <= origin.z + tilesZ * tileWorld;
  }

  int rebuildTiles(const std::set<std::pair<int, int>>& tiles) {
    int rebuilt = 0;
    for (const auto& [x, z] : tiles)
      if (rebuildTile(x, z)) ++rebuilt;
    // One step for the whole batch, and none when no tile was added or removed.
    if (rebuilt > 0) ++version;
    return rebuilt;
  }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::clear() {
  // The query refers to the mesh, so it is released first. Settings and query extents survive a
  // clear.
  impl_->query.reset();
  impl_->mesh.reset();
  impl_->sources.clear();
  impl_->tilesX = impl_->tilesZ = 0;
  ++impl_->version;
}

bool NavMesh::build(const NavMeshBuildSettings& settings, std::vector<NavMeshSourceGeometry> sources) {
  Impl& m = *impl_;
  clear();
  // update and updateChanged pass m.settings itself as the argument, so clear must not reset it.
  m.settings = settings;
  m.sources = std::move(sources);
  dropUnusable(m.sources);
  m.builder = std::make_unique<NavMeshTileBuilder>(settings);
  // Until setQueryExtents is called, the search box follows the agent: radius 2 and height 3 give
  // (4, 3, 4), while small agents get at least (1, 2, 1).
  if (!m.extentsSet) m.extents = {std::max(1.0f, settings.agentRadius * 2), std::max(2.0f, settings.agentHeight), std::max(1.0f, settings.agentRadius * 2)};

  bool any = false;
  const Bounds all = unionOf(m.sources, any);
  if (!any) return false;
  m.tileWorld = settings.tileWorldSize();
  // One spare tile on each side, so geometry that moves a little stays inside the grid.
  m.origin = all.min() - Vector3{m.tileWorld, 0, m.tileWorld};
  // Sources 25 wide with tiles of 10 need ceil(2.5) = 3 tiles, plus the two spare ones: 5.
  m.tilesX = static_cast<int>(std::ceil(all.size().x / m.tileWorld)) + 2;
  m.tilesZ = static_cast<int>(std::ceil(all.size().z / m.tileWorld)) + 2;

  // Detour's 32-bit polygon references split their bits between tile, polygon and a salt that
  // needs at least 10, leaving 22 for the first two. 30 tiles round up to 32, so 5 bits, and 17
  // bits remain for polygons, 131072 per tile.
  const unsigned int tiles = nextPow2(static_cast<unsigned int>(m.tilesX * m.tilesZ));
  const int tileBits = std::min(log2i(tiles), 14);
  // Reached only when the cap of 14 bits, 16384 tiles, took effect. The previous mesh has already
  // been cleared by now.
  if ((1 << tileBits) < m.tilesX * m.tilesZ) {
    Log::error("Navigation area of {0} x {1} tiles is too large; raise the tile size", m.tilesX, m.tilesZ);
    return false;
  }
  dtNavMeshParams params{};
  params.orig[0] = m.origin.x;
  params.orig[1] = m.origin.y;
  params.orig[2] = m.origin.z;
  params.tileWidth = m.tileWorld;
  params.tileHeight = m.tileWorld;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << (22 - tileBits);

  m.mesh.reset(dtAllocNavMesh());
  m.query.reset(dtAllocNavMeshQuery());
  // The order counts: the query is initialised with the mesh, so the mesh must be ready first.
  if (!m.mesh || !m.query || dtStatusFailed(m.mesh->init(&params)) ||
      dtStatusFailed(m.query->init(m.mesh.get(), kMaxSearchNodes))) {
    m.query.reset();
    m.mesh.reset();
    return false;
  }
  for (int z = 0; z < m.tilesZ; ++z)
    for (int x = 0; x < m.tilesX; ++x) m.rebuildTile(x, z);
  ++m.version;
  // A false result can still leave a valid mesh without polygons, which a later update may fill.
  return polygonCount() > 0;
}

// Replaces the sources but rebuilds only the tiles around region, which therefore has to cover
// both where geometry was and where it is now. Returns the number of tiles changed, or the tile
// count after a full rebuild.
int NavMesh::update(std::vector<NavMeshSourceGeometry> sources, const Bounds& region) {
  Impl& m = *impl_;
  dropUnusable(sources);
  bool any = false;
  const Bounds all = unionOf(sources, any);
  // With no usable source left, any is false and the grid is kept; the tiles in region are then
  // rebuilt from nothing.
  if (!m.mesh || (any && !m.insideGrid(all))) {
    build(m.settings, std::move(sources));
    return tileCount();
  }
  m.sources = std::move(sources);
  std::set<std::pair<int, int>> tiles;
  m.tilesTouching(region, tiles);
  return m.rebuildTiles(tiles);
}

// Finds the changed places by itself, comparing old and new sources as multisets of id and content
// hash. A source whose key changed marks the tiles under its old and its new bounds.
int NavMesh::updateChanged(std::vector<NavMeshSourceGeometry> sources) {
  Impl& m = *impl_;
  dropUnusable(sources);
  bool any = false;
  const Bounds all = unionOf(sources, any);
  if (!m.mesh || (any && !m.insideGrid(all))) {
    build(m.settings, std::move(sources));
    return tileCount();
  }
  // A source is unchanged when one with the same id, content and bounds was there
  // before; each old source matches at most once.
  struct Key {
    uintptr_t id;
    uint64_t hash;
    bool operator<(const Key& o) const { return id != o.id ? id < o.id : hash < o.hash; }
  };
  // A multiset, because several sources may share a key. With two equal old sources and one new,
  // one entry is erased and the other stays to mark its tiles as vacated.
  std::multiset<Key> before;
  for (const NavMeshSourceGeometry& s : m.sources) before.insert({s.id, s.contentHash()});
  std::vector<bool> oldMatched(m.sources.size(), false);
  std::set<std::pair<int, int>> tiles;
  for (const NavMeshSourceGeometry& s : sources) {
    const Key key{s.id, s.contentHash()};
    auto found = before.find(key);
    if (found != before.end()) {
      before.erase(found);
      continue;
    }
    m.tilesTouching(s.bounds, tiles);
  }
  // Whatever is left of the old sources vanished or changed: clear under them too.
  for (const NavMeshSourceGeometry& s : m.sources) {
    auto found = before.find({s.id, s.contentHash()});
    if (found == before.end()) continue;
    before.erase(found);
    m.tilesTouching(s.bounds, tiles);
  }
  // Replaced only now, since the loop above needs the old bounds, but before the rebuild, which
  // reads m.sources.
  m.sources = std::move(sources);
  return m.rebuildTiles(tiles);
}

bool NavMesh::empty() const { return polygonCount() == 0; }

int NavMesh::tileCount() const {
  const dtNavMesh* mesh = impl_->mesh.get();
  if (!mesh) return 0;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    // Detour's tile array has a slot for each possible tile; a slot without a header is unused.
    if (tile && tile->header) ++count;
  }
  return count;
}

int NavMesh::polygonCount() const {
  const dtNavMesh* mesh = impl_->mesh.get();
  if (!mesh) return 0;
  int count = 0;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

uint64_t NavMesh::version() const { return impl_->version; }
const NavMeshBuildSettings& NavMesh::settings() const { return impl_->settings; }
const std::vector<NavMeshSourceGeometry>& NavMesh::sources() const { return impl_->sources; }
Vector3 NavMesh::queryExtents() const { return impl_->extents; }
void NavMesh::setQueryExtents(const Vector3& halfExtents) {
  impl_->extents = halfExtents;
  impl_->extentsSet = true;
}

// Snaps both ends to the mesh, finds a corridor of polygons, then pulls it straight into corners.
// A partial path also returns true, so callers must look at path.status to learn whether the
// target is reached.
bool NavMesh::calculatePath(const Vector3& from, const Vector3& to, uint32_t areaMask, NavPath& path) {
  Impl& m = *impl_;
  path.clear();
  if (!m.setFilter(areaMask)) return false;
  const float ext[3] = {m.extents.x, m.extents.y, m.extents.z};
  float startPt[3], endPt[3];
  const dtPolyRef startRef = m.nearest(from, ext, startPt);
  const dtPolyRef endRef = m.nearest(to, ext, endPt);
  if (!startRef || !endRef) return false;

  int polyCount = 0;
  const dtStatus found =
      m.query->findPath(startRef, endRef, startPt, endPt, &m.filter, m.polys.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(found) || polyCount == 0) return false;
  // When the target cannot be reached, Detour still succeeds with a route to the closest polygon
  // it found, so the last polygon has to be compared with endRef.
  const bool partial = m.polys[static_cast<size_t>(polyCount - 1)] != endRef || dtStatusDetail(found, DT_PARTIAL_RESULT);
  // A partial path ends at the point of its last polygon nearest to the target.
  if (partial) m.query->closestPointOnPoly(m.polys[static_cast<size_t>(polyCount - 1)], endPt, endPt, nullptr);

  int cornerCount = 0;
  if (dtStatusFailed(m.query->findStraightPath(startPt, endPt, m.polys.data(), polyCount, m.straight.data(), nullptr,
                                               nullptr, &cornerCount, kMaxCorners)) ||
      cornerCount == 0)
    return false;
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back({m.straight[static_cast<size_t>(i * 3)], m.straight[static_cast<size_t>(i * 3 + 1)],
                            m.straight[static_cast<size_t>(i * 3 + 2)]});
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return true;
}

namespace {
// The distance is measured from the given point to the point on the mesh. It always reports a hit;
// raycast overwrites hit.hit afterwards.
bool fillHit(const dtNavMesh& mesh, dtPolyRef ref, const float* pt, const Vector3& from, NavMeshHit& hit) {
  unsigned char area = 0;
  mesh.getPolyArea(ref, &area);
  hit.hit = true;
  hit.position = {pt[0], pt[1], pt[2]};
  hit.distance = distance(from, hit.position);
  hit.area = area;
  hit.mask = navAreaBit(area);
  return true;
}
}  // namespace

bool NavMesh::samplePosition(const Vector3& point, float maxDistance, uint32_t areaMask, NavMeshHit& hit) {
  Impl& m = *impl_;
  hit = {};
  if (maxDistance <= 0 || !m.setFilter(areaMask)) return false;
  const float ext[3] = {maxDistance, maxDistance, maxDistance};
  float pt[3];
  const dtPolyRef ref = m.nearest(point, ext, pt);
  if (!ref) return false;
  const Vector3 p{pt[0], pt[1], pt[2]};
  // The search volume is a box, whose corners lie beyond maxDistance. With a limit of 2, a point
  // 1.5 away along both x and z is in the box but 2.12 away, and is rejected.
  if (distance(point, p) > maxDistance) return false;
  return fillHit(*m.mesh, ref, pt, point, hit);
}

// Searches the box of the query extents and, unlike samplePosition, applies no distance limit to
// the result.
bool NavMesh::findNearest(const Vector3& point, uint32_t areaMask, NavMeshHit& hit) {
  Impl& m = *impl_;
  hit = {};
  if (!m.setFilter(areaMask)) return false;
  const float ext[3] = {m.extents.x, m.extents.y, m.extents.z};
  float pt[3];
  const dtPolyRef ref = m.nearest(point, ext, pt);
  if (!ref) return false;
  return fillHit(*m.mesh, ref, pt, point, hit);
}

// True when a mesh edge stops the way from the snapped start to `to`. False covers both a clear
// way, with hit describing the end point, and a ray that could not start, with hit left at its
// defaults.
bool NavMesh::raycast(const Vector3& from, const Vector3& to, uint32_t areaMask, NavMeshHit& hit) {
  Impl& m = *impl_;
  hit = {};
  if (!m.setFilter(areaMask)) return false;
  const float ext[3] = {m.extents.x, m.extents.y, m.extents.z};
  float start[3];
  const dtPolyRef startRef = m.nearest(from, ext, start);
  if (!startRef) return false;
  const float end[3] = {to.x, to.y, to.z};
  float t = 0, normal[3];
  int visited = 0;
  if (dtStatusFailed(m.query->raycast(startRef, start, end, &m.filter, &t, normal, m.polys.data(), &visited,
                                      kMaxPathPolys)))
    return false;
  // Detour gives t as a fraction of the way to the wall and sets it to FLT_MAX when the end is
  // reached. From x = 0 to 10, t = 0.3 stops at x = 3.
  const bool blocked = t <= 1.0f;
  const Vector3 s{start[0], start[1], start[2]};
  const Vector3 stop = blocked ? lerpUnclamped(s, to, t) : to;
  float pt[3] = {stop.x, stop.y, stop.z};
  // Detour's raycast ignores height, so the interpolated y may be off the surface; this puts the
  // point onto the last polygon visited.
  if (visited > 0) m.query->closestPointOnPoly(m.polys[static_cast<size_t>(visited - 1)], pt, pt, nullptr);
  fillHit(*m.mesh, visited > 0 ? m.polys[static_cast<size_t>(visited - 1)] : startRef, pt, s, hit);
  hit.hit = blocked;
  return blocked;
}

// Writes three consecutive points per triangle, taken from the detail mesh, which follows the
// surface height more closely than the polygons.
void NavMesh::collectTriangles(std::vector<Vector3>& out) const {
  out.clear();
  const dtNavMesh* mesh = impl_->mesh.get();
  if (!mesh) return;
  for (int i = 0; i < mesh->getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh->getTile(i);
    if (!tile || !tile->header) continue;
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      // Skips off-mesh connections, which are links and have no surface.
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      const dtPolyDetail& detail = tile->detailMeshes[p];
      for (int t = 0; t < detail.triCount; ++t) {
        // Each detail triangle takes four bytes: three vertex indices and one of edge flags, hence
        // the stride of 4.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + static_cast<unsigned int>(t)) * 4];
        for (int k = 0; k < 3; ++k) {
          // Indices below vertCount name the polygon's own corners, the rest its extra detail
          // vertices. With 4 corners, index 5 is detail vertex vertBase + 1.
          const float* v = tri[k] < poly.vertCount
                               ? &tile->verts[poly.verts[tri[k]] * 3]
                               : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
          out.push_back({v[0], v[1], v[2]});
        }
      }
    }
  }
}

}  // namespace engine
