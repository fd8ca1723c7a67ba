/*
 * Turns source triangles into the Detour data of one tile. The constructor converts the agent's
 * sizes from world units to voxels once; build() then copies that configuration, places it over
 * the requested tile and runs the Recast steps in a fixed order, each working on earlier results.
 * A failed step and a tile without walkable ground both end in empty data. Impl's scratch buffers
 * are shared between calls, so one builder can work on one tile at a time.
 */
#include "engine/navigation/nav_mesh_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Recast reserves area 0 for "not walkable"; navigation area a is stored as a + 1
// while voxelising and turned back into a for Detour.
unsigned char recastAreaOf(int navArea) {
  // An area outside the known range is treated as not walkable, so its geometry blocks instead of
  // getting an id that means something else.
  if (navArea == kNavAreaNotWalkable || navArea < 0 || navArea >= kNavAreaCount) return RC_NULL_AREA;
  return static_cast<unsigned char>(navArea + 1);
}

// Owns one Recast object so that the early returns in build() free it. It must not be copied,
// since both copies would free the same pointer.
template <typename T, void (*Free)(T*)>
struct RecastPtr {
  T* p = nullptr;
  ~RecastPtr() {
    if (p) Free(p);
  }
};

}  // namespace

struct NavMeshTileBuilder::Impl {
  NavMeshBuildSettings settings;
  rcConfig cfg{};
  rcContext ctx{false};  // no timers or log: a failed step is reported by its result
  std::vector<float> verts;
  std::vector<unsigned char> areas;
};

NavMeshTileBuilder::NavMeshTileBuilder(const NavMeshBuildSettings& settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = settings;
  rcConfig& c = impl_->cfg;
  c.cs = settings.resolvedCellSize();
  c.ch = settings.resolvedCellHeight();
  // Stopping at 89 degrees keeps the cosine used in build() above zero; at 90 a vertical wall
  // could pass as walkable.
  c.walkableSlopeAngle = std::clamp(settings.agentMaxSlope, 0.0f, 89.0f);
  // Rounding goes against the agent: headroom and radius up, climb down. With ch and cs at 0.25, a
  // height of 1.8 gives 8 cells, a climb of 0.4 gives 1 and a radius of 0.5 gives 2.
  c.walkableHeight = std::max(1, static_cast<int>(std::ceil(settings.agentHeight / c.ch)));
  c.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.agentMaxClimb / c.ch)));
  c.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.agentRadius / c.cs)));
  c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = static_cast<int>(settings.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(20.0f / (c.cs * c.cs));
  c.maxVertsPerPoly = 6;
  c.tileSize = settings.resolvedTileSize();
  // The margin lets erosion and regions near the tile's edge take the neighbours' geometry into
  // account, so adjoining tiles can meet there. A radius of 2 cells gives a border of 5, and a
  // 64-cell tile a grid 74 cells wide.
  c.borderSize = c.walkableRadius + 3;
  c.width = c.tileSize + c.borderSize * 2;
  c.height = c.tileSize + c.borderSize * 2;
  c.detailSampleDist = 6.0f * c.cs;
  c.detailSampleMaxError = 1.0f * c.ch;
}

NavMeshTileBuilder::~NavMeshTileBuilder() = default;

float NavMeshTileBuilder::borderWorldSize() const { return static_cast<float>(impl_->cfg.borderSize) * impl_->cfg.cs; }

