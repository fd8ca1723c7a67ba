#pragma once
// What the win and lose pop-ups share: an icon, a title and switching the pop-up's
// scene object on and off.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace game {

class PopUpControl : public engine::Component {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _title;

  void SetTitle(const std::string& text) {
    if (engine::Text* title = _title.get()) title->text = text;
  }
  void SetIcon(const std::string& picture) {
    if (engine::Image* icon = _icon.get()) icon->sprite = picture;
  }
  void SetActive(bool active);

  template <typename T>
  static void describeShared(engine::TypeBuilder<T>& t) {
    t.field("_icon", static_cast<engine::Ref<engine::Image> T::*>(&PopUpControl::_icon));
    t.field("_title", static_cast<engine::Ref<engine::Text> T::*>(&PopUpControl::_title));
  }
};

}  // namespace game
