#pragma once
// Draws a world with OpenGL 3.3: each enabled camera's view (ascending depth) of the
// enabled mesh renderers (lambert shading with the scene's lights, the material's
// "_Color"; transparent colours blended after the opaque ones) and line renderers,
// then every screen-space canvas (sorting order, hierarchy order): images as filled
// rectangles in their colour with their fill amount (their sprite, a PNG of the content
// folder, stretched over the rectangle and tinted by the colour), texts with the UI font.
//
// Cameras with a target texture draw into nothing here (their image effects run in
// RenderSystem); see docs/rendering.md.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frontend/font_atlas.h"
#include "engine/frontend/gl.h"
#include "engine/frontend/gl_program.h"
#include "engine/math/math.h"

namespace engine {

class Camera;
class Mesh;
class World;
class Graphic;
class Canvas;

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Needs a current GL context. Throws std::runtime_error when shaders do not build.
  void initialize();
  // Draws into the currently bound framebuffer of the given size.
  void drawWorld(World& world, int width, int height);
  // The UI font could not be loaded (texts are then skipped); empty when it was.
  const std::string& fontError() const { return fontError_; }

  // One vertex of the flat (unlit) pipeline: lines, UI rectangles, glyphs.
  struct FlatVertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
  };

 private:
  struct GpuMesh {
    std::weak_ptr<Mesh> source;
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
  };
  struct LightData {
    int type;
    Vector3 vector;  // direction the light travels (directional) or position
    Vector3 color;
    float range;
  };

  void drawCamera(World& world, Camera& camera, int width, int height, const std::vector<LightData>& lights);
  void drawUi(World& world, int width, int height);
  // Queues the graphic's vertices; returns the picture texture they need (0: none).
  GLuint drawGraphic(World& world, Graphic& graphic, Canvas& canvas);
  // The texture of a sprite path, loaded on first use; 0 (warned once) when the file
  // is missing or cannot be decoded.
  GLuint picture(World& world, const std::string& sprite);
  GpuMesh* upload(const std::shared_ptr<Mesh>& mesh);
  void flushFlat(const Matrix4x4& mvp, GLenum mode, bool textured, GLuint picture = 0);

  GlProgram lit_;
  GlProgram flat_;
  GLuint flatVao_ = 0, flatVbo_ = 0;
  std::vector<FlatVertex> flatVertices_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<std::string, GLuint> pictures_;
  FontAtlas font_;
  std::string fontError_;
  bool initialized_ = false;
};

}  // namespace engine
