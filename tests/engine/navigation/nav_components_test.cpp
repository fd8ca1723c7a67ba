// Surfaces built from scene objects, the world's Navigation service, and agents
// walking the generated level.
#include <gtest/gtest.h>

#include "engine/core/field_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_types.h"
#include "nav_test_level.h"

using namespace nav_test;
using engine::kNavAllAreas;
using engine::NavMeshAgent;
using engine::NavMeshSource;
using engine::NavMeshSurface;
using engine::NavPath;
using engine::NavPathStatus;
using engine::SceneObject;

namespace {

// Runs navigation through a live world: boxes become scene objects with source components, a
// surface builds its mesh from them, and the world's Navigation service and agents query that
// mesh. The fixture gives each test its own world and level. A surface fills its mesh on the first
// frame or when told to build, so tests run a frame or call buildNavMesh before they ask for
// paths. Later changes to the geometry reach the mesh through an update call, after which service
// queries and walking agents follow the new shape.
class NavigationWorldTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the component types are known before the first test creates
  // objects.
  static void SetUpTestSuite() { engine::registerNavigationTypes(); }

  // Position is the centre of the box and size its full edge lengths. The returned source belongs
  // to the world and lets a test move the box or read its bounds later.
  NavMeshSource& addBox(const char* name, Vector3 position, Vector3 size, SceneObject* parent = nullptr) {
    SceneObject& o = world.createObject(name, parent);
    o.transform().setPosition(position);
    auto& source = o.addComponent<NavMeshSource>();
    source.size = size;
    return source;
  }
  void buildLevel(SceneObject* parent = nullptr) {
    // Half the height of 1 below y = 0 puts the top of the floor at exactly 0.
    addBox("Floor", {0, -0.5f, 0}, {30, 1, 30}, parent);
    // The wall covers x -10 to 10, and the floor reaches 15 on both sides, so there is a way round
    // each end.
    addBox("Wall", {0, 1, 0}, {20, 2, 0.5f}, parent);
    // The island starts at x = 19, which leaves a 4 m gap to the floor's edge at 15.
    addBox("Island", {22, -0.5f, 0}, {6, 1, 6}, parent);
  }
  NavMeshSurface& addSurface(SceneObject* parent = nullptr) {
    return world.createObject("Navigation", parent).addComponent<NavMeshSurface>();
  }
  engine::Navigation& navigation() { return engine::Navigation::of(world); }
  // At the default step, 50 frames make one second.
  void runFrames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world.runFrame(dt);
  }

  engine::World world;
  NavPath path;
};

