/*
 * Each function adds one contract-to-component binding to the container it is given and keeps no
 * state, so the caller decides the container, the order and the number of calls.
 */
#include "game/puppet/puppet_body_installer.h"

#include "engine/di/container.h"
#include "game/puppet/animation_control.h"
#include "game/puppet/devez_oriz_ragdoll_control.h"

namespace game {

void PuppetBodyInstaller::BindAnimation(engine::Container& container) {
  container.bind<IAnimationControl>().to<AnimationControl>().fromNewComponentOnNewObject("Controls");
}

void PuppetBodyInstaller::BindRagdoll(engine::Container& container) {
  container.bind<IRagdollControl>().to<DevezOrizRagdollControl>().fromNewComponentOnNewObject("Controls");
}

}  // namespace game
