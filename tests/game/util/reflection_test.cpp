// Shallow copies through field descriptions: every described field, or only the plain
// standard types; injected services are never copied.
#include <gtest/gtest.h>

#include "engine/math/vector3.h"
#include "game/data/level_access_status.h"
#include "game/util/reflection.h"

namespace {

// Empty on purpose: the tests need only an address for the injected pointer to hold.
struct Service {};

// The default name differs from the source's, so a copy that left out the base class's fields
// would still read "fresh".
struct BaseRecord {
  virtual ~BaseRecord() = default;
  std::string name = "fresh";
  static void describe(engine::TypeBuilder<BaseRecord>& t) { t.field("name", &BaseRecord::name); }
};

// Each default differs from the value the fixture sets, which lets a test tell a copied field from
// one left as constructed.
struct Record : BaseRecord {
  int32_t count = 0;
  std::vector<int> numbers;
  std::optional<std::string> label;
  engine::Vector3 place{1, 2, 3};  // a game-engine type, not a plain standard one
  game::LevelAccessStatus status = game::LevelAccessStatus::Locked;
  Service* _service = nullptr;
  static void describe(engine::TypeBuilder<Record>& t) {
    t.field("count", &Record::count);
    t.field("numbers", &Record::numbers);
    t.field("label", &Record::label);
    t.field("place", &Record::place);
    t.field("status", &Record::status);
    // Registered through inject() and not field(), which is what keeps the pointer out of a copy.
    t.inject("_service", &Record::_service);
  }
};

class ShallowCopy : public ::testing::Test {
 protected:
  // The registry is global and the fixture is built anew for each test, so in one run the same two
  // types are added repeatedly under the same names.
  ShallowCopy() {
    auto& registry = engine::TypeRegistry::global();
    registry.add<BaseRecord>("ReflectionTestBase");
    registry.add<Record, BaseRecord>("ReflectionTestRecord");
    source.name = "source";
    source.count = 7;
    source.numbers = {1, 2, 3};
    source.label = "tagged";
    source.place = {9, 9, 9};
    source.status = game::LevelAccessStatus::Unlocked;
    source._service = &service;
  }
  Service service;
  Record source;
};

TEST_F(ShallowCopy, CopiesEveryDescribedFieldOfTheClassAndItsBasesButNotInjectedOnes) {
  auto copy = game::Reflection::MakeShallowCopy(source, false);
  EXPECT_EQ(copy->name, "source");
  EXPECT_EQ(copy->count, 7);
  EXPECT_EQ(copy->numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(copy->label, "tagged");
  EXPECT_EQ(copy->place, (engine::Vector3{9, 9, 9}));
  EXPECT_EQ(copy->status, game::LevelAccessStatus::Unlocked);
  // The source's pointer is set, so null here means it was skipped and not that there was nothing
  // to copy.
  EXPECT_EQ(copy->_service, nullptr);
}

TEST_F(ShallowCopy, WithSimpleTypesOnlyOtherFieldsKeepTheirFreshValues) {
  auto copy = game::Reflection::MakeShallowCopy(source, true);
  EXPECT_EQ(copy->name, "source");
  EXPECT_EQ(copy->count, 7);
  // A list of integers is copied (as a value: same elements, its own storage).
  EXPECT_EQ(copy->numbers, source.numbers);
  EXPECT_NE(copy->numbers.data(), source.numbers.data());
  EXPECT_EQ(copy->label, "tagged");
  EXPECT_EQ(copy->place, (engine::Vector3{1, 2, 3}));
  // The enum is left out just like the engine vector, though it is stored as a plain number. The
  // string, integer, list and optional above count as simple.
  EXPECT_EQ(copy->status, game::LevelAccessStatus::Locked);
}

TEST_F(ShallowCopy, AnUnregisteredClassCannotBeCopied) {
  struct Unknown {};
  // The class is looked up at run time: an unregistered one compiles and then throws.
  EXPECT_THROW(game::Reflection::MakeShallowCopy(Unknown{}, false), std::invalid_argument);
  EXPECT_TRUE(game::Reflection::IsSimpleType(typeid(std::vector<std::string>)));
  EXPECT_FALSE(game::Reflection::IsSimpleType(typeid(engine::Vector3)));
}

}  // namespace
