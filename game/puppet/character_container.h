#pragma once
// The designer's description of a character: the templates a character is built from
// at spawn. The hub reads `Mesh`, `AttributeModel`, `ServiceLocatorsModel` and the
// name of this component's scene object; the other fields are descriptive.
#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class CharacterContainer : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<CharacterContainer>& t) {
    t.field("Name", &CharacterContainer::Name);
    t.field("RigidBody", &CharacterContainer::RigidBody);
    t.field("CollisionModel", &CharacterContainer::CollisionModel);
    t.field("Mesh", &CharacterContainer::Mesh);
    t.field("AnimatorController", &CharacterContainer::AnimatorController);
    t.field("AnimationEventHandler", &CharacterContainer::AnimationEventHandler);
    t.field("AttributeModel", &CharacterContainer::AttributeModel);
    t.field("PlayerActor", &CharacterContainer::PlayerActor);
    t.field("ServiceLocatorsModel", &CharacterContainer::ServiceLocatorsModel);
  }

  std::string Name;
  engine::Ref<engine::Rigidbody> RigidBody;
  std::shared_ptr<engine::ObjectTemplate> CollisionModel;
  // The visible, physical character model instantiated at spawn.
  std::shared_ptr<engine::ObjectTemplate> Mesh;
  std::shared_ptr<engine::AnimatorController> AnimatorController;
  // The object of the model's animation event handler (descriptive).
  engine::Ref<engine::SceneObject> AnimationEventHandler;
  // A template carrying an AttributesModel.
  std::shared_ptr<engine::ObjectTemplate> AttributeModel;
  std::shared_ptr<engine::ObjectTemplate> PlayerActor;
  // A template carrying a component that implements IServiceLocatorsModel.
  std::shared_ptr<engine::ObjectTemplate> ServiceLocatorsModel;
};

}  // namespace game
