/*
 * Composes one character's container from fixed rows and three replaceable ones. The short
 * overload supplies the real body and calls the full one, which checks the body, creates the
 * parent object and then binds row by row. Hub and components need each other, so the hub is made
 * by the first binding and completed by the last.
 */
#include "game/composition/player_mono_installer.h"

#include <stdexcept>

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

PlayerMonoInstaller::Body PlayerMonoInstaller::RealBody() {
  return {&PuppetBodyInstaller::BindAnimation, &PuppetBodyInstaller::BindRagdoll, [](engine::Container& c) {
            c.bind<IInteractionControl>().to<InteractionControl>().fromNewComponentOnNewObject("Controls");
          }};
}

void PlayerMonoInstaller::Install(engine::Container& container) { Install(container, RealBody()); }

void PlayerMonoInstaller::Install(engine::Container& container, const Body& body) {
  // Calling an empty std::function would throw too, but only after earlier rows were bound;
  // checking here fails before the container is touched.
  if (!body.animation || !body.ragdoll || !body.interaction)
    throw std::invalid_argument("PlayerMonoInstaller: a body row has no binding");
  // Rows below give this object's name as their parent, so it has to exist before they are built.
  container.createObject("Controls");

  container.bind<PlayerControl>().fromMethod(
      [](engine::Container& c) -> PlayerControl* { return &c.root()->addComponent<PlayerControl>(); });
  container.bind<IAttributesControl>().to<AttributesControl>().fromNewComponentOnNewObject("Controls");
  container.bind<ICollisionControl>().to<CollisionControl>().fromNewComponentOnRoot();
  body.animation(container);
  container.bind<IViewControl>().to<ViewControl>().fromNewComponentOnNewObject("Controls");
  container.bind<IServiceLocators>().to<ServiceLocators>().fromNewComponentOnNewObject("Controls");
  body.ragdoll(container);
  container.bind<IAttachControl>().to<AttachControl>().fromNewComponentOnNewObject("Controls");
  body.interaction(container);

  // Last: every component exists, so the hub's optional references can all be filled.
  container.bind<IPlayerControl>().to<PlayerControl>().fromMethod([](engine::Container& c) -> PlayerControl* {
    // Resolving the class returns the hub the first binding made, so injection fills that object
    // instead of a second one.
    PlayerControl& hub = c.resolve<PlayerControl>();
    c.inject(hub);
    return &hub;
  });
}

}  // namespace game
