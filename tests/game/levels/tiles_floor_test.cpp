// The tiles level's floors on a real world with physics and the shipped tile template:
// the grid, the blink groups and their timing, the line floor, crumbling tiles, the
// layout switch and the cell map.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/project_settings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/game_types.h"
#include "game/levels/tiles/destroyed_tile.h"
#include "game/levels/tiles/grid_spawner.h"
#include "game/levels/tiles/line.h"
#include "game/levels/tiles/tile.h"
#include "game/levels/tiles/tile_map2_0.h"
#include "game/levels/tiles/tile_map_switcher.h"
#include "game/levels/tiles/tiles_controller.h"
#include "game/levels/tiles/tiles_creator.h"

namespace {

using game::Tile;
using game::TilesCreator;

engine::WorldSettings Settings(uint64_t seed = 1) {
  game::registerGameTypes();
  engine::Physics::resetSettings();
  engine::WorldSettings s;
  s.contentDir = std::string(MARIONETTE_SOURCE_DIR) + "/content";
  engine::loadProjectSettings(s.contentDir);  // the layer names
  s.seed = seed;
  return s;
}

class TilesFloorTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  TilesFloorTest() : world(Settings()), physics(engine::installPhysics(world)) { TilesCreator::tilesList.clear(); }
  ~TilesFloorTest() override { engine::Physics::resetSettings(); }

  TilesCreator& Floor(int rows, int cols) {
    engine::SceneObject& floor = world.createObject("Floor");
    floor.setActive(false);
    auto& creator = floor.addComponent<TilesCreator>();
    creator._rows = rows;
    creator._cols = cols;
    creator._tileScale = 3;
    creator._tilePrefab = world.assets().load<engine::ObjectTemplate>("Templates/Tile.json");
    floor.setActive(true);
    world.runFrame(kFrame);
    return creator;
  }
  double Now() { return world.time().time(); }
  // Runs frames until `done` holds; the game time then, or -1 after `limit` seconds.
  template <typename F>
  double RunUntil(F done, double limit) {
    const double end = Now() + limit;
    while (Now() < end) {
      world.runFrame(kFrame);
      if (done()) return Now();
    }
    return -1;
  }

  engine::World world;
  engine::PhysicsWorld& physics;
};

TEST_F(TilesFloorTest, GridSpawnsFromTheOriginWithAGapAndListsEveryTileInOrder) {
  TilesCreator& creator = Floor(3, 3);
  ASSERT_EQ(TilesCreator::tilesList.size(), 9u);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Tile* tile = creator.TilesMatrix[static_cast<size_t>(row)][static_cast<size_t>(col)];
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(TilesCreator::tilesList[static_cast<size_t>(row * 3 + col)].get(), tile);
      // A step of scale + 0.2: x along the columns, z along the rows.
      EXPECT_NEAR(tile->position.x, 3.2f * static_cast<float>(col), 1e-5f);
      EXPECT_NEAR(tile->position.z, 3.2f * static_cast<float>(row), 1e-5f);
      EXPECT_NEAR(tile->transform().position().x, tile->position.x, 1e-5f);
      EXPECT_EQ(tile->transform().localScale(), (engine::Vector3{3, 1, 3}));
    }
  // Seven groups in the order plus, first and last rows, plus, last two rows, first two
  // rows, edge centres, ring.
  ASSERT_EQ(creator.tiles.size(), 7u);
  const std::vector<size_t> sizes = {5, 6, 5, 6, 6, 4, 8};
  for (size_t g = 0; g < 7; ++g) EXPECT_EQ(creator.tiles[g].size(), sizes[g]) << "group " << g;
  EXPECT_EQ(creator.tiles[5][0], creator.TilesMatrix[0][1]);  // edge centres, rows then columns
  EXPECT_EQ(creator.tiles[5][1], creator.TilesMatrix[1][0]);
}

