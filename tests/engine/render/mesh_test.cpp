// Mesh primitives, triangle facing, authored mesh files and renderer bounds.
#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "harness/temp_dir.h"
#include "render_test_support.h"

using namespace engine;
using render_test::expectNear;

namespace {

// Checks mesh geometry: the size and facing of the built-in primitives, edits to a mesh, meshes
// loaded from JSON and the world bounds of a renderer. Facing rests on one rule used throughout:
// the front of triangle a, b, c is the side cross(b - a, c - a) points to. Edits that would break
// the index list are refused with a logged error, while a broken file throws a ContentError out of
// loadScene. Renderers refer to primitives by name and to authored meshes by path.
TEST(Mesh, PrimitivesHaveTheDesignerSizesAndFaceOutwards) {
  struct Case {
    const char* name;
    // Half sizes: the capsule and cylinder are 2 high and 1 across, the plane is 10 x 10.
    Vector3 extents;
  } cases[] = {{"box", {0.5f, 0.5f, 0.5f}}, {"sphere", {0.5f, 0.5f, 0.5f}}, {"capsule", {0.5f, 1, 0.5f}},
               {"cylinder", {0.5f, 1, 0.5f}}, {"plane", {5, 0, 5}},         {"quad", {0.5f, 0.5f, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto mesh = Mesh::builtin(c.name);
    ASSERT_TRUE(mesh);
    expectNear(mesh->bounds().center, Vector3::zero());
    expectNear(mesh->bounds().extents, c.extents);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_FALSE(mesh->triangles().empty());
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      // The cross product of a triangle without area is zero, so the strict comparisons below
      // refuse degenerate triangles too.
      const Vector3 face = cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      // The triangle's front side is the side its vertex normals point to ...
      ASSERT_GT(dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f) << "triangle " << i / 3;
      // ... and, for the closed convex shapes, away from the centre.
      const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // The plane and the quad are flat and contain the origin, so their dot product would be 0
      // and fail the test.
      if (c.extents.y > 0 && c.extents.z > 0) {
        ASSERT_GT(dot(face, centroid), 0.0f) << "triangle " << i / 3;
      }
    }
  }
  // The same pointer, not an equal mesh: one primitive has two names and is shared by its users.
  EXPECT_EQ(Mesh::builtin("cube"), Mesh::builtin("box"));
  EXPECT_EQ(Mesh::builtin("torus"), nullptr);
}

TEST(Mesh, RecalculatedNormalsMatchTheFlatFacesAndBadTrianglesAreRefused) {
  auto box = Mesh::createBox({2, 4, 6});
  // createBox takes full sizes, and the extents are half of them.
  expectNear(box->bounds().extents, {1, 2, 3});
  const auto authored = box->normals();
  box->recalculateNormals();
  // This holds only if the faces do not share vertices; a shared corner would get an average of
  // three directions.
  for (size_t i = 0; i < authored.size(); ++i) expectNear(box->normals()[i], authored[i]);

  ScopedLogCapture log;
  const auto before = box->triangles();
  EXPECT_FALSE(box->setTriangles({0, 1}));
  // The count is a multiple of three here, so only the index 24 can be at fault: the box has four
  // vertices for each of six faces, 0 to 23.
  EXPECT_FALSE(box->setTriangles({0, 1, 24}));
  // A refused list leaves the old one in place and logs one error per call.
  EXPECT_EQ(box->triangles(), before);
  EXPECT_EQ(log->lines(LogLevel::Error).size(), 2u);

  const uint64_t version = box->version();
  box->setVertices({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}});
  // The version grows with a change, so code that keeps derived data can tell that it is out of
  // date.
  EXPECT_GT(box->version(), version);
  expectNear(box->bounds().center, {1, 0, 1});
}

// The directory is declared before the world and so outlives it. Tests write their files first and
// call boot() afterwards.
struct MeshFileTest : ::testing::Test {
  testing_support::TempDir content{"marionette-render"};
  std::unique_ptr<World> world;
  // A second call replaces the world, and references into the earlier one end there.
  World& boot() {
    world = std::make_unique<World>(render_test::settings(content.path()));
    return *world;
  }
};

TEST_F(MeshFileTest, ScenesUseAuthoredMeshesAndPrimitivesByName) {
  content.write("Meshes/Ramp.json", R"({"vertices": [[0, 0, 0], [0, 1, 1], [1, 0, 0]], "triangles": [0, 1, 2],
                                       "colors": [[1, 1, 1, -0.5], [1, 1, 1, 2], [0, 0, 0, 1]]})");
  content.write("Scenes/S.json", R"({"objects": [
    {"name": "Ramp", "components": [{"type": "MeshRenderer", "mesh": "Meshes/Ramp.json"}]},
    {"name": "Ball", "position": [0, 3, 0], "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}]})");
  World& w = boot();
  w.scenes().loadScene("S");
  auto* ramp = w.findObject("Ramp")->getComponent<MeshRenderer>();
  ASSERT_TRUE(ramp && ramp->mesh());
  EXPECT_EQ(ramp->mesh()->vertices().size(), 3u);
  EXPECT_FLOAT_EQ(ramp->mesh()->colors()[0].a, -0.5f);  // vertex alpha is data, not clamped
  // Normals were left out: they are recalculated, facing cross(b - a, c - a).
  expectNear(ramp->mesh()->normals()[0], cross(Vector3{0, 1, 1}, Vector3{1, 0, 0}).normalized());
  // The name leads to the shared primitive itself, not to a copy for this scene.
  EXPECT_EQ(w.findObject("Ball")->getComponent<MeshRenderer>()->mesh(), Mesh::builtin("sphere"));
  expectNear(w.findObject("Ball")->getComponent<MeshRenderer>()->bounds().center, {0, 3, 0});
}

TEST_F(MeshFileTest, BrokenMeshFilesNameTheFileAndField) {
  struct Case {
    const char* document;
    const char* field;
  } cases[] = {
      {R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "triangles"},
      {R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1]})", "triangles"},
      {R"({"vertices": [[0, 0]], "triangles": []})", "vertices[0]"},
      {R"({"vertices": [[0, 0, 0]], "normals": [[0, 1, 0], [0, 1, 0]]})", "normals"},
      {R"({"vertices": [], "uvs": []})", "uvs"},
  };
  int index = 0;
  for (const auto& c : cases) {
    // Each case gets its own file name, so the message can be matched to the file of this case.
    const std::string file = "Meshes/Bad" + std::to_string(index++) + ".json";
    content.write(file, c.document);
    content.write("Scenes/S.json", R"({"objects": [{"name": "M", "components": [{"type": "MeshRenderer", "mesh": ")" +
                                       file + R"("}]}]})");
    World& w = boot();
    try {
      w.scenes().loadScene("S");
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.document << " was accepted";
    } catch (const ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(file), std::string::npos) << what;
      // The message must name the field as well, down to the element for "vertices[0]", where a
      // point has two numbers instead of three.
      EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
  }
}

TEST(MeshRenderer, WorldBoundsFollowThePlacement) {
  World world{render_test::settings()};
  SceneObject& parent = world.createObject("P");
  parent.transform().setPosition({10, 0, 0});
  SceneObject& o = world.createObject("Box", &parent);
  o.transform().setLocalPosition({1, 2, 3});
  o.transform().setLocalScale({2, 1, 1});
  o.transform().setLocalEulerAngles({0, 90, 0});  // the long x side now runs along z
  auto& r = o.addComponent<MeshRenderer>();
  expectNear(r.bounds().center, {11, 2, 3});
  // Without a mesh the bounds shrink to a point at the object's position.
  expectNear(r.bounds().extents, Vector3::zero());  // no mesh yet
  r.setMesh(Mesh::builtin("box"));
  expectNear(r.bounds().center, {11, 2, 3});
  // Scale comes before rotation: the half sizes {1, 0.5, 0.5} turn by 90 degrees about y, which
  // swaps x and z.
  expectNear(r.bounds().extents, {0.5f, 0.5f, 1.0f});
}

}  // namespace
