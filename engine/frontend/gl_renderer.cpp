/*
 * Draws a world's cameras into whatever framebuffer is bound on entry, then its UI on top.
 * drawWorld gathers the lights and the ambient settings once and hands them to drawCamera, which
 * sorts renderers into passes and runs them in a fixed order: shadow map, opaque, transparent,
 * shine, fog planes, lines. Meshes go through upload, which keeps GPU copies between frames, while
 * fog and lines are collected in flatVertices_ and sent by flushFlat. The passes share GL state,
 * so each relies on the blend and depth settings left by the one before. initialize must have
 * succeeded first, with the context current.
 */
#include "engine/frontend/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/ambient_light.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// The lit fragment shader declares its light arrays with a literal 8, so the two must change
// together.
constexpr int kMaxLights = 8;
// The fog-of-war planes' shader and their fog colour.
constexpr const char* kFogShader = "FogOfWar";
constexpr const char* kFogTint = "_TintColor";

// Besides the usual outputs this passes on the position in two forms: scaled by the object's size,
// so a tiled texture keeps its density on stretched objects, and unscaled, for fitting an image to
// the mesh's bounds.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uLightMvp;
uniform vec3 uObjectScale;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vLight;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vMesh;
void main() {
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  vLocal = aPosition * uObjectScale;
  vMesh = aPosition;
  vLocalNormal = aNormal;
  vLight = uLightMvp * vec4(aPosition, 1.0);
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Light type 0 is directional and its vector is the way the light travels; other types take it as
// a position. Those fade with the square of the remaining range: at distance 5 with range 10 the
// factor is 0.5 * 0.5 = 0.25. Only light 0 is tested against the shadow map, so the caller must
// put the shadowing light first. Fog begins at 35% of uFog and is complete at uFog, so a value of
// 100 starts at 35; zero turns it off.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vLight;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vMesh;
out vec4 fragColor;
uniform vec4 uColor;
uniform int uLightCount;
uniform int uLightType[8];
uniform vec3 uLightVector[8];
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uAmbient;
uniform int uShadowed;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uTextured;
uniform sampler2D uTexture;
uniform float uTextureScale;
uniform vec3 uMeshMin;
uniform vec3 uMeshSize;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFog;
// A revealing material ("_Radius", "_Position1" to "_Position3"): the surface shows only
// within the radius of the three points, glowing, and fades out over its last half metre.
uniform int uReveal;
uniform float uRevealRadius;
uniform vec3 uRevealPoints[3];

// How much of the main light reaches this point: 0 in shadow, 1 in full light. Four
// taps half a texel apart, each filtered by the hardware over 2 x 2 texels, soften the
// edge.
float mainLightReach(vec3 n, vec3 toLight) {
  if (uShadowed == 0) return 1.0;
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, toLight), 0.0, 1.0);
  float bias = 0.0008 + 0.0025 * slope;
  float lit = 0.0;
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) lit += texture(uShadowMap, vec3(p.xy + (vec2(x, y) - 0.5) * uShadowTexel, p.z - bias));
  return lit * 0.25;
}

vec3 albedo() {
  vec3 c = uColor.rgb;
  if (uTextured == 1) {
    // Projected along the axis the face looks along, in the object's scaled space.
    vec3 a = abs(vLocalNormal);
    vec2 uv = (a.y >= a.x && a.y >= a.z) ? vLocal.xz : (a.x >= a.z ? vLocal.zy : vLocal.xy);
    c *= texture(uTexture, uv / uTextureScale).rgb;
  } else if (uTextured == 2) {
    // A material's image, once across the mesh's bounds on the axis the face looks along.
    vec3 a = abs(vLocalNormal);
    vec3 q = (vMesh - uMeshMin) / uMeshSize;
    vec2 uv = (a.y >= a.x && a.y >= a.z) ? q.xz : (a.x >= a.z ? q.zy : q.xy);
    c *= texture(uTexture, uv).rgb;
  }
  return c;
}

