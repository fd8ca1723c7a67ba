/*
 * Keeps one Slot per camera, keyed by its address, and decides in each render phase whether the
 * pixels are made at once or later. render() drops the slots of dead cameras, then either calls
 * makeImage and goes on to the events or just marks the slot pending. imageOf() finishes a pending
 * slot on its first read, which is why images_ and the rasterizer are mutable.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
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

void RenderSystem::makeImage(Camera& camera, Slot& slot) const {
  const int w = std::max(1, static_cast<int>(std::lround(camera.pixelWidth())));
  const int h = std::max(1, static_cast<int>(std::lround(camera.pixelHeight())));
  // The buffer is reused while the rounded size stays the same; a size change replaces it, so
  // pointers handed out earlier by imageOf become invalid.
  if (!slot.image || slot.image->width() != w || slot.image->height() != h) slot.image = std::make_unique<RenderTexture>(w, h, 24);
  if (camera.clearFlags == CameraClearFlags::kSolidColor) slot.image->fill(camera.backgroundColor);
  if (camera.targetTexture) rasterizer_.render(camera, *slot.image);
  else if (imageSource_) imageSource_(camera, *slot.image);
  slot.pending = false;
}

RenderTexture* RenderSystem::imageOf(const Camera& camera) const {
  auto it = images_.find(&camera);
  if (it == images_.end() || !it->second.camera) return nullptr;
  Slot& slot = it->second;
  if (slot.pending) makeImage(*slot.camera, slot);
  return slot.image.get();
}

void RenderSystem::render() {
  // Forget the images of cameras that are gone.
  for (auto it = images_.begin(); it != images_.end();) it = it->second.camera ? std::next(it) : images_.erase(it);

  Camera::allCameras(cameras_, &world_);
  for (Camera* camera : cameras_) {
    Ref<Camera> alive(camera);
    auto found = images_.find(camera);
    if (found == images_.end()) found = images_.emplace(camera, Slot{}).first;
    // This reference survives insertions of other cameras, since map entries do not move, and
    // slots are erased only at the start of render().
    Slot& slot = found->second;
    slot.camera = alive;
    if (camera->targetTexture && camera->renderImage.empty()) {
      makeImage(*camera, slot);
      Graphics::blit(slot.image.get(), camera->targetTexture.get());
    } else if (imageSource_ || !camera->renderImage.empty()) {
      makeImage(*camera, slot);
      // Handlers may destroy the camera; check before each event.
      camera->renderImage.raise(*slot.image, camera->targetTexture.get());
    } else {
      // Nothing is drawn yet; a later imageOf call draws with the camera's state at that moment.
      slot.pending = true;
    }
    if (alive) camera->postRender.raise(*camera);
  }
}

}  // namespace engine
