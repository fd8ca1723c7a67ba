#pragma once
// Plain settings shared by tweens and the Tweener.
namespace engine {

// The phase of the frame a tween advances in.
enum class TweenPhase {
  Update,       // after the components' per-frame hooks (the default)
  LateUpdate,   // after the components' late hooks
  FixedUpdate,  // in every physics step, after the components' physics-step hooks, by the fixed step
};

enum class LoopType {
  Restart,  // each loop starts again from the start
  Yoyo,     // loops alternate forwards and backwards
};

}  // namespace engine
