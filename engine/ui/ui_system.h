#pragma once
// Pointer handling for interface elements: hit tests over every canvas (higher sorting
// order first, later elements in the hierarchy on top) and clicks on buttons.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/math/vector2.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class World;

class UISystem final : public WorldSystem {
 public:
  explicit UISystem(World& world) : world_(world) {}
  int order() const override { return -50; }
  // Clicks are handled at the start of the frame, after input is applied.
  void frameBegin() override;

  // The topmost graphic that takes pointer hits at the screen point, or null.
  Graphic* hitTest(Vector2 screenPoint) const;
  // Presses the button at an object path ("InGameGUI/WinPopUp/Next", the scene name
  // first, or a path from a root object). False when there is none or it is not
  // pressable.
  bool pressButton(const std::string& path);
  // Every canvas of the loaded scenes, drawing order (lowest sorting order first).
  std::vector<Canvas*> canvases() const;
  // Every visible graphic of a canvas, in drawing order.
  std::vector<Graphic*> graphicsOf(Canvas& canvas) const;

 private:
  World& world_;
  Ref<Button> pressed_;
};

UISystem& uiOf(World& world);
void registerUITypes();

}  // namespace engine
