/*
 * Loading has two steps: the bytes of a file are collected into one string, then that string is
 * measured for nesting and only afterwards parsed. The measuring is a flat scan without recursion,
 * so it can run on text of any depth. Read faults leave as std::system_error, faults of the text
 * as ContentError.
 */
#include "engine/core/json_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/content_error.h"

namespace engine {
namespace {

[[noreturn]] void cannotRead(int error, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), "cannot read " + path.string());
}

}  // namespace

std::string readRegularFile(const std::filesystem::path& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) cannotRead(errno, path);
  struct stat info {};
  // Asking the open descriptor rather than the path describes the very file that is read below.
  if (::fstat(fd, &info) != 0) {
    // close may overwrite errno, so the code is saved first.
    const int error = errno;
    ::close(fd);
    cannotRead(error, path);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw std::system_error(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, std::generic_category(),
                            "cannot read " + path.string() + " (not a regular file)");
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      // A signal can interrupt the read before any data arrives; nothing is lost, so it is tried
      // again.
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      cannotRead(error, path);
    }
    if (count == 0) break;
    text.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  return text;
}

int jsonNestingDepth(std::string_view text, int limit) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Brackets inside strings do not count, and a backslash skips the character after it so that
    // an escaped quote does not end the string: {"a":["]"]} gives 2.
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > limit) return limit + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

Json parseJson(std::string_view text, const std::string& file) {
  if (jsonNestingDepth(text) > kMaxJsonDepth)
    throw ContentError(file + ": the JSON is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& ex) {
    throw ContentError(file + ": malformed JSON: " + ex.what());
  }
}

}  // namespace engine
