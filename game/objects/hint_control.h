#pragma once
// The hint hub of a level. The help button calls HintRequest, which raises
// OnHintRequest; the level step that offers a hint answers with ShowHint(object, 10):
// the targeting arrow points from the main player's body to the object for that long,
// and every renderer of the object gets the shine material appended to its materials.
// When the arrow hides (time out or HideHint) the renderers get their own materials
// back. A new hint replaces the old highlight at once.
//
//   {"type": "HintControl", "_targetingArrow": {"ref": "TargetingArrow", "component": "TargetingArrow"},
//    "_shineMaterialControl": {"ref": "Shine", "component": "ShineMaterialControl"}}
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace game {

class AdController;
class PlayersManager;
class ShineMaterialControl;
class TargetingArrow;

class HintControl : public engine::Component {
 public:
  engine::Ref<TargetingArrow> _targetingArrow;
  PlayersManager* _playersManager = nullptr;
  AdController* _adController = nullptr;
  engine::Ref<ShineMaterialControl> _shineMaterialControl;
  std::vector<std::vector<std::shared_ptr<engine::Material>>> _initialMaterials;
  std::vector<std::vector<std::shared_ptr<engine::Material>>> _ovverideMaterials;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::Event<> OnHintRequest;

  void onCreate() override;
  void onDestroy() override;

  void HintRequest() { OnHintRequest.raise(); }
  void ShowHint(engine::SceneObject* hintable, float time);
  void HideHint();
  // The object highlighted now, or null.
  bool IsHighlighted() const { return !_renderers.empty(); }

  static void describe(engine::TypeBuilder<HintControl>& t);

 private:
  void RestoreMaterials();
};

}  // namespace game
