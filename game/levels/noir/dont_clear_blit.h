#pragma once
// The chalk trail's image effect, on the chalk camera. Each time the camera has made its
// image (the brush seen from above, on black), it is blended with "_PrevFrame" (the
// trail so far, `_pastFrame`) and "Texture" (`_renderTexture`) through
// `_addBlitMaterial` (the brightest of the three, per channel) into the camera's target;
// the result is copied into `_pastFrame`, which is never cleared, and drawn into the
// target once more through `_chalkMaterial` (which shows its "_RenderTarget"). So
// whatever the brush has once covered stays covered. On start the target is cleared: it
// is an asset that outlives the scene, and a restarted level starts afresh.
//
// `_rawImage` (optional) is a renderer whose material shows `_pastFrame` as its main
// texture: the covered part of the chalk outline on the floor.
//
//   {"type": "DontClearBlit", "_renderTexture": "RenderTextures/ChalkRT.json",
//    "_addBlitMaterial": "Materials/ChalkAdd.json", "_chalkMaterial": "Materials/ChalkShow.json",
//    "_rawImage": {"ref": "ChalkTrail", "component": "MeshRenderer"}}
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace game {

class DontClearBlit : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<DontClearBlit>& t);

  static constexpr int kSize = 32;
  // The blit shaders the two materials name (registered by registerNoirTypes).
  static constexpr const char* kAccumulateShader = "Noir/ChalkAccumulate";
  static constexpr const char* kShowShader = "Noir/ChalkShow";
  // Registers the two shaders with engine::Graphics. Idempotent.
  static void RegisterShaders();

  void onStart() override;
  void onEnable() override;
  void onDisable() override;

  // The image effect: `source` is the camera's image, `destination` its target.
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination);

  const std::shared_ptr<engine::RenderTexture>& PastFrame() const { return _pastFrame; }

  std::shared_ptr<engine::RenderTexture> _renderTexture;
  engine::Ref<engine::MeshRenderer> _rawImage;
  std::shared_ptr<engine::Material> _chalkMaterial;
  std::shared_ptr<engine::Material> _addBlitMaterial;

 private:
  std::shared_ptr<engine::RenderTexture> _pastFrame;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace game
