#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::install(World& world) {
  Mesh::registerLoader(world);
  if (auto* existing = world.system<RenderSystem>()) return *existing;
  return world.addSystem<RenderSystem>(world);
}

RenderTexture* RenderSystem::imageOf(const Camera& camera) const {
  auto it = images_.find(&camera);
  return it != images_.end() && it->second.first ? it->second.second.get() : nullptr;
}

void RenderSystem::render() {
  // Forget the images of cameras that are gone.
  for (auto it = images_.begin(); it != images_.end();) it = it->second.first ? std::next(it) : images_.erase(it);

  for (Camera* camera : Camera::allCameras(&world_)) {
    Ref<Camera> alive(camera);
    const int w = std::max(1, static_cast<int>(std::lround(camera->pixelWidth())));
    const int h = std::max(1, static_cast<int>(std::lround(camera->pixelHeight())));
    auto& slot = images_[camera];
    if (!slot.second || slot.second->width() != w || slot.second->height() != h) {
      slot.second = std::make_unique<RenderTexture>(w, h, 24);
    }
    slot.first = alive;
    RenderTexture& image = *slot.second;
    if (camera->clearFlags == CameraClearFlags::kSolidColor) image.fill(camera->backgroundColor);
    if (imageSource_) imageSource_(*camera, image);
    // Handlers may destroy the camera; check before each event.
    if (alive) camera->renderImage.raise(image, camera->targetTexture.get());
    if (alive) camera->postRender.raise(*camera);
  }
}

}  // namespace engine
