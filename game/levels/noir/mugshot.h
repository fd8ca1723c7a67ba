#pragma once
// The Noir mugshot panel (on a canvas of the level scene): a background with the
// suspect's left shot, right shot or both, and a close button. It starts hidden; each
// Show switches the background, the close button and exactly that shot on. The close
// button, or the key E, hides it all again.
//
//   {"type": "Mugshot", "leftShot": {"ref": "..."}, "rightShot": {"ref": "..."},
//    "bothShot": {"ref": "..."}, "background": {"ref": "..."}, "close": {"ref": "...", "component": "Button"}}
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game {

class Mugshot : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Mugshot>& t);

  void ShowLeft();
  void ShowRight();
  void ShowBoth();
  void Hide();

  void onStart() override;
  void update() override;
  void onDestroy() override;

  engine::Ref<engine::SceneObject> leftShot;
  engine::Ref<engine::SceneObject> rightShot;
  engine::Ref<engine::SceneObject> bothShot;
  engine::Ref<engine::SceneObject> background;
  engine::Ref<engine::Button> close;

 private:
  void Show(const engine::Ref<engine::SceneObject>& shot);
};

}  // namespace game
