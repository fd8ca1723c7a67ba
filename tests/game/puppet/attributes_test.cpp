// Attributes: the compute rules, the change events and the loss of all health.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/composition/players_manager.h"
#include "game/puppet/attributes_control.h"
#include "game/puppet/hitting_damage.h"
#include "game/puppet/picked_data.h"
#include "game/util/invalid_cast_error.h"
#include "puppet_test_support.h"

namespace {

using game::AttributesControl;
using game::AttributesModel;

// Sets up a control with a design model of 100 health and records what it reports. Text changes
// and the loss of all health go into one list, so their relative order can be checked; the numeric
// changes go into a second list.
class AttributesTest : public ::testing::Test {
 protected:
  AttributesTest() {
    game::registerSpawnTypes();
    engine::SceneObject& design = world.createObject("Design");
    design.setActive(false);
    design.addComponent<AttributesModel>().health = 100;
    control = &world.createObject("Attributes").addComponent<AttributesControl>();
    // The model has to be set first, because the pointer fetched on the next line is to the
    // control's own copy and not to the design.
    control->SetModel(*design.getComponent<AttributesModel>());
    model = control->GetAttributesModel();
    control->AttributeChanged.subscribe(this, [this](const std::string& n, const std::string& o, const std::string& v) {
      events.push_back(n + " " + o + " " + v);
    });
    control->AttributeChangedParsed.subscribe(this, [this](const std::string& n, float o, float v) {
      parsed.push_back({o, v});
      (void)n;
    });
    control->AllHealthLostEvent.subscribe(this, [this] { events.push_back("all health lost"); });
  }
  // A weapon hit without an attacking object. It goes through the damage path, unlike the tests
  // that call ChangeAttribute directly.
  void hit(float damage) { control->RecieveDamage(game::HittingDamage(nullptr, damage, game::DamageSource::Weapon)); }

  engine::World world;
  AttributesControl* control = nullptr;
  AttributesModel* model = nullptr;
  std::vector<std::string> events;
  std::vector<std::pair<float, float>> parsed;
};

TEST_F(AttributesTest, TheCharacterWorksOnItsOwnCopyOfTheModel) {
  ASSERT_NE(model, nullptr);
  // The copy lives on a child object of the control, so damage to it leaves the design at 100 for
  // other users.
  EXPECT_EQ(model->object().parent(), &control->object());
  hit(30);
  EXPECT_FLOAT_EQ(model->health, 70);
  EXPECT_FLOAT_EQ(world.findObject("Design")->getComponent<AttributesModel>()->health, 100);
}

TEST_F(AttributesTest, HitsReportTextsAndNumbersAndTheKillingHitLosesAllHealthFirst) {
  hit(30);
  // Takes 70 down to -10. The loss of all health is raised before the change that caused it is
  // reported, so a listener hears of the death first.
  hit(80);
  hit(5);  // after death the loss is reported again
  const std::vector<std::string> expected = {"health 100 70", "all health lost", "health 70 -10", "all health lost",
                                             "health -10 -15"};
  EXPECT_EQ(events, expected);
  // Three hits give three numeric changes, although the text list has five entries because of the
  // two death reports.
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_FLOAT_EQ(parsed[1].first, 70);
  EXPECT_FLOAT_EQ(parsed[1].second, -10);  // not clamped at zero
}

TEST_F(AttributesTest, DamageOfZeroOrLessIsIgnored) {
  hit(0);
  // Negative damage must not work as healing: it is dropped before any event is raised.
  hit(-5);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(model->health, 100);
}

TEST_F(AttributesTest, HealthRuleAddsToCurrentHealthAndStopsAtMaxHealth) {
  struct Case {
    float health, maxHealth, oldValue, change, expected;
  };
  // The new health is the current health plus the change, capped at maxHealth: 90 + 30 would be
  // 120 and becomes 100, while 10 - 25 goes down to -15.
  const Case cases[] = {
      {50, 100, 50, 30, 80},
      {90, 100, 90, 30, 100},   // healing stops at maxHealth
      {40, 100, 999, 10, 50},   // the model's health counts, not the old value passed in
      {10, 100, 10, -25, -15},  // no lower bound
  };
  for (const Case& c : cases) {
    // Written straight into the model, which raises no event, so the last parsed entry belongs to
    // the ChangeAttribute call below.
    model->health = c.health;
    model->maxHealth = c.maxHealth;
    control->ChangeAttribute("health", c.oldValue, c.change);
    EXPECT_FLOAT_EQ(model->health, c.expected) << c.health << " + " << c.change;
    EXPECT_FLOAT_EQ(parsed.back().second, c.expected);
  }
}

TEST_F(AttributesTest, MoneyIsAdditiveAndUnknownNamesReportAnErrorAndZero) {
  // Unlike health, money is worked out from the old value passed in: 5 + 2.5 gives 7.5, whatever
  // the model held before.
  control->ChangeAttribute("money", 5.0f, 2.5f);
  EXPECT_FLOAT_EQ(model->money, 7.5f);
  engine::ScopedLogCapture log;
  // ChangeAttribute has no rule for speed, even though the model can read it by name. The model
  // keeps its 200, but the event still reports 0 as the new value, so listeners cannot take that
  // number for the stored one.
  control->ChangeAttribute("speed", 200.0f, 10.0f);
  EXPECT_TRUE(log->contains("Attribute model doesn't contain requested attrName field speed"));
  EXPECT_FLOAT_EQ(model->speed, 200);
  EXPECT_EQ(events.back(), "speed 200 0");
}

TEST_F(AttributesTest, TextChangesParseAndUnparsableTextsCountAsZero) {
  control->ChangeAttribute("money", std::string_view("1.5"), std::string_view("2"));
  EXPECT_FLOAT_EQ(model->money, 3.5f);
  // A text must parse as a whole: "4x" counts as 0, not as 4, so the result is 0 + 0 and replaces
  // the 3.5 from before.
  control->ChangeAttribute("money", std::string_view("lots"), std::string_view("4x"));
  EXPECT_FLOAT_EQ(model->money, 0);
}

TEST_F(AttributesTest, PickUpsChangeTheirAttributeByTheirValue) {
  engine::SceneObject& coin = world.createObject("Coin");
  auto& pickable = coin.addComponent<puppet_test::TestPickable>();
  pickable.attribute = "money";
  pickable.amount = 3;
  model->money = 2;
  // The pick-up's value is added to what the model holds, 2 + 3 = 5. The rock has no pickable
  // component, so picking it changes nothing.
  control->OnObjectPicked(game::PickedData{&coin});
  EXPECT_FLOAT_EQ(model->money, 5);
  control->OnObjectPicked(game::PickedData{&world.createObject("Rock")});
  EXPECT_FLOAT_EQ(model->money, 5);
}

TEST_F(AttributesTest, ByNameAccessKnowsHealthMoneyAndSpeedOnly) {
  EXPECT_FLOAT_EQ(std::any_cast<float>(model->Get("speed")), 200);
  EXPECT_FALSE(model->Get("maxHealth").has_value());
  EXPECT_FALSE(model->Get("").has_value());
  // Setting a name that is not accessible is ignored without an exception, just as reading one
  // gives an empty value.
  model->Set("maxHealth", 5.0f);
  EXPECT_FLOAT_EQ(model->maxHealth, 100);
  model->Set("money", 9.0f);
  EXPECT_FLOAT_EQ(model->money, 9);
  // The value must hold exactly a float. The integer 9 is rejected with an exception instead of
  // being converted, so callers have to write 9.0f.
  EXPECT_THROW(model->Set("money", 9), game::InvalidCastError);
}

}  // namespace