TEST_F(TilesFloorTest, ABlinkCycleIsCalmBlinkingGoneAndSolidAgain) {
  TilesCreator& creator = Floor(3, 3);
  const double start = Now();
  Tile* centre = creator.TilesMatrix[1][1];  // in the first group (plus)
  Tile* corner = creator.TilesMatrix[0][0];  // not in it

  // 3.5 s of calm, then the plus group blinks from the next frame on.
  const double blinkAt = RunUntil([&] { return centre->isExecuteNow; }, 10) - start;
  EXPECT_NEAR(blinkAt, 3.5 + kFrame, 2.5 * kFrame);
  EXPECT_FALSE(corner->isExecuteNow);
  EXPECT_EQ(creator.CurrentGroup(), 0);
  EXPECT_TRUE(centre->ShowsOffLook());

  // The phases shrink by 0.225 s: the first "off" phase lasts 1 s, the next solid one 0.775 s.
  const double t0 = Now();
  const double solidAt = RunUntil([&] { return !centre->ShowsOffLook(); }, 3);
  EXPECT_NEAR(solidAt - t0, 1.0, 1.5 * kFrame);
  const double offAgain = RunUntil([&] { return centre->ShowsOffLook(); }, 3);
  EXPECT_NEAR(offAgain - solidAt, 0.775, 1.5 * kFrame);

  // About 2.75 s of blinking (the last phases last one frame each), then the tile is gone.
  const double goneAt = RunUntil([&] { return centre->IsGone(); }, 5);
  EXPECT_NEAR(goneAt - t0, 2.75, 10 * kFrame);
  EXPECT_TRUE(centre->isExecuteNow);
  EXPECT_FALSE(centre->_platform->activeSelf());
  EXPECT_FALSE(centre->renderer->enabled());
  EXPECT_TRUE(centre->_fallingPiece->activeSelf());  // the look falls away
  EXPECT_FALSE(creator.GroupBlinks());

  // Gone for 2.5 s, then solid and safe with its phase time back at 1 s.
  const double backAt = RunUntil([&] { return !centre->IsGone(); }, 5);
  EXPECT_NEAR(backAt - goneAt, 2.5, 1.5 * kFrame);
  EXPECT_FALSE(centre->isExecuteNow);
  EXPECT_TRUE(centre->renderer->enabled());
  EXPECT_FLOAT_EQ(centre->DestroyTime(), 1.0f);

  // The next group (first and last rows) starts 3.5 s after the plus went.
  const double nextAt = RunUntil([&] { return corner->isExecuteNow; }, 10);
  EXPECT_NEAR(nextAt - goneAt, 3.5 + kFrame, 2.5 * kFrame);
  EXPECT_EQ(creator.CurrentGroup(), 1);
  EXPECT_FALSE(creator.TilesMatrix[1][0]->isExecuteNow);
}

TEST_F(TilesFloorTest, AGroupWithNoTileInTheGridEndsItsCycleAfterOneFrame) {
  // In a 1 x 1 grid the plus holds nothing; the single tile first blinks with the
  // second group, 3.5 s (and a frame) after the first.
  TilesCreator& creator = Floor(1, 1);
  ASSERT_EQ(creator.tiles[0].size(), 0u);
  ASSERT_EQ(creator.tiles[1].size(), 1u);
  const double start = Now();
  const double blinkAt = RunUntil([&] { return creator.TilesMatrix[0][0]->isExecuteNow; }, 10) - start;
  EXPECT_NEAR(blinkAt, 7.0 + 2 * kFrame, 3 * kFrame);
  EXPECT_EQ(creator.CurrentGroup(), 1);
}

TEST_F(TilesFloorTest, TwoByTwoGroupsHoldTheMaskCellsInsideTheGrid) {
  TilesCreator& creator = Floor(2, 2);
  auto& m = creator.TilesMatrix;
  EXPECT_EQ(creator.tiles[0], (std::vector<Tile*>{m[0][1], m[1][0], m[1][1]}));  // plus
  EXPECT_EQ(creator.tiles[1], (std::vector<Tile*>{m[0][0], m[0][1]}));           // first and last rows
  EXPECT_EQ(creator.tiles[3], (std::vector<Tile*>{m[1][0], m[1][1]}));           // last two rows
  EXPECT_EQ(creator.tiles[6], (std::vector<Tile*>{m[0][0], m[0][1], m[1][0]}));  // ring
}

TEST_F(TilesFloorTest, AFloorThatGoesTakesItsTilesOutOfTheSharedList) {
  TilesCreator& creator = Floor(3, 3);
  RunUntil([&] { return creator.TilesMatrix[1][1]->isExecuteNow; }, 10);  // in the middle of a blink
  world.destroy(creator.object());
  world.runFrame(kFrame);
  EXPECT_TRUE(TilesCreator::tilesList.empty());
  // A new floor lists only its own tiles, all alive.
  Floor(3, 3);
  ASSERT_EQ(TilesCreator::tilesList.size(), 9u);
  for (const auto& tile : TilesCreator::tilesList) EXPECT_TRUE(tile);
}

TEST_F(TilesFloorTest, BadFloorSettingsNameTheObjectComponentAndField) {
  engine::ScopedLogCapture log;
  Floor(4, 3);
  EXPECT_TRUE(log->contains("object 'Floor', component 'TilesCreator', field '_rows': 4 is outside 1..3"));
  EXPECT_TRUE(TilesCreator::tilesList.empty());
}

// --- The line floor ----------------------------------------------------------------

