#pragma once
// A wait returned by an action every frame until it reports Completed. The machine that
// receives it advances it by the frame time (WaitTick) and passes nothing up; the
// action keeps returning the same object and reads Completed() to go on.
//
//   if (!_wait) _wait = std::make_shared<WaitForSeconds>(2.0f);
//   if (!_wait->Completed()) return _wait;
#include <memory>

#include "game/actions/transition.h"

namespace game {

class WaitForSeconds : public Transition {
 public:
  explicit WaitForSeconds(float seconds);

  // Adds the current world's scaled frame time to `t`; completes once t >= seconds.
  // Throws std::logic_error when no world exists.
  void WaitTick();
  void WaitTick(float deltaTime);
  bool Completed() const { return completed; }

  float seconds;
  bool completed = false;
  float t = 0;  // seconds accumulated
};

}  // namespace game
