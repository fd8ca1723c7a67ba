#pragma once
// A TrueType font baked into a single-channel texture (stb_truetype), for UI text.
// Covers printable ASCII and Latin-1; other characters draw as "?".
#include <string>
#include <string_view>
#include <vector>

#include "engine/frontend/gl.h"
#include "engine/math/vector2.h"

namespace engine {

struct GlyphQuad {
  Vector2 min, max;      // in pixels, y up, relative to the pen on the baseline
  Vector2 uvMin, uvMax;  // in the atlas
};

class FontAtlas {
 public:
  // The size the glyphs are baked at; text of other sizes is scaled from it.
  static constexpr float kBakeSize = 48.0f;

  FontAtlas() = default;
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Loads the font file and uploads the atlas; false (with `error`) when it cannot.
  bool load(const std::string& fontPath, std::string& error);
  bool loaded() const { return texture_ != 0; }
  GLuint texture() const { return texture_; }

  // Glyph quads of one line at `size` pixels, pen starting at x = 0; returns the advance.
  float layoutLine(std::string_view utf8, float size, std::vector<GlyphQuad>& out) const;
  float lineWidth(std::string_view utf8, float size) const;
  // Distances above and below the baseline, and between baselines, at `size`.
  float ascent(float size) const { return ascent_ * size / kBakeSize; }
  float descent(float size) const { return descent_ * size / kBakeSize; }
  float lineHeight(float size) const { return lineHeight_ * size / kBakeSize; }

  // The default font: DejaVu Sans from the system font folder.
  static std::string defaultFontPath();

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // quad relative to the pen at the baked size, y down
    float u0, v0, u1, v1;
    float advance;
  };
  const Glyph& glyph(unsigned codepoint) const;

  static constexpr int kAtlasWidth = 1024;
  static constexpr int kAtlasHeight = 1024;
  static constexpr unsigned kFirst = 32;
  static constexpr unsigned kCount = 224;  // U+0020 … U+00FF
  std::vector<Glyph> glyphs_;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  GLuint texture_ = 0;
};

}  // namespace engine
