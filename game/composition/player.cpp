/*
 * Moves its object while keys are held and toggles a help overlay. Each update reads the input
 * system, handles the toggle key and then applies one movement step. The overlay is built on the
 * first toggle and only switched on or off after that. It is a separate object in the world, so
 * the component destroys it when it goes itself.
 */
#include "game/composition/player.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

void Player::update() {
  const engine::Input* input = world().system<engine::Input>();
  if (!input) return;
  if (input->getKeyDown(kDebugKey)) ToggleOverlay();
  float x = 0;
  float z = 0;
  // With both keys of an axis held, A wins over D, and S over W.
  if (input->getKey("A")) x = -1;
  else if (input->getKey("D")) x = 1;
  if (input->getKey("S")) z = -1;
  else if (input->getKey("W")) z = 1;
  // At the default speed of 5, a frame of 0.02 s gives a step of 0.1 units.
  const float step = world().time().deltaTime() * movementspeed;
  transform().translate(engine::Vector3{x, 0, z} * step, false);
}

void Player::ToggleOverlay() {
  if (engine::SceneObject* shown = overlay_.get()) {
    shown->setActive(!shown->activeSelf());
    return;
  }
  // A root canvas of its own, so it is drawn over the game's interface.
  engine::SceneObject& canvasObject = world().createObject("PlayerDebugOverlay");
  canvasObject.addComponent<engine::RectTransform>();
  canvasObject.addComponent<engine::Canvas>().sortingOrder = kOverlaySortingOrder;
  for (const Label& label : kOverlayLabels) {
    engine::SceneObject& line = world().createObject(std::string(label.text), &canvasObject);
    auto& rect = line.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.pivot = {0, 1};
    // Label y counts down from the top while the rect's y grows upwards, hence the minus: y 35
    // becomes -35.
    rect.anchoredPosition = {label.x, -label.y};
    rect.sizeDelta = {label.width, label.height};
    auto& text = line.addComponent<engine::Text>();
    text.text = std::string(label.text);
    text.color = label.color;
    text.fontSize = 16;
    text.alignment = engine::TextAnchor::UpperLeft;
  }
  overlay_ = &canvasObject;
}

void Player::onDestroy() {
  if (engine::SceneObject* shown = overlay_.get()) world().destroy(*shown);
}

}  // namespace game
