#pragma once
// The quest bar at the bottom of the in-game screen. Each quest start queues a slide-in
// with the quest's text and icon, each quest passed a tick-and-slide-out; the queue plays
// first in, first out, one animation at a time, so a quick succession of steps is shown
// one after the other. Disabling the bar drops the queue.
//
//   {"type": "UIHintBarControl", "_hintPlate": {"ref": "InGameHUD/QuestBar", "component": "RectTransform"},
//    "_uiCheckBox": {... "component": "UICheckBox"}, "_likeFXComposition": {... "component": "UILikeFXComposition"},
//    "_text": ..., "_image": ...,
//    "_tutorial": {...}}
#include <deque>
#include <memory>

#include "engine/core/component.h"
#include "game/objects/quest_action.h"
#include "game/objects/quest_bar_parts.h"

namespace game {

class QuestControl;

class UIHintBarControl : public engine::Component {
 public:
  QuestControl* _questControl = nullptr;
  engine::Ref<engine::RectTransform> _hintPlate;
  engine::Ref<UICheckBox> _uiCheckBox;
  engine::Ref<UILikeFXComposition> _likeFXComposition;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::SceneObject> _tutorial;
  std::deque<std::unique_ptr<QuestAction>> _questActionsQueue;

  void onStart() override;
  void onDestroy() override;
  void onDisable() override;
  void update() override;

  void OnQuestStart(const QuestInfo& info);
  void OnQuestPassed(const QuestInfo& info);

  QuestBarParts Parts() const { return {_hintPlate, _uiCheckBox, _likeFXComposition, _text, _image, _tutorial}; }

  static void describe(engine::TypeBuilder<UIHintBarControl>& t);

 private:
  void Enqueue(std::unique_ptr<QuestAction> action);
  bool subscribed_ = false;
};

}  // namespace game