void main() {
  float alpha = uColor.a;
  if (uReveal == 1) {
    float d = min(distance(vWorld, uRevealPoints[0]), min(distance(vWorld, uRevealPoints[1]), distance(vWorld, uRevealPoints[2])));
    if (d > uRevealRadius) discard;
    alpha *= clamp((uRevealRadius - d) / 0.5, 0.0, 1.0);
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;  // both sides of thin surfaces are lit
  vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5) * uAmbient;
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
    toLight = normalize(toLight);
    if (i == 0) fade *= mainLightReach(n, toLight);
    light += uLightColor[i] * max(dot(n, toLight), 0.0) * fade;
  }
  vec3 toEye = uEye - vWorld;
  float rim = pow(1.0 - clamp(dot(n, normalize(toEye)), 0.0, 1.0), 3.0) * 0.22;
  vec3 c = albedo() * light + vec3(rim) * uAmbient;
  if (uReveal == 1) c = mix(c, albedo(), 0.7);  // the light path glows by itself
  if (uFog > 0.0) c = mix(c, uFogColor, smoothstep(uFog * 0.35, uFog, length(toEye)));
  fragColor = vec4(c, alpha);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPosition, 1.0); }
)";

// Empty because the shadow framebuffer has no colour attachment; depth is written without any
// fragment output.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Used for vertices that carry their own colour; fog planes and lines arrive already in world
// space, so uMvp is just the view-projection for them.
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
uniform int uTextureMode;  // 0 none, 1 coverage in red (glyphs), 2 colour (sprites)
uniform sampler2D uTexture;
void main() {
  vec4 c = vColor;
  if (uTextureMode == 1) c.a *= texture(uTexture, vUv).r;
  else if (uTextureMode == 2) c *= texture(uTexture, vUv);
  fragColor = c;
}
)";

// A mask of 5 (binary 101) draws layers 0 and 2 but not 1. Layers outside 0 to 31 have no bit and
// are drawn by every camera; testing that first also keeps the shift within the width of the mask.
bool layerDrawn(const Camera& camera, const SceneObject& object) {
  const int layer = object.layer();
  return layer < 0 || layer > 31 || (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

}  // namespace

// Needs the context that made these objects to be current. Before a completed initialize the body
// makes no GL calls.
GlRenderer::~GlRenderer() {
  if (!initialized_) return;
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
  }
  glDeleteVertexArrays(1, &flatVao_);
  glDeleteBuffers(1, &flatVbo_);
  glDeleteFramebuffers(1, &shadowFramebuffer_);
  glDeleteTextures(1, &shadowMap_);
}

