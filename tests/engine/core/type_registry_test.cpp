// Field descriptions: declaration order with bases first, copying by flag, creation
// through a base, and the written form of values.
#include <gtest/gtest.h>

#include "core_test_support.h"
#include "engine/core/field_codec.h"

namespace {

// Checks how field descriptions drive writing to JSON, reading from it, copying by flag and
// creating an object from its registered name. Each test registers the types first, then passes
// the type's info together with an object to the engine's field functions. Derived has two bases,
// so the fields of Base are also a test of pointer adjustment.
struct Base {
  virtual ~Base() = default;
  int id = 0;
  static void describe(engine::TypeBuilder<Base>& t) { t.field("id", &Base::id); }
};

// Neither described nor registered, so its member does not show up in the JSON.
struct Other {
  virtual ~Other() = default;
  int padding = 5;
};

struct Derived : Other, Base {
  std::string name = "default";
  float weight = 1;
  std::optional<std::string> comment;
  std::vector<engine::Vector2> points;
  static void describe(engine::TypeBuilder<Derived>& t) {
    // Carries the exposed flag that the copy test selects by, yet is written to JSON like the
    // rest.
    t.exposed("name", &Derived::name);
    t.field("weight", &Derived::weight);
    t.field("comment", &Derived::comment);
    t.field("points", &Derived::points);
  }
};

void registerTypes() {
  auto& r = engine::TypeRegistry::global();
  r.add<Base>("Base");
  r.add<Derived, Base>("Derived");
}

TEST(TypeRegistry, WritesBaseFieldsFirstInDeclarationOrder) {
  registerTypes();
  const engine::TypeInfo* info = engine::TypeRegistry::global().find("Derived");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->derivesFrom(typeid(Base)));
  std::unique_ptr<Base> made = info->createAs<Base>();  // pointer adjusted past the other base
  ASSERT_NE(made, nullptr);
  auto* d = dynamic_cast<Derived*>(made.get());
  ASSERT_NE(d, nullptr);
  d->id = 3;
  d->points = {{1, 2}};
  engine::WriteContext wc;
  EXPECT_EQ(engine::writeFields(*info, d, wc).dump(),
            R"({"id":3,"name":"default","weight":1.0,"comment":null,"points":[[1.0,2.0]]})");
}

TEST(TypeRegistry, ReadsKnownKeysAndLeavesMissingOnesAlone) {
  registerTypes();
  const engine::TypeInfo& info = *engine::TypeRegistry::global().find<Derived>();
  Derived d;
  engine::ReadContext rc(nullptr, {"test.json", "", "Derived", ""});
  // The last argument lets the unknown key "extra" pass; the call below leaves it out and throws.
  engine::readFields(info, &d, engine::Json::parse(R"({"id": 9, "comment": "hi", "extra": 1})"), rc, {}, true);
  EXPECT_EQ(d.id, 9);
  EXPECT_EQ(d.comment, "hi");
  EXPECT_EQ(d.name, "default");
  EXPECT_FLOAT_EQ(d.weight, 1);
  EXPECT_THROW(engine::readFields(info, &d, engine::Json::parse(R"({"extra": 1})"), rc), engine::ContentError);
}

TEST(TypeRegistry, CopiesOnlyFieldsWithTheFlag) {
  registerTypes();
  const engine::TypeInfo& info = *engine::TypeRegistry::global().find<Derived>();
  Derived from, to;
  from.id = 4;
  from.name = "copied";
  from.weight = 9;
  // Only name has this flag, so id and weight keep their defaults until the serialized copy, which
  // reaches the base field too.
  engine::copyFields(info, &to, &from, engine::kFieldExposed);
  EXPECT_EQ(to.name, "copied");
  EXPECT_EQ(to.id, 0);
  EXPECT_FLOAT_EQ(to.weight, 1);
  engine::copyFields(info, &to, &from, engine::kFieldSerialized);
  EXPECT_EQ(to.id, 4);
  EXPECT_FLOAT_EQ(to.weight, 9);
}

}  // namespace
