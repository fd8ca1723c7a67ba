// The melee wedge's shape, and the armoury's relay of weapon states.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/actor_armoury.h"
#include "game/combat/bow_weapon.h"
#include "game/combat/weapon_types.h"
#include "game/combat/hit_box.h"

namespace {

// Checks the generated melee wedge as raw geometry, then how an armoury passes weapon states on.
// The wedge test builds one mesh and follows it from vertex layout to triangle order, to the
// renderer and collider that share its data, and finally to the object's rotation. The armoury
// test sends states straight to the notification method and watches both the events and a weapon
// that counts its reloads.
TEST(HitBoxTest, AWedgeOfTenStepsAndNinetyDegreesFacesForwardSymmetrically) {
  game::registerWeaponTypes();
  engine::World world;
  engine::SceneObject& o = world.createObject("HitBox");
  // The object stays inactive until the renderer and collider are in place, so the hit box becomes
  // active with both beside it.
  o.setActive(false);
  auto& renderer = o.addComponent<engine::MeshRenderer>();
  auto& shape = o.addComponent<engine::MeshCollider>();
  auto& box = o.addComponent<game::HitBox>();
  o.setActive(true);
  box.BuildHitBox(2, 90, 1.5f);

  ASSERT_TRUE(box.modelMesh);
  const engine::Mesh& mesh = *box.modelMesh;
  EXPECT_EQ(mesh.name, "ProceduralHitBox");
  // Ten steps give a lower and an upper vertex each, which makes 20, and the two centres make 22.
  EXPECT_EQ(mesh.vertices().size(), 22u);
  // Ten steps leave nine gaps: 18 wall triangles, 9 each for the bottom and the top, and 4 for the
  // two flat ends, 40 in all.
  EXPECT_EQ(mesh.triangles().size(), 40u * 3);
  EXPECT_EQ(renderer.mesh(), box.modelMesh) << "the visible mesh";
  EXPECT_EQ(shape.vertices().size(), 22u) << "and the collider's shape";
  EXPECT_EQ(shape.indices(), mesh.triangles());
  EXPECT_TRUE(shape.convex());
  // The curved wall from +x round to +z at radius 2, raised by the height; the centres.
  EXPECT_NEAR((mesh.vertices()[0] - engine::Vector3{2, 0, 0}).length(), 0, 1e-5f);
  // Even indices are on the ground and odd ones are raised, so 19 is the upper vertex of the last
  // step.
  EXPECT_NEAR((mesh.vertices()[19] - engine::Vector3{0, 1.5f, 2}).length(), 0, 1e-5f);
  EXPECT_EQ(mesh.vertices()[20], (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(mesh.vertices()[21], (engine::Vector3{0, 1.5f, 0}));
  // The farthest points are on the upper rim, at hypot(2, 1.5) = 2.5 from the origin.
  for (const engine::Vector3& v : mesh.vertices()) EXPECT_LE(v.length(), std::hypot(2.0f, 1.5f) + 1e-4f);
  const std::vector<int>& t = mesh.triangles();
  EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 6)), (std::vector<int>{0, 1, 2, 3, 2, 1}));
  // The last four triangles close the flat ends, joining the first step (0, 1) and the last step
  // (18, 19) to the centres 20 and 21.
  EXPECT_EQ((std::vector<int>(t.end() - 12, t.end())), (std::vector<int>{20, 1, 0, 21, 1, 20, 20, 19, 21, 20, 18, 19}));

  // Turned by -45 degrees about up: the wedge's middle lies along forward, its edges at ±45.
  EXPECT_NEAR(o.transform().localEulerAngles().y, 315, 1e-3f) << "a turn of -45 degrees";
  // In mesh space the wedge runs from +x to +z, so its middle is at 45 degrees; (√2, 0, √2) has
  // length 2 and should turn into (0, 0, 2).
  const engine::Vector3 middle = o.transform().rotation() * engine::Vector3{std::sqrt(2.0f), 0, std::sqrt(2.0f)};
  EXPECT_NEAR(middle.x, 0, 1e-4f);
  EXPECT_NEAR(middle.z, 2, 1e-4f);
  const engine::Vector3 edgeA = o.transform().rotation() * mesh.vertices()[0];
  const engine::Vector3 edgeB = o.transform().rotation() * mesh.vertices()[18];
  EXPECT_NEAR(edgeA.x, -edgeB.x, 1e-4f) << "symmetric about forward";
  EXPECT_NEAR(edgeA.z, edgeB.z, 1e-4f);
}

// A weapon that records what the armoury asks of it.
class RecordingBow : public game::BowWeapon {
 public:
  // Overriding Reload replaces the bow's own behaviour with a count, so the test sees only the
  // armoury's request.
  void Reload() override { ++reloads; }
  int reloads = 0;
};

TEST(ArmouryTest, StatesRaiseTheirEventsFinishEquippingReloadsAndFinishFiringDrops) {
  game::registerWeaponTypes();
  engine::World world;
  auto& armoury = world.createObject("Armoury").addComponent<game::ActorArmoury>();
  auto& bow = world.createObject("Bow").addComponent<RecordingBow>();
  armoury.currentWeapon = bow.object();
  // This is sent before anything subscribes, so the reload cannot depend on a listener being
  // there.
  armoury.OnNotify({game::WeaponState::FinishEquipping, 0.5f});
  EXPECT_EQ(bow.reloads, 1) << "reloads even with no listener";
  std::vector<float> loading;
  int dropped = 0;
  armoury.weaponLoading.subscribe(&loading, [&](float t) { loading.push_back(t); });
  armoury.dropWeapon.subscribe(&dropped, [&] { ++dropped; });
  armoury.OnNotify({game::WeaponState::Loading, 1.5f});
  armoury.OnNotify({game::WeaponState::FinishFiring, 0});
  EXPECT_EQ(loading, std::vector<float>{1.5f});
  EXPECT_EQ(dropped, 1);
  // The count is still 1, so neither loading nor finishing a shot asks for another reload.
  EXPECT_EQ(bow.reloads, 1);
}

}  // namespace
