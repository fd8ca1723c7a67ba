// The UI pass of GlRenderer: canvases over the whole screen, in screen pixels (y up).
#include <algorithm>
#include <cmath>
#include <sstream>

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

float widestLine(const FontAtlas& font, const std::vector<std::string>& lines, float size) {
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, font.lineWidth(line, size));
  return widest;
}

// Breaks each line between words so that it is no wider than `width` at `size` (a word
// wider than that stands on a line of its own).
std::vector<std::string> wrapLines(const FontAtlas& font, const std::vector<std::string>& lines, float size, float width) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string current;
    for (std::string word; words >> word;) {
      const std::string longer = current.empty() ? word : current + " " + word;
      if (!current.empty() && font.lineWidth(longer, size) > width) {
        out.push_back(current);
        current = word;
      } else {
        current = longer;
      }
    }
    out.push_back(current);
  }
  return out;
}

// Best fit, so a text stays inside its rectangle and readable: lines that are too wide
// are broken between words; when that is not enough (a word too wide, or the broken
// lines too tall), the size shrinks, never below 10 pixels.
std::vector<std::string> fitText(const FontAtlas& font, const std::string& text, const Rect& rect, float& size) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  if (rect.width <= 0 || widestLine(font, lines, size) <= rect.width) return lines;
  constexpr float kSmallest = 10.0f;
  for (;;) {
    std::vector<std::string> wrapped = wrapLines(font, lines, size, rect.width);
    const float height = font.lineHeight(size) * static_cast<float>(wrapped.size() - 1) + font.ascent(size) + font.descent(size);
    const bool fits = widestLine(font, wrapped, size) <= rect.width && height <= rect.height;
    if (fits || size <= kSmallest) return wrapped;
    size = std::max(kSmallest, size * 0.9f);
  }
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
      graphicTexture_ = 0;
      graphicSampling_ = FlatTexture::kNone;
      drawGraphic(*graphic, *canvas);
      // Elements use different textures: flushing each one keeps the drawing order.
      flushFlat(projection, GL_TRIANGLES, graphicTexture_, graphicSampling_);
    }
  }
  glDisable(GL_BLEND);
}

