#pragma once
// A picture that explains a hint: Set(sprite) puts the picture into its image.
//
//   {"type": "HintPopup", "_hintImage": {"ref": "...", "component": "Image"}}
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class HintPopup : public engine::Component {
 public:
  engine::Ref<engine::Image> _hintImage;

  void Set(const std::string& sprite) {
    if (engine::Image* image = _hintImage.get()) image->sprite = sprite;
  }

  static void describe(engine::TypeBuilder<HintPopup>& t) { t.field("_hintImage", &HintPopup::_hintImage); }
};

}  // namespace game
