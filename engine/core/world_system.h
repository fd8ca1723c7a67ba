#pragma once
// A module that takes part in the frame loop (physics, animation, tweens, rendering,
// input). Systems run in ascending `order`, then in the order they were added.
namespace engine {

class Scene;

class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual int order() const { return 0; }
  virtual void frameBegin() {}
  virtual void fixedUpdate() {}  // after the components' physics-step hooks
  virtual void simulate() {}     // the physics step itself, then its callbacks
  virtual void update() {}       // after the components' per-frame hooks
  virtual void animate() {}      // after routines waiting for the next frame
  virtual void lateUpdate() {}   // after the components' late hooks
  virtual void render() {}
  virtual void frameEnd() {}     // after end-of-frame routines
  virtual void sceneUnloading(Scene&) {}
};

}  // namespace engine