TEST_F(NavigationWorldTest, SurfaceBuildsBeforeTheFirstFrameAndAnswersWhileEnabled) {
  buildLevel();
  NavMeshSurface& surface = addSurface();
  // Adding the component doesn't build anything yet; the mesh appears with the first frame.
  EXPECT_TRUE(surface.navMesh().empty());
  runFrames(1);
  ASSERT_FALSE(surface.navMesh().empty());
  ASSERT_TRUE(navigation().calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_FALSE(crossesWall(path.corners));

  // Disabling takes the surface out of the service's queries. The path still holds the earlier
  // complete result, so the query must also reset it to Invalid.
  surface.setEnabled(false);
  EXPECT_FALSE(navigation().calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
  surface.setEnabled(true);
  // No frame runs after enabling, so the surface must answer again at once.
  EXPECT_TRUE(navigation().calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
}

TEST_F(NavigationWorldTest, LayerMaskAndChildrenSettingsChooseTheGeometry) {
  buildLevel();
  world.findObject("Wall")->setLayer(5);
  NavMeshSurface& surface = addSurface();
  // All bits are set but bit 5, the layer the wall was just moved to.
  surface.layerMask = ~(1u << 5);
  // Building directly needs no frame, and the service can use the result straight away.
  ASSERT_TRUE(surface.buildNavMesh());
  ASSERT_TRUE(surface.navMesh().calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
  // Two corners are just start and end, meaning a straight line through where the wall stands.
  EXPECT_EQ(path.corners.size(), 2u) << "the wall's layer is not collected";

  // A surface collecting its children only ignores the level beside it.
  SceneObject& group = world.createObject("Group");
  group.transform().setPosition({100, 0, 0});
  // The position is in world space, so under a group at x = 100 the pad lies at 100, not at 200.
  addBox("Pad", {100, -0.5f, 0}, {8, 1, 8}, &group);
  auto& local = group.addComponent<NavMeshSurface>();
  local.collectObjects = engine::NavMeshCollectObjects::Children;
  ASSERT_TRUE(local.buildNavMesh());
  engine::NavMeshHit hit;
  EXPECT_TRUE(local.navMesh().samplePosition({100, 0.5f, 0}, 1, kNavAllAreas, hit));
  // The main floor exists at this point, but it isn't a child of the group and must not appear in
  // the local mesh.
  EXPECT_FALSE(local.navMesh().samplePosition({0, 0.5f, -5}, 1, kNavAllAreas, hit));
  // The service picks the surface under the start of each query.
  EXPECT_TRUE(navigation().calculatePath({99, 1, -2}, {101, 1, 2}, kNavAllAreas, path));
  EXPECT_TRUE(navigation().calculatePath({0, 1, -5}, {0, 1, 5}, kNavAllAreas, path));
}

TEST_F(NavigationWorldTest, UpdatingTheSurfaceAfterAddingAnObstacleChangesThePath) {
  buildLevel();
  NavMeshSurface& surface = addSurface();
  runFrames(1);
  // The baseline has to be a straight line, or the later corner counts would prove nothing.
  ASSERT_TRUE(navigation().calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  ASSERT_EQ(path.corners.size(), 2u);

  // The block covers x -0.5 to 0.5 and z 3 to 13, right across the line at z = 8.
  NavMeshSource& block = addBox("Block", {0, 1, 8}, {1, 2, 10});
  // The bounds name the region to rebuild, and the result is the number of tiles redone. It must
  // be above 0 and below the whole count.
  const int tiles = surface.updateNavMesh(block.geometry().bounds);
  EXPECT_GT(tiles, 0);
  EXPECT_LT(tiles, surface.navMesh().tileCount());
  ASSERT_TRUE(navigation().calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  EXPECT_GT(path.corners.size(), 2u);

  // Moving the block away and rebuilding what changed restores the straight line.
  block.transform().setPosition({-12, 1, 8});
  // No bounds are passed here: the surface itself finds what moved since the last build. The
  // second call finds nothing and returns 0, so the first one must have recorded the new state.
  EXPECT_GT(surface.updateChangedNavMesh(), 0);
  EXPECT_EQ(surface.updateChangedNavMesh(), 0);
  ASSERT_TRUE(navigation().calculatePath({-5, 1, 8}, {5, 1, 8}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavigationWorldTest, AgentWalksRoundTheWallAndStopsAtTheDestination) {
  buildLevel();
  addSurface();
  SceneObject& walker = world.createObject("Walker");
  walker.transform().setPosition({0, 0, -5});
  auto& agent = walker.addComponent<NavMeshAgent>();
  // The surface needs this frame to build its mesh; before it there is nothing to plan on.
  runFrames(1);
  ASSERT_TRUE(agent.setDestination({0, 1, 5}));
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  // The straight distance is 10 m. Round an end of the wall each half is at least |(10, 4.75)|,
  // about 11.1, so the route exceeds 20.
  EXPECT_GT(agent.remainingDistance(), 20.0f);
  EXPECT_NEAR(agent.destination().z, 5, 0.05f);

  std::vector<Vector3> trail{walker.transform().position()};
  float topSpeed = 0;
  // The frame limit stands for 20 seconds and ends the loop if the agent gets stuck; the position
  // checks below then fail.
  for (int i = 0; i < 1000 && agent.remainingDistance() > 0.001f; ++i) {
    runFrames(1);
    trail.push_back(walker.transform().position());
    topSpeed = std::max(topSpeed, agent.velocity().length());
  }
  // One more frame lets the agent settle, so that its velocity reads zero.
  runFrames(1);
  const Vector3 end = walker.transform().position();
  EXPECT_NEAR(end.x, 0, 0.05f);
  EXPECT_NEAR(end.z, 5, 0.05f);
  EXPECT_FALSE(crossesWall(trail));
  EXPECT_NEAR(topSpeed, agent.speed, 0.05f);
  EXPECT_EQ(agent.velocity(), Vector3::zero());
  // ~22.5 m at 3.5 m/s, with acceleration and braking: about 7 s, well under 8.
  EXPECT_LT(trail.size(), 400u);
  // Turned to face along the last leg of the path.
  const auto& corners = agent.path().corners;
  // The height difference is removed because the walker turns about the vertical alone.
  Vector3 leg = corners.back() - corners[corners.size() - 2];
  leg.y = 0;
  // A dot product above 0.95 allows about 18 degrees between facing and path.
  EXPECT_GT(engine::dot(walker.transform().forward(), leg / leg.length()), 0.95f);
}

TEST_F(NavigationWorldTest, AgentStopsShortByStoppingDistanceAndHoldsWhileStopped) {
  buildLevel();
  addSurface();
  SceneObject& walker = world.createObject("Walker");
  walker.transform().setPosition({-5, 0, -8});
  auto& agent = walker.addComponent<NavMeshAgent>();
  agent.stoppingDistance = 2.0f;
  runFrames(1);
  ASSERT_TRUE(agent.setDestination({5, 1, -8}));
  // Stopping comes after the path is set and must keep it: once released, the agent walks on
  // without a new destination.
  agent.setStopped(true);
  runFrames(50);
  EXPECT_NEAR(walker.transform().position().x, -5, 0.01f) << "stopped agents stay put";
  agent.setStopped(false);
  runFrames(300);
  // The destination is at x = 5, and 2 m short of it is 3. The 300 frames give 6 seconds for these
  // 8 m.
  EXPECT_NEAR(walker.transform().position().x, 3, 0.05f);
  EXPECT_NEAR(agent.remainingDistance(), 2.0f, 0.05f);

  EXPECT_FALSE(agent.setDestination({0, 1, 200})) << "off-mesh destination";
  // A refused destination also drops the path the agent had before.
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(agent.warp({10, 3, 10}) == false) << "3 m above the floor is too far to warp onto";
  EXPECT_TRUE(agent.warp({10, 1, 10}));
  // The warp was asked for y = 1 but puts the walker on the floor.
  EXPECT_NEAR(walker.transform().position().y, 0, 0.3f);
}

TEST_F(NavigationWorldTest, AgentReplansWhenTheMeshUnderItIsRebuilt) {
  buildLevel();
  NavMeshSurface& surface = addSurface();
  SceneObject& walker = world.createObject("Walker");
  walker.transform().setPosition({-5, 0, 8});
  auto& agent = walker.addComponent<NavMeshAgent>();
  runFrames(1);
  ASSERT_TRUE(agent.setDestination({5, 0, 8}));
  EXPECT_EQ(agent.path().corners.size(), 2u);
  // Ten frames are 0.2 s, less than a metre of walking, so the agent is still well short of the
  // block when the mesh changes under it.
  runFrames(10);
  NavMeshSource& block = addBox("Block", {0, 1, 8}, {1, 2, 10});
  // The agent isn't told about the rebuild and gets no new destination; it has to notice by itself
  // that its path is out of date.
  surface.updateNavMesh(block.geometry().bounds);
  std::vector<Vector3> trail;
  for (int i = 0; i < 1000 && agent.remainingDistance() > 0.001f; ++i) {
    runFrames(1);
    trail.push_back(walker.transform().position());
  }
  EXPECT_GT(agent.path().corners.size(), 2u);
  EXPECT_NEAR(walker.transform().position().x, 5, 0.05f);
  // The range tested is the block's own footprint, checked at the position after each frame.
  for (const Vector3& p : trail)
    EXPECT_FALSE(std::fabs(p.x) < 0.5f && p.z > 3 && p.z < 13) << "walked through the block at " << p.x << ", " << p.z;
}

TEST_F(NavigationWorldTest, ComponentsAreRegisteredWithTheirFields) {
  // The lookup goes by the type's name as text and works because the suite registered the types
  // beforehand.
  const engine::TypeInfo* info = engine::TypeRegistry::global().find("NavMeshAgent");
  ASSERT_NE(info, nullptr);
  auto agent = info->createAs<engine::Component>();
  engine::ReadContext context(&world, {});
  engine::readFields(*info, dynamic_cast<NavMeshAgent*>(agent.get()),
                     engine::Json::parse(R"({"speed": 5, "stoppingDistance": 0.5, "areaMask": -1})"), context);
  auto* typed = dynamic_cast<NavMeshAgent*>(agent.get());
  EXPECT_EQ(typed->speed, 5.0f);
  EXPECT_EQ(typed->stoppingDistance, 0.5f);
  // The mask is written as -1 in the data and must read back as all areas.
  EXPECT_EQ(typed->areaMask, kNavAllAreas);
  for (const char* name : {"NavMeshSurface", "NavMeshSource"}) EXPECT_NE(engine::TypeRegistry::global().find(name), nullptr);
}

}  // namespace
