/*
 * Forwards the actor components' requests to the hub interface and turns its answers into
 * references, nullable pointers and plain floats. It keeps no state of its own. A missing torso,
 * locator or attribute is answered with the root, null or 0, so callers need no error handling for
 * them.
 */
#include "game/actions/actor_hub_access.h"

#include <any>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/actions/actor.h"
#include "game/puppet/i_player_control.h"
#include <typeindex>

#include "engine/core/type_registry.h"

namespace game {

engine::Transform& ActorHubAccess::Root(IPlayerControl& hub) { return hub.transform(); }

engine::World& ActorHubAccess::WorldOf(IPlayerControl& hub) { return hub.transform().object().world(); }

engine::Rigidbody* ActorHubAccess::Body(IPlayerControl& hub) { return hub.rigidBody(); }

engine::Animator* ActorHubAccess::Animator(IPlayerControl& hub) { return hub.animator(); }

engine::AimIK* ActorHubAccess::AimIK(IPlayerControl& hub) { return hub.aimIK(); }

engine::Vector3 ActorHubAccess::BodyCenter(IPlayerControl& hub) { return hub.GetBodyCenter(); }

engine::Transform& ActorHubAccess::BodyTransform(IPlayerControl& hub) {
  engine::Transform* body = hub.GetBodyTransform();
  return body ? *body : hub.transform();
}

engine::Vector3 ActorHubAccess::ViewVector(IPlayerControl& hub) { return hub.GetViewVector(); }

// Null has two causes: the hub does not know the name, or it returns a locator whose transform
// reference is empty.
engine::Transform* ActorHubAccess::ServiceLocator(IPlayerControl& hub, std::string_view name) {
  const std::optional<game::ServiceLocator> locator = hub.GetServiceLocator(name);
  if (!locator) return nullptr;
  SimpleLocator* point = locator->locatorTransform.get();
  return point ? &point->transform() : nullptr;
}

// std::any releases its value only as the exact type stored, so the numeric types are tried in
// turn. An int 3 comes back as 3.0f, while a bool or a long matches none of them and gives 0.
float ActorHubAccess::Attribute(IPlayerControl& hub, std::string_view name) {
  const std::any value = hub.GetAttribute(name);
  if (const float* f = std::any_cast<float>(&value)) return *f;
  if (const double* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
  if (const int* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
  return 0;
}

void ActorHubAccess::SetBool(IPlayerControl& hub, std::string_view name, bool value) { hub.SetBool(name, value); }
void ActorHubAccess::SetFloat(IPlayerControl& hub, std::string_view name, float value) { hub.SetFloat(name, value); }
void ActorHubAccess::SetInteger(IPlayerControl& hub, std::string_view name, int value) {
  hub.SetInteger(name, value);
}
void ActorHubAccess::SetTrigger(IPlayerControl& hub, std::string_view name) { hub.SetTrigger(name); }
void ActorHubAccess::SetMoveVector(IPlayerControl& hub, engine::Vector2 vector) { hub.SetMoveVector(vector); }

PlayerControl* ActorHubAccess::Concrete(IPlayerControl* hub) {
  // By the registered class, so that the actors need not see the hub's whole module:
  // the most derived object of a hub of exactly that class is the PlayerControl.
  if (!hub) return nullptr;
  const engine::TypeInfo* type = engine::TypeRegistry::global().find("PlayerControl");
  // The types must be equal, so a hub of a class derived from PlayerControl also gives null, as
  // does a registry without that name.
  if (!type || std::type_index(typeid(*hub)) != type->type) return nullptr;
  // Casting to void* yields the address of the whole object rather than of its IPlayerControl
  // part, which can differ. The static cast is valid only because the type was proved just before.
  return static_cast<PlayerControl*>(dynamic_cast<void*>(hub));
}

void ActorHubAccess::SubscribeStartDying(IPlayerControl& hub, Actor& actor) {
  hub.PlayerStartDyingEvent.subscribe(&actor, &Actor::OnPlayerStartDying);
}

// The actor and method must be the same pair that was subscribed, or the handler stays registered.
void ActorHubAccess::UnsubscribeStartDying(IPlayerControl& hub, Actor& actor) {
  hub.PlayerStartDyingEvent.unsubscribe(&actor, &Actor::OnPlayerStartDying);
}

}  // namespace game
