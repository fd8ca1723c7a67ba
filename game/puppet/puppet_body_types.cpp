/*
 * Fills the global type registry with the body's components and movement-state assets, each
 * entered with its C++ type, its base type and a name. The engine's own registrations run first,
 * because the entries here build on engine bases such as Component and DataAsset. Within the list
 * a base is entered before the types derived from it.
 */
#include "game/puppet/puppet_body_types.h"

#include "engine/animation/animator.h"
#include "engine/core/core_types.h"
#include "engine/core/type_registry.h"
#include "engine/ik/fabrik_ik.h"
#include "engine/physics/physics_types.h"
#include "game/puppet/animation_control.h"
#include "game/puppet/animation_event_handler.h"
#include "game/puppet/anticipation_movement_state.h"
#include "game/puppet/character_bump.h"
#include "game/puppet/character_controller.h"
#include "game/puppet/character_health.h"
#include "game/puppet/character_movement_state.h"
#include "game/puppet/character_physics.h"
#include "game/puppet/devez_oriz_ragdoll_control.h"
#include "game/puppet/ragdoll_control.h"
#include "game/puppet/face_target.h"
#include "game/puppet/follow_animation.h"
#include "game/puppet/follow_animation_slerp.h"
#include "game/puppet/forward_movement_force.h"
#include "game/puppet/googly_eye_fake_joint.h"
#include "game/puppet/high_five_arm.h"
#include "game/puppet/high_five_movement_state.h"
#include "game/puppet/hold_upright.h"
#include "game/puppet/jumping_movement_state.h"
#include "game/puppet/limit_velocity_based_on_direction.h"
#include "game/puppet/maintain_height.h"
#include "game/puppet/maintain_vertical_alignment.h"
#include "game/puppet/ragdoll_animator_binder.h"
#include "game/puppet/ragdoll_model.h"
#include "game/puppet/send_animation_messages.h"

namespace game {

void registerPuppetBodyTypes() {
  // The core, physics and animation calls are repeated in registerPuppetTypes, so each function
  // brings its own engine types and neither relies on the other having run.
  engine::registerCoreTypes();
  engine::registerPhysicsTypes();
  engine::registerAnimationTypes();
  engine::registerIKTypes();
  auto& r = engine::TypeRegistry::global();
  using engine::Component;
  // Body physics and movement.
  r.add<CharacterPhysics, Component>("CharacterPhysics");
  r.add<CharacterController, Component>("CharacterController");
  // CharacterHealth, CharacterBump, MaintainHeight and RagdollAnimatorBinder are entered by
  // registerPuppetTypes too, under the same names and bases, so a change to one of these entries
  // belongs in both places.
  r.add<CharacterHealth, Component>("CharacterHealth");
  r.add<CharacterBump, Component>("CharacterBump");
  // Movement states are data assets, not components. The three states below name this type as
  // their base, so it is entered ahead of them.
  r.add<CharacterMovementState, engine::DataAsset>("CharacterMovementState");
  r.add<AnticipationMovementState, CharacterMovementState>("AnticipationMovementState");
  r.add<HighFiveMovementState, CharacterMovementState>("HighFiveMovementState");
  r.add<JumpingMovementState, CharacterMovementState>("JumpingMovementState");
  // Animation and ragdoll.
  r.add<AnimationControl, Component>("AnimationControl");
  r.add<AnimationEventHandler, Component>("AnimationEventHandler");
  r.add<SendAnimationMessages, Component>("SendAnimationMessages");
  r.add<RagdollAnimatorBinder, Component>("RagdollAnimatorBinder");
  r.add<RagdollModel, Component>("RagdollModel");
  // Both ragdoll components are entered, although the installer binds only this one to
  // IRagdollControl: registration makes a type known by name and binds nothing.
  r.add<DevezOrizRagdollControl, Component>("DevezOrizRagdollControl");
  r.add<RagdollControl, Component>("RagdollControl");
  // Body support components.
  r.add<FollowAnimation, Component>("FollowAnimation");
  // The base is FollowAnimation, not Component, so the registry records this type as a kind of
  // FollowAnimation.
  r.add<FollowAnimationSlerp, FollowAnimation>("FollowAnimationSlerp");
  r.add<HoldUpright, Component>("HoldUpright");
  r.add<FaceTarget, Component>("FaceTarget");
  r.add<ForwardMovementForce, Component>("ForwardMovementForce");
  r.add<LimitVelocityBasedOnDirection, Component>("LimitVelocityBasedOnDirection");
  r.add<MaintainHeight, Component>("MaintainHeight");
  r.add<MaintainVerticalAlignment, Component>("MaintainVerticalAlignment");
  r.add<GooglyEyeFakeJoint, Component>("GooglyEyeFakeJoint");
  r.add<HighFiveArm, Component>("HighFiveArm");
}

}  // namespace game
