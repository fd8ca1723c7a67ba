#pragma once
// Small services and components for the container tests, and a world with a fixed step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core_types.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/di/di_types.h"

namespace di_test {

// The message of the injection error `f` throws, or "<no error>".
inline std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const engine::InjectionError& ex) {
    return ex.what();
  }
  return "<no error>";
}

using Journal = std::vector<std::string>;
inline Journal& journal() {
  static Journal j;
  return j;
}

struct IClock {
  virtual ~IClock() = default;
  virtual int now() const = 0;
};
struct IStore {
  virtual ~IStore() = default;
  virtual std::string id() const = 0;
};
struct IHud {
  virtual ~IHud() = default;
  virtual std::string label() const = 0;
};
struct IMissing {
  virtual ~IMissing() = default;
};

struct Clock : IClock {
  int now() const override { return 42; }
};
struct Store : IStore {
  explicit Store(std::string n = "store") : name(std::move(n)) {}
  std::string name;
  std::string id() const override { return name; }
};
// Two interfaces, so the second one's pointer differs from the object's.
struct Dual : IClock, IStore {
  int now() const override { return 7; }
  std::string id() const override { return "dual"; }
};

// A plain service with injected fields: one required, one optional, the container.
struct Service {
  Service() { journal().push_back("Service"); }
  IClock* _clock = nullptr;
  IMissing* _missing = nullptr;
  engine::Container* _container = nullptr;
  static void describe(engine::TypeBuilder<Service>& t) {
    t.inject("_clock", &Service::_clock);
    t.inject("_missing", &Service::_missing, true);
    t.inject("_container", &Service::_container);
  }
};

// Plain classes that note their construction, for the order of eager singles.
template <int N>
struct Noted {
  Noted() { journal().push_back("Noted" + std::to_string(N)); }
};
struct NeedsNoted3 {
  NeedsNoted3() { journal().push_back("NeedsNoted3"); }
  Noted<3>* _three = nullptr;
  static void describe(engine::TypeBuilder<NeedsNoted3>& t) { t.inject("_three", &NeedsNoted3::_three); }
};

struct CycleB;
struct CycleA {
  CycleB* _b = nullptr;
  static void describe(engine::TypeBuilder<CycleA>& t) { t.inject("_b", &CycleA::_b); }
};
struct CycleB {
  CycleA* _a = nullptr;
  static void describe(engine::TypeBuilder<CycleB>& t) { t.inject("_a", &CycleB::_a); }
};

// A plain class built by its constructor with resolved arguments.
struct Processor {
  Processor(IClock& clock, engine::Container* container) : clock(&clock), container(container) {}
  IClock* clock;
  engine::Container* container;
};

// A component whose interface comes first, so its Component part is not at offset 0.
class Hud : public IHud, public engine::Component {
 public:
  std::string text = "hud";
  IClock* _clock = nullptr;
  int clockAtCreate = -1;
  std::string label() const override { return text; }
  void onCreate() override {
    clockAtCreate = _clock ? _clock->now() : -1;
    journal().push_back("Hud.create:" + text);
  }
  static void describe(engine::TypeBuilder<Hud>& t) {
    t.field("text", &Hud::text);
    t.inject("_clock", &Hud::_clock, true);
  }
};

// Reads its injected fields in onCreate.
class Reader : public engine::Component {
 public:
  IHud* _hud = nullptr;
  IClock* _clock = nullptr;
  IMissing* _missing = nullptr;
  engine::Container* _container = nullptr;
  std::string hudAtCreate = "<none>";
  int clockAtCreate = -1;
  void onCreate() override {
    hudAtCreate = _hud ? _hud->label() : "<null>";
    clockAtCreate = _clock ? _clock->now() : -1;
  }
  static void describe(engine::TypeBuilder<Reader>& t) {
    t.inject("_hud", &Reader::_hud);
    t.inject("_clock", &Reader::_clock, true);
    t.inject("_missing", &Reader::_missing, true);
    t.inject("_container", &Reader::_container);
  }
};

// Pooled scene objects.
class Bullet : public engine::Component {
 public:
  int damage = 0;
  IClock* _clock = nullptr;
  static void describe(engine::TypeBuilder<Bullet>& t) { t.inject("_clock", &Bullet::_clock); }
};

// Actions made by class key.
struct Action {
  virtual ~Action() = default;
  virtual std::string kind() const { return "Action"; }
  IClock* _clock = nullptr;
  static void describe(engine::TypeBuilder<Action>& t) { t.inject("_clock", &Action::_clock); }
};
struct WaitAction : Action {
  std::string kind() const override { return "WaitAction"; }
};
struct JumpAction : Action {
  std::string kind() const override { return "JumpAction"; }
};

inline void registerTestTypes() {
  engine::registerDiTypes();
  auto& r = engine::TypeRegistry::global();
  r.add<Service>("Service");
  r.add<NeedsNoted3>("NeedsNoted3");
  r.add<CycleA>("CycleA");
  r.add<CycleB>("CycleB");
  r.add<Hud, engine::Component>("Hud");
  r.add<Reader, engine::Component>("Reader");
  r.add<Bullet, engine::Component>("Bullet");
  r.add<Action>("Action");
  r.add<WaitAction, Action>("WaitAction");
  r.add<JumpAction, Action>("JumpAction");
}

inline engine::WorldSettings settings(const std::filesystem::path& content = {}) {
  registerTestTypes();
  engine::WorldSettings s;
  s.contentDir = content;
  s.fixedDeltaTime = 0.01f;
  return s;
}

}  // namespace di_test
