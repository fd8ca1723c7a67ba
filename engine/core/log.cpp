/*
 * Log::write builds an entry once and hands it to the sinks of one shared list, in the order they
 * were added. Nothing is filtered on the way, so a sink that wants a minimum level checks it
 * itself. A sink must not add or remove sinks from inside its write, because the list is being
 * walked at that moment.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

std::vector<std::shared_ptr<LogSink>>& sinks() {
  static std::vector<std::shared_ptr<LogSink>> all;
  return all;
}

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void StderrLogSink::write(const LogEntry& entry) {
  if (entry.level < minimum_) return;
  std::fprintf(stderr, "%s%s\n", prefix(entry.level), entry.text.c_str());
}

// Mode "w" empties an existing file. If opening fails, file_ is null and write does nothing;
// isOpen tells the caller.
FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::write(const LogEntry& entry) {
  if (!file_) return;
  // Flushing after each line keeps earlier lines if the program crashes and shows a write error
  // that buffering would delay.
  if (std::fprintf(file_, "%s%s\n", prefix(entry.level), entry.text.c_str()) < 0 || std::fflush(file_) != 0)
    failed_ = true;
}

bool CaptureLogSink::contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

// Compares the whole text, while contains accepts a part of it.
size_t CaptureLogSink::count(std::string_view text) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [&](const LogEntry& e) { return e.text == text; }));
}

std::vector<std::string> CaptureLogSink::lines(LogLevel minimum) const {
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level >= minimum) out.push_back(e.text);
  return out;
}

void Log::addSink(std::shared_ptr<LogSink> sink) { sinks().push_back(std::move(sink)); }

void Log::removeSink(const std::shared_ptr<LogSink>& sink) {
  auto& all = sinks();
  // Drops each registration of this sink; the sink itself lives on while someone else owns it.
  all.erase(std::remove(all.begin(), all.end(), sink), all.end());
}

void Log::clearSinks() { sinks().clear(); }

void Log::write(LogLevel level, std::string text) {
  const LogEntry entry{level, std::move(text)};
  for (const auto& sink : sinks()) sink->write(entry);
}

}  // namespace engine
