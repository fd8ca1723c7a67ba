// The UI pass of GlRenderer: canvases over the whole screen, in screen pixels (y up).
#include <algorithm>
#include <cmath>
#include <sstream>

#include <stb_image.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/frontend/gl_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Places points given relative to the element's rectangle: the element's own scale and
// its turn about the view axis apply around the pivot.
struct ElementFrame {
  Vector2 pivot;
  Vector2 scale{1, 1};
  float cosA = 1, sinA = 0;
  Vector2 place(Vector2 p) const {
    const Vector2 d{(p.x - pivot.x) * scale.x, (p.y - pivot.y) * scale.y};
    return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
  }
};

void pushQuad(std::vector<GlRenderer::FlatVertex>& out, const ElementFrame& frame, Vector2 lo, Vector2 hi, Color c,
              Vector2 uvLo = {}, Vector2 uvHi = {}) {
  const Vector2 p[4] = {frame.place(lo), frame.place({hi.x, lo.y}), frame.place(hi), frame.place({lo.x, hi.y})};
  const Vector2 t[4] = {uvLo, {uvHi.x, uvLo.y}, uvHi, {uvLo.x, uvHi.y}};
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back({p[i].x, p[i].y, 0, c.r, c.g, c.b, c.a, t[i].x, t[i].y});
}

}  // namespace

void GlRenderer::drawUi(World& world, int width, int height) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.findAll<Canvas>()) {
    // Nested canvases are drawn as part of their root canvas.
    if (c->isActiveAndEnabled() && (!c->object().parent() || !c->object().parent()->getComponentInParent<Canvas>()))
      canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  if (canvases.empty()) return;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (Canvas* canvas : canvases) {
    // The canvas's own pixel space (the logical screen) stretched over the framebuffer.
    const Rect screen = canvas->screenRect();
    const Matrix4x4 projection =
        Matrix4x4::orthographic(screen.x, screen.x + std::max(1.0f, screen.width), screen.y,
                                screen.y + std::max(1.0f, screen.height), -1.0f, 1.0f);
    for (Graphic* graphic : canvas->object().getComponentsInChildren<Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
      const GLuint texture = drawGraphic(world, *graphic, *canvas);
      // Texts, pictures and plain shapes use different textures: flush per element keeps order.
      flushFlat(projection, GL_TRIANGLES, dynamic_cast<Text*>(graphic) != nullptr, texture);
    }
  }
  glDisable(GL_BLEND);
}

GLuint GlRenderer::picture(World& world, const std::string& sprite) {
  if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second;
  GLuint& texture = pictures_[sprite];
  const std::filesystem::path file = world.assets().resolve(sprite);
  int width = 0, height = 0, channels = 0;
  // Rows arrive from the top down: the first row sits at v = 0, which the quads place at
  // the top of the rectangle.
  unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::warning("UI picture '{0}' cannot be drawn: {1}", sprite, stbi_failure_reason() ? stbi_failure_reason() : "unreadable");
    return texture = 0;
  }
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenerateMipmap(GL_TEXTURE_2D);
  stbi_image_free(pixels);
  return texture;
}

GLuint GlRenderer::drawGraphic(World& world, Graphic& graphic, Canvas& canvas) {
  const auto* rt = graphic.object().getComponent<RectTransform>();
  if (!rt) return 0;
  const Rect rect = rt->screenRect();
  const Color color = graphic.color;
  if (color.a <= 0.0f) return 0;
  ElementFrame frame;
  frame.pivot = {rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y};
  const Vector3 scale = graphic.transform().lossyScale();
  frame.scale = {scale.x, scale.y};
  const float angle = graphic.transform().eulerAngles().z * kDeg2Rad;
  frame.cosA = std::cos(angle);
  frame.sinA = std::sin(angle);
  const Vector2 lo = rect.min(), hi = rect.max();

  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    const GLuint texture = image->sprite.empty() ? 0 : picture(world, image->sprite);
    if (image->type != ImageType::Filled) {
      pushQuad(flatVertices_, frame, lo, hi, color, {0, 1}, {1, 0});
      return texture;
    }
    const float fill = clamp01(image->fillAmount);
    if (fill <= 0.0f) return 0;
    switch (image->fillMethod) {
      case FillMethod::Horizontal:
        pushQuad(flatVertices_, frame, lo, {lo.x + rect.width * fill, hi.y}, color, {0, 1}, {fill, 0});
        break;
      case FillMethod::Vertical:
        pushQuad(flatVertices_, frame, lo, {hi.x, lo.y + rect.height * fill}, color, {0, 1}, {1, 1 - fill});
        break;
      case FillMethod::Radial360: {
        // A pie from the top, clockwise, clipped to the rectangle.
        const Vector2 centre = rect.center();
        const int steps = std::max(1, static_cast<int>(std::ceil(fill * 64.0f)));
        // Texture coordinates follow the unrotated point within the rectangle.
        const auto uv = [&](Vector2 p) { return Vector2{(p.x - lo.x) / std::max(1e-6f, rect.width), 1 - (p.y - lo.y) / std::max(1e-6f, rect.height)}; };
        const auto edgePoint = [&](float t) {
          const float a = kPi * 0.5f - t * 2.0f * kPi;
          const Vector2 dir{std::cos(a), std::sin(a)};
          const float k = std::min(std::fabs(dir.x) > 1e-6f ? rect.width * 0.5f / std::fabs(dir.x) : 1e9f,
                                   std::fabs(dir.y) > 1e-6f ? rect.height * 0.5f / std::fabs(dir.y) : 1e9f);
          return Vector2{centre.x + dir.x * k, centre.y + dir.y * k};
        };
        for (int i = 0; i < steps; ++i) {
          const Vector2 a = edgePoint(fill * static_cast<float>(i) / static_cast<float>(steps));
          const Vector2 b = edgePoint(fill * static_cast<float>(i + 1) / static_cast<float>(steps));
          for (Vector2 p : {centre, a, b}) {
            const Vector2 placed = frame.place(p), t = uv(p);
            flatVertices_.push_back({placed.x, placed.y, 0, color.r, color.g, color.b, color.a, t.x, t.y});
          }
        }
        break;
      }
    }
    return texture;
  }

  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    if (!font_.loaded() || text->text.empty()) return 0;
    const float size = text->fontSize * canvas.scaleFactor();
    std::vector<std::string> lines;
    std::stringstream stream(text->text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    const float lineHeight = font_.lineHeight(size);
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + font_.ascent(size) + font_.descent(size);
    const int anchor = static_cast<int>(text->alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 upper/left … 2 lower/right
    float top = hi.y;
    if (row == 1) top = rect.center().y + blockHeight * 0.5f;
    if (row == 2) top = lo.y + blockHeight;
    std::vector<GlyphQuad> quads;
    for (size_t i = 0; i < lines.size(); ++i) {
      const float baseline = top - font_.ascent(size) - lineHeight * static_cast<float>(i);
      const float w = font_.lineWidth(lines[i], size);
      const float left = column == 0 ? lo.x : column == 1 ? rect.center().x - w * 0.5f : hi.x - w;
      quads.clear();
      font_.layoutLine(lines[i], size, quads);
      for (const GlyphQuad& q : quads) {
        pushQuad(flatVertices_, frame, {left + q.min.x, baseline + q.min.y}, {left + q.max.x, baseline + q.max.y}, color,
                 q.uvMin, q.uvMax);
      }
    }
  }
  return 0;
}

}  // namespace engine
