#pragma once
// Image files (PNG, JPEG, ... through stb_image) from the content folder as GL textures,
// loaded on first use and kept while the renderer lives; and images in memory, kept in
// step with their pixels. A file that cannot be read is
// reported once in the log and then drawn as no texture.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/frontend/gl.h"

namespace engine {

class Texture;

class GlTextureCache {
 public:
  struct Entry {
    GLuint id = 0;  // 0: not loaded
    int width = 0, height = 0;
  };
  // How texture coordinates outside 0..1 behave: repeating (surfaces) or clamped (UI).
  enum class Wrap { kRepeat, kClamp };

  GlTextureCache() = default;
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // `relative` is a path in `contentDir`. Needs a current GL context; a first load
  // binds on the active texture unit (then unbinds it), so pick the unit first.
  const Entry& get(const std::filesystem::path& contentDir, const std::string& relative, Wrap wrap);
  // An image held in memory (a render texture the game draws, a texture it fills),
  // uploaded again whenever its pixels have changed (its version); clamped, linearly
  // filtered. Same binding rule as get(). Images that are gone are forgotten.
  GLuint get(const std::shared_ptr<Texture>& image);

 private:
  struct Live {
    std::weak_ptr<Texture> source;
    uint64_t version = 0;
    GLuint id = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<const Texture*, Live> images_;
};

}  // namespace engine
