/*
 * Links one character's events to its widget and places the widget on screen each frame. The
 * selection subscription lasts from creation to destruction, the death subscription from start to
 * disabling. playerControl has to be set before onStart, which otherwise stops after hiding the
 * emoji.
 */
#include "game/puppet/hud_view.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/composition/players_manager.h"
#include "game/puppet/hud_emoji.h"
#include "game/puppet/i_player_control.h"

namespace game {

void HUDView::describe(engine::TypeBuilder<HUDView>& t) {
  t.field("targetCanvas", &HUDView::targetCanvas);
  t.field("AIState", &HUDView::AIState);
  t.field("hudEmoji", &HUDView::hudEmoji);
  t.field("hudPointer", &HUDView::hudPointer);
}

void HUDView::onCreate() {
  // Kept so that onDestroy unsubscribes from the same manager.
  players_ = PlayersManager::Instance();
  if (players_) players_->MainPlayerSelectionChanged.subscribe(this, &HUDView::OnSelectionChanged);
}

void HUDView::onDestroy() {
  if (players_) players_->MainPlayerSelectionChanged.unsubscribe(this, &HUDView::OnSelectionChanged);
}

void HUDView::ShowPointer(bool show) {
  if (engine::SceneObject* pointer = hudPointer.get()) pointer->setActive(show);
}

void HUDView::OnSelectionChanged(IPlayerControl* selected) {
  // A null selection leaves the pointer as it was.
  if (selected) ShowPointer(selected == playerControl);
}

void HUDView::OnDied(IPlayerControl*) { object().setActive(false); }

void HUDView::onStart() {
  if (HUDEmoji* emoji = hudEmoji.get()) emoji->Hide();
  if (!playerControl) return;
  if (std::optional<ServiceLocator> locator = playerControl->GetServiceLocator("HUDLocator")) hudLocator = *locator;
  playerControl->PlayerDiedEvent.subscribe(this, &HUDView::OnDied);
  // Remembers the control actually subscribed to, so onDisable detaches from that one even if
  // playerControl has changed since.
  diedSubscribed_ = playerControl;
  // Sets the starting state, because a selection made earlier raises no new event.
  ShowPointer(players_ && players_->selectedPlayer == playerControl);
}

void HUDView::onDisable() {
  if (diedSubscribed_) diedSubscribed_->PlayerDiedEvent.unsubscribe(this, &HUDView::OnDied);
  // Makes a repeated disable harmless.
  diedSubscribed_ = nullptr;
}

void HUDView::lateUpdate() {
  SimpleLocator* locator = hudLocator.locatorTransform.get();
  engine::Camera* camera = engine::Camera::main();
  engine::RectTransform* rect = object().getComponent<engine::RectTransform>();
  engine::RectTransform* canvas = targetCanvas.get();
  if (!locator || !camera || !rect) return;
  const engine::Vector3 screen = camera->worldToScreenPoint(locator->transform().position());
  const engine::Rect area = canvas ? canvas->screenRect() : engine::Rect{};
  const engine::Vector2 half{area.width * 0.5f, area.height * 0.5f};
  // Converts to an offset from the canvas centre: on a 1920 by 1080 canvas, screen point (1000,
  // 600) becomes (40, 60).
  rect->anchoredPosition = engine::Vector2{screen.x, screen.y} - half;
}

}  // namespace game
