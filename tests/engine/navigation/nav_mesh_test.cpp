// Path queries and rebuilds on a NavMesh built straight from generated geometry.
#include "engine/navigation/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "nav_test_level.h"

using namespace nav_test;
using engine::kNavAllAreas;
using engine::NavMesh;
using engine::NavMeshBuildSettings;
using engine::NavMeshHit;
using engine::NavPath;
using engine::NavPathStatus;

namespace {

// Tests the mesh without a world: source geometry goes into build, and path, sample and ray
// queries are asked of the result. The fixture builds the shared level before each of its tests,
// while the area and build tests make their own small meshes. Queries report in two ways, through
// their return value and through the status or hit they fill in, and a partial path still returns
// true. The last tests change the source list and compare update and updateChanged, which redo
// some of the tiles, with what a full build would answer.
class NavMeshTest : public ::testing::Test {
 protected:
  // An assertion here stops a test before its body runs, so no query is judged on a mesh that
  // failed to build.
  void SetUp() override { ASSERT_TRUE(mesh.build(NavMeshBuildSettings{}, level())); }
  NavMesh mesh;
  NavPath path;
};

TEST_F(NavMeshTest, PathGoesRoundTheWallAndEndsOnTheFloor) {
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // Start, at least one bend at the wall and the end.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, 0, 0.05f);
  EXPECT_NEAR(path.corners.front().z, -5, 0.05f);
  EXPECT_NEAR(path.corners.back().x, 0, 0.05f);
  EXPECT_NEAR(path.corners.back().z, 5, 0.05f);
  // The requests were made at y = 1, but corners take their height from the mesh, which may differ
  // a little from the exact floor.
  for (const Vector3& c : path.corners) EXPECT_NEAR(c.y, 0, 0.3f) << "corners lie on the floor";
  EXPECT_FALSE(crossesWall(path.corners));
  // Round an end of the wall: at least 2 * |(10.5, 5)|, far more than the straight 10 m.
  EXPECT_GT(path.length(), 2 * 11.5f);
  // The upper limit catches needless detours: the shortest way is about 2 * 11.63 = 23.3 m.
  EXPECT_LT(path.length(), 26.0f);
}

TEST_F(NavMeshTest, UnreachableIslandGivesPartialPathToTheNearestEdge) {
  // The call succeeds even though the target can't be reached, so callers must look at the status
  // to tell the two apart.
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {22, 1, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  ASSERT_GE(path.corners.size(), 2u);
  // Stops at the main floor's east edge (15 less the agent radius), nearest the island.
  EXPECT_NEAR(path.corners.back().x, 14.5f, 0.3f);
  // The island is centred on z = 0, so the closest point of the edge is there too.
  EXPECT_NEAR(path.corners.back().z, 0, 1.0f);
  // The island itself has its own mesh: a path on it is complete.
  ASSERT_TRUE(mesh.calculatePath({20.5f, 1, -1}, {23, 1, 1}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
}

TEST_F(NavMeshTest, OffMeshEndsOrNoAreasGiveInvalidPath) {
  // Each row breaks one thing alone: an end too far sideways, too high or too low, or a mask that
  // permits no area.
  struct Case {
    const char* what;
    Vector3 from, to;
    uint32_t mask;
  };
  const Case cases[] = {
      {"start far away", {100, 1, 100}, {0, 1, 5}, kNavAllAreas},
      {"end far away", {0, 1, -5}, {0, 1, 100}, kNavAllAreas},
      {"start far above", {0, 8, -5}, {0, 1, 5}, kNavAllAreas},
      {"end below the floor", {0, 1, -5}, {0, -6, 5}, kNavAllAreas},
      {"no area allowed", {0, 1, -5}, {0, 1, 5}, 0u},
  };
  for (const Case& c : cases) {
    // A complete result is planted before each query, so a failing call that leaves its output
    // untouched is noticed.
    path.corners = {Vector3{1, 2, 3}};  // stale content must not survive
    path.status = NavPathStatus::Complete;
    EXPECT_FALSE(mesh.calculatePath(c.from, c.to, c.mask, path)) << c.what;
    EXPECT_EQ(path.status, NavPathStatus::Invalid) << c.what;
    EXPECT_TRUE(path.corners.empty()) << c.what;
  }
}

TEST_F(NavMeshTest, BodyCentreHeightsAboveTheFloorFindTheFloor) {
  // Callers may pass the centre of a body instead of its feet. Heights up to 1.5 must find the
  // floor.
  for (float h : {0.0f, 0.5f, 1.0f, 1.5f}) {
    ASSERT_TRUE(mesh.calculatePath({-5, h, -8}, {5, h, -8}, kNavAllAreas, path)) << h;
    EXPECT_EQ(path.status, NavPathStatus::Complete) << h;
    // Two corners also show that the height of the request adds no extra bend.
    ASSERT_EQ(path.corners.size(), 2u) << "nothing in the way at height " << h;
    EXPECT_NEAR(path.corners.front().y, 0, 0.3f);
  }
}

TEST_F(NavMeshTest, SamplePositionFindsTheFloorWithinTheDistanceOnly) {
  NavMeshHit hit;
  ASSERT_TRUE(mesh.samplePosition({3, 0.8f, -3}, 1.0f, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.x, 3, 0.05f);
  EXPECT_NEAR(hit.position.y, 0, 0.3f);
  EXPECT_NEAR(hit.position.z, -3, 0.05f);
  // The point is straight above the floor, so the distance is its height, give or take the height
  // error of the mesh.
  EXPECT_NEAR(hit.distance, 0.8f, 0.3f);
  EXPECT_EQ(hit.area, engine::kNavAreaWalkable);
  // The floor is 3 m below and the search reaches 1 m. The hit still holds the earlier success and
  // must be cleared.
  EXPECT_FALSE(mesh.samplePosition({3, 3.0f, -3}, 1.0f, kNavAllAreas, hit));
  EXPECT_FALSE(hit.hit);
  // Beside the wall the nearest floor is a radius away from it.
  ASSERT_TRUE(mesh.samplePosition({0, 0, -0.3f}, 1.0f, kNavAllAreas, hit));
  // The wall's face is at z = -0.25 and the agent radius of 0.5 keeps the mesh clear of it, so the
  // nearest floor starts near -0.75.
  EXPECT_LT(hit.position.z, -0.6f);
}

TEST_F(NavMeshTest, RaycastStopsAtTheWallEdge) {
  NavMeshHit hit;
  // True means the ray was blocked on its way, false that it reached its end.
  EXPECT_TRUE(mesh.raycast({0, 0, -5}, {0, 0, 5}, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.z, -0.75f, 0.25f);
  EXPECT_FALSE(mesh.raycast({-5, 0, -5}, {5, 0, -5}, kNavAllAreas, hit));
}

TEST(NavMeshAreas, AreaMaskKeepsPathsOffExcludedAreas) {
  // A 1 m strip of the jump area runs across the whole floor.
  NavMesh mesh;
  // The strip is 0.05 high, low enough to step onto, so it is the area and not the height that
  // decides whether a path may cross.
  ASSERT_TRUE(mesh.build({}, {floorBox(), box({0, 0.025f, 0}, {30, 0.05f, 1.0f}, engine::kNavAreaJump)}));
  NavPath path;
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  // Masks hold one bit per area; this one leaves out the jump strip.
  const uint32_t walkOnly = engine::navAreaBit(engine::kNavAreaWalkable);
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {0, 1, 5}, walkOnly, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  // The strip begins at z = -0.5, and the path has to end in front of it.
  EXPECT_LT(path.corners.back().z, -0.4f);
  NavMeshHit hit;
  ASSERT_TRUE(mesh.samplePosition({0, 0.5f, 0}, 1.0f, kNavAllAreas, hit));
  EXPECT_EQ(hit.area, engine::kNavAreaJump);
  // The area is an index, while the mask is that same area as a single bit.
  EXPECT_EQ(hit.mask, engine::navAreaBit(engine::kNavAreaJump));
}

TEST(NavMeshAreas, NotWalkableGeometryBlocksButIsNeverWalkedOn) {
  NavMesh mesh;
  // The kerb is 40 wide on a floor of 30, so there is no way round it. Its top is at 0.2 and
  // covers z -1 to 1.
  ASSERT_TRUE(mesh.build({}, {floorBox(), box({0, 0.1f, 0}, {40, 0.2f, 2}, engine::kNavAreaNotWalkable)}));
  NavPath path;
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial) << "a low kerb that may not be walked on splits the floor";
}

TEST(NavMeshBuild, NothingWalkableLeavesAnEmptyMeshThatAnswersInvalid) {
  NavMesh mesh;
  EXPECT_FALSE(mesh.build({}, {}));
  // Geometry is present this time, but none of it may be walked on, which counts the same as
  // having none.
  EXPECT_FALSE(mesh.build({}, {box({0, 5, 0}, {1, 10, 1}, engine::kNavAreaNotWalkable)}));
  EXPECT_TRUE(mesh.empty());
  NavPath path;
  // Queries on an empty mesh must fail in the normal way.
  EXPECT_FALSE(mesh.calculatePath({0, 0, 0}, {1, 0, 1}, kNavAllAreas, path));
  NavMeshHit hit;
  EXPECT_FALSE(mesh.samplePosition({0, 0, 0}, 5, kNavAllAreas, hit));
}

TEST(NavMeshBuild, MeshIndicesOutsideTheVerticesAreDropped) {
  NavMeshSourceGeometry g;
  // With four vertices the valid indices are 0 to 3. Read in threes, (0, 1, 2) and (0, 2, 3) stay,
  // (0, 7, 2) and (-1, 0, 1) name missing vertices, and the final 2 is no full triangle.
  g.addMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3, 0, 7, 2, -1, 0, 1, 2}, Matrix4x4::identity());
  EXPECT_EQ(g.indices.size(), 6u) << "the bad triangles and the trailing index are gone";
  NavMesh mesh;
  ASSERT_TRUE(mesh.build({}, {g}));
  NavPath path;
  ASSERT_TRUE(mesh.calculatePath({-3, 1, -3}, {3, 1, 3}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
}

TEST(NavMeshBuild, SourcesThatWouldReadOutOfBoundsAreLeftOutWithAWarning) {
  NavMeshSourceGeometry badIndex = box({0, 1, 8}, {1, 2, 10});
  // Writing to the index list directly goes round the check in addMesh, so build has to find the
  // error by itself.
  badIndex.indices.insert(badIndex.indices.end(), {0, 1, 1000, 2});  // no vertex 1000; a partial triangle
  NavMeshSourceGeometry badPoint = box({0, 1, -8}, {1, 2, 10});
  // One NaN coordinate is enough to rule out the whole source.
  badPoint.vertices[0].x = std::nanf("");
  // The capture must exist before build, which is where the warnings are logged.
  engine::ScopedLogCapture log;
  NavMesh mesh;
  // Bad sources don't fail the build; the floor is still turned into a mesh.
  ASSERT_TRUE(mesh.build({}, {floorBox(), badIndex, badPoint}));
  EXPECT_TRUE(log->contains("Navigation source left out: an index names no vertex"));
  EXPECT_TRUE(log->contains("Navigation source left out: a vertex is not finite"));
  NavPath path;
  // These rows run through the places of the two blocks. A straight path shows that neither was
  // built in, not even in part.
  for (float row : {8.0f, -8.0f}) {
    ASSERT_TRUE(mesh.calculatePath({-5, 1, row}, {5, 1, row}, kNavAllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "the bad block is not built in";
  }
}

TEST(NavMeshBuild, SpheresAndCapsulesBlockLikeSolids) {
  struct Case {
    const char* what;
    Vector3 a, b;
    float radius;
  };
  const Case cases[] = {
      {"sphere", {0, 1, 8}, {0, 1, 8}, 1.5f},
      {"standing capsule", {0, 0.5f, 8}, {0, 2.5f, 8}, 1.0f},
      {"lying capsule", {0, 0.5f, 4}, {0, 0.5f, 12}, 0.6f},
  };
  for (const Case& c : cases) {
    NavMeshSourceGeometry round;
    // Equal end points make the capsule a sphere, which is how the first case is formed.
    round.addCapsule(c.a, c.b, c.radius);
    // Half the height is half the vertical span plus the radius: 1 + 1 = 2 for the standing
    // capsule and 0 + 0.6 for the lying one.
    EXPECT_NEAR(round.bounds.extents.y, (std::fabs(c.b.y - c.a.y) * 0.5f + c.radius), 0.01f) << c.what;
    NavMesh mesh;
    ASSERT_TRUE(mesh.build({}, {floorBox(), round})) << c.what;
    NavPath path;
    ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path)) << c.what;
    EXPECT_GT(path.corners.size(), 2u) << c.what << " is in the way";
  }
}

// A 1 x 2 x 10 m block dropped across the straight line from (-5, 8) to (5, 8).
NavMeshSourceGeometry blocker(float x = 0) { return box({x, 1, 8}, {1, 2, 10}, engine::kNavAreaWalkable, 9); }

TEST_F(NavMeshTest, RebuildingARegionRedoesOnlyItsTilesAndChangesThePath) {
  ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  ASSERT_EQ(path.corners.size(), 2u);
  const uint64_t before = mesh.version();
  auto sources = level();
  sources.push_back(blocker());
  // The full source list is passed along with the region, because the tiles in it are built anew
  // from everything that touches them.
  const int rebuilt = mesh.update(sources, sources.back().bounds);
  EXPECT_GT(rebuilt, 0);
  EXPECT_LT(rebuilt, mesh.tileCount()) << "only the tiles near the block";
  // A new version number is how users of the mesh can tell that earlier paths may be out of date.
  EXPECT_NE(mesh.version(), before);
  ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_GT(path.corners.size(), 2u);
  // The straight line was 10 m, so the way round the block must be clearly longer.
  EXPECT_GT(path.length(), 11.0f);
  // Paths elsewhere still go round the wall as before.
  ASSERT_TRUE(mesh.calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_FALSE(crossesWall(path.corners));
}

TEST_F(NavMeshTest, RebuildingWhatChangedFollowsAMovedSourceAndIgnoresTheRest) {
  auto sources = level();
  sources.push_back(blocker());
  // The fixture built the mesh without the block, so the added source is the one difference to
  // find.
  ASSERT_GT(mesh.updateChanged(sources), 0);
  // The same list again must cost nothing, which requires the previous call to have stored it.
  EXPECT_EQ(mesh.updateChanged(sources), 0) << "nothing moved";
  ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  EXPECT_GT(path.corners.size(), 2u);

  // Moving the block out of the way frees the straight line again.
  sources.back() = blocker(-12);
  // The tiles the block left must be redone as well, although nothing in the new list stands there
  // any more.
  const int rebuilt = mesh.updateChanged(sources);
  EXPECT_GT(rebuilt, 0);
  EXPECT_LT(rebuilt, mesh.tileCount());
  ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);

  // Removing it clears the tiles it stood on.
  sources.pop_back();
  // The list no longer mentions the block, so the mesh has to know from the last build where it
  // stood.
  EXPECT_GT(mesh.updateChanged(sources), 0);
  // The line passes x = -12, the block's last place, and must be straight again.
  ASSERT_TRUE(mesh.calculatePath({-14, 1, 8}, {-10, 1, 8}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, PartialRebuildMatchesAFullBuild) {
  auto sources = level();
  sources.push_back(blocker());
  mesh.update(sources, sources.back().bounds);
  NavMesh full;
  ASSERT_TRUE(full.build({}, sources));
  NavPath fromFull;
  // The targets lie behind the block, behind the wall and in two corners of the floor, so the
  // routes cross both rebuilt and untouched tiles.
  for (Vector3 to : {Vector3{5, 1, 8}, Vector3{0, 1, 5}, Vector3{14, 1, 14}, Vector3{-14, 1, -14}}) {
    ASSERT_TRUE(mesh.calculatePath({-5, 1, 8}, to, kNavAllAreas, path));
    ASSERT_TRUE(full.calculatePath({-5, 1, 8}, to, kNavAllAreas, fromFull));
    // The meshes are compared by their answers, not tile by tile; lengths may differ by 0.05.
    EXPECT_EQ(path.status, fromFull.status);
    EXPECT_NEAR(path.length(), fromFull.length(), 0.05f);
  }
}

TEST_F(NavMeshTest, GrowingBeyondTheTiledAreaFallsBackToAFullBuild) {
  auto sources = level();
  // The level ends at the island's edge, x = 25, while this box covers 55 to 65 and so has no
  // tiles to be rebuilt into.
  sources.push_back(box({60, -0.5f, 0}, {10, 1, 10}, engine::kNavAreaWalkable, 7));
  mesh.update(sources, sources.back().bounds);
  NavMeshHit hit;
  // Finding floor at x = 60 shows that the update extended the mesh and didn't quietly skip the
  // region.
  EXPECT_TRUE(mesh.samplePosition({60, 0.5f, 0}, 1.0f, kNavAllAreas, hit));
}

}  // namespace
