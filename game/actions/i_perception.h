#pragma once
// One shaped physics query of an actor's vision (a sphere around the character, a box
// in front of it, a fan of rays ...). The vision component runs it only in a frame in
// which some action waits for its result.
#include <vector>

#include "game/actions/ray_to_draw.h"

namespace engine {
class Collider;
}

namespace game {

class IPerception {
 public:
  virtual ~IPerception() = default;

  // The colliders found now, or null for "nothing". The array belongs to the
  // perception and stays valid until its next Tick.
  virtual const std::vector<engine::Collider*>* Tick() = 0;
  // Appends the lines that show the perception in a debug view.
  virtual void OnDraw(std::vector<RayToDraw>& lines) const = 0;
};

}  // namespace game
