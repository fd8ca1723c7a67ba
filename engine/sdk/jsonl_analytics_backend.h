#pragma once
// Analytics events appended to a file, one JSON object per line:
//
//   {"event":"level_start","data":{"level_number":1,...}}
//
// The event's JSON text is inserted after "data": byte for byte, exactly as the game
// produced it. Text that is not one JSON object on one line would break the file's
// one-object-per-line form, so it is written as a JSON string instead (with a warning
// in the debug log). Each line reaches the file when it is reported, so a reader sees
// it at once and a crash loses nothing; flush() pushes the file to the disk.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/sdk/analytics_backend.h"

namespace engine {

class JsonlAnalyticsBackend final : public IAnalyticsBackend {
 public:
  // The file stops growing at about this size: when the next line would pass it, the
  // file becomes "<file>.1" (replacing an older one) and a new file is started. The
  // events of two files' worth are thus kept, and the data folder never fills up.
  static constexpr uintmax_t kDefaultMaxBytes = 1024 * 1024;

  // The file and its folder are created at the first event; existing lines are kept.
  explicit JsonlAnalyticsBackend(std::filesystem::path file, uintmax_t maxBytes = kDefaultMaxBytes);
  ~JsonlAnalyticsBackend() override;
  JsonlAnalyticsBackend(const JsonlAnalyticsBackend&) = delete;
  JsonlAnalyticsBackend& operator=(const JsonlAnalyticsBackend&) = delete;

  void reportEvent(const std::string& name, const std::string& json) override;
  void flush() override;

  const std::filesystem::path& file() const { return path_; }
  int flushCount() const { return flushes_; }

  // The line written for one event (without the line end).
  static std::string formatLine(const std::string& name, const std::string& json);

 private:
  bool open();
  void rotate();

  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  uintmax_t maxBytes_;
  uintmax_t size_ = 0;
  int flushes_ = 0;
};

}  // namespace engine
