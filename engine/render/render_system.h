#pragma once
// The render phase of the frame loop. For each enabled camera, in ascending depth, it
// makes the camera's image and raises the camera's renderImage and postRender events,
// so image effects and post-render logic run the same with or without a display.
//
// Headless nothing is drawn: a camera's image holds its clear colour. A front end can
// supply real pixels through setImageSource. Cameras leave their target textures to
// their renderImage handlers.
//
// Add it once per world: RenderSystem::install(world) (also lets the world's assets
// load "Meshes/*.json").
#include <functional>
#include <map>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"

namespace engine {

class Camera;
class RenderTexture;
class World;

class RenderSystem : public WorldSystem {
 public:
  using ImageSource = std::function<void(Camera& camera, RenderTexture& image)>;

  explicit RenderSystem(World& world);
  ~RenderSystem() override;
  static RenderSystem& install(World& world);

  int order() const override { return 1000; }
  void render() override;

  void setImageSource(ImageSource source) { imageSource_ = std::move(source); }
  // The image the camera made in the last render phase (null before its first).
  RenderTexture* imageOf(const Camera& camera) const;

 private:
  World& world_;
  ImageSource imageSource_;
  std::map<const Camera*, std::pair<Ref<Camera>, std::unique_ptr<RenderTexture>>> images_;
};

}  // namespace engine
