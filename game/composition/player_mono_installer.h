#pragma once
// The installer of each character's own sub-container. It creates the empty object
// "Controls" below the container's root, then binds (all single, made at build):
//   PlayerControl and IPlayerControl   the hub, on the root
//   IAttributesControl                 AttributesControl on a new object under "Controls"
//   ICollisionControl                  CollisionControl on the root
//   IServiceLocators                   ServiceLocators on a new object under "Controls"
// The animation, view, ragdoll, attach and interaction components join here, each on a
// new object under "Controls", once they exist; the hub takes each optionally.
//
// The components refer back to the hub (they inject the PlayerControl contract) and
// the hub refers to them, so the hub is added to the root uninjected first and its
// fields are injected by the last binding (IPlayerControl), once every component is made.
namespace engine {
class Container;
}

namespace game {

class PlayerMonoInstaller {
 public:
  static void Install(engine::Container& container);
};

}  // namespace game
