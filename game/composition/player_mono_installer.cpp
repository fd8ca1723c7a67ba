#include "game/composition/player_mono_installer.h"

#include <typeindex>

#include "engine/di/container.h"
#include "game/composition/service_locators.h"
#include "game/puppet/attach_control.h"
#include "game/puppet/attributes_control.h"
#include "game/puppet/collision_control.h"
#include "game/puppet/interaction_control.h"
#include "game/puppet/player_control.h"
#include "game/puppet/puppet_body_installer.h"
#include "game/puppet/view_control.h"

namespace game {

void PlayerMonoInstaller::Install(engine::Container& container) {
  container.createObject("Controls");
  PuppetBodyInstaller::Install(container);

  container.bind<PlayerControl>().fromMethod(
      [](engine::Container& c) -> PlayerControl* { return &c.root()->addComponent<PlayerControl>(); });
  container.bind<IAttributesControl>().to<AttributesControl>().fromNewComponentOnNewObject("Controls");
  container.bind<ICollisionControl>().to<CollisionControl>().fromNewComponentOnRoot();
  container.bind<IServiceLocators>().to<ServiceLocators>().fromNewComponentOnNewObject("Controls");
  container.bind<IViewControl>().to<ViewControl>().fromNewComponentOnNewObject("Controls");
  container.bind<IAttachControl>().to<AttachControl>().fromNewComponentOnNewObject("Controls");
  // A test scene may stand in for the arms with a recording component of its own.
  if (!container.hasBinding(std::type_index(typeid(IInteractionControl))))
    container.bind<IInteractionControl>().to<InteractionControl>().fromNewComponentOnNewObject("Controls");

  // Last: every component exists, so the hub's optional references can all be filled.
  container.bind<IPlayerControl>().to<PlayerControl>().fromMethod([](engine::Container& c) -> PlayerControl* {
    PlayerControl& hub = c.resolve<PlayerControl>();
    c.inject(hub);
    return &hub;
  });
}

}  // namespace game
