#pragma once
// The installer of each character's own sub-container. It creates the empty object
// "Controls" below the container's root, then binds (all single, made at build), in
// this order:
//   PlayerControl                      the hub, on the root
//   IAttributesControl                 AttributesControl on a new object under "Controls"
//   ICollisionControl                  CollisionControl on the root
//   IAnimationControl                  AnimationControl under "Controls"
//   IServiceLocators                   ServiceLocators on a new object under "Controls"
//   IRagdollControl                    DevezOrizRagdollControl under "Controls"
//   IPlayerControl                     the hub again, now injected
// The view, attach and interaction components join here, each on a new object under
// "Controls", once they exist; the hub takes each optionally.
//
// The components refer back to the hub (they inject the PlayerControl contract) and
// the hub refers to them, so the hub is added to the root uninjected first and its
// fields are injected by the last binding (IPlayerControl), once every component is made.
#include <functional>

namespace engine {
class Container;
}

namespace game {

class PlayerMonoInstaller {
 public:
  // How the animation and ragdoll rows are bound; a test rig puts stand-ins there, in
  // the character's own container like the real ones.
  struct Body {
    std::function<void(engine::Container&)> animation;
    std::function<void(engine::Container&)> ragdoll;
  };
  // The real animation and ragdoll components.
  static Body RealBody();

  static void Install(engine::Container& container);
  static void Install(engine::Container& container, const Body& body);
};

}  // namespace game
