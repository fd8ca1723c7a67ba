#include "engine/ui/graphic.h"

namespace engine {

void Graphic::describe(TypeBuilder<Graphic>& t) {
  t.field("color", &Graphic::color);
  t.field("raycastTarget", &Graphic::raycastTarget);
}

void Image::describe(TypeBuilder<Image>& t) {
  t.field("sprite", &Image::sprite);
  // "type" names the component in content, so the image kind is authored as "imageType".
  t.field("imageType", &Image::type);
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillAmount", &Image::fillAmount);
  t.field("border", &Image::border);
}

void Text::describe(TypeBuilder<Text>& t) {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("alignment", &Text::alignment);
}

}  // namespace engine
