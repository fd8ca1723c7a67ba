#pragma once
// The hub of a character, on the character's root object. It assembles the character
// when spawned (instantiates the model and hands it to its components), forwards each
// IPlayerControl operation to the component doing the work, and relays the
// components' events under the character-level names. The components come from the
// character's own sub-container (PlayerMonoInstaller); each is optional, and an
// operation whose component is missing does nothing (or answers empty).
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/factory.h"
#include "game/composition/i_service_locators.h"
#include "game/puppet/character_bump.h"
#include "game/puppet/i_animation_control.h"
#include "game/puppet/i_attach_control.h"
#include "game/puppet/i_attributes_control.h"
#include "game/puppet/i_body_physics.h"
#include "game/puppet/i_collision_control.h"
#include "game/puppet/i_interaction_control.h"
#include "game/puppet/i_movement_controller.h"
#include "game/puppet/i_player_control.h"
#include "game/puppet/i_ragdoll_control.h"
#include "game/puppet/i_view_control.h"
#include "game/puppet/player_type.h"

namespace engine {
class Container;
class ObjectTemplate;
class RectTransform;
}

namespace game {

class CharacterContainer;
class PlayersManager;
class RagdollAnimatorBinder;

class PlayerControl : public engine::Component, public IPlayerControl {
 public:
  class Factory;

  static void describe(engine::TypeBuilder<PlayerControl>& t);

  // --- Spawning (the pool's callbacks) ---------------------------------------------
  // Builds the character from `container`; the type is not used here.
  void OnSpawned(CharacterContainer* container, PlayerType playerType);
  // Detaches the relays of OnSpawned, then disposes the attributes and collision components.
  void OnDespawned();
  // Nothing returns a hub to its pool during a level.
  void Dispose() {}

  // An overhead display for `hub` from `hudTemplate`, taken from the global pool under
  // `canvas` at zero offset, its HUDView filled with the hub, the actor and the canvas.
  // Nothing in the game calls it.
  static engine::SceneObject& CreateHUD(const std::shared_ptr<engine::ObjectTemplate>& hudTemplate,
                                        engine::RectTransform& canvas, IPlayerControl* hub, IActor* actor);

