/*
 * Appends each analytics event to a size-limited file. reportEvent formats the line, opens the
 * file on first use, rotates it if the line would not fit, then writes and flushes. open() and
 * rotate() share the handle and the running size, and a failed open drops all later events.
 */
#include "engine/sdk/jsonl_analytics_backend.h"

#include <system_error>

#include "engine/core/json.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace engine {

namespace {
bool isOneLineObject(const std::string& json) {
  // Line breaks between tokens are legal JSON but would split the record over several lines.
  if (json.find('\n') != std::string::npos || json.find('\r') != std::string::npos) return false;
  if (jsonNestingDepth(json) > kMaxJsonDepth || !Json::accept(json)) return false;
  return Json::parse(json).is_object();
}
}  // namespace

JsonlAnalyticsBackend::JsonlAnalyticsBackend(std::filesystem::path file, uintmax_t maxBytes)
    : path_(std::move(file)), maxBytes_(maxBytes) {}

JsonlAnalyticsBackend::~JsonlAnalyticsBackend() {
  if (file_) std::fclose(file_);
}

std::string JsonlAnalyticsBackend::formatLine(const std::string& name, const std::string& json) {
  // Invalid UTF-8 becomes the replacement character; the default handler would make dump throw.
  const auto replace = Json::error_handler_t::replace;
  std::string line = "{\"event\":" + Json(name).dump(-1, ' ', false, replace) + ",\"data\":";
  if (isOneLineObject(json)) {
    line += json;
  } else {
    Log::warning("Analytics: event {0} carries text that is not a JSON object; written as a string", name);
    line += Json(json).dump(-1, ' ', false, replace);
  }
  line += '}';
  return line;
}

bool JsonlAnalyticsBackend::open() {
  if (file_) return true;
  if (failed_) return false;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  file_ = std::fopen(path_.string().c_str(), "ab");
  if (file_) {
    // Earlier runs' lines count towards the limit, since append mode keeps them.
    const uintmax_t size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
  } else {
    // Reported once; analytics must never stop the game.
    failed_ = true;
    Log::error("Analytics: cannot open {0}", path_.string());
  }
  return file_ != nullptr;
}

void JsonlAnalyticsBackend::reportEvent(const std::string& name, const std::string& json) {
  const std::string line = formatLine(name, json) + "\n";
  if (!open()) return;
  // With a limit of 100 and 90 bytes present, a 20-byte line rotates first. An empty file takes a
  // line of any length, as rotating could not make room.
  if (size_ > 0 && size_ + line.size() > maxBytes_) rotate();
  if (!file_) return;
  size_ += line.size();
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size())
    Log::error("Analytics: cannot write to {0}", path_.string());
  std::fflush(file_);
}

void JsonlAnalyticsBackend::rotate() {
  std::fclose(file_);
  // open() returns early on a non-null handle, so the closed one must be forgotten first.
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::path older = path_;
  older += ".1";
  std::filesystem::rename(path_, older, ec);
  if (ec) Log::error("Analytics: cannot rotate {0}: {1}", path_.string(), ec.message());
  open();
}

void JsonlAnalyticsBackend::flush() {
  ++flushes_;
  if (file_) std::fflush(file_);
}

}  // namespace engine
