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
  std::string sprite;  // a texture path in the content folder, or empty for a plain rectangle
  ImageType type = ImageType::Simple;  // authored as "imageType" (0 simple, 3 filled)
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