  // --- IPlayerControl --------------------------------------------------------------
  ICollisionControl* collisionControl() const override { return _collisionControl.get(); }
  engine::Transform& transform() const override { return Component::transform(); }
  engine::Animator* animator() const override;
  engine::Rigidbody* rigidBody() const override;
  engine::AimIK* aimIK() const override;
  IActor* actor() const override { return _playerActor; }
  engine::Vector3 GetViewVector() const override;
  engine::Vector3 Velocity() const override;
  void SetBool(std::string_view name, bool value) override;
  void SetFloat(std::string_view name, float value) override;
  void SetInteger(std::string_view name, int value) override;
  void SetTrigger(std::string_view name) override;
  void SetMoveVector(engine::Vector2 moveVector) override;
  engine::Vector3 GetMoveVector() const override;
  void PlayState(std::string_view state) override;
  void SetPhysicalState(const std::shared_ptr<CharacterMovementState>& state) override;
  void SetRagdollAnimatorEnabled(bool enabled) override;
  void IgnoreCollision(engine::Collider& collider, bool value) override;
  void SetRagdollActive(bool active) override;
  void SetDraggable(bool draggable) override;
  void KnockOut(float time) override;
  void GetUp() override;
  void SetMaintainHeight(bool enabled) override;
  engine::Transform* GetSocket(std::string_view socketName) const override;
  std::optional<ServiceLocator> GetServiceLocator(std::string_view locatorName) const override;
  engine::Vector3 GetBodyCenter() const override;
  engine::Transform* GetBodyTransform() const override;
  void SetBodyCenter(engine::Vector3 position) override;
  void AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) override;
  engine::Rigidbody* GetConnectedBody(AttachedHand hand) const override;
  bool IsConnected(AttachedHand hand) const override;
  void SetAttachEnabled(bool value) override;
  void SetBreakForce(float force) override;
  void SetBreakTorque(float torque) override;
  void CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) override;
  void DropItem(UpperBodySide side) override;
  ICarriable* IsCarrying(UpperBodySide side) const override;
  std::vector<ICarriable*> IsCarryingAnything() const override;
  ICarriable* IsCarrying(std::string_view itemName) const override;
  void EnableBumpObject(bool enabled) override;
  void EnableInteractions(bool enabled) override;
  void SetInteraction(UpperBodySide side, engine::SceneObject* target, float weight) override;
  std::any GetAttribute(std::string_view attributeName) const override;
  void SetAttribute(std::string_view attributeName, const std::any& value) override;

  // --- Fields ----------------------------------------------------------------------
  engine::Ref<IAttributesControl> _attributesControl;
  engine::Ref<ICollisionControl> _collisionControl;
  engine::Ref<IAnimationControl> _animationControl;
  engine::Ref<IViewControl> _viewControl;
  engine::Ref<IServiceLocators> _serviceLocators;
  engine::Ref<IRagdollControl> _ragdollControl;
  engine::Ref<IAttachControl> _attachControl;
  engine::Ref<IInteractionControl> _interactionControl;
  // Nothing assigns or reads it.
  IActor* _playerActor = nullptr;
  // Filled at spawn from the model.
  engine::Ref<IMovementController> devezOrizController;
  engine::Ref<IBodyPhysics> devezOrizPhysics;
  engine::Ref<CharacterBump> bumpObject;
  // The character's sub-container: the model is instantiated through it.
  engine::Container* _container = nullptr;

 private:
  // Attaches (true) or detaches (false) every relay of the spawn's last step.
  void Wire(bool attach);
  RagdollAnimatorBinder* FindRagdollAnimatorBinder() const;

  void OnItemLoadup(UpperBodySide side, ICarriable* carriable, CarryMotionType type);
  void OnItemDrop(UpperBodySide side, ICarriable* carriable, CarryMotionType type);
  void OnAttributeChanged(const std::string& name, const std::string& oldValue, const std::string& newValue);
  void OnAttributeChangedParsed(const std::string& name, float oldValue, float newValue);
  void OnAllHealthLost();
  void OnAnimationEventDie();
  void OnAnimationEventCall(const std::string& name);
  void OnDeltaPosition(engine::Vector3 delta);
  void OnDeltaRotation(engine::Quaternion delta);
  void OnTriggerEnter(engine::Collider& collider);
  void OnTriggerStay(engine::Collider& collider);
  void OnCollisionEnter(const engine::Collision& collision);
  void OnObjectPicked(const PickedData& picked);
  void OnJointAttached(AttachedHand hand, engine::Rigidbody* body);
  void OnJointBroke(AttachedHand hand, engine::Rigidbody* body);
  void OnKnockedOut();

  bool wired_ = false;
};

// Creates characters: takes a hub from the container's pool (which runs its spawn),
// then registers it with the players registry by its type.
class PlayerControl::Factory {
 public:
  using Pool = engine::MemoryPool<PlayerControl, CharacterContainer*, PlayerType>;

  static void describe(engine::TypeBuilder<Factory>& t);

  // NPC registers as an enemy, MainPlayer as a main character; any other value throws
  // std::out_of_range naming "playerType" (the hub is spawned and stays unregistered).
  PlayerControl& Create(CharacterContainer* container, PlayerType playerType);

  // Binds the pool of hubs (each from its own sub-container on a new object
  // "PlayerControl" under "PlayerControls", installed by `installCharacter`, by default
  // PlayerMonoInstaller) and this factory in `container`.
  static void Bind(engine::Container& container, size_t initialSize, bool sceneObjectPool,
                   std::function<void(engine::Container&)> installCharacter = {});

  Pool* _pool = nullptr;
  PlayersManager* _playersManager = nullptr;
};

}  // namespace game
