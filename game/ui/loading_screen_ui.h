#pragma once
// Shows the loading screen while the flow loads scenes and hides it when loading ends.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class IFlowControl;

class LoadingScreenUI : public engine::Component {
 public:
  IFlowControl* _flowControl = nullptr;
  engine::Ref<engine::SceneObject> screen;

  void onStart() override;
  void onDisable() override;

  static void describe(engine::TypeBuilder<LoadingScreenUI>& t);

 private:
  void Show();
  void Hide();
  bool subscribed_ = false;
};

}  // namespace game
