#include "engine/storage/text_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {

std::string readAllText(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  std::string text;
  char buffer[16384];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, count);
  const bool failed = std::ferror(file) != 0;
  const int error = errno;
  std::fclose(file);
  // A folder opens on Linux but fails on the first read (EISDIR).
  if (failed) throw std::system_error(error, std::generic_category(), "cannot read " + path.string());
  return text;
}

std::string fileNameWithoutExtension(const std::string& path) { return std::filesystem::path(path).stem().string(); }

}  // namespace engine
