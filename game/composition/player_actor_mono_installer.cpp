/*
 * Leaves both binding steps to shared helpers; only the second depends on the stored id.
 */
#include "game/composition/player_actor_mono_installer.h"

#include "game/composition/bind_actions.h"

namespace game {

void PlayerActorMonoInstaller::InstallBindings(engine::Container& container) const {
  GeneralBinds(container);
  BindActionGroup(container, _value);
}

}  // namespace game
