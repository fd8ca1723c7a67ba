#include "engine/frontend/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr int kMaxLights = 8;

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
out vec4 fragColor;
uniform vec4 uColor;
uniform int uLightCount;
uniform int uLightType[8];
uniform vec3 uLightVector[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;  // both sides of thin surfaces are lit
  vec3 light = vec3(0.35);      // ambient
  for (int i = 0; i < uLightCount; ++i) {
    vec3 toLight;
    float fade = 1.0;
    if (uLightType[i] == 0) {
      toLight = -uLightVector[i];
    } else {
      vec3 d = uLightVector[i] - vWorld;
      float dist = length(d);
      toLight = d / max(dist, 1e-4);
      fade = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
      fade *= fade;
    }
    light += uLightColor[i] * max(dot(n, normalize(toLight)), 0.0) * fade * 0.75;
  }
  fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform int uTextured;
uniform sampler2D uTexture;
void main() {
  vec4 c = vColor;
  if (uTextured == 1) c.a *= texture(uTexture, vUv).r;  // glyphs: coverage in the red channel
  if (uTextured == 2) c *= texture(uTexture, vUv);        // pictures: RGBA tinted by the colour
  fragColor = c;
}
)";

bool layerDrawn(const Camera& camera, const SceneObject& object) {
  const int layer = object.layer();
  return layer < 0 || layer > 31 || (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

}  // namespace

GlRenderer::~GlRenderer() {
  if (!initialized_) return;
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  glDeleteVertexArrays(1, &flatVao_);
  glDeleteBuffers(1, &flatVbo_);
  for (auto& [path, texture] : pictures_)
    if (texture) glDeleteTextures(1, &texture);
}

void GlRenderer::initialize() {
  lit_.build(kLitVertex, kLitFragment);
  flat_.build(kFlatVertex, kFlatFragment);
  glGenVertexArrays(1, &flatVao_);
  glGenBuffers(1, &flatVbo_);
  glBindVertexArray(flatVao_);
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, u)));
  glBindVertexArray(0);
  const std::string fontPath = FontAtlas::defaultFontPath();
  if (fontPath.empty()) fontError_ = "DejaVuSans.ttf was not found (package fonts-dejavu-core)";
  else font_.load(fontPath, fontError_);
  initialized_ = true;
}

GlRenderer::GpuMesh* GlRenderer::upload(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  if (gpu.source.lock() == mesh && gpu.version == mesh->version()) return gpu.indexCount > 0 ? &gpu : nullptr;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
  }
  gpu.source = mesh;
  gpu.version = mesh->version();
  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  std::vector<float> interleaved;
  interleaved.reserve(v.size() * 6);
  for (size_t i = 0; i < v.size(); ++i) {
    const Vector3 normal = n.size() == v.size() ? n[i] : Vector3::up();
    interleaved.insert(interleaved.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z});
  }
  std::vector<GLuint> indices(mesh->triangles().begin(), mesh->triangles().end());
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(indices.size());
  return gpu.indexCount > 0 ? &gpu : nullptr;
}

void GlRenderer::flushFlat(const Matrix4x4& mvp, GLenum mode, bool textured, GLuint picture) {
  if (flatVertices_.empty()) return;
  flat_.use();
  flat_.set("uMvp", mvp);
  flat_.set("uTextured", picture ? 2 : textured ? 1 : 0);
  if (textured || picture) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture ? picture : font_.texture());
    flat_.set("uTexture", 0);
  }
  glBindVertexArray(flatVao_);
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flatVertices_.size() * sizeof(FlatVertex)), flatVertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(mode, 0, static_cast<GLsizei>(flatVertices_.size()));
  glBindVertexArray(0);
  flatVertices_.clear();
}

