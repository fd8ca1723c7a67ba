#pragma once
// Draws a world with OpenGL 3.3: each enabled camera's view (ascending depth) of the
// enabled mesh renderers, then line renderers, then every screen-space canvas.
//
// Meshes are lit by the scene's lights (up to 8) over a sky/ground ambient
// (AmbientLight), in the material's "_Color" times the renderer's texture when it has
// one; the main light (the first directional one) casts shadows through a shadow map
// fitted around what the camera looks at; a faint rim light keeps silhouettes readable
// and distance fog (when the ambient asks for it) fades into the background colour.
// Transparent colours are blended after the opaque ones, far to near. A material with
// "_Radius" reveals its surface only within that radius of its "_Position1" to
// "_Position3" points, glowing (the light path).
//
// Canvases (sorting order, hierarchy order): images as their sprite (an image file,
// whole or sliced) or a plain rectangle in their colour, with their fill amount; texts
// in the UI font with a soft drop shadow, broken between words and shrunk (not below
// 10 px) to stay inside their rectangle.
//
// A renderer without an image file whose first material has a main texture in memory
// (a render texture, a filled Texture2D) shows that image once across its mesh's bounds.
// Cameras with a target texture are not drawn here: RenderSystem draws their images on
// the CPU, the same with or without a window; see docs/rendering.md.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/frontend/font_atlas.h"
#include "engine/frontend/gl.h"
#include "engine/frontend/gl_program.h"
#include "engine/frontend/gl_texture_cache.h"
#include "engine/math/math.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class World;
class Graphic;
class Canvas;
class MeshRenderer;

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
    bool shadows;
  };
  struct Environment {
    Vector3 sky{0.6f, 0.6f, 0.6f}, ground{0.45f, 0.45f, 0.45f};
    float ambient = 0.6f;
    float fog = 0;
    std::optional<Color> background;
  };
  struct Item {
    MeshRenderer* renderer;
    Color color;
    float depth;
  };
  // How a batch of flat vertices samples its texture.
  enum class FlatTexture { kNone = 0, kAlpha = 1, kColor = 2 };

  void drawCamera(World& world, Camera& camera, int width, int height, const std::vector<LightData>& lights,
                  const Environment& environment);
  // Renders the opaque items' depth as seen from the main light into the shadow map;
  // returns the light's view-projection.
  Matrix4x4 drawShadowMap(const Camera& camera, Vector3 lightDirection, const std::vector<Item>& casters);
  // Sets the lit shader's reveal uniforms from a revealing material (off for any other).
  void setReveal(const Material* material);
  void drawUi(World& world, int width, int height);
  void drawGraphic(Graphic& graphic, Canvas& canvas);
  GpuMesh* upload(const std::shared_ptr<Mesh>& mesh);
  void flushFlat(const Matrix4x4& mvp, GLenum mode, GLuint texture = 0, FlatTexture sampling = FlatTexture::kNone);

  static constexpr int kShadowMapSize = 1024;  // 3.5 cm texels: enough for a puppet's limbs
  static constexpr float kShadowRadius = 18.0f;  // metres around the camera's focus

  GlProgram lit_;
  GlProgram flat_;
  GlProgram depth_;
  GLuint shadowFramebuffer_ = 0, shadowMap_ = 0;
  GLuint targetFramebuffer_ = 0;  // the framebuffer drawWorld() was asked to draw into
  GlTextureCache textures_;
  std::filesystem::path contentDir_;
  // The texture of the graphic drawGraphic() just laid out (flushed after each one).
  GLuint graphicTexture_ = 0;
  FlatTexture graphicSampling_ = FlatTexture::kNone;
  GLuint flatVao_ = 0, flatVbo_ = 0;
  std::vector<FlatVertex> flatVertices_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  FontAtlas font_;
  std::string fontError_;
  bool initialized_ = false;
};

}  // namespace engine
