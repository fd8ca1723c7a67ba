/*
 * Keeps an arrow and a material highlight in step. ShowHint aims the arrow and swaps the
 * materials, while a time-out and HideHint both reach RestoreMaterials through the arrow's
 * OnArrowHide event. The renderer and material lists are the shared state, and a non-empty
 * renderer list is what counts as highlighted.
 */
#include "game/objects/hint_control.h"

#include "engine/core/scene_object.h"
#include "game/camera/targeting_arrow.h"
#include "game/composition/players_manager.h"
#include "game/services/ad_controller.h"
#include "game/levels/noir/shine_material_control.h"
#include "game/puppet/i_player_control.h"

namespace game {

void HintControl::describe(engine::TypeBuilder<HintControl>& t) {
  t.field("_targetingArrow", &HintControl::_targetingArrow);
  t.inject("_playersManager", &HintControl::_playersManager);
  t.inject("_adController", &HintControl::_adController, /*optional*/ true);
  t.field("_shineMaterialControl", &HintControl::_shineMaterialControl);
}

void HintControl::onCreate() {
  if (TargetingArrow* arrow = _targetingArrow.get()) arrow->OnArrowHide.subscribe(this, &HintControl::RestoreMaterials);
}

void HintControl::onDestroy() {
  // Pairs with the subscription in onCreate, so the arrow does not call a destroyed control.
  if (TargetingArrow* arrow = _targetingArrow.get()) arrow->OnArrowHide.unsubscribe(this, &HintControl::RestoreMaterials);
}

void HintControl::ShowHint(engine::SceneObject* hintable, float time) {
  if (!hintable) return;
  if (TargetingArrow* arrow = _targetingArrow.get()) {
    // Without a main player the follow target is left as it was, and the arrow is still shown.
    if (_playersManager && !_playersManager->mainPlayer.empty() && _playersManager->mainPlayer.front())
      arrow->SetFollowTarget(_playersManager->mainPlayer.front()->GetBodyTransform());
    arrow->SetLookTarget(&hintable->transform());
    arrow->Show(time);
  }
  // Showing the arrow again does not hide it, so an earlier highlight is undone here.
  RestoreMaterials();
  std::shared_ptr<engine::Material> shine;
  if (ShineMaterialControl* control = _shineMaterialControl.get()) shine = control->ShineMaterial();
  // The three lists grow together, so one index means the same renderer in each. A renderer with
  // materials A and B is stored as A, B and shown as A, B, shine; with no shine material it is
  // still recorded but looks unchanged.
  for (engine::Renderer* renderer : hintable->getComponentsInChildren<engine::Renderer>(true)) {
    std::vector<std::shared_ptr<engine::Material>> initial = renderer->sharedMaterials();
    std::vector<std::shared_ptr<engine::Material>> withShine = initial;
    if (shine) withShine.push_back(shine);
    renderer->setSharedMaterials(withShine);
    _renderers.emplace_back(renderer);
    _initialMaterials.push_back(std::move(initial));
    _ovverideMaterials.push_back(std::move(withShine));
  }
}

// Without an arrow no hide event will come, so the materials are restored directly.
void HintControl::HideHint() {
  if (TargetingArrow* arrow = _targetingArrow.get()) arrow->Hide();
  else RestoreMaterials();
}

void HintControl::RestoreMaterials() {
  // A renderer whose reference no longer resolves is skipped. Clearing the lists afterwards makes
  // a repeated call do nothing.
  for (size_t i = 0; i < _renderers.size(); ++i)
    if (engine::Renderer* renderer = _renderers[i].get()) renderer->setSharedMaterials(_initialMaterials[i]);
  _renderers.clear();
  _initialMaterials.clear();
  _ovverideMaterials.clear();
}

}  // namespace game
