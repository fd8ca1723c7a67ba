#pragma once
// Visible interface elements: a base with colour and hit-testing, images and texts.
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;  // takes pointer hits

  static void describe(TypeBuilder<Graphic>& t);
};

enum class ImageType { Simple = 0, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

class Image : public Graphic {
 public:
  std::string sprite;  // an image file (PNG) in the content folder, or empty for a plain rectangle
  // Sliced sprite: the sprite's outer `border` texture pixels (its corners and edges) keep
  // their size, drawn as that many canvas units; only the middle stretches. 0: the
  // whole sprite stretches over the rectangle.
  float border = 0;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0–1, used when filled

  static void describe(TypeBuilder<Image>& t);
};

enum class TextAnchor { UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, LowerLeft = 6, LowerCenter = 7, LowerRight = 8 };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 24;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  static void describe(TypeBuilder<Text>& t);
};

}  // namespace engine
