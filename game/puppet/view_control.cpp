/*
 * Answers the view direction from the stored model, or from the component's own object while that
 * reference resolves to null.
 */
#include "game/puppet/view_control.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/util/not_implemented_error.h"

namespace game {

void ViewControl::Dispose() { throw NotImplementedError(); }

engine::Vector3 ViewControl::GetViewVector() const {
  engine::SceneObject* model = viewModel.get();
  return model ? model->transform().forward() : transform().forward();
}

}  // namespace game
