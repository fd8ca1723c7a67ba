/*
 * Lets a test spawn a hub, raise events on it and read back what it asked of its components. The
 * fixture sets up process-wide settings, then the world, physics, container and description, in
 * that order. Spawning runs the factory, whose per-character bindings create the recorders and
 * store their addresses in the fixture. Animation and ragdoll write to one shared journal, so a
 * test can check the order of calls across both, while interaction keeps its own list.
 */
#pragma once
// A small real character scene for the hub tests: a world with physics, a scene
// container with the players registry and the character factory, a character
// description "Bob" whose model has two body parts with CollisionBinders, sockets, a
// bump holder and a height holder, and recording stand-ins for the character's
// animation, ragdoll and interaction components (in each character's container).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "game/composition/player_mono_installer.h"
#include "game/composition/players_manager.h"
#include "game/objects/i_carriable.h"
#include "game/objects/i_pickable.h"
#include "game/puppet/character_container.h"
#include "game/puppet/i_animation_control.h"
#include "game/puppet/i_interaction_control.h"
#include "game/puppet/i_ragdoll_control.h"
#include "game/puppet/player_control.h"
#include "engine/physics/physics_types.h"

namespace puppet_test {

using Journal = std::vector<std::string>;

// Stand-in for the animation component: records what the hub asks and lets a test
// fire animation events.
class RecordingAnimation : public engine::Component, public game::IAnimationControl {
 public:
  // Null until the fixture sets it just after the component is made; anything noted before that is
  // dropped.
  Journal* journal = nullptr;
  void note(const std::string& s) const {
    if (journal) journal->push_back(s);
  }
  engine::Animator* GetAnimator() const override { return nullptr; }
  void SetAnimator(engine::Animator*) override {}
  game::AnimationEventHandler* GetAnimationEventHandler() const override { return nullptr; }
  void SetAnimationEventHandler(game::AnimationEventHandler*) override {}
  // Only the attribute's name is looked at, so any reported change of health notes a Hit, a rise
  // included. Other attributes leave no entry.
  void AttributeChanged(const std::string& name, const std::string&, const std::string&) override {
    if (name == "health") note("animation:Hit");
  }
  void PlayerStartDying() override { note("animation:Die trigger"); }
  void SetModel(engine::SceneObject& model) override { note("animation:SetModel " + model.name()); }
  void Dispose() override {}
  void SetBool(std::string_view, bool) override {}
  void SetFloat(std::string_view, float) override {}
  void SetInteger(std::string_view, int) override {}
  void SetTrigger(std::string_view name) override { note("animation:trigger " + std::string(name)); }
  void SetRagdollAnimatorEnabled(bool) override {}
  void PlayState(std::string_view) override {}
  engine::AimIK* GetAimIK() const override { return nullptr; }
  // What the real component does when its event handler reports an event.
  void fire(const std::string& name) {
    // Listeners to the general event run before those of the Die event. Firing "Step" would raise
    // just the first, while "Die" raises both.
    AnimationEventCall.raise(name);
    if (name == "Die") AnimationEventDie.raise();
  }
};

// Records nothing but the start of dying. Model changes and impulses are accepted silently, so a
// test can't read them back from the journal.
class RecordingRagdoll : public engine::Component, public game::IRagdollControl {
 public:
  Journal* journal = nullptr;
  game::IRagdollModel* Model() const override { return nullptr; }
  void SetModel(game::IRagdollModel*) override {}
  void StartDying(game::IPlayerControl*) override {
    if (journal) journal->push_back("ragdoll:StartDying");
  }
  void ReceiveRagdollImpulse(const game::RagdollImpulseData&) override {}
  void SetModel(engine::SceneObject&) override {}
  void SetRagdollEnable(bool) override {}
  void SetDraggable(bool) override {}
};

// Stand-in for the interaction component: two hand slots.
class RecordingInteraction : public engine::Component, public game::IInteractionControl {
 public:
  // Indexed by the side's integer value, so sides have to be 0 or 1. Null means an empty hand, and
  // the items are not owned.
  game::ICarriable* slots[2] = {nullptr, nullptr};
  std::vector<std::string> calls;
  void SetModel(engine::SceneObject&) override {}
  void EnableInteractions(bool) override {}
  void SetInteraction(game::UpperBodySide side, engine::SceneObject*, float weight) override {
    // std::to_string writes a float with six decimals, so side 0 with weight 1 is recorded as
    // "SetInteraction 0 1.000000". Expected strings in tests must match that exactly.
    calls.push_back("SetInteraction " + std::to_string(static_cast<int>(side)) + " " + std::to_string(weight));
  }
  void Relax(game::UpperBodySide side) override { calls.push_back("Relax " + std::to_string(static_cast<int>(side))); }
  // The slot is filled before the event is raised, so a listener that calls IsCarrying already
  // sees the item. An item already in that hand is simply replaced, with no drop reported.
  void CarryItem(game::UpperBodySide side, game::ICarriable* c, game::CarryMotionType type) override {
    slots[static_cast<int>(side)] = c;
    OnItemLoadup.raise(side, c, type);
  }
  // Empties the hand without raising an event or adding to the call list; check it through
  // IsCarrying.
  void DropItem(game::UpperBodySide side) override { slots[static_cast<int>(side)] = nullptr; }
  game::ICarriable* IsCarrying(game::UpperBodySide side) const override { return slots[static_cast<int>(side)]; }
  // Records the find but picks nothing up, so the slots stay as they were. The item must not be
  // null, as its object's name is read.
  void OnCarriableFound(game::ICarriable* c) override {
    calls.push_back("OnCarriableFound " + c->GetGameObject().name());
  }
};

// A carriable and a pick-up on scene objects (their real classes come later).
class TestCarriable : public engine::Component, public game::ICarriable {
 public:
  bool canBeCarried = true;
  // Set by the test alone: Loadup and Drop do nothing, so this flag does not follow the calls the
  // hub makes.
  bool carried = false;
  game::IPlayerControl* PlayerControl() const override { return nullptr; }
  bool GetCanBeCarried() const override { return canBeCarried; }
  void SetCanBeCarried(bool value) override { canBeCarried = value; }
  bool GetEnabled() const override { return enabled(); }
  void SetEnabled(bool value) override { setEnabled(value); }
  game::CarryMotionType GetCarryMotionType() const override { return game::CarryMotionType::Side; }
  bool IsCarried() const override { return carried; }
  engine::SceneObject& GetGameObject() const override { return object(); }
  engine::Transform& GetTransform() const override { return transform(); }
  void Loadup(game::IPlayerControl*) override {}
  void Drop() override {}
  engine::Collider* TriggerCollider() const override { return nullptr; }
};

class TestPickable : public engine::Component, public game::IPickable {
 public:
  // By default a pick-up is worth 1 of "money"; a test overwrites these fields for other cases.
  std::string attribute = "money";
  float amount = 1;
  std::string AttributeName() const override { return attribute; }
  float Value() const override { return amount; }
};

// A template from an object in the scene-object format.
inline std::shared_ptr<engine::ObjectTemplate> makeTemplate(const engine::Json& object, const std::string& path) {
  // The JSON is stored as it is and the path is only a label here, so no file has to exist under
  // that name.
  auto t = std::make_shared<engine::ObjectTemplate>();
  t->root = object;
  t->path = path;
  return t;
}

class CharacterFixture {
 public:
  CharacterFixture();
  ~CharacterFixture();

