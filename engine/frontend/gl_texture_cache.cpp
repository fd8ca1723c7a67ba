#include "engine/frontend/gl_texture_cache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
  for (auto& [key, e] : entries_)
    if (e.id) glDeleteTextures(1, &e.id);
}

const GlTextureCache::Entry& GlTextureCache::get(const std::filesystem::path& contentDir, const std::string& relative,
                                                 Wrap wrap) {
  const std::string key = relative + (wrap == Wrap::kRepeat ? "#repeat" : "#clamp");
  auto found = entries_.find(key);
  if (found != entries_.end()) return found->second;
  Entry& entry = entries_[key];
  const std::string file = (contentDir / relative).string();
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    Log::warning("Front end: cannot load the image '{0}' ({1}); drawn without it", file,
                 stbi_failure_reason() ? stbi_failure_reason() : "unknown reason");
    return entry;
  }
  // Image rows run top-down; GL's texture rows bottom-up: flip so v = 0 is the bottom.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<unsigned char> flipped(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels + static_cast<size_t>(height - 1 - y) * row, row, flipped.data() + static_cast<size_t>(y) * row);
  stbi_image_free(pixels);
  glGenTextures(1, &entry.id);
  glBindTexture(GL_TEXTURE_2D, entry.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint mode = wrap == Wrap::kRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
  glBindTexture(GL_TEXTURE_2D, 0);
  entry.width = width;
  entry.height = height;
  return entry;
}

}  // namespace engine
