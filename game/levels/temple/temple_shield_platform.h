#pragma once
// The shield's stand. Its body is kinematic until the shield is in place: a character
// that enters its trigger carrying the item named "Shield" lets go of it, and the shield
// (kinematic, trigger, mesh collider and carriable off) is fixed in `_socket`; the
// stand's own body then turns dynamic (freeze its constraints or rest it on the floor)
// and OnSocketInstalled is raised.
//
//   {"type": "TempleShieldPlatform", "_socket": {"ref": "ShieldPlatform/Socket"}}
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace game {

class TempleShieldPlatform : public engine::Component {
 public:
  static constexpr const char* kShieldName = "Shield";

  engine::Ref<engine::SceneObject> _socket;
  engine::Event<> OnSocketInstalled;

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<TempleShieldPlatform>& t) {
    t.field("_socket", &TempleShieldPlatform::_socket);
  }
};

}  // namespace game
