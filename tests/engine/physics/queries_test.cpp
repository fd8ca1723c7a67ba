// Ray casts and overlaps against real colliders: layers, triggers, first and all hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "physics_test_support.h"

using namespace physics_test;

namespace {

// The expected numbers in the tests rest on this scene. Along the y axis the top faces are Ground
// 0, Shelf 2.1 and Mist 4.5; the Crate stands apart at x = 5 with its top at 1.5. gtest builds a
// new fixture for each test, so changes to the scene do not carry over.
class QueriesTest : public ::testing::Test, public PhysicsFixture {
 protected:
  QueriesTest() {
    ground().setLayer(9);
    staticBox("Shelf", {0, 2, 0}, {2, 0.2f, 2}).setLayer(0);
    SceneObject& trigger = staticBox("Mist", {0, 4, 0}, {2, 1, 2});
    trigger.getComponent<BoxCollider>()->setIsTrigger(true);
    box("Crate", {5, 1, 0}).getComponent<Rigidbody>()->setIsKinematic(true);
  }
};

// Mist's top is at 4 + 0.5, hence 5.5 m below the ray's start at y = 10. Ignoring triggers
// uncovers the Shelf at 2.1, and a mask of bit 9 alone passes both and reaches the Ground after 10
// m.
TEST_F(QueriesTest, DownwardRayHitsTheFirstColliderOnTheMask) {
  auto hit = Physics::raycast(world, {0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Mist");  // triggers count by default
  EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
  hit = Physics::raycast(world, {0, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, QueryTriggerInteraction::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Shelf");
  EXPECT_NEAR(hit->point.y, 2.1f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
  hit = Physics::raycast(world, {0, 10, 0}, {0, -1, 0}, 20, 1u << 9);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Ground");
  EXPECT_NEAR(hit->distance, 10, 1e-3f);
  EXPECT_FALSE(Physics::raycast(world, {0, 10, 0}, {0, -1, 0}, 5, 1u << 9));  // too short
  EXPECT_FALSE(Physics::raycast(world, {0, 10, 0}, {0, -1, 0}, 20, 1u << 3));  // empty layer
  EXPECT_FALSE(Physics::raycast(world, {0, 10, 0}, {0, 0, 0}, 20));            // no direction
}

TEST_F(QueriesTest, TheFirstHitIsTheNearestOfAllHitsAmongMovingBodies) {
  // Boxes made far ones first, and bodies falling fast through the rays' paths.
  for (int i = 0; i < 6; ++i) staticBox("Step" + std::to_string(i), {0.3f * static_cast<float>(i), 8.0f - static_cast<float>(i), 0}, {1.5f, 0.3f, 1.5f});
  for (int i = 0; i < 4; ++i) {
    SceneObject& falling = box("Falling" + std::to_string(i), {0.4f * static_cast<float>(i) - 0.6f, 20.0f + 2.0f * static_cast<float>(i), 0.2f});
    // At 25 m/s a body starts out covering 0.25 m per step, so the rays of each frame meet a
    // changed scene.
    falling.getComponent<Rigidbody>()->setVelocity({0, -25, 0});
  }
  for (int frame = 0; frame < 40; ++frame) {
    steps(1);
    for (float x : {-0.7f, -0.2f, 0.0f, 0.45f, 0.9f}) {
      // Above the highest falling box, whose top starts at 26 + 0.5.
      const Vector3 from{x, 30, 0.1f};
      const auto first = Physics::raycast(world, from, Vector3::down(), 40);
      const auto all = Physics::raycastAll(world, from, Vector3::down(), 40);
      ASSERT_TRUE(first) << frame << " " << x;
      // Picks by distance, so the test does not depend on the order in which raycastAll returns
      // its hits.
      const auto nearest = std::min_element(all.begin(), all.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
      ASSERT_NE(nearest, all.end());
      // Exact equality on purpose: both queries must compute the same float for the same surface.
      EXPECT_EQ(first->distance, nearest->distance) << frame << " " << x;
      EXPECT_EQ(first->collider.get(), nearest->collider.get()) << frame << " " << x;
    }
  }
}

TEST_F(QueriesTest, RayReportsTheBodyOfTheCollider) {
  auto hit = Physics::raycast(world, {5, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Crate");
  EXPECT_EQ(hit->rigidbody.get(), hit->collider->attachedRigidbody());
  // Keeps the comparison above from passing with null on both sides.
  EXPECT_NE(hit->rigidbody.get(), nullptr);
}

TEST_F(QueriesTest, RaycastAllReportsEveryColliderAlongTheRay) {
  auto hits = Physics::raycastAll(world, {0, 10, 0}, {0, -1, 0});
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.collider->object().name());
  // Sorted by name because only the set of colliders matters here, not their order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Mist", "Shelf"}));
  hits = Physics::raycastAll(world, {0, 10, 0}, {0, -1, 0}, kInfinity, Physics::kAllLayers, QueryTriggerInteraction::Ignore);
  EXPECT_EQ(hits.size(), 2u);
}

// A ray asked again gets a kept result; after each change below it must find what a
// fresh search finds (raycastAll keeps nothing).
TEST_F(QueriesTest, ARayAskedAgainSeesEveryChangeAFreshSearchSees) {
  SceneObject& mist = *world.findObject("Mist");
  SceneObject& shelf = *world.findObject("Shelf");
  SceneObject& crate = *world.findObject("Crate");
  // One change to the scene: apply makes it, and before and after name the collider the ray must
  // hit on either side of it. Only the "moved" case steps the world inside apply; the others must
  // show in the next query without a step.
  struct Case {
    const char* change;
    Vector3 from;
    QueryTriggerInteraction triggers;
    std::function<void()> apply;
    const char* before;
    const char* after;
  };
  const QueryTriggerInteraction global = QueryTriggerInteraction::UseGlobal, ignore = QueryTriggerInteraction::Ignore;
  const Vector3 centre{0, 10, 0}, overCrate{5, 10, 0};
  const std::vector<Case> cases = {
      {"layer", centre, global, [&] { mist.setLayer(3); }, "Mist", "Shelf"},
      {"layer by name", centre, global, [&] { mist.setLayer("Ignore Raycast"); }, "Mist", "Shelf"},
      {"global trigger choice", centre, global, [] { Physics::queriesHitTriggers = false; }, "Mist", "Shelf"},
      {"trigger flag", centre, ignore, [&] { shelf.getComponent<BoxCollider>()->setIsTrigger(true); }, "Shelf", "Ground"},
      {"collider disabled", centre, global, [&] { mist.getComponent<BoxCollider>()->setEnabled(false); }, "Mist", "Shelf"},
      {"collider added", centre, global, [&] { staticBox("Lid", {0, 6, 0}, {1, 0.2f, 1}); }, "Mist", "Lid"},
      {"collider resized", centre, ignore, [&] { shelf.getComponent<BoxCollider>()->setSize({2, 3, 2}); }, "Shelf", "Shelf"},
      {"moved, then a step", overCrate, global, [&] { crate.transform().setPosition({5, 3, 0}); steps(1); }, "Crate", "Crate"},
      {"body removed", overCrate, global,
       [&] {
         crate.getComponent<Rigidbody>()->setEnabled(false);
         crate.getComponent<BoxCollider>()->setEnabled(false);
       },
       "Crate", "Ground"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Leaves out layer 3 on top of the default raycast mask, so both layer cases take Mist off the
    // mask and uncover the Shelf.
    const uint32_t mask = ~(1u << 3) & Physics::kDefaultRaycastLayers;
    const auto cast = [&] { return Physics::raycast(world, c.from, Vector3::down(), 20, mask, c.triggers); };
    const auto fresh = [&] {
      const auto all = Physics::raycastAll(world, c.from, Vector3::down(), 20, mask, c.triggers);
      // Dereferencing needs at least one hit. The Ground lies 10 m below both ray origins, within
      // the 20 m range, and no case changes it.
      return *std::min_element(all.begin(), all.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    };
    const auto kept = cast();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->collider->object().name(), c.before);
    const auto again = cast();  // the kept result
    ASSERT_TRUE(again);
    EXPECT_EQ(again->collider.get(), kept->collider.get());
    EXPECT_EQ(again->distance, kept->distance);
    c.apply();
    // Asked before fresh(), so the repeated ray has to notice the change by itself, with no other
    // query run in between.
    const auto now = cast();
    const RaycastHit expected = fresh();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->collider->object().name(), c.after);
    EXPECT_EQ(now->collider.get(), expected.collider.get());
    EXPECT_EQ(now->distance, expected.distance);
    EXPECT_EQ(now->point, expected.point);
    EXPECT_EQ(now->normal, expected.normal);
    // With the same collider before and after, the name proves nothing, so the distance must
    // differ. The resized Shelf's top rises from 2.1 to 3.5 (7.9 m becomes 6.5 m), the moved
    // Crate's from 1.5 to 3.5 (8.5 m becomes 6.5 m).
    if (std::string(c.before) == c.after) {
      EXPECT_NE(now->distance, kept->distance);
    }
    // Each case starts from the fixture's scene.
    Physics::resetSettings();
    // Undoes what any case may have changed, whichever one ran. A new case that alters something
    // else must have it restored here too.
    for (SceneObject* o : {&mist, &shelf, &crate}) {
      o->setLayer(0);
      for (Collider* collider : o->getComponents<Collider>()) collider->setEnabled(true);
      if (auto* body = o->getComponent<Rigidbody>()) body->setEnabled(true);
    }
    shelf.getComponent<BoxCollider>()->setIsTrigger(false);
    shelf.getComponent<BoxCollider>()->setSize({2, 0.2f, 2});
    crate.transform().setPosition({5, 1, 0});
    // Has to be gone before the next case: with its top at 6.1, the Lid would stop the centre rays
    // above Mist and Shelf.
    if (SceneObject* lid = world.findObject("Lid")) world.destroyImmediate(*lid);
    steps(1);
  }
}

TEST_F(QueriesTest, OverlapsHonourMaskAndTriggerChoice) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->object().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The sphere spans y 1.8 to 4.2, so it reaches the Shelf's top at 2.1 and Mist's underside at
  // 3.5. With radius 0.3 it ends at 2.7 and 3.3 and touches neither.
  EXPECT_EQ(names(Physics::overlapSphere(world, {0, 3, 0}, 1.2f)), (std::vector<std::string>{"Mist", "Shelf"}));
  EXPECT_EQ(names(Physics::overlapSphere(world, {0, 3, 0}, 1.2f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Shelf"}));
  EXPECT_TRUE(Physics::overlapSphere(world, {0, 3, 0}, 0.3f).empty());
  // The size argument is half extents: this box spans y -0.5 to 2.5 and meets the Shelf, whose
  // underside is at 1.9. Read as full size it would end at 1.75 and miss. It also cuts into the
  // Ground, which the mask leaves out.
  EXPECT_EQ(names(Physics::overlapBox(world, {0, 1, 0}, {0.5f, 1.5f, 0.5f}, Quaternion{}, ~(1u << 9))),
            (std::vector<std::string>{"Shelf"}));
  // Spans x -0.5 to 5.5 at a height of 0.9 to 1.1, which passes over the Ground and under the
  // Shelf, leaving just the Crate.
  EXPECT_EQ(names(Physics::overlapBox(world, {2.5f, 1, 0}, {3, 0.1f, 0.1f}, Quaternion::fromEuler(0, 0, 0))),
            (std::vector<std::string>{"Crate"}));
  // Rotated box: a long thin box turned 90 degrees about y no longer reaches the crate.
  EXPECT_TRUE(Physics::overlapBox(world, {2.5f, 1, 0}, {3, 0.1f, 0.1f}, Quaternion::fromEuler(0, 90, 0)).empty());
  // A new layer or trigger flag counts from the next query on, both ways.
  staticBox("Board", {0, 3.2f, 0}, {1, 0.2f, 1}).setLayer(3);
  // The Board at y 3.1 to 3.3 is well inside the sphere, so only its layer can keep it out of the
  // result.
  const uint32_t notThree = ~(1u << 3);
  EXPECT_EQ(names(Physics::overlapSphere(world, {0, 3, 0}, 1.2f, notThree)), (std::vector<std::string>{"Mist", "Shelf"}));
  world.findObject("Board")->setLayer(0);
  world.findObject("Shelf")->setLayer(3);
  EXPECT_EQ(names(Physics::overlapSphere(world, {0, 3, 0}, 1.2f, notThree)), (std::vector<std::string>{"Board", "Mist"}));
  world.findObject("Board")->getComponent<BoxCollider>()->setIsTrigger(true);
  // Each of the three is ruled out: Mist and Board as triggers, the Shelf by its layer.
  EXPECT_TRUE(Physics::overlapSphere(world, {0, 3, 0}, 1.2f, notThree, QueryTriggerInteraction::Ignore).empty());
}

TEST_F(QueriesTest, RaysMeetATurnedBoxExactlyAtItsSharpFacesAndEdges) {
  // A 2 m cube turned 45 degrees about z stands as a diamond: its top edge is at y = sqrt(2),
  // its upper right face is the plane x + y = sqrt(2) (from its centre).
  SceneObject& diamond = staticBox("Diamond", {30, 0, 0}, {2, 2, 2});
  diamond.transform().setRotation(Quaternion::fromEuler(0, 0, 45));
  diamond.setLayer(12);  // alone on its layer: the ground below does not answer
  const uint32_t mask = 1u << 12;
  steps(1);
  const float root2 = std::sqrt(2.0f);
  struct Case {
    float x, maxDistance;
    bool hit;
    float distance;
  };
  // x is measured from the cube's centre. At 0.5 the face is at y = 1.414 - 0.5 = 0.914, so the
  // ray from y = 10 travels 9.086 m. The last ray stops at 8 m, short of the top edge at 8.586 m.
  const Case cases[] = {
      {0.0f, 20, true, 10 - root2},         // the top edge, not a rounded one below it
      {0.5f, 20, true, 10 - (root2 - 0.5f)},  // the face
      {root2 - 0.01f, 20, true, 10 - 0.01f},  // the right edge, just inside
      {root2 + 0.01f, 20, false, 0},           // just past it
      {0.0f, 8, false, 0},                     // the ray ends before the box
  };
  for (const Case& c : cases) {
    const Vector3 from{30 + c.x, 10, 0};
    const auto hit = Physics::raycast(world, from, Vector3::down(), c.maxDistance, mask);
    const auto all = Physics::raycastAll(world, from, Vector3::down(), c.maxDistance, mask);
    ASSERT_EQ(hit.has_value(), c.hit) << c.x;
    ASSERT_EQ(all.size(), c.hit ? 1u : 0u) << c.x;
    if (!c.hit) continue;
    // Tight enough to expose a rounded edge: rounding with a radius of just 1 cm would lower the
    // top edge by about 4 mm.
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.x;
    EXPECT_EQ(hit->distance, all[0].distance) << c.x;  // both queries meet the same surface
    EXPECT_EQ(hit->collider.get(), diamond.getComponent<BoxCollider>());
  }
  const auto face = Physics::raycast(world, {30.5f, 10, 0}, Vector3::down(), 20, mask);
  ASSERT_TRUE(face);
  // Checks that the normal is in world space; in the cube's own frame it would lie along a single
  // axis.
  EXPECT_NEAR(face->normal.x, 1 / root2, 1e-4f);
  EXPECT_NEAR(face->normal.y, 1 / root2, 1e-4f);
  EXPECT_NEAR(face->point.y, root2 - 0.5f, 1e-4f);
}

TEST_F(QueriesTest, StaticTriangleMeshIsHitByRays) {
  SceneObject& ramp = world.createObject("Ramp");
  ramp.transform().setPosition({20, 0, 0});
  // Two triangles form a slope with height z + 1 over z from -1 to 1, sharing the diagonal between
  // vertices 0 and 2.
  ramp.addComponent<MeshCollider>().setMesh({{-1, 0, -1}, {1, 0, -1}, {1, 2, 1}, {-1, 2, 1}}, {0, 2, 1, 0, 3, 2});
  auto hit = Physics::raycast(world, {20, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "Ramp");
  // At z = 0 the slope is 1 m high. The ray lands right on the shared diagonal, so a gap between
  // the triangles would let it through to the Ground at 0.
  EXPECT_NEAR(hit->point.y, 1, 1e-3f);
}

}  // namespace
