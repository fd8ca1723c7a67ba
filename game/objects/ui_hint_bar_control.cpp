/*
 * Turns quest events into show and hide actions and plays them from a queue whose front is the
 * running one. Enqueue starts an action that arrives at an empty queue; update polls the front
 * and, when it has finished, disposes of it and starts the next.
 */
#include "game/objects/ui_hint_bar_control.h"

#include "game/objects/hide_quest_action.h"
#include "game/objects/quest_control.h"
#include "game/objects/show_quest_action.h"

namespace game {

void UIHintBarControl::describe(engine::TypeBuilder<UIHintBarControl>& t) {
  t.inject("_questControl", &UIHintBarControl::_questControl);
  t.field("_hintPlate", &UIHintBarControl::_hintPlate);
  t.field("_uiCheckBox", &UIHintBarControl::_uiCheckBox);
  t.field("_likeFXComposition", &UIHintBarControl::_likeFXComposition);
  t.field("_text", &UIHintBarControl::_text);
  t.field("_image", &UIHintBarControl::_image);
  t.field("_tutorial", &UIHintBarControl::_tutorial);
}

void UIHintBarControl::onStart() {
  // A repeated start must not subscribe the same handlers again.
  if (subscribed_) return;
  _questControl->questPassed.subscribe(this, &UIHintBarControl::OnQuestPassed);
  _questControl->questStart.subscribe(this, &UIHintBarControl::OnQuestStart);
  subscribed_ = true;
}

void UIHintBarControl::onDestroy() {
  if (subscribed_ && _questControl) {
    _questControl->questPassed.unsubscribe(this, &UIHintBarControl::OnQuestPassed);
    _questControl->questStart.unsubscribe(this, &UIHintBarControl::OnQuestStart);
  }
  subscribed_ = false;
}

void UIHintBarControl::OnQuestStart(const QuestInfo& info) { Enqueue(std::make_unique<ShowQuestAction>(Parts(), info)); }
void UIHintBarControl::OnQuestPassed(const QuestInfo& info) { Enqueue(std::make_unique<HideQuestAction>(Parts(), info)); }

void UIHintBarControl::Enqueue(std::unique_ptr<QuestAction> action) {
  _questActionsQueue.push_back(std::move(action));
  // Size 1 means the queue was empty before this push; otherwise update starts the action when its
  // turn comes.
  if (_questActionsQueue.size() == 1) _questActionsQueue.front()->OnStart();
}

void UIHintBarControl::update() {
  // Only the front is ticked, and it has already had its OnStart.
  if (_questActionsQueue.empty() || !_questActionsQueue.front()->Tick()) return;
  _questActionsQueue.front()->Dispose();
  _questActionsQueue.pop_front();
  if (!_questActionsQueue.empty()) _questActionsQueue.front()->OnStart();
}

void UIHintBarControl::onDisable() {
  // Waiting actions are disposed of too although their OnStart never ran, so Dispose has to work
  // without it.
  for (auto& action : _questActionsQueue) action->Dispose();
  _questActionsQueue.clear();
}

}  // namespace game
