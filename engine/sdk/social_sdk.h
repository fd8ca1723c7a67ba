#pragma once
// The social SDK: initialised once at start-up, told when the application is
// activated, and able to ask the game to hide (pause) or show itself while it
// draws over it.
#include <functional>

namespace engine {

class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool isInitialized() const = 0;
  // `onComplete` runs when initialisation has ended, successfully or not (read
  // isInitialized); `onHideGame(shown)` runs whenever the SDK shows or hides the game.
  virtual void initialize(std::function<void()> onComplete, std::function<void(bool shown)> onHideGame) = 0;
  virtual void activateApp() = 0;
};

}  // namespace engine
