/*
 * Bakes a font's glyphs into one texture and turns UTF-8 text into textured quads. load reads the
 * file, packs the glyphs at one fixed size, keeps their offsets and texture coordinates, and
 * uploads the pixels, so it needs a current OpenGL context. layoutLine and lineWidth then decode
 * the text character by character and scale the stored metrics to the requested size; with no
 * glyphs loaded they return 0.
 */
#include "engine/frontend/font_atlas.h"

#include <stb_truetype.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
// Decodes one UTF-8 sequence; malformed bytes read as '?'.
unsigned nextCodepoint(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned c = byte(i++);
  if (c < 0x80) return c;
  // The lead byte's high bits give the number of continuation bytes: 110xxxxx one, 1110xxxx two,
  // 11110xxx three. A stray continuation byte such as 0x80 matches none and gives -1.
  int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
  // A sequence cut off by the end of the text consumes just its lead byte, so i still advances and
  // the callers' loops end.
  if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return '?';
  // Keeps the lead byte's payload bits. For 0xC3 0xA9, extra is 1 and the mask 0x1F leaves 3; the
  // loop then makes (3 << 6) | 0x29 = 0xE9.
  unsigned cp = c & (0x3Fu >> extra);
  for (int k = 0; k < extra; ++k) {
    const unsigned b = byte(i++);
    if ((b & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (b & 0x3F);
  }
  return cp;
}
}  // namespace

FontAtlas::~FontAtlas() {
  // Deleting the texture needs its GL context to be current, so the atlas has to go before the
  // context does.
  if (texture_) glDeleteTextures(1, &texture_);
}

std::string FontAtlas::defaultFontPath() {
  for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf"}) {
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return {};
}

bool FontAtlas::load(const std::string& fontPath, std::string& error) {
  std::ifstream in(fontPath, std::ios::binary);
  if (!in) {
    error = "cannot open the font '" + fontPath + "'";
    return false;
  }
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    error = "the font '" + fontPath + "' cannot be read";
    return false;
  }
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  // stb gives the descent as a negative number; negating it stores a positive distance below the
  // baseline.
  descent_ = static_cast<float>(-descent) * scale;
  lineHeight_ = static_cast<float>(ascent - descent + gap) * scale;

  std::vector<unsigned char> pixels(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pack;
  // Four pixels between glyphs: small text samples the smaller mipmap levels, where
  // neighbours would otherwise bleed in.
  if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, kAtlasHeight, 0, 4, nullptr)) {
    error = "cannot start packing the font atlas";
    return false;
  }
  const bool ok = stbtt_PackFontRange(&pack, data.data(), 0, kBakeSize, kFirst, kCount, packed.data()) != 0;
  stbtt_PackEnd(&pack);
  if (!ok) {
    error = "the font atlas is too small for the glyphs";
    return false;
  }
  glyphs_.clear();
  for (const auto& p : packed) {
    glyphs_.push_back({p.xoff, p.yoff, p.xoff2, p.yoff2, static_cast<float>(p.x0) / kAtlasWidth,
                       static_cast<float>(p.y0) / kAtlasHeight, static_cast<float>(p.x1) / kAtlasWidth,
                       static_cast<float>(p.y1) / kAtlasHeight, p.xadvance});
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasWidth, kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  // Mipmaps keep text smaller than the baked size smooth rather than ragged.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

const FontAtlas::Glyph& FontAtlas::glyph(unsigned codepoint) const {
  // The index below needs a code in 32..255; others become '?', at index 63 - 32 = 31. Callers
  // check beforehand that glyphs_ is not empty.
  if (codepoint < kFirst || codepoint >= kFirst + kCount) codepoint = '?';
  return glyphs_[codepoint - kFirst];
}

float FontAtlas::layoutLine(std::string_view text, float size, std::vector<GlyphQuad>& out) const {
  if (glyphs_.empty()) return 0;
  // At size 24, k is 0.5, so a glyph with y0 = -30 and y1 = 2 spans y = -1 to 15. v1 goes with the
  // bottom edge because atlas rows also run downwards.
  const float k = size / kBakeSize;
  float pen = 0;
  for (size_t i = 0; i < text.size();) {
    const Glyph& g = glyph(nextCodepoint(text, i));
    // stb's quads are y down from the baseline; ours are y up.
    out.push_back({{pen + g.x0 * k, -g.y1 * k}, {pen + g.x1 * k, -g.y0 * k}, {g.u0, g.v1}, {g.u1, g.v0}});
    pen += g.advance * k;
  }
  return pen;
}

float FontAtlas::lineWidth(std::string_view text, float size) const {
  if (glyphs_.empty()) return 0;
  float pen = 0;
  for (size_t i = 0; i < text.size();) pen += glyph(nextCodepoint(text, i)).advance;
  return pen * size / kBakeSize;
}

}  // namespace engine
