#include "game/levels/noir/dont_clear_blit.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace game {
namespace {

// The pixel of `texture` under (x, y) of a w x h destination (stretched, nearest).
engine::Color32 Sample(const engine::Texture& texture, int x, int y, int w, int h) {
  if (texture.width() == w && texture.height() == h) return texture.pixels()[static_cast<size_t>(y * w + x)];
  return texture.getPixel32(x * texture.width() / w, y * texture.height() / h);
}

void Accumulate(const engine::Texture& source, engine::RenderTexture& destination, const engine::Material& material) {
  const std::shared_ptr<engine::Texture> current = material.getTexture("Texture");
  const std::shared_ptr<engine::Texture> previous = material.getTexture("_PrevFrame");
  const int w = destination.width(), h = destination.height();
  auto& out = destination.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      engine::Color32 c = source.width() > 0 ? Sample(source, x, y, w, h) : engine::Color32{0, 0, 0, 255};
      for (const engine::Texture* layer : {current.get(), previous.get()}) {
        if (!layer || layer->width() == 0) continue;
        const engine::Color32 p = Sample(*layer, x, y, w, h);
        c = {std::max(c.r, p.r), std::max(c.g, p.g), std::max(c.b, p.b), std::max(c.a, p.a)};
      }
      out[static_cast<size_t>(y * w + x)] = c;
    }
}

void Show(const engine::Texture&, engine::RenderTexture& destination, const engine::Material& material) {
  const std::shared_ptr<engine::Texture> shown = material.getTexture("_RenderTarget");
  if (!shown || shown->width() == 0 || shown.get() == &destination) return;
  const int w = destination.width(), h = destination.height();
  auto& out = destination.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out[static_cast<size_t>(y * w + x)] = Sample(*shown, x, y, w, h);
}

}  // namespace

void DontClearBlit::RegisterShaders() {
  engine::Graphics::registerBlitShader(kAccumulateShader, Accumulate);
  engine::Graphics::registerBlitShader(kShowShader, Show);
}

void DontClearBlit::describe(engine::TypeBuilder<DontClearBlit>& t) {
  t.field("_renderTexture", &DontClearBlit::_renderTexture);
  t.field("_rawImage", &DontClearBlit::_rawImage);
  t.field("_chalkMaterial", &DontClearBlit::_chalkMaterial);
  t.field("_addBlitMaterial", &DontClearBlit::_addBlitMaterial);
}

void DontClearBlit::onStart() {
  _pastFrame = std::make_shared<engine::RenderTexture>(kSize, kSize, 16);
  _pastFrame->fill(engine::Color::black());
  if (_rawImage) _rawImage->material()->setMainTexture(_pastFrame);
}

void DontClearBlit::onEnable() {
  _camera = engine::Ref<engine::Camera>(object().getComponent<engine::Camera>());
  if (_camera) _camera->renderImage.subscribe(this, &DontClearBlit::OnRenderImage);
}

void DontClearBlit::onDisable() {
  if (_camera) _camera->renderImage.unsubscribe(this, &DontClearBlit::OnRenderImage);
  _camera = {};
}

void DontClearBlit::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
  if (!_pastFrame || !_addBlitMaterial || !_chalkMaterial) return;
  _addBlitMaterial->setTexture("Texture", _renderTexture);
  _addBlitMaterial->setTexture("_PrevFrame", _pastFrame);
  engine::Graphics::blit(&source, destination, _addBlitMaterial.get());
  engine::Graphics::blit(engine::RenderTexture::active(), _pastFrame.get());
  _chalkMaterial->setTexture("_RenderTarget", _pastFrame);
  engine::Graphics::blit(&source, destination, _chalkMaterial.get());
}

}  // namespace game