  // One character from the factory.
  game::PlayerControl& spawn(game::PlayerType type = game::PlayerType::MainPlayer);
  // One frame lasts 0.01 s, the same as the fixed step chosen in settings(), so steps(50) is half
  // a second of game time.
  void steps(int count) {
    for (int i = 0; i < count; ++i) world.runFrame(0.01f);
  }

  // Declaration order matters: physics is a reference obtained from the world, so the world must
  // be constructed first. The container is declared after both and is therefore destroyed before
  // the world it works on.
  engine::World world;
  engine::PhysicsWorld& physics;
  std::unique_ptr<engine::Container> scene;
  // Plain pointers to objects owned elsewhere. The three recorder pointers stay null until a
  // character's container first makes them.
  game::CharacterContainer* bob = nullptr;
  Journal journal;
  RecordingAnimation* animation = nullptr;
  RecordingRagdoll* ragdoll = nullptr;
  RecordingInteraction* interaction = nullptr;
  game::PlayersManager* players = nullptr;
  game::PlayerControl::Factory* factory = nullptr;
};



namespace detail {
// Called while the world member is being initialised, so types, physics settings and the layer
// name are in place before the world exists. Layer 8 is the one the body parts in kModel use.
inline engine::WorldSettings settings() {
  game::registerSpawnTypes();
  engine::Physics::resetSettings();
  engine::Layers::setName(8, "Character");
  engine::WorldSettings s;
  s.fixedDeltaTime = 0.01f;
  return s;
}

// References are paths that start at the root's name, so renaming Model, Hips or Bump means
// changing "Model/Hips/Bump" too. Gravity is off so the parts don't fall while a test steps the
// world. The hips box spans heights 0.8 to 1.2 and the head sphere 1.4 to 1.8, so the two don't
// touch. Bump starts inactive, so finding it active shows that something switched it on.
inline const char* kModel = R"({
  "name": "Model",
  "components": [{"type": "CharacterBump", "BumpObject": {"ref": "Model/Hips/Bump"}}],
  "children": [
    {"name": "Hips", "layer": 8, "position": [0, 1, 0],
     "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}, {"type": "Rigidbody", "useGravity": false},
                    {"type": "CollisionBinder"}, {"type": "MaintainHeight"}, {"type": "RagdollAnimatorBinder"}],
     "children": [{"name": "Bump", "active": false},
                  {"name": "LeftHandSocket", "components": [{"type": "SimpleLocator"}]},
                  {"name": "RightHandSocket", "components": [{"type": "SimpleLocator"}]}]},
    {"name": "Head", "layer": 8, "position": [0, 1.6, 0],
     "components": [{"type": "SphereCollider", "radius": 0.2}, {"type": "Rigidbody", "useGravity": false},
                    {"type": "CollisionBinder"}]}
  ]})";

