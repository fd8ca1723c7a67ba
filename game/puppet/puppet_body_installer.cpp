#include "game/puppet/puppet_body_installer.h"

#include <typeindex>

#include "engine/di/container.h"
#include "game/puppet/animation_control.h"
#include "game/puppet/devez_oriz_ragdoll_control.h"

namespace game {

void PuppetBodyInstaller::Install(engine::Container& container) {
  if (!container.hasBinding(std::type_index(typeid(IAnimationControl))))
    container.bind<IAnimationControl>().to<AnimationControl>().fromNewComponentOnNewObject("Controls");
  if (!container.hasBinding(std::type_index(typeid(IRagdollControl))))
    container.bind<IRagdollControl>().to<DevezOrizRagdollControl>().fromNewComponentOnNewObject("Controls");
}

}  // namespace game
