// The one-euro filter: pass-through of the first sample, exponential smoothing with
// beta 0, parameter checks, recorded sequences, per-component vectors and rotations.
#include "game/util/one_euro_filter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

TEST(OneEuroFilter, FirstSamplePassesThroughUnchanged) {
  OneEuroFilter<> scalar(60, 1, 0.5f, 1);
  EXPECT_EQ(scalar.Filter(7.25f), 7.25f);
  OneEuroFilter<Vector3> vector(60, 1, 0, 1);
  EXPECT_EQ(vector.Filter(Vector3{1, -2, 3}), (Vector3{1, -2, 3}));
}

TEST(OneEuroFilter, WithBetaZeroItIsAnExponentialSmootherAtTheMinimumCutoff) {
  // The factor is 1 / (1 + tau / te), with te = 1 / freq and tau = 1 / (2 pi cutoff). For 60
  // samples a second and a cutoff of 1 that is 1 / (1 + 9.55), about 0.095.
  const float a = 1.0f / (1.0f + 60.0f / 6.2831855f);
  OneEuroFilter<> filter(60, 1, 0, 1);
  EXPECT_FLOAT_EQ(filter.alpha(1), a);
  // The first call seeds the expected value with 0, and from there each output depends on the one
  // before. The two tens give about 0.95 and then 1.81.
  float expected = filter.Filter(0);
  for (float value : {10.0f, 10.0f, -4.0f, 100.0f, 3.0f}) {
    expected = (1 - a) * expected + a * value;
    EXPECT_FLOAT_EQ(filter.Filter(value), expected);
  }
  // This solves the last smoothing step for the value before it. prevValue is therefore the
  // previous filtered output, about 10.6 here, and not the previous raw sample, which was 100.
  EXPECT_FLOAT_EQ(filter.prevValue, (expected - a * 3.0f) / (1 - a));
}

// Sequences recorded from an independent single-precision model of the filter
// (freq 60, mincutoff 1, beta 0.5, dcutoff 1).
TEST(OneEuroFilter, MatchesRecordedSequences) {
  const float input[] = {0, 0.5f, 1, 3, 2.5f, 2.5f, -1, 4, 4, 4};
  const float fixedRate[] = {0, 0.1011552f, 0.3526067f, 1.6473f, 2.006372f, 2.204129f, 0.9575716f, 2.55952f, 3.28569f, 3.629922f};
  const float stamps[] = {0, 0.02f, 0.05f, 0.1f, 0.11f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f};
  const float timed[] = {0, 0.1156861f, 0.4669408f, 2.257785f, 2.322539f, 2.446257f, 0.07406479f, 2.917787f, 3.757891f, 3.928231f};
  // Both filters have equal parameters and get equal samples, so the time stamps alone make their
  // outputs differ. They need separate objects because each call changes the filter's state.
  OneEuroFilter<> a(60, 1, 0.5f, 1);
  OneEuroFilter<> b(60, 1, 0.5f, 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(a.Filter(input[i]), fixedRate[i], 2e-6f) << "sample " << i;
    EXPECT_NEAR(b.Filter(input[i], stamps[i]), timed[i], 2e-6f) << "sample " << i;
  }
  // Without stamps the frequency stays as constructed. With them it follows the latest gap: 1 /
  // (0.5 - 0.4) = 10.
  EXPECT_FLOAT_EQ(a.freq, 60.0f);
  EXPECT_NEAR(b.freq, 10.0f, 1e-3f);
}

TEST(OneEuroFilter, RejectedParametersAreLoggedAndKeepTheirOldValue) {
  // Pointers to members let one loop check each setter against the field it guards.
  struct Case {
    void (OneEuroFilter<>::*set)(float);
    float OneEuroFilter<>::*field;
    float bad;
    const char* line;
  };
  // The NaN row matters because NaN compares false with everything: a test for "<= 0" would accept
  // it, while one for "> 0" turns it away.
  const Case cases[] = {
      {&OneEuroFilter<>::setFrequency, &OneEuroFilter<>::freq, 0, "freq should be > 0"},
      {&OneEuroFilter<>::setMinCutoff, &OneEuroFilter<>::mincutoff, -1, "mincutoff should be > 0"},
      {&OneEuroFilter<>::setDerivateCutoff, &OneEuroFilter<>::dcutoff, 0, "dcutoff should be > 0"},
      {&OneEuroFilter<>::setFrequency, &OneEuroFilter<>::freq, std::nanf(""), "freq should be > 0"},
  };
  for (const Case& c : cases) {
    // The capture starts before the filter is built, so the single entry expected below also shows
    // that construction with valid values logs no error.
    engine::ScopedLogCapture log;
    OneEuroFilter<> filter(60, 2, 0, 3);
    const float before = filter.*c.field;
    (filter.*c.set)(c.bad);
    EXPECT_EQ(filter.*c.field, before) << c.line;
    ASSERT_EQ(log->entries().size(), 1u);
    EXPECT_EQ(log->entries()[0].text, c.line);
    EXPECT_EQ(log->entries()[0].level, engine::LogLevel::Error);
  }
  engine::ScopedLogCapture log;
  LowPassFilter low(0.5f);
  for (float bad : {0.0f, 1.5f, -0.1f}) low.setAlpha(bad);
  EXPECT_EQ(low.a, 0.5f);
  EXPECT_EQ(log->count("alpha should be in (0.0., 1.0]"), 3u);
  // The range is open at 0 and closed at 1, so exactly 1 is accepted. At that factor a new sample
  // fully replaces the old value.
  low.setAlpha(1.0f);
  EXPECT_EQ(low.a, 1.0f);
}