class LineFloorTest : public TilesFloorTest {
 protected:
  game::Line& MakeLine(const std::string& name, bool mayVanish) {
    engine::SceneObject& o = world.createObject(name);
    auto& line = o.addComponent<game::Line>();
    line.isNeedDestroy = mayVanish;
    engine::SceneObject& tile = world.createObject(name + " tile", &o);
    tile.addComponent<engine::MeshRenderer>();
    line.tiles.emplace_back(&tile);
    return line;
  }
};

TEST_F(LineFloorTest, OnlyTheDestroyedLineSpeedsUpAndVanishesTheOtherKeepsItsPace) {
  game::Line& first = MakeLine("First", true);
  game::Line& second = MakeLine("Second", true);
  engine::SceneObject& o = world.createObject("Lines");
  o.setActive(false);
  auto& controller = o.addComponent<game::TilesController>();
  controller._lines = {&first, &second};
  o.setActive(true);
  world.runFrame(kFrame);
  ASSERT_EQ(game::TilesController::currentDestroyedLine.get(), &first);
  // The per-frame random pick starts the second line soon after.
  ASSERT_GT(RunUntil([&] { return second.isExecuteNow; }, 1), 0);
  EXPECT_EQ(game::TilesController::CountBlinkingNow, 2);
  // Red first.
  EXPECT_EQ(first.tiles[0]->getComponent<engine::MeshRenderer>()->mainColor(), engine::Color::red());

  RunUntil([&] { return !game::TilesController::currentDestroyedLine; }, 30);
  EXPECT_FALSE(first.tiles[0]->activeSelf());  // gone for good
  EXPECT_TRUE(first.isExecuteNow);             // and never blinks again
  EXPECT_LT(first.destroyTime, 1.0f);
  EXPECT_FLOAT_EQ(second.destroyTime, 1.0f);   // a constant pace
  RunUntil([&] { return !second.isExecuteNow; }, 30);
  EXPECT_TRUE(second.tiles[0]->activeSelf());  // it stays
}

TEST_F(LineFloorTest, ALeftFloorResetsTheSharedCountAndLine) {
  game::Line& line = MakeLine("Only", true);
  engine::SceneObject& o = world.createObject("Lines");
  o.setActive(false);
  o.addComponent<game::TilesController>()._lines = {&line};
  o.setActive(true);
  world.runFrame(kFrame);
  ASSERT_EQ(game::TilesController::CountBlinkingNow, 1);
  world.destroy(o);
  world.destroy(line.object());
  world.runFrame(kFrame);
  EXPECT_EQ(game::TilesController::CountBlinkingNow, 0);
  EXPECT_FALSE(game::TilesController::currentDestroyedLine);
}

// --- Crumbling tiles -----------------------------------------------------------------

TEST_F(TilesFloorTest, ACharacterSteppingOnACrumblingTileTurnsItWhiteThenItGoes) {
  engine::SceneObject& tile = world.createObject("Crumbling");
  tile.setActive(false);
  tile.addComponent<engine::BoxCollider>().setSize({2, 0.2f, 2});
  auto& trigger = tile.addComponent<engine::BoxCollider>();
  trigger.setIsTrigger(true);
  trigger.setSize({2, 1, 2});
  tile.addComponent<engine::MeshRenderer>();
  auto& crumbling = tile.addComponent<game::DestroyedTile>();
  crumbling._destroyDelay = 0.5f;
  tile.setActive(true);

  // A prop on another layer lands first: nothing happens.
  engine::SceneObject& crate = world.createObject("Crate");
  crate.transform().setPosition({0.5f, 0.8f, 0});
  crate.addComponent<engine::SphereCollider>().setRadius(0.2f);
  crate.addComponent<engine::Rigidbody>();
  RunUntil([] { return false; }, 0.5);
  EXPECT_FALSE(crumbling.Crumbles());

  engine::SceneObject& foot = world.createObject("Foot");
  foot.setLayer(8);
  foot.transform().setPosition({-0.5f, 0.8f, 0});
  foot.addComponent<engine::SphereCollider>().setRadius(0.2f);
  foot.addComponent<engine::Rigidbody>();
  const double touched = RunUntil([&] { return crumbling.Crumbles(); }, 2);
  ASSERT_GT(touched, 0);
  EXPECT_EQ(crumbling._meshRenderer->mainColor(), engine::Color::white());
  const double gone = RunUntil([&] { return !tile.activeSelf(); }, 2);
  EXPECT_NEAR(gone - touched, 0.5, 1.5 * kFrame);
}

// --- Layout switch and cell map --------------------------------------------------------

