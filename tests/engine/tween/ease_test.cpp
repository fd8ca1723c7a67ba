// Eases against the published samples, their end points, and their names in content.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/field_codec.h"
#include "engine/tween/ease.h"

namespace {

using engine::Ease;

// Reads a table with one row per curve, its name followed by its values at five times, and
// compares each value with the evaluated ease. Curves are found through easeFromName, so the names
// in the table must be ones the engine knows.
TEST(Ease, MatchesThePublishedSamples) {
  // The path starts at the source folder, so the test does not depend on the working directory.
  std::ifstream file(std::string(MARIONETTE_SOURCE_DIR) + "/tests/engine/tween/easing-samples.csv");
  ASSERT_TRUE(file) << "easing-samples.csv is missing";
  const float times[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  std::string line;
  int rows = 0;
  while (std::getline(file, line)) {
    // Skips blank lines, remarks and the column header.
    if (line.empty() || line[0] == '#' || line.rfind("curve,", 0) == 0) continue;
    std::stringstream cells(line);
    std::string name, cell;
    std::getline(cells, name, ',');
    auto ease = engine::easeFromName(name);
    // Stops the test on an unknown name, since the optional is dereferenced below.
    ASSERT_TRUE(ease) << name;
    for (float t : times) {
      ASSERT_TRUE(std::getline(cells, cell, ',')) << name;
      EXPECT_NEAR(engine::evaluateEase(*ease, t), std::stof(cell), 6e-5) << name << " at " << t;
    }
    ++rows;
  }
  // Without this, a table holding no curves would pass with nothing compared.
  EXPECT_GT(rows, 0);
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndKeepsItsName) {
  // Walks the enum by number, so it relies on InOutBounce being the last curve and on values
  // without gaps. A curve added after it would not be checked here.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    const std::string name(engine::easeName(ease));
    EXPECT_EQ(engine::easeFromName(name), ease) << name;
    EXPECT_FLOAT_EQ(engine::evaluateEase(ease, 0), 0) << name;
    EXPECT_FLOAT_EQ(engine::evaluateEase(ease, 1), 1) << name;
    EXPECT_FLOAT_EQ(engine::evaluateEase(ease, -3), 0) << name;  // clamped
    EXPECT_FLOAT_EQ(engine::evaluateEase(ease, 7), 1) << name;
    // Close to the ends the curves approach them (no jump at the exact end points;
    // circular curves are the steepest there).
    EXPECT_NEAR(engine::evaluateEase(ease, 1e-4f), 0, 0.02) << name;
    // The tolerance leaves room for the circular curves: 0.0001 from the end, InCirc is still
    // about sqrt(0.0002) = 0.014 away from 1.
    EXPECT_NEAR(engine::evaluateEase(ease, 1 - 1e-4f), 1, 0.02) << name;
  }
  // An ease left unset must behave as the default one.
  EXPECT_FLOAT_EQ(engine::evaluateEase(Ease::Unset, 0.3f), engine::evaluateEase(engine::kDefaultEase, 0.3f));
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
  // The in-out curves are symmetric about the middle.
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine, Ease::InOutExpo,
                 Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    EXPECT_NEAR(engine::evaluateEase(e, 0.5f), 0.5f, 1e-5) << engine::easeName(e);
    // Symmetry means f(t) + f(1 - t) = 1. For InOutQuad, 0.2 gives 2 * 0.04 = 0.08 and 0.8 gives
    // 0.92.
    EXPECT_NEAR(engine::evaluateEase(e, 0.2f) + engine::evaluateEase(e, 0.8f), 1, 1e-5) << engine::easeName(e);
  }
}

TEST(Ease, ContentNamesAnEaseByNameOrNumber) {
  engine::ReadContext rc(nullptr, {"Resources/Coins.json", "", "CoinsManager", "easeType"});
  Ease e = Ease::Linear;
  engine::FieldCodec<Ease>::read(e, engine::Json("OutQuint"), rc);
  EXPECT_EQ(e, Ease::OutQuint);
  // A number is taken as the enum's own value, so reordering the enum would change the meaning of
  // content that uses numbers.
  engine::FieldCodec<Ease>::read(e, engine::Json(static_cast<int>(Ease::InBack)), rc);
  EXPECT_EQ(e, Ease::InBack);
  engine::WriteContext wc;
  // Writing produces the name, also for an ease that was read as a number.
  EXPECT_EQ(engine::FieldCodec<Ease>::write(Ease::OutBack, wc), engine::Json("OutBack"));
  EXPECT_THROW(engine::FieldCodec<Ease>::read(e, engine::Json("Wobbly"), rc), engine::ContentError);
  // A number outside the enum is refused and not simply cast.
  EXPECT_THROW(engine::FieldCodec<Ease>::read(e, engine::Json(99), rc), engine::ContentError);
}

}  // namespace
