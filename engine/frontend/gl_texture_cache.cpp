/*
 * Turns images into GL textures through two separate maps, one for files and one for images in
 * memory. A file is decoded, flipped and uploaded once per path and wrap mode, then answered from
 * its entry. An image in memory is looked up by address and uploaded again when its version
 * differs from the stored one. The destructor deletes the textures of both maps, so the GL context
 * must still be current then.
 */
#include "engine/frontend/gl_texture_cache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
  for (auto& [key, e] : entries_)
    if (e.id) glDeleteTextures(1, &e.id);
  for (auto& [key, live] : images_) glDeleteTextures(1, &live.id);
}

GLuint GlTextureCache::get(const std::shared_ptr<Texture>& image) {
  // Dropping dead images comes before the lookup because the key is a raw address: a new Texture
  // may be allocated where a destroyed one stood.
  for (auto it = images_.begin(); it != images_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = images_.erase(it);
    } else {
      ++it;
    }
  }
  if (!image || image->width() == 0 || image->height() == 0) return 0;
  Live& live = images_[image.get()];
  // A new entry has an empty source, so it fails this test and uploads even when the image's
  // version is 0.
  if (live.source.lock() == image && live.version == image->version()) return live.id;
  if (!live.id) glGenTextures(1, &live.id);
  live.source = image;
  live.version = image->version();
  glBindTexture(GL_TEXTURE_2D, live.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows run bottom-up in memory as in GL: v = 0 is row 0.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->pixels().data());
  // GL's default minifying filter expects mipmaps; with none made here, the texture would be
  // incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return live.id;
}

const GlTextureCache::Entry& GlTextureCache::get(const std::filesystem::path& contentDir, const std::string& relative,
                                                 Wrap wrap) {
  // Wrapping is stored in the texture itself, so a file used both ways gets two textures.
  const std::string key = relative + (wrap == Wrap::kRepeat ? "#repeat" : "#clamp");
  auto found = entries_.find(key);
  if (found != entries_.end()) return found->second;
  // Inserted before loading, so a failed file leaves an entry with id 0 that later calls return
  // without reading the disk again.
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
  // With height 3, row 0 is copied from image row 2, row 1 from 1 and row 2 from 0.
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
