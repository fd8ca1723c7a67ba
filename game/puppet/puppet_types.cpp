/*
 * Enters the character's components in the global type registry, after the engine and object types
 * they build on. Each entry gives a type, a name and, except for the factory, the Component base.
 * The names are plain strings, so renaming a C++ class does not change the name it is registered
 * under.
 */
#include "game/puppet/puppet_types.h"

#include "engine/animation/animator.h"
#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/physics_types.h"
#include "game/objects/object_types.h"
#include "game/puppet/attach_control.h"
#include "game/puppet/attributes_control.h"
#include "game/puppet/attributes_model.h"
#include "game/puppet/character_bump.h"
#include "game/puppet/character_container.h"
#include "game/puppet/character_health.h"
#include "game/puppet/collision_control.h"
#include "game/puppet/collision_damager.h"
#include "game/puppet/hud_emoji.h"
#include "game/puppet/hud_model.h"
#include "game/puppet/hud_view.h"
#include "game/puppet/interaction_control.h"
#include "game/puppet/maintain_height.h"
#include "game/puppet/player_control.h"
#include "game/puppet/ragdoll_animator_binder.h"
#include "game/puppet/view_control.h"

namespace game {

void registerPuppetTypes() {
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimationTypes();
  registerObjectTypes();
  // This is the same registry that registerPuppetBodyTypes fills, so the entries of both functions
  // end up side by side.
  auto& registry = engine::TypeRegistry::global();
  registry.add<CharacterContainer, engine::Component>("CharacterContainer");
  registry.add<PlayerControl, engine::Component>("PlayerControl");
  // The factory is entered without a base because it is not registered as a component; the dotted
  // name shows that it is nested in PlayerControl.
  registry.add<PlayerControl::Factory>("PlayerControl.Factory");
  registry.add<AttributesModel, engine::Component>("AttributesModel");
  registry.add<AttributesControl, engine::Component>("AttributesControl");
  registry.add<CollisionControl, engine::Component>("CollisionControl");
  registry.add<CollisionDamager, engine::Component>("CollisionDamager");
  // This entry and the next three also appear in registerPuppetBodyTypes, so they are present
  // whichever of the two functions is called.
  registry.add<CharacterHealth, engine::Component>("CharacterHealth");
  registry.add<CharacterBump, engine::Component>("CharacterBump");
  registry.add<MaintainHeight, engine::Component>("MaintainHeight");
  registry.add<RagdollAnimatorBinder, engine::Component>("RagdollAnimatorBinder");
  registry.add<InteractionControl, engine::Component>("InteractionControl");
  registry.add<AttachControl, engine::Component>("AttachControl");
  registry.add<ViewControl, engine::Component>("ViewControl");
  registry.add<HUDView, engine::Component>("HUDView");
  registry.add<HUDEmoji, engine::Component>("HUDEmoji");
  registry.add<HUDModel, engine::Component>("HUDModel");
}

}  // namespace game