// Broken shaders or an incomplete shadow framebuffer throw, but a missing font only leaves its
// reason in fontError_ and the renderer still counts as initialized.
void GlRenderer::initialize() {
  lit_.build(kLitVertex, kLitFragment);
  flat_.build(kFlatVertex, kFlatFragment);
  depth_.build(kDepthVertex, kDepthFragment);
  glGenVertexArrays(1, &flatVao_);
  glGenBuffers(1, &flatVbo_);
  glBindVertexArray(flatVao_);
  // The vertex array records the buffer bound at the time of each glVertexAttribPointer call, so
  // this binding must come before them.
  glBindBuffer(GL_ARRAY_BUFFER, flatVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
  glEnableVertexAttribArray(0);
  // Locations 0, 1 and 2 are position, colour and texture coordinates in the flat vertex shader; a
  // change to FlatVertex or to that shader has to be matched here.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, u)));
  glBindVertexArray(0);

  // The shadow map: depth only, compared in the shader (filtered by the hardware).
  glGenTextures(1, &shadowMap_);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // sampler2DShadow needs this mode: a lookup then returns the result of the comparison instead of
  // the stored depth. With GL_LEQUAL a point counts as lit when it is no farther from the light
  // than the nearest caster.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &shadowFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  // With no colour attachment, both buffers are set to none; OpenGL 3.3 would otherwise report the
  // framebuffer as incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("the shadow map framebuffer is incomplete");

  const std::string fontPath = FontAtlas::defaultFontPath();
  if (fontPath.empty()) fontError_ = "DejaVuSans.ttf was not found (package fonts-dejavu-core)";
  else font_.load(fontPath, fontError_);
  initialized_ = true;
}

// Returns the GPU copy of a mesh, filling it on first use and again when the mesh's version
// changes, or null when it has no triangles. The mesh itself must not be null; drawCamera filters
// those out beforehand.
GlRenderer::GpuMesh* GlRenderer::upload(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  // The map is keyed by address, and a new mesh can land at the address of a destroyed one.
  // Comparing the weak pointer as well as the version keeps the old mesh's buffers from being
  // drawn for it.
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
    // Normals are used only when there is one per vertex; otherwise each vertex is lit as if it
    // faced up.
    const Vector3 normal = n.size() == v.size() ? n[i] : Vector3::up();
    interleaved.insert(interleaved.end(), {v[i].x, v[i].y, v[i].z, normal.x, normal.y, normal.z});
  }
  std::vector<GLuint> indices(mesh->triangles().begin(), mesh->triangles().end());
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array, so it must be made while gpu.vao is
  // bound; glDrawElements later needs only the vertex array.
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

// Draws everything collected in flatVertices_ as one batch and empties it for the next. Blending
// and depth state are taken as they stand at this call, so callers must flush before changing
// them. An empty batch touches no GL state.
void GlRenderer::flushFlat(const Matrix4x4& mvp, GLenum mode, GLuint texture, FlatTexture sampling) {
  if (flatVertices_.empty()) return;
  // Without a texture the vertex colour is used alone, whatever sampling was asked for.
  if (!texture) sampling = FlatTexture::kNone;
  flat_.use();
  flat_.set("uMvp", mvp);
  flat_.set("uTextureMode", static_cast<int>(sampling));
  if (sampling != FlatTexture::kNone) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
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

// Sets the reveal uniforms on lit_, which must be the program in use. The flag is written for
// plain materials too, because uniforms keep their value and the previous item may have switched
// it on.
void GlRenderer::setReveal(const Material* material) {
  static const int radius = Material::propertyToId("_Radius");
  static const int points[3] = {Material::propertyToId("_Position1"), Material::propertyToId("_Position2"),
                                Material::propertyToId("_Position3")};
  const bool reveal = material && material->hasProperty(radius);
  lit_.set("uReveal", reveal ? 1 : 0);
  if (!reveal) return;
  lit_.set("uRevealRadius", material->getFloat(radius));
  for (int i = 0; i < 3; ++i) {
    const Vector4 p = material->getVector(points[i]);
    lit_.set("uRevealPoints[" + std::to_string(i) + "]", Vector3{p.x, p.y, p.z});
  }
}

// Expects the destination framebuffer to be bound and width and height to be its size in pixels.
void GlRenderer::drawWorld(World& world, int width, int height) {
  contentDir_ = world.settings().contentDir;
  // Forget meshes that no longer exist.
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    // The weak pointer is the only link to the mesh, so the cache does not keep it alive; its
    // buffers are released on the first frame after it is gone.
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  // The main light (the first directional one) goes first: it is the one with shadows.
  std::vector<LightData> lights;
  for (Light* light : world.findAll<Light>()) {
    // Lights past the eighth active one are left out, in the order findAll gives them.
    if (!light->isActiveAndEnabled() || static_cast<int>(lights.size()) == kMaxLights) continue;
    const Transform& t = light->transform();
    const Vector3 colour = Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
    if (light->type == LightType::kDirectional) {
      // Only the first directional light moves to the front, and only it may cast shadows. Point
      // light P, then directional A and B, end up as A, P, B.
      const bool main = std::none_of(lights.begin(), lights.end(), [](const LightData& l) { return l.type == 0; });
      const LightData data{0, t.forward(), colour, 0, main && light->shadows};
      if (main) lights.insert(lights.begin(), data);
      else lights.push_back(data);
    } else {
      lights.push_back({1, t.position(), colour, light->range, false});
    }
  }
  // Without lights, a soft light from above and behind the viewer keeps shapes readable.
  if (lights.empty()) lights.push_back({0, Vector3{0.3f, -1.0f, 0.45f}.normalized(), {0.8f, 0.8f, 0.8f}, 0, false});
  // The first active ambient light decides everything and the rest are ignored; with none, the
  // defaults of Environment stay. A background with zero alpha leaves each camera its own colour.
  Environment environment;
  for (AmbientLight* ambient : world.findAll<AmbientLight>()) {
    if (!ambient->isActiveAndEnabled()) continue;
    environment.sky = {ambient->skyColor.r, ambient->skyColor.g, ambient->skyColor.b};
    environment.ground = {ambient->groundColor.r, ambient->groundColor.g, ambient->groundColor.b};
    environment.ambient = ambient->intensity;
    environment.fog = ambient->fog;
    if (ambient->background.a > 0) environment.background = ambient->background;
    break;
  }

  // drawShadowMap switches to its own framebuffer in the middle of a camera, so the caller's is
  // remembered here to be bound again afterwards.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  targetFramebuffer_ = static_cast<GLuint>(target);
  glViewport(0, 0, width, height);
  // Clears obey the scissor rectangle, so one left enabled would limit this clear to part of the
  // frame.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Triangles are clockwise seen from their front (left-handed engine).
  glFrontFace(GL_CW);
  // Back faces are drawn as well. The winding set above still matters, because the lit shader uses
  // gl_FrontFacing to turn their normals around.
  glDisable(GL_CULL_FACE);
  for (Camera* camera : Camera::allCameras(&world)) {
    if (camera->targetTexture) continue;
    drawCamera(world, *camera, width, height, lights, environment);
  }
  drawUi(world, width, height);
}

// Renders the casters' depth as seen along the light and returns the matrix from world space to
// the light's clip space, which the lit pass needs for its lookups. It leaves the viewport at the
// map's size, so the caller has to set its own afterwards.
Matrix4x4 GlRenderer::drawShadowMap(const Camera& camera, Vector3 lightDirection, const std::vector<Item>& casters) {
  // Centre the map where the camera looks at the ground (or a little ahead of it).
  const Transform& eye = camera.transform();
  const Vector3 forward = eye.forward();
  float reach = 15.0f;
  // Distance along the view to the plane y = 0: an eye at height 10 with forward.y -0.5 gives 20.
  // At height 30 it would be 60 and is held to 40. A level or upward view never meets the ground
  // ahead, so it keeps 15.
  if (forward.y < -0.05f) reach = std::clamp(-eye.position().y / forward.y, 4.0f, 40.0f);
  Vector3 centre = eye.position() + forward * reach;
  // Light space: rows right, up, forward of the light's look rotation.
  const Quaternion q = Quaternion::lookRotation(lightDirection, std::fabs(lightDirection.y) > 0.99f ? Vector3::forward() : Vector3::up());
  const Vector3 r = q * Vector3::right(), u = q * Vector3::up(), f = q * Vector3::forward();
  // Snap the centre to whole shadow-map texels so the shadows do not shimmer as the
  // camera moves.
  const float texel = 2.0f * kShadowRadius / static_cast<float>(kShadowMapSize);
  // If a texel were 0.05 units wide, a coordinate of 1.23 would be 24.6 texels, round to 25 and
  // become 1.25. Depth along f is not snapped, since moving along the light does not shift the
  // texel grid.
  const float cr = std::round(dot(centre, r) / texel) * texel, cu = std::round(dot(centre, u) / texel) * texel;
  centre = r * cr + u * cu + f * dot(centre, f);
  // The view starts 60 units back towards the light. With planes at 1 and 120 the map covers 59
  // units in front of the centre and 60 behind it, so tall casters nearer the light are included.
  const Vector3 from = centre - f * 60.0f;
  Matrix4x4 view = Matrix4x4::identity();
  // The last column moves from to the origin: the centre itself comes out as (0, 0, 60).
  view.setRow(0, {r.x, r.y, r.z, -dot(r, from)});
  view.setRow(1, {u.x, u.y, u.z, -dot(u, from)});
  view.setRow(2, {f.x, f.y, f.z, -dot(f, from)});
  const Matrix4x4 viewProjection =
      Matrix4x4::orthographic(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 1.0f, 120.0f) * view;

  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // glClear skips depth while depth writes are off, so this has to precede it.
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, more on steep faces, so that surfaces
  // do not shadow themselves; the shader's bias adds to this.
  glPolygonOffset(1.5f, 3.0f);
  depth_.use();
  for (const Item& item : casters) {
    GpuMesh* gpu = upload(item.renderer->mesh());
    if (!gpu) continue;
    depth_.set("uMvp", viewProjection * item.renderer->transform().localToWorldMatrix());
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer_);
  return viewProjection;
}

// Draws one camera into its part of the target. The renderers are sorted into lists first, because
// the shadow map needs the opaque ones before any visible surface is drawn.
void GlRenderer::drawCamera(World& world, Camera& camera, int width, int height, const std::vector<LightData>& lights,
                            const Environment& environment) {
  // Both edges are rounded rather than the width, so neighbouring cameras meet exactly. At 1001
  // pixels, a split at 0.5 gives 501 as the right edge of one and the left edge of the other.
  const auto px = [](float f, int size) { return static_cast<GLint>(std::lround(clamp01(f) * static_cast<float>(size))); };
  const GLint x0 = px(camera.rect.x, width), y0 = px(camera.rect.y, height);
  const GLint x1 = px(camera.rect.x + camera.rect.z, width), y1 = px(camera.rect.y + camera.rect.w, height);
  if (x1 <= x0 || y1 <= y0) return;

  std::vector<Item> opaque, transparent, shines, fogs;
  const Vector3 eye = camera.transform().position();
  for (MeshRenderer* r : world.findAll<MeshRenderer>()) {
    if (!r->isActiveAndEnabled() || !r->mesh() || !layerDrawn(camera, r->object())) continue;
    // A fog-of-war plane: its vertex colours' alpha says how much fog covers each point.
    if (const auto& first = r->sharedMaterial(); first && first->shader() == kFogShader) {
      fogs.push_back({r, r->material()->getColor(kFogTint), 0});
      continue;
    }
    const Color c = r->mainColor();
    // The squared distance sorts the same way as the distance and saves a square root.
    const float d = (r->bounds().center - eye).sqrLength();
    // A shine material added after the first (a hinted object) glows over the surface
    // as its band sweeps: brightest halfway through the sweep.
    const auto& materials = r->sharedMaterials();
    // Material 0 is the surface itself, so the search starts at 1.
    for (size_t i = 1; i < materials.size(); ++i) {
      if (!materials[i] || !materials[i]->hasProperty("_ShineLocation")) continue;
      Color glow = materials[i]->color();
      const float sweep = clamp01(materials[i]->getFloat("_ShineLocation"));
      // The factor is 0.35 at either end of the sweep and 0.35 + 0.65 = 1 at 0.5.
      glow.a *= 0.35f + 0.65f * std::sin(sweep * kPi);
      shines.push_back({r, glow, d});
    }
    // Fully transparent surfaces are dropped only after their shine was collected, so the glow can
    // still be drawn.
    if (c.a <= 0.0f) continue;
    (c.a < 1.0f ? transparent : opaque).push_back({r, c, d});
  }
  // Farthest first, because blending gives the right result only when nearer surfaces are laid
  // over those behind them. Opaque items need no sorting; the depth test settles them.
  std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  // front() is valid because drawWorld adds a fallback light when there are none. With nothing
  // opaque there are no casters, so the shadow pass is skipped and the shader treats the main
  // light as unblocked.
  const bool shadowed = lights.front().shadows && !opaque.empty();
  const Matrix4x4 lightViewProjection = shadowed ? drawShadowMap(camera, lights.front().vector, opaque) : Matrix4x4::identity();

  glViewport(x0, y0, x1 - x0, y1 - y0);
  // glClear ignores the viewport; the scissor keeps it from wiping the areas of other cameras.
  glScissor(x0, y0, x1 - x0, y1 - y0);
  glEnable(GL_SCISSOR_TEST);
  glClearDepth(1.0);
  // This colour also serves as the fog colour below, so distant surfaces fade into the background.
  const Color background = environment.background.value_or(camera.backgroundColor);
  if (camera.clearFlags == CameraClearFlags::kSolidColor) {
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::kDepthOnly) {
    // Colours drawn by earlier cameras stay, and this camera draws over them regardless of their
    // depth.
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
  lit_.set("uSky", environment.sky);
  lit_.set("uGround", environment.ground);
  lit_.set("uAmbient", environment.ambient);
  lit_.set("uFog", environment.fog);
  lit_.set("uFogColor", Vector3{background.r, background.g, background.b});
  lit_.set("uEye", eye);
  lit_.set("uShadowed", shadowed ? 1 : 0);
  lit_.set("uShadowTexel", 1.0f / static_cast<float>(kShadowMapSize));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // The two samplers have different types and must not point at the same texture unit when
  // drawing, so the shadow map takes unit 1 and surface textures unit 0, even for untextured
  // items.
  lit_.set("uShadowMap", 1);
  lit_.set("uTexture", 0);

  // Relies on lit_ being in use with the camera's light and fog uniforms set; only what differs
  // per object is sent here.
  const auto drawItem = [&](const Item& item) {
    GpuMesh* gpu = upload(item.renderer->mesh());
    if (!gpu) return;
    const Transform& t = item.renderer->transform();
    const Matrix4x4 model = t.localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale. Stretching x by 2
    // turns the slope (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), whose
    // dot product is still 0.
    const Matrix4x4 normal4 = model.inverse().transpose();
    float normal3[9];
    // Packs the upper left 3 x 3 part column by column, as GL expects: row 1, column 2 goes to
    // index 7.
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) normal3[c * 3 + r] = normal4(r, c);
    lit_.set("uMvp", viewProjection * model);
    lit_.set("uModel", model);
    lit_.set("uLightMvp", lightViewProjection * model);
    lit_.set("uObjectScale", t.lossyScale());
    glUniformMatrix3fv(lit_.uniform("uNormalMatrix"), 1, GL_FALSE, normal3);
    lit_.set("uColor", item.color);
    setReveal(item.renderer->sharedMaterial().get());
    GLuint texture = 0;
    int textured = 0;
    glActiveTexture(GL_TEXTURE0);  // a first load binds on the active unit: keep it off the shadow map's
    // A texture named on the renderer wins over the material's image. The first is tiled by size,
    // the second stretched once over the mesh; a texture id of 0 falls back to the plain colour.
    if (!item.renderer->texture.empty()) {
      texture = textures_.get(contentDir_, item.renderer->texture, GlTextureCache::Wrap::kRepeat).id;
      textured = texture ? 1 : 0;
    } else if (const auto material = item.renderer->sharedMaterial(); material && material->mainTexture()) {
      texture = textures_.get(material->mainTexture());
      textured = texture ? 2 : 0;
    }
    lit_.set("uTextured", textured);
    // The shader divides by this value, so it is kept above zero.
    if (textured == 1) lit_.set("uTextureScale", std::max(1e-3f, item.renderer->textureScale));
    if (textured == 2) {
      const Bounds& b = item.renderer->mesh()->bounds();
      const Vector3 size = b.extents * 2.0f;
      lit_.set("uMeshMin", b.center - b.extents);
      // A flat mesh has no extent on one axis; the small minimum keeps the shader's division
      // finite.
      lit_.set("uMeshSize", Vector3{std::max(size.x, 1e-4f), std::max(size.y, 1e-4f), std::max(size.z, 1e-4f)});
    }
    if (texture) glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque) drawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // From here to the end of the lines, surfaces are tested against the opaque depth but write
  // none, so they cannot hide one another.
  glDepthMask(GL_FALSE);
  for (const Item& item : transparent) drawItem(item);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  // The shine redraws a mesh at the depth its opaque surface already wrote, which GL_LESS would
  // reject.
  glDepthFunc(GL_LEQUAL);
  for (const Item& item : shines) {
    GpuMesh* gpu = upload(item.renderer->mesh());
    if (!gpu) continue;
    const Transform& t = item.renderer->transform();
    const Matrix4x4 model = t.localToWorldMatrix();
    lit_.set("uMvp", viewProjection * model);
    lit_.set("uModel", model);
    lit_.set("uColor", item.color);
    // Uniforms still hold the last item's values, so texture and reveal are switched off
    // explicitly.
    lit_.set("uTextured", 0);
    lit_.set("uReveal", 0);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);

  // Fog planes, unlit in their tint: each vertex's alpha (clamped to 0..1) is how much
  // of the fog's colour covers what lies below.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const Item& item : fogs) {
    const Mesh& mesh = *item.renderer->mesh();
    const auto& vertices = mesh.vertices();
    const auto& colours = mesh.colors();
    const Matrix4x4 model = item.renderer->transform().localToWorldMatrix();
    // Corners are moved to world space on the CPU, so planes with different transforms can share
    // one batch.
    for (int index : mesh.triangles()) {
      const Vector3 p = model.multiplyPoint3x4(vertices[static_cast<size_t>(index)]);
      // A mesh without one colour per vertex counts as fully covered. Otherwise the alphas
      // multiply: a tint of 0.8 and a vertex of 0.5 give 0.4.
      const float alpha = colours.size() == vertices.size() ? clamp01(colours[static_cast<size_t>(index)].a) : 1.0f;
      const Color c = item.color;
      flatVertices_.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a * alpha, 0, 0});
    }
  }
  flushFlat(viewProjection, GL_TRIANGLES);

  // Lines: camera-facing ribbons, one quad (two triangles) per segment. Glowing lines
  // add a wide faint halo and a bright core over what lies behind them.
  const auto ribbon = [&](const std::vector<Vector3>& points, float ribbonWidth, Color c) {
    // Writing the test as i + 1 avoids the unsigned wraparound of size() - 1, so an empty or
    // single-point line draws nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vector3 a = points[i], b = points[i + 1];
      // The cross product is at right angles to both the segment and the line of sight, which
      // turns the ribbon's flat side to the eye.
      Vector3 side = cross(b - a, eye - (a + b) * 0.5f).normalized() * (ribbonWidth * 0.5f);
      // A segment of no length, or one seen exactly end on, has no such direction; the camera's
      // right is used instead.
      if (side.sqrLength() == 0.0f) side = camera.transform().right() * (ribbonWidth * 0.5f);
      const Vector3 corners[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
      for (const Vector3& p : corners) flatVertices_.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a, 0, 0});
    }
  };
  std::vector<LineRenderer*> glowing;
  for (LineRenderer* line : world.findAll<LineRenderer>()) {
    if (!line->isActiveAndEnabled() || !layerDrawn(camera, line->object())) continue;
    if (line->glow > 0) {
      glowing.push_back(line);
      continue;
    }
    ribbon(line->worldPositions(), line->width, line->color * line->mainColor());
  }
  // Plain lines must go out before the blend function changes, or they would be added like the
  // glowing ones.
  flushFlat(viewProjection, GL_TRIANGLES);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (LineRenderer* line : glowing) {
    const auto points = line->worldPositions();
    Color c = line->color * line->mainColor();
    // Width 0.1 with glow 3 gives a halo of 0.4, a middle band of 0.25 and a core of 0.1.
    const float halo = line->width * (1.0f + line->glow);
    ribbon(points, halo, {c.r, c.g, c.b, c.a * 0.18f});
    ribbon(points, (line->width + halo) * 0.5f, {c.r, c.g, c.b, c.a * 0.3f});
    // The core is lifted towards white by 0.35 per channel, capped at 1, and keeps the line's full
    // alpha.
    ribbon(points, line->width, {std::min(1.0f, c.r + 0.35f), std::min(1.0f, c.g + 0.35f), std::min(1.0f, c.b + 0.35f), c.a});
  }
  flushFlat(viewProjection, GL_TRIANGLES);
  // The next camera's depth clear needs writes enabled again, and its opaque pass expects no
  // blending.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
