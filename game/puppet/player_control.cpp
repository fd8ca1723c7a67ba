/*
 * Builds a character out of templates and then acts as the switchboard between its components and
 * the rest of the game. Spawning copies the templates, hands the model to each component and, as
 * the last step, links all events through Wire; despawning undoes the links before disposing.
 * Commands travel inward, from the IPlayerControl methods to one component each, while events
 * travel outward through the relay handlers. A few links join two components directly, bypassing
 * the hub. The nested factory spawns hubs from a pool and registers them by type.
 */
#include "game/puppet/player_control.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/di/container.h"
#include "engine/ik/aim_ik.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/composition/i_service_locators_model.h"
#include "game/composition/player_mono_installer.h"
#include "game/composition/players_manager.h"
#include "game/composition/simple_locator.h"
#include "game/objects/collision_binder.h"
#include "game/objects/i_carriable.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/character_container.h"
#include "game/puppet/i_damage_data.h"
#include "game/puppet/ragdoll_impulse_data.h"
#include "game/puppet/hud_view.h"
#include "game/puppet/maintain_height.h"
#include "game/pools/global_pool.h"
#include "game/pools/mega_pool.h"
#include "game/pools/pool_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/puppet/ragdoll_animator_binder.h"

namespace game {

namespace {
// Subscribes or unsubscribes the same handler, so attaching and detaching stay one list.
template <typename E, typename T, typename M>
void link(bool attach, E& event, T* owner, M method) {
  // Both directions take the same owner and method pair, so a handler added through this helper is
  // removed by the same line of Wire. A link written as a plain subscribe would stay attached
  // after despawn.
  if (attach) event.subscribe(owner, method);
  else event.unsubscribe(owner, method);
}

// Finds the scene object behind an interface reference. The interface type need not derive from
// Component, so the cast goes through the object's real type; an empty reference, or an
// implementation that is not a component, gives null.
template <typename I>
engine::SceneObject* objectOf(const engine::Ref<I>& ref) {
  auto* component = dynamic_cast<engine::Component*>(ref.get());
  return component ? &component->object() : nullptr;
}
}  // namespace

void PlayerControl::describe(engine::TypeBuilder<PlayerControl>& t) {
  // The trailing true makes an injection optional, which is why the methods below test each of
  // these references before using it. A new use of one of them needs the same test.
  t.inject("_attributesControl", &PlayerControl::_attributesControl, true);
  t.inject("_collisionControl", &PlayerControl::_collisionControl, true);
  t.inject("_animationControl", &PlayerControl::_animationControl, true);
  t.inject("_viewControl", &PlayerControl::_viewControl, true);
  t.inject("_serviceLocators", &PlayerControl::_serviceLocators, true);
  t.inject("_ragdollControl", &PlayerControl::_ragdollControl, true);
  t.inject("_attachControl", &PlayerControl::_attachControl, true);
  t.inject("_interactionControl", &PlayerControl::_interactionControl, true);
  t.inject("_container", &PlayerControl::_container, true);
}

// --- Spawning --------------------------------------------------------------------------

void PlayerControl::OnSpawned(CharacterContainer* container, PlayerType) {
  // Checked before anything is copied or linked, so a refused spawn leaves the hub unwired and
  // without a half-built model.
  if (!container) throw std::invalid_argument("PlayerControl: spawned without a CharacterContainer");
  // Copies a template under `parent`, through the character's own container when there is one and
  // straight into the world otherwise. With atOrigin the copy gets zero position and identity
  // rotation; without it those two options are left as they were constructed.
  auto copyOf = [this](const engine::ObjectTemplate& source, engine::SceneObject& parent, bool atOrigin) -> engine::SceneObject& {
    engine::InstantiateOptions options;
    options.parent = &parent;
    if (atOrigin) {
      options.position = engine::Vector3{};
      options.rotation = engine::Quaternion::identity();
    }
    return _container ? _container->instantiate(source, options) : engine::instantiate(world(), source, options);
  };

  // 1. Named reference points.
  if (container->ServiceLocatorsModel) {
    // The reference points hang under the hub itself, not under the model, so they exist even for
    // a character without a Mesh. The copy is made whether or not a _serviceLocators component is
    // there to receive it.
    engine::SceneObject& locators = copyOf(*container->ServiceLocatorsModel, object(), false);
    if (_serviceLocators) _serviceLocators->SetModel(locators.getComponentInChildren<IServiceLocatorsModel>(true));
  }
  // 2. Attributes (the component makes its own copy).
  if (_attributesControl && container->AttributeModel) _attributesControl->SetModel(*container->AttributeModel);
  // 3. Name.
  object().setName("PlayerControl (" + container->object().name() + ")");

  // 4. The model, under the view component.
  engine::SceneObject* model = nullptr;
  // The model goes under the view component's object if there is one, else directly under the hub.
  // Without a Mesh the error is logged and spawning goes on: steps 5 to 8 are skipped, but the
  // relays of step 9 are still linked for the components that exist.
  if (container->Mesh) {
    engine::SceneObject* viewObject = _viewControl ? &_viewControl->GetGameObject() : &object();
    model = &copyOf(*container->Mesh, *viewObject, true);
  } else {
    engine::Log::error("PlayerControl: {0} has no Mesh template", container->object().name());
  }

  // The components receive the model before Wire links their events to the hub, so whatever they
  // raise while taking it in is not relayed under the character-level names.
  if (model) {
    // 5.
    if (_viewControl) _viewControl->SetModel(*model);
    if (_collisionControl) _collisionControl->SetModel(model->transform());
    // 6. Every body part reports its contacts to the collision component.
    if (ICollisionControl* collision = _collisionControl.get()) {
      // A model can carry many binders, one for each part that reports contacts. They feed the
      // collision component directly; what that component raises in turn reaches the hub through
      // the links in Wire.
      for (CollisionBinder* binder : model->getComponentsInChildren<CollisionBinder>(true)) {
        binder->OnCollisionEnterAction.subscribe(collision, &ICollisionControl::OnCollisionEnterBinder);
        binder->OnTriggerEnterAction.subscribe(collision, &ICollisionControl::OnTriggerEnterBinder);
        binder->OnTriggerStayAction.subscribe(collision, &ICollisionControl::OnTriggerStayBinder);
      }
    }
    // 7. The movement controller on the model root, the body physics and the bump holder.
    devezOrizController = model->getComponent<IMovementController>();
    // The controller is looked up on the model's root object, while the physics and the bump
    // holder may sit anywhere in its hierarchy. All three must be found before Wire(true), because
    // Wire reads the controller reference to link KnockedOut; a controller assigned later would
    // not have its knock-outs relayed.
    devezOrizPhysics = model->getComponentInChildren<IBodyPhysics>(true);
    bumpObject = model->getComponentInChildren<CharacterBump>(true);
    // 8.
    if (_animationControl) _animationControl->SetModel(*model);
    if (_ragdollControl) _ragdollControl->SetModel(*model);
    if (_attachControl) _attachControl->SetModel(object());
    if (_interactionControl) _interactionControl->SetModel(*model);
  }
  // 9.
  Wire(true);
}

// Unlinks first, so that anything the attributes or collision component raises while being
// disposed no longer reaches this hub or its sibling components through the links made in Wire.
void PlayerControl::OnDespawned() {
  Wire(false);
  if (_attributesControl) _attributesControl->Dispose();
  if (_collisionControl) _collisionControl->Dispose();
}

// Holds the whole list of links for both directions. The guard makes repeated calls harmless: a
// second attach would otherwise subscribe every handler twice and relay each event twice, and a
// detach without an earlier attach does nothing. Detaching looks the components up again, so the
// references must still point at the components used for attaching.
void PlayerControl::Wire(bool attach) {
  if (attach == wired_) return;
  wired_ = attach;
  IAttributesControl* attributes = _attributesControl.get();
  ICollisionControl* collision = _collisionControl.get();
  IAnimationControl* animation = _animationControl.get();
  IRagdollControl* ragdoll = _ragdollControl.get();
  IAttachControl* attachHands = _attachControl.get();
  IInteractionControl* interaction = _interactionControl.get();
  IMovementController* controller = devezOrizController.get();

  if (interaction) {
    link(attach, interaction->OnItemLoadup, this, &PlayerControl::OnItemLoadup);
    link(attach, interaction->OnItemDrop, this, &PlayerControl::OnItemDrop);
  }
  // The hub's own handlers are linked here, ahead of the links between components further down. As
  // handlers run in the order they were linked, moving a block changes who hears an event first.
  if (attributes) {
    link(attach, attributes->AttributeChanged, this, &PlayerControl::OnAttributeChanged);
    link(attach, attributes->AttributeChangedParsed, this, &PlayerControl::OnAttributeChangedParsed);
    link(attach, attributes->AllHealthLostEvent, this, &PlayerControl::OnAllHealthLost);
  }
  if (animation) {
    link(attach, animation->AnimationEventDie, this, &PlayerControl::OnAnimationEventDie);
    link(attach, animation->AnimationEventCall, this, &PlayerControl::OnAnimationEventCall);
    link(attach, animation->OnDeltaPosition, this, &PlayerControl::OnDeltaPosition);
    link(attach, animation->OnDeltaRotation, this, &PlayerControl::OnDeltaRotation);
  }
  if (collision) {
    link(attach, collision->OnTriggerEnterEvent, this, &PlayerControl::OnTriggerEnter);
    link(attach, collision->OnTriggerStayEvent, this, &PlayerControl::OnTriggerStay);
    link(attach, collision->OnCollisionEnterEvent, this, &PlayerControl::OnCollisionEnter);
  }
  // The ragdoll hears of dying first, before the registry, actors and level scripts.
  if (ragdoll) link(attach, PlayerStartDyingEvent, ragdoll, &IRagdollControl::StartDying);
  // Losing all health sets off a chain: OnAllHealthLost, linked above, raises
  // PlayerStartDyingEvent, which reaches the ragdoll; then collision is disabled, and then the
  // animation component is told to start dying. The character is switched off later, when the
  // animation reports its die event.
  if (attributes) {
    if (collision) link(attach, attributes->AllHealthLostEvent, collision, &ICollisionControl::Disable);
    if (animation) {
      link(attach, attributes->AttributeChanged, animation, &IAnimationControl::AttributeChanged);
      link(attach, attributes->AllHealthLostEvent, animation, &IAnimationControl::PlayerStartDying);
    }
  }
  // A link between two components is made if both are present. Without attributes, for example,
  // damage found by the collision component goes nowhere, while picked objects are still relayed
  // by the hub.
  if (collision) {
    if (attributes) link(attach, collision->PlayerRecieveDamaged, attributes, &IAttributesControl::RecieveDamage);
    // The attributes change first, so that the picked event's handlers see the new value.
    if (attributes) link(attach, collision->OnObjectPicked, attributes, &IAttributesControl::OnObjectPicked);
    link(attach, collision->OnObjectPicked, this, &PlayerControl::OnObjectPicked);
    if (interaction) link(attach, collision->OnCarriableFound, interaction, &IInteractionControl::OnCarriableFound);
    if (ragdoll) link(attach, collision->PlayerRecieveRagdollImpulse, ragdoll, &IRagdollControl::ReceiveRagdollImpulse);
  }
  if (attachHands) {
    link(attach, attachHands->OnJointAttachedEvent, this, &PlayerControl::OnJointAttached);
    link(attach, attachHands->OnJointBrokeEvent, this, &PlayerControl::OnJointBroke);
  }
  // The knock-out notice comes from the movement controller, although the KnockOut command below
  // goes to the body physics. A character without a controller can therefore be knocked out
  // without PlayerKnockedOutEvent being raised here.
  if (controller) link(attach, controller->KnockedOut, this, &PlayerControl::OnKnockedOut);
}

// --- Relays ----------------------------------------------------------------------------

void PlayerControl::OnItemLoadup(UpperBodySide side, ICarriable* carriable, CarryMotionType type) {
  // Like most handlers in this section, it passes its arguments on unchanged, so listeners can
  // subscribe to the hub without knowing which component raised the event.
  PlayerOnItemLoadupEvent.raise(side, carriable, type);
}
void PlayerControl::OnItemDrop(UpperBodySide side, ICarriable* carriable, CarryMotionType type) {
  PlayerOnItemDropEvent.raise(side, carriable, type);
}
void PlayerControl::OnAttributeChanged(const std::string& name, const std::string& oldValue, const std::string& newValue) {
  PlayerAttributeChangedEvent.raise(name, oldValue, newValue);
}
void PlayerControl::OnAttributeChangedParsed(const std::string& name, float oldValue, float newValue) {
  PlayerAttributeChangedParsedEvent.raise(name, oldValue, newValue);
  // Health going from 100 to 80 raises the general event and then the damage event with (100, 80);
  // going from 80 to 100 raises the general event alone. The name must match "health" exactly.
  if (name == "health" && oldValue >= newValue) PlayerDamageTakenEvent.raise(oldValue, newValue);
}
// Passes the hub itself along, so one listener serving several characters can tell which of them
// is dying.
void PlayerControl::OnAllHealthLost() { PlayerStartDyingEvent.raise(this); }
// Deactivation comes last, so the handlers of both died events still find the character active.
// The object is switched off here, not returned to its pool.
void PlayerControl::OnAnimationEventDie() {
  PlayerDiedEvent.raise(this);
  PlayerDiedEventNoArgs.raise();
  object().setActive(false);
}
void PlayerControl::OnAnimationEventCall(const std::string& name) { PlayerAnimationEventCall.raise(name); }
void PlayerControl::OnDeltaPosition(engine::Vector3 delta) { PlayerOnDeltaPosition.raise(delta); }
void PlayerControl::OnDeltaRotation(engine::Quaternion delta) { PlayerOnDeltaRotation.raise(delta); }
void PlayerControl::OnTriggerEnter(engine::Collider& collider) { PlayerOnTriggerEnterEvent.raise(collider); }
void PlayerControl::OnTriggerStay(engine::Collider& collider) { PlayerOnTriggerStayEvent.raise(collider); }
void PlayerControl::OnCollisionEnter(const engine::Collision& collision) { PlayerOnCollisionEnterEvent.raise(collision); }
void PlayerControl::OnObjectPicked(const PickedData& picked) {
  // The touched object may be gone by now. The log line then carries an empty name, and the event
  // is still raised, so its handlers must check the reference themselves.
  const engine::SceneObject* o = picked.objectThatPicked.get();
  engine::Log::info("/* PlayerOnObjectPicked " + (o ? o->name() : std::string()));
  PlayerOnObjectPickedEvent.raise(picked);
}
void PlayerControl::OnJointAttached(AttachedHand hand, engine::Rigidbody* body) { PlayerOnJointAttachedEvent.raise(hand, body); }
void PlayerControl::OnJointBroke(AttachedHand hand, engine::Rigidbody* body) { PlayerOnJointBrokeEvent.raise(hand, body); }
void PlayerControl::OnKnockedOut() { PlayerKnockedOutEvent.raise(); }

// --- IPlayerControl --------------------------------------------------------------------

engine::Animator* PlayerControl::animator() const { return _animationControl ? _animationControl->GetAnimator() : nullptr; }

// This is the body on the hub's own object, which may be missing. The moving body of the model is
// a different one, and Velocity() reads that.
engine::Rigidbody* PlayerControl::rigidBody() const { return object().getComponent<engine::Rigidbody>(); }

engine::AimIK* PlayerControl::aimIK() const { return _animationControl ? _animationControl->GetAimIK() : nullptr; }

// Searched anew on each call and not cached, so the result follows the model currently under the
// hub; avoid calling it in tight loops. Null when there is no binder.
RagdollAnimatorBinder* PlayerControl::FindRagdollAnimatorBinder() const {
  return object().getComponentInChildren<RagdollAnimatorBinder>(true);
}

engine::Vector3 PlayerControl::GetViewVector() const {
  // Without a skeleton binder the hub's own facing stands in.
  RagdollAnimatorBinder* binder = FindRagdollAnimatorBinder();
  return binder ? binder->transform().forward() : transform().forward();
}

// Reads the rigidbody on the object that holds the body physics. A missing physics component, a
// physics that is not a scene component, or an object without a rigidbody all give a zero vector,
// so zero does not prove that the character stands still.
engine::Vector3 PlayerControl::Velocity() const {
  engine::SceneObject* body = objectOf(devezOrizPhysics);
  engine::Rigidbody* rigidbody = body ? body->getComponent<engine::Rigidbody>() : nullptr;
  return rigidbody ? rigidbody->velocity() : engine::Vector3{};
}

void PlayerControl::SetBool(std::string_view name, bool value) {
  if (_animationControl) _animationControl->SetBool(name, value);
}
void PlayerControl::SetFloat(std::string_view name, float value) {
  if (_animationControl) _animationControl->SetFloat(name, value);
}
void PlayerControl::SetInteger(std::string_view name, int value) {
  if (_animationControl) _animationControl->SetInteger(name, value);
}
void PlayerControl::SetTrigger(std::string_view name) {
  if (_animationControl) _animationControl->SetTrigger(name);
}
// The direction goes in as two components, and GetMoveVector() reads back the controller's
// three-component version. The mapping between them belongs to the controller, so the hub keeps no
// copy of either.
void PlayerControl::SetMoveVector(engine::Vector2 moveVector) {
  if (devezOrizController) devezOrizController->SetDirection(moveVector);
}
engine::Vector3 PlayerControl::GetMoveVector() const {
  return devezOrizController ? devezOrizController->GetDirection() : engine::Vector3{};
}
void PlayerControl::PlayState(std::string_view state) {
  if (_animationControl) _animationControl->PlayState(state);
}
void PlayerControl::SetPhysicalState(const std::shared_ptr<CharacterMovementState>& state) {
  if (devezOrizController) devezOrizController->SetMovementState(state);
}
void PlayerControl::SetRagdollAnimatorEnabled(bool enabled) {
  if (_animationControl) _animationControl->SetRagdollAnimatorEnabled(enabled);
}
void PlayerControl::IgnoreCollision(engine::Collider& collider, bool value) {
  if (_collisionControl) _collisionControl->IgnoreCollision(collider, value);
}
void PlayerControl::SetRagdollActive(bool active) {
  if (_ragdollControl) _ragdollControl->SetRagdollEnable(active);
}
void PlayerControl::SetDraggable(bool draggable) {
  if (_ragdollControl) _ragdollControl->SetDraggable(draggable);
}
void PlayerControl::KnockOut(float time) {
  if (devezOrizPhysics) devezOrizPhysics->KnockOut(time);
}
void PlayerControl::GetUp() {
  if (devezOrizPhysics) devezOrizPhysics->GetUp();
}
// Switches the component on or off and leaves its stored height as it is. If the hierarchy holds
// several, the first one found is the one affected.
void PlayerControl::SetMaintainHeight(bool enabled) {
  if (MaintainHeight* height = object().getComponentInChildren<MaintainHeight>(true)) height->setEnabled(enabled);
}

// Sockets are objects below the hub that carry a SimpleLocator, matched by the exact object name.
// With duplicate names the first in search order wins; an unknown name gives null. Every call
// walks the hierarchy, so callers that need a socket each frame should keep the result.
engine::Transform* PlayerControl::GetSocket(std::string_view socketName) const {
  for (SimpleLocator* locator : object().getComponentsInChildren<SimpleLocator>(true))
    if (locator->object().name() == socketName) return &locator->transform();
  return nullptr;
}

std::optional<ServiceLocator> PlayerControl::GetServiceLocator(std::string_view locatorName) const {
  return _serviceLocators ? _serviceLocators->GetLocator(locatorName) : std::nullopt;
}

// Tries the controller's face target, then the collision component's centre, then the hub's own
// position, so a caller gets a position even for a character without a model. A controller whose
// face target is null falls through to the next choice as well.
engine::Vector3 PlayerControl::GetBodyCenter() const {
  if (devezOrizController)
    if (engine::Transform* face = devezOrizController->FaceTargetTransform()) return face->position();
  if (_collisionControl) return _collisionControl->GetWorldCenter();
  return transform().position();
}

// Unlike GetBodyCenter() there is no fallback, so callers must handle null when the controller or
// its face target is missing.
engine::Transform* PlayerControl::GetBodyTransform() const {
  return devezOrizController ? devezOrizController->FaceTargetTransform() : nullptr;
}

// Moves the skeleton binder's transform, whereas GetBodyCenter() reads the face target or the
// collision centre. Reading the centre back need not return the position given here. Without a
// binder nothing moves.
void PlayerControl::SetBodyCenter(engine::Vector3 position) {
  if (RagdollAnimatorBinder* binder = FindRagdollAnimatorBinder()) binder->transform().setPosition(position);
}

void PlayerControl::AttachHandTo(AttachedHand hand, engine::Rigidbody* rigidbody) {
  if (_attachControl) _attachControl->AttachHandTo(hand, rigidbody);
}
engine::Rigidbody* PlayerControl::GetConnectedBody(AttachedHand hand) const {
  return _attachControl ? _attachControl->GetConnectedBody(hand) : nullptr;
}
// A missing attach component counts as not connected, in line with the null that
// GetConnectedBody() returns in that case.
bool PlayerControl::IsConnected(AttachedHand hand) const { return _attachControl && _attachControl->IsConnected(hand); }
void PlayerControl::SetAttachEnabled(bool value) {
  if (_attachControl) _attachControl->SetAttachEnabled(value);
}
void PlayerControl::SetBreakForce(float force) {
  if (_attachControl) _attachControl->SetBreakForce(force);
}
void PlayerControl::SetBreakTorque(float torque) {
  if (_attachControl) _attachControl->SetBreakTorque(torque);
}

void PlayerControl::CarryItem(UpperBodySide side, ICarriable* carriable, CarryMotionType carryMotionType) {
  if (_interactionControl) _interactionControl->CarryItem(side, carriable, carryMotionType);
}
void PlayerControl::DropItem(UpperBodySide side) {
  if (_interactionControl) _interactionControl->DropItem(side);
}
ICarriable* PlayerControl::IsCarrying(UpperBodySide side) const {
  return _interactionControl ? _interactionControl->IsCarrying(side) : nullptr;
}
// Lists what each hand holds, left before right, leaving out empty hands; the result has zero to
// two entries. An item reported for both sides appears twice.
std::vector<ICarriable*> PlayerControl::IsCarryingAnything() const {
  std::vector<ICarriable*> items;
  for (UpperBodySide side : {UpperBodySide::Left, UpperBodySide::Right})
    if (ICarriable* item = IsCarrying(side)) items.push_back(item);
  return items;
}
// Compares the name of the item's scene object, not of its type. If both hands hold items with the
// same name, the left one is returned, because it comes first in the list.
ICarriable* PlayerControl::IsCarrying(std::string_view itemName) const {
  for (ICarriable* item : IsCarryingAnything())
    if (item->GetGameObject().name() == itemName) return item;
  return nullptr;
}

// Two references have to resolve, the holder component found at spawn and the object it names. If
// either is missing the call does nothing.
void PlayerControl::EnableBumpObject(bool enabled) {
  if (CharacterBump* bump = bumpObject.get())
    if (engine::SceneObject* target = bump->BumpObject.get()) target->setActive(enabled);
}
void PlayerControl::EnableInteractions(bool enabled) {
  if (_interactionControl) _interactionControl->EnableInteractions(enabled);
}
void PlayerControl::SetInteraction(UpperBodySide side, engine::SceneObject* target, float weight) {
  if (!_interactionControl) return;
  // A weight of zero or less releases the side and ignores the target, so a caller may pass null
  // to let go. A weight of 0.5 is handed on together with the target.
  if (weight <= 0) _interactionControl->Relax(side);
  else _interactionControl->SetInteraction(side, target, weight);
}

// An empty std::any means that there is no attributes component or that it has no model yet.
// Callers should test has_value() before casting, since a cast of an empty value to a concrete
// type fails.
std::any PlayerControl::GetAttribute(std::string_view attributeName) const {
  AttributesModel* model = _attributesControl ? _attributesControl->GetAttributesModel() : nullptr;
  return model ? model->Get(attributeName) : std::any();
}
void PlayerControl::SetAttribute(std::string_view attributeName, const std::any& value) {
  // Writes straight into the component's model. With no component or no model the value is dropped
  // without notice.
  if (AttributesModel* model = _attributesControl ? _attributesControl->GetAttributesModel() : nullptr)
    model->Set(attributeName, value);
}

// --- Overhead display ------------------------------------------------------------------

engine::SceneObject& PlayerControl::CreateHUD(const std::shared_ptr<engine::ObjectTemplate>& hudTemplate,
                                              engine::RectTransform& canvas, IPlayerControl* hub, IActor* actor) {
  // The function is static and has no hub of its own to ask, so the world comes from the canvas.
  // The pool manager may be absent, in which case a null object is passed in its place.
  engine::World& world = canvas.world();
  PoolManager* pool = GlobalPool::Instance(world).Manager();
  engine::SceneObject& hud = MegaPool::Instantiate(world, pool ? &pool->object() : nullptr, hudTemplate, {},
                                                   engine::Quaternion::identity(), &canvas.transform(), true);
  // Pins the display to the canvas's own origin and orientation, wherever Instantiate has put it.
  hud.transform().setLocalPosition({});
  hud.transform().setLocalRotation(engine::Quaternion::identity());
  // These fields are filled after Instantiate has returned, so HUDView code that runs during
  // creation cannot count on them. A template without a HUDView is logged, and the display is
  // still returned, tied to no character.
  if (HUDView* view = hud.getComponentInChildren<HUDView>(true)) {
    view->playerControl = hub;
    view->playerActor = actor;
    view->targetCanvas = canvas;
  } else {
    engine::Log::error("PlayerControl: the HUD template {0} has no HUDView", hudTemplate ? hudTemplate->path : std::string());
  }
  return hud;
}

// --- Factory ---------------------------------------------------------------------------

void PlayerControl::Factory::describe(engine::TypeBuilder<Factory>& t) {
  t.inject("_pool", &Factory::_pool);
  t.inject("_playersManager", &Factory::_playersManager);
}

PlayerControl& PlayerControl::Factory::Create(CharacterContainer* container, PlayerType playerType) {
  // The pool runs OnSpawned inside this call, so the hub is assembled and wired before the
  // registry sees it. If spawning throws, for instance on a null container, nothing is registered.
  PlayerControl& hub = _pool->spawn(container, playerType);
  switch (playerType) {
    case PlayerType::NPC:
      _playersManager->RegisterEnemy(&hub);
      break;
    case PlayerType::MainPlayer:
      _playersManager->RegisterPlayer(&hub);
      break;
    default:
      throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'playerType')");
  }
  return hub;
}

