#pragma once
// A pop-up that shows an achievement's full-size icon.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class AchievePopUp : public engine::Component {
 public:
  engine::Ref<engine::Image> _image;

  void SetFullSizeIcon(const std::string& picture);

  static void describe(engine::TypeBuilder<AchievePopUp>& t);
};

}  // namespace game
