#pragma once
// The debug log: one line per entry, the text exactly as the caller wrote it.
// Sinks receive every entry; the in-memory capture lets tests read the log back.
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogEntry& entry) = 0;
};

// Writes "<text>" to stderr; warnings and errors carry a prefix so they stand out.
class StderrLogSink final : public LogSink {
 public:
  explicit StderrLogSink(LogLevel minimum = LogLevel::Warning) : minimum_(minimum) {}
  void write(const LogEntry& entry) override;

 private:
  LogLevel minimum_;
};

// Appends every entry as one line to a file (the --log file).
class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  bool isOpen() const { return file_ != nullptr; }
  // True once a line could not be written (a full disk): the log is then incomplete.
  bool failed() const { return failed_; }
  void write(const LogEntry& entry) override;

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

// Keeps entries in memory; tests read them back.
class CaptureLogSink final : public LogSink {
 public:
  void write(const LogEntry& entry) override { entries_.push_back(entry); }
  const std::vector<LogEntry>& entries() const { return entries_; }
  bool contains(std::string_view text) const;
  size_t count(std::string_view text) const;
  std::vector<std::string> lines(LogLevel minimum = LogLevel::Info) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

class Log {
 public:
  static void addSink(std::shared_ptr<LogSink> sink);
  static void removeSink(const std::shared_ptr<LogSink>& sink);
  static void clearSinks();
  static void write(LogLevel level, std::string text);

  static void info(std::string_view text) { write(LogLevel::Info, std::string(text)); }
  static void warning(std::string_view text) { write(LogLevel::Warning, std::string(text)); }
  static void error(std::string_view text) { write(LogLevel::Error, std::string(text)); }

  // Positional templates, as in "MakeTransition: from {0} to {1}".
  template <typename... Args>
  static void info(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void error(fmt::format_string<Args...> format, Args&&... args) {
    write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

// Installs a capture sink for the lifetime of the scope (tests).
class ScopedLogCapture {
 public:
  ScopedLogCapture() : sink_(std::make_shared<CaptureLogSink>()) { Log::addSink(sink_); }
  ~ScopedLogCapture() { Log::removeSink(sink_); }
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureLogSink& operator*() { return *sink_; }
  CaptureLogSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureLogSink> sink_;
};

}  // namespace engine
