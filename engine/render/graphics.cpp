/*
 * Fills a render texture on the CPU, either through a function found by the material's shader name
 * or by a stretched copy. The table of functions is shared by the whole process, and a material
 * whose shader has no entry gets the plain copy. blit sets the active target first, even when
 * nothing is drawn afterwards.
 */
#include "engine/render/graphics.h"

#include <map>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {
std::map<std::string, BlitShader>& shaders() {
  static std::map<std::string, BlitShader> table;
  return table;
}
}  // namespace

void Graphics::registerBlitShader(const std::string& shader, BlitShader function) { shaders()[shader] = std::move(function); }
void Graphics::clearBlitShaders() { shaders().clear(); }

void Graphics::blit(const Texture* source, RenderTexture* destination, const Material* material) {
  RenderTexture::setActive(destination);
  if (!destination) return;
  if (material) {
    if (auto it = shaders().find(material->shader()); it != shaders().end()) {
      // Shader functions take the source by reference, so a null source reaches them as a 0 x 0
      // texture.
      static const RenderTexture empty(0, 0);
      it->second(source ? *source : empty, *destination, *material);
      destination->markChanged();
      return;
    }
  }
  if (!source || source->width() == 0 || source->height() == 0 || source == destination) return;
  const int w = destination->width(), h = destination->height();
  auto& out = destination->pixels();
  // Integer division picks the source pixel: from 4 pixels to 2, x = 0 and 1 read columns 0 and 2.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
          source->getPixel32(x * source->width() / w, y * source->height() / h);
  destination->markChanged();
}

}  // namespace engine
