#include "game/levels/noir/dont_clear_blit.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace game {
namespace {

// The pixels of `texture` laid over a w x h destination (stretched, nearest pixel): the
// texture's own pixels when the sizes match, else a resampled copy in `scratch`.
const std::vector<engine::Color32>& Over(const engine::Texture& texture, int w, int h,
                                         std::vector<engine::Color32>& scratch) {
  if (texture.width() == w && texture.height() == h) return texture.pixels();
  scratch.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      scratch[static_cast<size_t>(y * w + x)] = texture.getPixel32(x * texture.width() / w, y * texture.height() / h);
  return scratch;
}

// "Texture" and "_PrevFrame" blended with the source, the brightest of the three per
// channel: whatever any of them has lit stays lit. Either may be the destination itself,
// so the blend is made aside and copied in at the end.
void Accumulate(const engine::Texture& source, engine::RenderTexture& destination, const engine::Material& material) {
  const int w = destination.width(), h = destination.height();
  static thread_local std::vector<engine::Color32> blend, scratch;
  blend.assign(static_cast<size_t>(w) * static_cast<size_t>(h), engine::Color32{0, 0, 0, 255});
  const auto brighten = [&](const engine::Texture& layer) {
    const auto& in = Over(layer, w, h, scratch);
    for (size_t i = 0; i < blend.size(); ++i)
      blend[i] = {std::max(blend[i].r, in[i].r), std::max(blend[i].g, in[i].g), std::max(blend[i].b, in[i].b),
                  std::max(blend[i].a, in[i].a)};
  };
  if (source.width() > 0) brighten(source);
  for (const char* property : {"Texture", "_PrevFrame"})
    if (const std::shared_ptr<engine::Texture> layer = material.getTexture(property); layer && layer->width() > 0)
      brighten(*layer);
  std::copy(blend.begin(), blend.end(), destination.pixels().begin());
}

// Shows "_RenderTarget".
void Show(const engine::Texture&, engine::RenderTexture& destination, const engine::Material& material) {
  const std::shared_ptr<engine::Texture> shown = material.getTexture("_RenderTarget");
  if (!shown || shown->width() == 0 || shown.get() == &destination) return;
  static thread_local std::vector<engine::Color32> scratch;
  const auto& in = Over(*shown, destination.width(), destination.height(), scratch);
  std::copy(in.begin(), in.end(), destination.pixels().begin());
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
  // The render texture is an asset that outlives the scene: a restarted level starts
  // with a clean trail, not the last play's.
  if (_renderTexture) _renderTexture->fill(engine::Color::black());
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