NavTileData NavMeshTileBuilder::build(int tileX, int tileZ, const Vector3& origin,
                                      const std::vector<NavMeshSourceGeometry>& sources) {
  Impl& m = *impl_;
  rcConfig cfg = m.cfg;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  const Vector3 tileMin{origin.x + tileX * tileWorld, 0, origin.z + tileZ * tileWorld};
  const Vector3 tileMax{tileMin.x + tileWorld, 0, tileMin.z + tileWorld};

  // The heightfield covers the tile plus its border; its height, the sources in it.
  float minY = kInfinity, maxY = -kInfinity;
  std::vector<const NavMeshSourceGeometry*> inside;
  bool coversTile = false;
  for (const NavMeshSourceGeometry& s : sources) {
    if (s.indices.empty()) continue;
    const Vector3 lo = s.bounds.min(), hi = s.bounds.max();
    if (hi.x < tileMin.x - border || lo.x > tileMax.x + border || hi.z < tileMin.z - border ||
        lo.z > tileMax.z + border)
      continue;
    inside.push_back(&s);
    minY = std::min(minY, lo.y);
    maxY = std::max(maxY, hi.y);
    // Strict comparisons: a source that merely touches the tile's edge does not cover it.
    coversTile = coversTile || (hi.x > tileMin.x && lo.x < tileMax.x && hi.z > tileMin.z && lo.z < tileMax.z);
  }
  // Geometry only in the border shapes a tile but never makes polygons of its own.
  if (!coversTile) return {};

  cfg.bmin[0] = tileMin.x - border;
  cfg.bmin[1] = minY - cfg.ch;
  cfg.bmin[2] = tileMin.z - border;
  cfg.bmax[0] = tileMax.x + border;
  cfg.bmax[1] = maxY + m.settings.agentHeight;
  cfg.bmax[2] = tileMax.z + border;

  RecastPtr<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
  if (!solid.p || !rcCreateHeightfield(&m.ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};

  // Faces flatter than the slope limit, either winding, take their source's area;
  // everything else only blocks.
  const float walkableY = std::cos(cfg.walkableSlopeAngle * kDeg2Rad);
  auto rasterize = [&](const NavMeshSourceGeometry& s) {
    m.verts.resize(s.vertices.size() * 3);
    for (size_t i = 0; i < s.vertices.size(); ++i) {
      m.verts[i * 3] = s.vertices[i].x;
      m.verts[i * 3 + 1] = s.vertices[i].y;
      m.verts[i * 3 + 2] = s.vertices[i].z;
    }
    const int triangles = static_cast<int>(s.indices.size() / 3);
    // Resets entries left by the previous source; triangles that fail the slope test below keep
    // this value.
    m.areas.assign(static_cast<size_t>(triangles), RC_NULL_AREA);
    const unsigned char area = recastAreaOf(s.area);
    for (int t = 0; area != RC_NULL_AREA && t < triangles; ++t) {
      const Vector3& a = s.vertices[s.indices[t * 3]];
      const Vector3 n = cross(s.vertices[s.indices[t * 3 + 1]] - a, s.vertices[s.indices[t * 3 + 2]] - a);
      const float len = n.length();
      // A zero-length normal means a degenerate triangle; testing len first avoids dividing by
      // zero. At a 45 degree limit the threshold is about 0.71: a face tilted 30 degrees has 0.87
      // and passes, one at 60 has 0.5 and does not.
      if (len > 0 && std::fabs(n.y) / len >= walkableY) m.areas[t] = area;
    }
    return rcRasterizeTriangles(&m.ctx, m.verts.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                                m.areas.data(), triangles, *solid.p, cfg.walkableClimb);
  };
  for (const NavMeshSourceGeometry* s : inside)
    if (recastAreaOf(s->area) != RC_NULL_AREA && !rasterize(*s)) return {};
  // Low obstacles (kerbs, steps) count as walkable, except geometry marked not
  // walkable, which goes in after that filter so that it stays blocked.
  rcFilterLowHangingWalkableObstacles(&m.ctx, cfg.walkableClimb, *solid.p);
  for (const NavMeshSourceGeometry* s : inside)
    if (recastAreaOf(s->area) == RC_NULL_AREA && !rasterize(*s)) return {};
  // These two need the finished heightfield, blockers included, because a span is judged by its
  // neighbours and by the clearance above it.
  rcFilterLedgeSpans(&m.ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
  rcFilterWalkableLowHeightSpans(&m.ctx, cfg.walkableHeight, *solid.p);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
  if (!chf.p || !rcBuildCompactHeightfield(&m.ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p))
    return {};
  if (chf.p->spanCount == 0) return {};
  // Erosion pulls the walkable area back by the agent's radius, so that a path can treat the agent
  // as a point. It has to precede the distance field, which rcBuildRegions in turn depends on.
  if (!rcErodeWalkableArea(&m.ctx, cfg.walkableRadius, *chf.p)) return {};
  if (!rcBuildDistanceField(&m.ctx, *chf.p)) return {};
  if (!rcBuildRegions(&m.ctx, *chf.p, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  RecastPtr<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
  if (!contours.p ||
      !rcBuildContours(&m.ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours.p))
    return {};
  if (contours.p->nconts == 0) return {};

  RecastPtr<rcPolyMesh, rcFreePolyMesh> poly{rcAllocPolyMesh()};
  if (!poly.p || !rcBuildPolyMesh(&m.ctx, *contours.p, cfg.maxVertsPerPoly, *poly.p)) return {};
  if (poly.p->npolys == 0) return {};
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
  if (!detail.p ||
      !rcBuildPolyMeshDetail(&m.ctx, *poly.p, *chf.p, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail.p))
    return {};
  // Polygons index vertices with 16 bits and 0xffff marks an unused slot, so Detour would refuse
  // this mesh.
  if (poly.p->nverts >= 0xffff) {
    Log::warning("Navigation tile {0},{1} has too many vertices; it is left out", tileX, tileZ);
    return {};
  }

  // Back from Recast areas to navigation areas; a polygon's flags are its area bit,
  // which the query filter matches against the area mask.
  std::vector<unsigned short> flags(static_cast<size_t>(poly.p->npolys));
  for (int i = 0; i < poly.p->npolys; ++i) {
    // Null is handled first because subtracting 1 from it would give -1; a stored 4 becomes area
    // 3.
    const int area = poly.p->areas[i] == RC_NULL_AREA ? kNavAreaNotWalkable : poly.p->areas[i] - 1;
    poly.p->areas[i] = static_cast<unsigned char>(area);
    flags[static_cast<size_t>(i)] = static_cast<unsigned short>(navAreaBit(area));
  }

  // params merely points at the arrays in poly, detail and flags, which therefore have to outlive
  // the dtCreateNavMeshData call.
  dtNavMeshCreateParams params{};
  params.verts = poly.p->verts;
  params.vertCount = poly.p->nverts;
  params.polys = poly.p->polys;
  params.polyAreas = poly.p->areas;
  params.polyFlags = flags.data();
  params.polyCount = poly.p->npolys;
  params.nvp = poly.p->nvp;
  params.detailMeshes = detail.p->meshes;
  params.detailVerts = detail.p->verts;
  params.detailVertsCount = detail.p->nverts;
  params.detailTris = detail.p->tris;
  params.detailTriCount = detail.p->ntris;
  params.walkableHeight = m.settings.agentHeight;
  params.walkableRadius = m.settings.agentRadius;
  params.walkableClimb = m.settings.agentMaxClimb;
  params.tileX = tileX;
  // Detour names the second tile axis y; here it runs along world z.
  params.tileY = tileZ;
  params.tileLayer = 0;
  // The contour step has already taken the border off these bounds, so they enclose the tile
  // itself, unlike cfg.bmin and cfg.bmax.
  rcVcopy(params.bmin, poly.p->bmin);
  rcVcopy(params.bmax, poly.p->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  NavTileData tile;
  if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
  return tile;
}

// Clearing the struct afterwards makes a second call do nothing.
void freeNavTileData(NavTileData& tile) {
  if (tile.data) dtFree(tile.data);
  tile = {};
}

}  // namespace engine
