#pragma once
// The render phase of the frame loop. For each enabled camera, in ascending depth, it
// raises the camera's renderImage and postRender events, so image effects and
// post-render logic run the same with or without a display.
//
// A camera with a target texture (a render texture that game logic may read) draws its
// image every phase with the SoftwareRasterizer, the same with or without a display;
// its renderImage handlers then fill the target, or, without handlers, the image is
// copied into it.
//
// A screen camera's image is made only when something uses it: a renderImage handler,
// an image source, or a read through imageOf. Headless nothing is drawn: the image
// holds the camera's clear colour, so a frame nobody looks at costs no pixel work. A
// front end can supply real pixels through setImageSource.
//
// Add it once per world: RenderSystem::install(world) (also lets the world's assets
// load "Meshes/*.json").
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/render/software_rasterizer.h"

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
  // The image the camera made in the last render phase (null before its first, or
  // when the camera is gone). Made on this first read when no handler needed it.
  RenderTexture* imageOf(const Camera& camera) const;

 private:
  struct Slot {
    Ref<Camera> camera;
    std::unique_ptr<RenderTexture> image;
    bool pending = false;  // rendered this phase, pixels not made yet
  };
  // Sizes the slot's image to the camera and gives it the camera's clear colour, then
  // draws it (software for a target texture, else the image source if there is one).
  void makeImage(Camera& camera, Slot& slot) const;

  World& world_;
  ImageSource imageSource_;
  mutable SoftwareRasterizer rasterizer_;
  mutable std::map<const Camera*, Slot> images_;
  std::vector<Camera*> cameras_;  // reused by each phase
};

}  // namespace engine