TEST(OneEuroFilter, UpdateParamsResetsTheSmoothingFactors) {
  OneEuroFilter<> filter(60, 1, 0, 1);
  filter.UpdateParams(30, 2, 0.1f, 4);
  // alpha() is asked after the update and so uses the new frequency of 30. The value filter gets
  // the factor of the minimum cutoff, about 0.30, and the derivative filter that of its own
  // cutoff, about 0.46.
  EXPECT_FLOAT_EQ(filter.x.a, filter.alpha(2));
  EXPECT_FLOAT_EQ(filter.dx.a, filter.alpha(4));
  EXPECT_FLOAT_EQ(filter.freq, 30);
}

TEST(OneEuroFilter, RepeatedTimestampKeepsTheFrequencyInsteadOfPoisoningTheOutput) {
  OneEuroFilter<> filter(60, 1, 0.5f, 1);
  filter.Filter(1, 0.1f);
  // A gap of zero would make the frequency 1 / 0. The old frequency has to stay until the next
  // stamp gives a real gap, 0.1 s, and so 10.
  filter.Filter(2, 0.1f);
  const float out = filter.Filter(3, 0.2f);
  EXPECT_TRUE(std::isfinite(out));
  EXPECT_NEAR(filter.freq, 10.0f, 1e-3f);
}

TEST(OneEuroFilterOfVectors, FiltersEachComponentWithItsOwnScalarFilter) {
  OneEuroFilter<Vector3> vector(60, 1, 0.5f, 1);
  OneEuroFilter<> x(60, 1, 0.5f, 1), y(60, 1, 0.5f, 1), z(60, 1, 0.5f, 1);
  ASSERT_EQ(vector.oneEuroFilters.size(), 3u);
  // The scalar filters carry state, so each must see every vector exactly once and in the same
  // order as the vector filter.
  for (Vector3 v : {Vector3{0, 1, 2}, Vector3{3, -1, 2}, Vector3{10, 0, 0}}) {
    const Vector3 out = vector.Filter(v);
    EXPECT_EQ(out, (Vector3{x.Filter(v.x), y.Filter(v.y), z.Filter(v.z)}));
  }
  EXPECT_EQ(OneEuroFilter<Vector2>(60).oneEuroFilters.size(), 2u);
  EXPECT_EQ(OneEuroFilter<engine::Vector4>(60).oneEuroFilters.size(), 4u);
}

TEST(OneEuroFilterOfVectors, ValueOfTheWrongTypeIsRefusedWithTheLastFilteredValue) {
  OneEuroFilter<Vector2> filter(60, 1, 0, 1);
  filter.Filter(Vector2{1, 2});
  // This is the smoothed result, about {1.19, 2.19}, and not the raw {3, 4}. The refused call must
  // return it and leave it in currValue.
  const Vector2 last = filter.Filter(Vector2{3, 4});
  engine::ScopedLogCapture log;
  EXPECT_EQ(filter.Filter(Vector3{9, 9, 9}), last);
  EXPECT_EQ(filter.currValue, last);
  EXPECT_TRUE(log->contains("WARNING! Vector3 when Vector2 is expected!\nReturning previous filtered value"));
}

TEST(OneEuroFilterOfVectors, UnsupportedTypeIsLoggedAndHasNoFilters) {
  engine::ScopedLogCapture log;
  // The type is checked when the filter is constructed, not when it is compiled: a filter of int
  // builds, logs, and is left with no component filters.
  OneEuroFilter<int> filter(60);
  EXPECT_TRUE(filter.oneEuroFilters.empty());
  EXPECT_TRUE(log->contains("int is not a supported type"));
}

TEST(OneEuroFilterOfRotations, SignFlipOfTheInputCausesNoJump) {
  const Quaternion q = Quaternion::fromEuler(10, 70, -20);
  const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
  OneEuroFilter<Quaternion> filter(60, 1, 0, 1);
  // Equal samples leave the filter resting exactly at q, so a later deviation can only come from
  // the negated input. q and -q stand for the same rotation.
  for (int i = 0; i < 5; ++i) filter.Filter(q);
  const Quaternion out = filter.Filter(minusQ);
  EXPECT_NEAR(out.x, q.x, 1e-5f);
  EXPECT_NEAR(out.y, q.y, 1e-5f);
  EXPECT_NEAR(out.z, q.z, 1e-5f);
  EXPECT_NEAR(out.w, q.w, 1e-5f);
  // Without the flip the filter would have moved a tenth of the way to -q.
  OneEuroFilter<engine::Vector4> plain(60, 1, 0, 1);
  for (int i = 0; i < 5; ++i) plain.Filter(engine::Vector4{q.x, q.y, q.z, q.w});
  // w is about 0.8 here, so an unflipped step towards -w moves it by 0.095 × 1.6, about 0.15, well
  // over the bound.
  EXPECT_GT(std::fabs(plain.Filter(engine::Vector4{minusQ.x, minusQ.y, minusQ.z, minusQ.w}).w - q.w), 0.05f);
}

}  // namespace
}  // namespace game