void GlRenderer::drawWorld(World& world, int width, int height) {
  // Forget meshes that no longer exist.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<LightData> lights;
  for (Light* light : world.findAll<Light>()) {
    if (!light->isActiveAndEnabled() || static_cast<int>(lights.size()) == kMaxLights) continue;
    const Transform& t = light->transform();
    const Vector3 colour = Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
    if (light->type == LightType::kDirectional) lights.push_back({0, t.forward(), colour, 0});
    else lights.push_back({1, t.position(), colour, light->range});
  }
  // Without lights, a soft light from above and behind the viewer keeps shapes readable.
  if (lights.empty()) lights.push_back({0, Vector3{0.3f, -1.0f, 0.45f}.normalized(), {1, 1, 1}, 0});

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Triangles are clockwise seen from their front (left-handed engine).
  glFrontFace(GL_CW);
  glDisable(GL_CULL_FACE);
  for (Camera* camera : Camera::allCameras(&world)) {
    if (camera->targetTexture) continue;
    drawCamera(world, *camera, width, height, lights);
  }
  drawUi(world, width, height);
}

void GlRenderer::drawCamera(World& world, Camera& camera, int width, int height, const std::vector<LightData>& lights) {
  const auto px = [](float f, int size) { return static_cast<GLint>(std::lround(clamp01(f) * static_cast<float>(size))); };
  const GLint x0 = px(camera.rect.x, width), y0 = px(camera.rect.y, height);
  const GLint x1 = px(camera.rect.x + camera.rect.z, width), y1 = px(camera.rect.y + camera.rect.w, height);
  if (x1 <= x0 || y1 <= y0) return;
  glViewport(x0, y0, x1 - x0, y1 - y0);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  glEnable(GL_SCISSOR_TEST);
  glClearDepth(1.0);
  if (camera.clearFlags == CameraClearFlags::kSolidColor) {
    const Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::kDepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);

  // The front end keeps Screen at the drawable size, so the camera's own aspect fits.
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();

  lit_.use();
  const int lightCount = static_cast<int>(lights.size());
  lit_.set("uLightCount", lightCount);
  for (int i = 0; i < lightCount; ++i) {
    const std::string index = "[" + std::to_string(i) + "]";
    lit_.set("uLightType" + index, lights[i].type);
    lit_.set("uLightVector" + index, lights[i].vector);
    lit_.set("uLightColor" + index, lights[i].color);
    lit_.set("uLightRange" + index, lights[i].range);
  }

  struct Item {
    MeshRenderer* renderer;
    Color color;
    float depth;
  };
  std::vector<Item> opaque, transparent;
  const Vector3 eye = camera.transform().position();
  for (MeshRenderer* r : world.findAll<MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh() || !layerDrawn(camera, r->object())) continue;
    const Color c = r->mainColor();
    if (c.a <= 0.0f) continue;
    const float d = (r->bounds().center - eye).sqrLength();
    (c.a < 1.0f ? transparent : opaque).push_back({r, c, d});
  }
  std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

  const auto drawItem = [&](const Item& item) {
    GpuMesh* gpu = upload(item.renderer->mesh());
    if (!gpu) return;
    const Matrix4x4 model = item.renderer->transform().localToWorldMatrix();
    const Matrix4x4 normal4 = model.inverse().transpose();
    float normal3[9];
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) normal3[c * 3 + r] = normal4(r, c);
    lit_.set("uMvp", viewProjection * model);
    lit_.set("uModel", model);
    glUniformMatrix3fv(lit_.uniform("uNormalMatrix"), 1, GL_FALSE, normal3);
    lit_.set("uColor", item.color);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque) drawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent) drawItem(item);
  glBindVertexArray(0);

  // Lines: camera-facing ribbons, one quad (two triangles) per segment.
  for (LineRenderer* line : world.findAll<LineRenderer>()) {
    if (!line->isActiveAndEnabled() || !layerDrawn(camera, line->object())) continue;
    const auto points = line->worldPositions();
    const Color c = line->color * line->mainColor();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vector3 a = points[i], b = points[i + 1];
      Vector3 side = cross(b - a, eye - (a + b) * 0.5f).normalized() * (line->width * 0.5f);
      if (side.sqrLength() == 0.0f) side = camera.transform().right() * (line->width * 0.5f);
      const Vector3 corners[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
      for (const Vector3& p : corners) flatVertices_.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a, 0, 0});
    }
  }
  flushFlat(viewProjection, GL_TRIANGLES, false);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