inline const char* kAttributes = R"({"name": "AttributeModel", "components": [{"type": "AttributesModel", "health": 100}]})";

// The names in the list differ from the names of the objects: "HUDLocator" points to the child
// Hud, 2 m up, and "AimingLocator" to Aim, 1 m up and 1 m ahead.
inline const char* kLocators = R"({
  "name": "Locators",
  "components": [{"type": "ServiceLocatorModel", "_serviceLocators": [
      {"name": "HUDLocator", "locatorTransform": {"ref": "Locators/Hud"}},
      {"name": "AimingLocator", "locatorTransform": {"ref": "Locators/Aim"}}]}],
  "children": [{"name": "Hud", "position": [0, 2, 0], "components": [{"type": "SimpleLocator"}]},
               {"name": "Aim", "position": [0, 1, 1], "components": [{"type": "SimpleLocator"}]}]})";
}  // namespace detail

inline CharacterFixture::CharacterFixture() : world(detail::settings()), physics(engine::installPhysics(world)) {
  scene = std::make_unique<engine::Container>(world, nullptr, nullptr);
  scene->setScene(world.activeScene());
  scene->setName("scene");
  scene->bind<game::PlayersManager>().fromNewComponentOnNewObject();
  // Each character gets its own recording animation, ragdoll and interaction in its
  // container, as it gets the real ones; the pointers are the last character's.
  game::PlayerMonoInstaller::Body body;
  // The outer function runs when a character's container is being set up and only binds; the inner
  // one runs when the component is asked for. Both keep `this`, so the fixture must stay at the
  // address where it was built.
  body.animation = [this](engine::Container& c) {
    c.bind<game::IAnimationControl>().to<RecordingAnimation>().fromMethod([this](engine::Container& cc) {
      auto& made = cc.addComponentInjected<RecordingAnimation>(cc.createObject("RecordingAnimation", "Controls"));
      made.journal = &journal;
      animation = &made;
      return &made;
    });
  };
  body.ragdoll = [this](engine::Container& c) {
    c.bind<game::IRagdollControl>().to<RecordingRagdoll>().fromMethod([this](engine::Container& cc) {
      auto& made = cc.addComponentInjected<RecordingRagdoll>(cc.createObject("RecordingRagdoll", "Controls"));
      made.journal = &journal;
      ragdoll = &made;
      return &made;
    });
  };
  body.interaction = [this](engine::Container& c) {
    c.bind<game::IInteractionControl>().to<RecordingInteraction>().fromMethod([this](engine::Container& cc) {
      auto& made = cc.addComponentInjected<RecordingInteraction>(cc.createObject("RecordingInteraction", "Controls"));
      interaction = &made;
      return &made;
    });
  };
  // The callback runs at later spawns, after this constructor has returned, so it holds its own
  // copy of the local body.
  game::PlayerControl::Factory::Bind(*scene, 0, true,
                                     [body](engine::Container& c) { game::PlayerMonoInstaller::Install(c, body); });
  // All bindings have to be in place before build, and the two resolves below come after it.
  scene->build();
  players = &scene->resolve<game::PlayersManager>();
  factory = &scene->resolve<game::PlayerControl::Factory>();

  // The description is only a source of templates. It is switched off before its component is
  // added, and spawn passes it to the factory directly, so it needs no binding.
  engine::SceneObject& description = world.createObject("Bob");
  description.setActive(false);
  bob = &description.addComponent<game::CharacterContainer>();
  bob->Mesh = makeTemplate(engine::Json::parse(detail::kModel), "Characters/BobModel.json");
  bob->AttributeModel = makeTemplate(engine::Json::parse(detail::kAttributes), "Characters/BobAttributes.json");
  bob->ServiceLocatorsModel = makeTemplate(engine::Json::parse(detail::kLocators), "Characters/BobLocators.json");
}

// These settings are shared by the whole process, so they are put back for the next test. This
// body runs before the members are destroyed, so the world is still alive at this point.
inline CharacterFixture::~CharacterFixture() {
  engine::Physics::resetSettings();
  engine::Layers::resetToDefaults();
}

// A second spawn overwrites the recorder pointers, so a test with two characters should copy the
// first one's before spawning again. The journal is not cleared in between and holds entries from
// both.
inline game::PlayerControl& CharacterFixture::spawn(game::PlayerType type) { return factory->Create(bob, type); }

}  // namespace puppet_test