void GlRenderer::drawGraphic(Graphic& graphic, Canvas& canvas) {
  const auto* rt = graphic.object().getComponent<RectTransform>();
  if (!rt) return;
  const Rect rect = rt->screenRect();
  const Color color = graphic.color;
  if (color.a <= 0.0f) return;
  ElementFrame frame;
  frame.pivot = {rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y};
  const Vector3 scale = graphic.transform().lossyScale();
  frame.scale = {scale.x, scale.y};
  const float angle = graphic.transform().eulerAngles().z * kDeg2Rad;
  frame.cosA = std::cos(angle);
  frame.sinA = std::sin(angle);
  const Vector2 lo = rect.min(), hi = rect.max();

  if (auto* image = dynamic_cast<Image*>(&graphic)) {
    const GlTextureCache::Entry* sprite = nullptr;
    if (!image->sprite.empty()) {
      const GlTextureCache::Entry& entry = textures_.get(contentDir_, image->sprite, GlTextureCache::Wrap::kClamp);
      if (entry.id) sprite = &entry;
    }
    if (sprite) {
      graphicTexture_ = sprite->id;
      graphicSampling_ = FlatTexture::kColor;
    }
    // Texture coordinates follow the position across the whole rectangle.
    const auto uvAt = [&](Vector2 p) {
      return Vector2{(p.x - lo.x) / std::max(1e-3f, rect.width), (p.y - lo.y) / std::max(1e-3f, rect.height)};
    };
    const auto quad = [&](Vector2 a, Vector2 b) { pushQuad(flatVertices_, frame, a, b, color, uvAt(a), uvAt(b)); };
    if (image->type != ImageType::Filled) {
      if (!sprite || image->border <= 0.0f) {
        quad(lo, hi);
        return;
      }
      // Sliced: corners and edges keep their size; the middle stretches.
      const float bx = std::min(image->border, rect.width * 0.5f), by = std::min(image->border, rect.height * 0.5f);
      const float tu = image->border / static_cast<float>(sprite->width), tv = image->border / static_cast<float>(sprite->height);
      const float xs[4] = {lo.x, lo.x + bx, hi.x - bx, hi.x}, ys[4] = {lo.y, lo.y + by, hi.y - by, hi.y};
      const float us[4] = {0, tu, 1 - tu, 1}, vs[4] = {0, tv, 1 - tv, 1};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
            pushQuad(flatVertices_, frame, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
      return;
    }
    const float fill = clamp01(image->fillAmount);
    if (fill <= 0.0f) return;
    switch (image->fillMethod) {
      case FillMethod::Horizontal:
        quad(lo, {lo.x + rect.width * fill, hi.y});
        break;
      case FillMethod::Vertical:
        quad(lo, {hi.x, lo.y + rect.height * fill});
        break;
      case FillMethod::Radial360: {
        // A pie from the top, clockwise, clipped to the rectangle.
        const Vector2 centre = rect.center();
        const int steps = std::max(1, static_cast<int>(std::ceil(fill * 64.0f)));
        const auto edge = [&](float t) {
          const float a = kPi * 0.5f - t * 2.0f * kPi;
          const Vector2 dir{std::cos(a), std::sin(a)};
          const float k = std::min(std::fabs(dir.x) > 1e-6f ? rect.width * 0.5f / std::fabs(dir.x) : 1e9f,
                                   std::fabs(dir.y) > 1e-6f ? rect.height * 0.5f / std::fabs(dir.y) : 1e9f);
          return Vector2{centre.x + dir.x * k, centre.y + dir.y * k};
        };
        const auto vertex = [&](Vector2 p) {
          const Vector2 placed = frame.place(p), uv = uvAt(p);
          flatVertices_.push_back({placed.x, placed.y, 0, color.r, color.g, color.b, color.a, uv.x, uv.y});
        };
        for (int i = 0; i < steps; ++i) {
          vertex(centre);
          vertex(edge(fill * static_cast<float>(i) / static_cast<float>(steps)));
          vertex(edge(fill * static_cast<float>(i + 1) / static_cast<float>(steps)));
        }
        break;
      }
    }
    return;
  }

  if (auto* text = dynamic_cast<Text*>(&graphic)) {
    if (!font_.loaded() || text->text.empty()) return;
    graphicTexture_ = font_.texture();
    graphicSampling_ = FlatTexture::kAlpha;
    float size = text->fontSize * canvas.scaleFactor();
    std::vector<std::string> lines = fitText(font_, text->text, rect, size);
    const float lineHeight = font_.lineHeight(size);
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + font_.ascent(size) + font_.descent(size);
    const int anchor = static_cast<int>(text->alignment);
    const int column = anchor % 3, row = anchor / 3;  // 0 upper/left … 2 lower/right
    float top = hi.y;
    if (row == 1) top = rect.center().y + blockHeight * 0.5f;
    if (row == 2) top = lo.y + blockHeight;
    // Light text gets a soft shadow below and to the right, dark text a faint light
    // halo around it, so either reads on busy ground behind it.
    const float drop = std::max(1.0f, size * 0.05f);
    const float lightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    struct Pass {
      Vector2 offset;
      Color tint;
    };
    std::vector<Pass> passes;
    if (lightness >= 0.5f) {
      passes.push_back({{drop, -drop}, {0, 0, 0, color.a * 0.5f * lightness}});
    } else {
      const float halo = std::max(1.0f, size * 0.04f);
      const Color light{1, 1, 1, color.a * 0.35f * (1.0f - lightness)};
      for (Vector2 d : {Vector2{halo, 0}, Vector2{-halo, 0}, Vector2{0, halo}, Vector2{0, -halo}}) passes.push_back({d, light});
    }
    passes.push_back({{}, color});
    std::vector<GlyphQuad> quads;
    for (const Pass& pass : passes) {
      const Vector2 offset = pass.offset;
      const Color tint = pass.tint;
      for (size_t i = 0; i < lines.size(); ++i) {
        const float baseline = top - font_.ascent(size) - lineHeight * static_cast<float>(i) + offset.y;
        const float w = font_.lineWidth(lines[i], size);
        const float left = (column == 0 ? lo.x : column == 1 ? rect.center().x - w * 0.5f : hi.x - w) + offset.x;
        quads.clear();
        font_.layoutLine(lines[i], size, quads);
        for (const GlyphQuad& q : quads) {
          pushQuad(flatVertices_, frame, {left + q.min.x, baseline + q.min.y}, {left + q.max.x, baseline + q.max.y}, tint,
                   q.uvMin, q.uvMax);
        }
      }
    }
  }
}

}  // namespace engine