TEST_F(TilesFloorTest, TheLayoutFollowsTheLevelNumberOrTheOverride) {
  engine::SceneObject& o = world.createObject("Switcher");
  o.setActive(false);
  auto& switcher = o.addComponent<game::TileMapSwitcher>();
  for (int i = 0; i < 3; ++i) switcher._tiles.emplace_back(&world.createObject("Layout" + std::to_string(i)));
  struct Case {
    int levelNumber;
    int index;
  };
  for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 0}, Case{6, 2}, Case{0, 2}, Case{-1, 1}})
    EXPECT_EQ(switcher.LayoutIndex(c.levelNumber), c.index) << "level number " << c.levelNumber;

  switcher.overrideLevel = true;
  switcher.level = 1;
  o.setActive(true);
  EXPECT_FALSE(switcher._tiles[0]->activeSelf());
  EXPECT_TRUE(switcher._tiles[1]->activeSelf());
  EXPECT_FALSE(switcher._tiles[2]->activeSelf());
}

TEST_F(TilesFloorTest, TheCellMapPlacesCellsAndRolesAndNamesAMalformedGrid) {
  engine::SceneObject& mapObject = world.createObject("Map");
  mapObject.setActive(false);
  mapObject.transform().setPosition({1, 2, 3});
  auto& map = mapObject.addComponent<game::TileMap2_0>();
  // Before its texts are read: an empty 100 x 100 map.
  ASSERT_EQ(map._path.size(), 100u);
  EXPECT_EQ(map._path[99], std::vector<int32_t>(100, 0));
  EXPECT_EQ(map._cells[99], std::vector<int32_t>(100, -1));
  map.COLUMNS_NUM = 4;
  map.ROWS_NUM = 2;
  map.CELL_SIZE = 1;
  // Columns outermost: column 0 has path cells in rows 0 and 1, column 2 in row 1.
  map._jsonPathArray = "[[1,1],[0,0],[0,1],[0,0]]";
  map._jsonCellsArray = "[[0,-1],[2,-1],[4,2],[-1,1]]";
  mapObject.setActive(true);
  EXPECT_EQ(map._path[2][1], 1);
  EXPECT_EQ(map.TransformCellPoisition(0, 0), (engine::Vector3{0.5f - 2 + 1, 2, 0.5f + 3}));
  EXPECT_EQ(map.TransformCellPoisitionAnchorDown(2, 1), (engine::Vector3{2.5f - 2 + 1, 2, 1.5f + 3 - 0.5f}));
  EXPECT_EQ(map.TransformCellPoisitionAnchorUp(2, 1), (engine::Vector3{2.5f - 2 + 1, 2, 1.5f + 3 + 0.5f}));
  EXPECT_EQ(map.InverseOgrePoint({5, 7, 9}), (engine::Vector3{3, 0, 9}));

  engine::SceneObject& spawnerObject = world.createObject("Spawner");
  spawnerObject.setActive(false);
  auto& spawner = spawnerObject.addComponent<game::GridSpawner>();
  spawner._tileMap20 = &map;
  spawner._cellPrefab = world.assets().load<engine::ObjectTemplate>("Templates/Tile.json");
  engine::SceneObject& d1 = world.createObject("Dissolver1");
  engine::SceneObject& d2 = world.createObject("Dissolver2");
  spawner._dissolvers = {&d1, &d2};
  spawner._gem = &world.createObject("Gem");
  spawner._startPaltform = &world.createObject("Start");
  spawner._endPlatfrom = &world.createObject("End");
  spawnerObject.setActive(true);
  world.runFrame(kFrame);
  EXPECT_EQ(spawnerObject.childCount(), 3u);  // three path cells
  // Dissolvers come off last first: column 1 gets the second, column 2 the first.
  EXPECT_EQ(d2.transform().position(), map.TransformCellPoisition(1, 0));
  EXPECT_EQ(d1.transform().position(), map.TransformCellPoisition(2, 1));
  EXPECT_EQ(spawner._gem->transform().position(), map.TransformCellPoisition(2, 0));
  EXPECT_EQ(spawner._startPaltform->transform().position(), map.TransformCellPoisitionAnchorDown(0, 0));
  EXPECT_EQ(spawner._endPlatfrom->transform().position(), map.TransformCellPoisitionAnchorDown(3, 1));

  engine::ScopedLogCapture log;
  engine::SceneObject& bad = world.createObject("BadMap");
  bad.setActive(false);
  auto& badMap = bad.addComponent<game::TileMap2_0>();
  badMap._jsonPathArray = "[[1,0],[0,\"x\"]]";
  badMap._jsonCellsArray = "[]";
  bad.setActive(true);
  EXPECT_TRUE(log->contains("object 'BadMap', component 'TileMap2_0', field '_jsonPathArray': cell [1][1] is not an integer"));
}

}  // namespace