void PlayerControl::Factory::Bind(engine::Container& container, size_t initialSize, bool sceneObjectPool,
                                  std::function<void(engine::Container&)> installCharacter) {
  // An empty function selects the default installer. It has to be settled before the sub-container
  // binding below, which takes the function over by move; installCharacter must not be used after
  // that.
  if (!installCharacter) installCharacter = [](engine::Container& c) { PlayerMonoInstaller::Install(c); };
  auto binder = container.bindFactory<PlayerControl, CharacterContainer*, PlayerType>();
  binder.fromSubContainer("PlayerControl", "PlayerControls", std::move(installCharacter));
  // Both variants start with initialSize hubs and differ in the kind of pool that keeps them.
  if (sceneObjectPool) binder.fromSceneObjectPool(initialSize);
  else binder.fromPool(initialSize);
  // Connects the pool to the hub's lifecycle: taking a hub runs OnSpawned with the arguments given
  // to spawn, and returning it runs OnDespawned. The lambdas capture nothing, so they can outlive
  // this call.
  binder.onSpawn([](PlayerControl& hub, CharacterContainer* source, PlayerType type, Pool&) { hub.OnSpawned(source, type); });
  binder.onDespawn([](PlayerControl& hub, Pool&) { hub.OnDespawned(); });
  container.bind<Factory>().asSingle();
}

}  // namespace game
