// Material properties, shared versus per-renderer materials, authored materials.
#include <gtest/gtest.h>

#include "engine/core/object_builder.h"
#include "engine/core/scene_manager.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "harness/temp_dir.h"
#include "render_test_support.h"

using namespace engine;

namespace {

// Stores and reads material properties, then follows how renderers share a material or take a copy
// of their own. A property is reached by name or by an id that stands for the name. Renderers hold
// a list of shared pointers: sharedMaterial() exposes the common object, while material() first
// swaps in a private copy, so later changes touch one renderer only. The last test loads the same
// structure from JSON files and writes an object back.
TEST(Material, PropertiesByNameAndIdOfEachKind) {
  Material m;
  EXPECT_EQ(m.shader(), "Standard");
  EXPECT_TRUE(m.hasProperty("_Color"));
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_FALSE(m.hasProperty("_ShineWidth"));
  EXPECT_FLOAT_EQ(m.getFloat("_ShineWidth"), 0.0f);  // unset reads as zero

  const int id = Material::propertyToId("_ShineLocation");
  // Ids are static, not per material: the same name gives the same id on each call, so an id can
  // be looked up once and kept.
  EXPECT_EQ(Material::propertyToId("_ShineLocation"), id);
  EXPECT_NE(Material::propertyToId("_ShineWidth"), id);
  EXPECT_EQ(Material::propertyName(id), "_ShineLocation");
  m.setFloat(id, 0.25f);
  // Written by id and read by name: both reach the same value.
  EXPECT_FLOAT_EQ(m.getFloat("_ShineLocation"), 0.25f);
  EXPECT_TRUE(m.hasProperty(id));

  m.setVector("_Position1", {1, 2, 3, 4});
  EXPECT_EQ(m.getVector("_Position1"), (Vector4{1, 2, 3, 4}));
  m.setColor("_TintColor", {0, 0, 0, 0.5f});
  EXPECT_EQ(m.getColor("_TintColor"), (Color{0, 0, 0, 0.5f}));
  auto texture = std::make_shared<RenderTexture>(32, 32, 16);
  m.setTexture("_PrevFrame", texture);
  EXPECT_EQ(m.getTexture("_PrevFrame"), texture);
  EXPECT_EQ(m.getTexture("Texture"), nullptr);
  m.setColor(Color::red());
  // setColor without a name writes "_Color", the property that color() reads.
  EXPECT_EQ(m.getColor("_Color"), Color::red());
}

TEST(Renderer, OwnMaterialsAreCopiesAndSharedOnesAreShared) {
  World world{render_test::settings()};
  auto shared = std::make_shared<Material>();
  shared->name = "Stone";
  auto& a = world.createObject("A").addComponent<MeshRenderer>();
  auto& b = world.createObject("B").addComponent<MeshRenderer>();
  a.setSharedMaterial(shared);
  b.setSharedMaterial(shared);

  // This first call to material() makes the copy and puts it in a's list. From here on a no longer
  // follows shared.
  a.material()->setColor(Color::red());
  EXPECT_EQ(a.mainColor(), Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(a.material()->name, "Stone (Instance)");
  EXPECT_EQ(a.material(), a.material());  // one copy, made once

  shared->setColor(Color::blue());
  // b has not called material(), so it still reads the shared object and shows the change at once,
  // while a keeps its red.
  EXPECT_EQ(b.mainColor(), Color::blue());
  EXPECT_EQ(a.mainColor(), Color::red());

  // Appending a material and restoring the list (the shine effect does this).
  auto shine = std::make_shared<Material>("Shine");
  auto original = b.sharedMaterials();
  // A second list with the same pointers. Appending to it leaves original intact for the restore
  // below.
  auto extended = original;
  extended.push_back(shine);
  b.setSharedMaterials(extended);
  EXPECT_EQ(b.sharedMaterials().size(), 2u);
  b.setSharedMaterials(original);
  // Compares pointers, so it also shows that setting a list makes no copies of the materials.
  EXPECT_EQ(b.sharedMaterials(), original);

  // A renderer with no materials gets a default one of its own.
  auto& c = world.createObject("C").addComponent<MeshRenderer>();
  EXPECT_EQ(c.mainColor(), Color::white());
  c.material()->setColor(Color::green());
  // Reading mainColor() above gave white without any material set; after material() the list holds
  // the one it made.
  EXPECT_EQ(c.sharedMaterials().size(), 1u);
  EXPECT_EQ(c.mainColor(), Color::green());
}

TEST(Material, AuthoredMaterialsAndRendererColours) {
  testing_support::TempDir content{"marionette-render"};
  content.write("Materials/Stone.json", R"({"type": "Material", "shader": "Shine", "color": "#808080",
      "floats": {"_ShineWidth": 0.3}, "vectors": {"_Position1": [1, 2, 3, 4]},
      "colors": {"_TintColor": [0, 0, 0, 0.5]}, "textures": {"_RenderTarget": "RenderTextures/Chalk.json"}})");
  content.write("RenderTextures/Chalk.json", R"({"type": "RenderTexture", "width": 32, "height": 32, "depth": 16})");
  content.write("Scenes/S.json", R"({"objects": [
    {"name": "Plain", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["Materials/Stone.json"]}]},
    {"name": "Red", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["Materials/Stone.json"],
                                    "color": [1, 0, 0, 1]}]}]})");
  // The files must be written before loadScene, and contentDir is the root that their relative
  // paths start from.
  World world{render_test::settings(content.path())};
  world.scenes().loadScene("S");
  auto* plain = world.findObject("Plain")->getComponent<MeshRenderer>();
  auto* red = world.findObject("Red")->getComponent<MeshRenderer>();
  auto stone = plain->sharedMaterial();
  ASSERT_TRUE(stone);
  EXPECT_EQ(stone->shader(), "Shine");
  // "#808080" is 128 of 255 per channel, 0.502 rather than 0.5.
  EXPECT_NEAR(stone->color().r, 128.0f / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(stone->getFloat("_ShineWidth"), 0.3f);
  EXPECT_EQ(stone->getVector("_Position1"), (Vector4{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(stone->getColor("_TintColor").a, 0.5f);
  // getTexture returns the base type; the cast succeeds only if the path was loaded as a render
  // texture.
  auto chalk = std::dynamic_pointer_cast<RenderTexture>(stone->getTexture("_RenderTarget"));
  ASSERT_TRUE(chalk);
  EXPECT_EQ(chalk->width(), 32);
  EXPECT_EQ(chalk->depth(), 16);
  EXPECT_EQ(chalk->pixels().size(), 32u * 32u);

  // "color" tints that renderer's own copy; the shared asset keeps its grey.
  EXPECT_EQ(red->mainColor(), Color::red());
  // Both objects name the same file, but the tint made red take its own copy, and sharedMaterial()
  // now returns that copy.
  EXPECT_NE(red->sharedMaterial(), stone);
  // The copy keeps the file's other properties; only the colour differs.
  EXPECT_EQ(red->sharedMaterial()->getFloat("_ShineWidth"), 0.3f);
  EXPECT_NEAR(stone->color().r, 128.0f / 255.0f, 1e-6f);

  // A copy of the live object keeps the tint.
  std::vector<SceneObject*> externals;
  const Json written = writeObject(*world.findObject("Red"), externals);
  EXPECT_EQ(written["components"][0]["color"], Json::array({1.0, 0.0, 0.0, 1.0}));
  // The material is written as its file path and the tint as a separate field, the same form the
  // scene used, so the private copy needs no file of its own.
  EXPECT_EQ(written["components"][0]["materials"][0], "Materials/Stone.json");
}

}  // namespace
