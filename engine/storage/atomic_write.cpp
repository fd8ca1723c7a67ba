/*
 * Writes a file by filling a uniquely named temporary beside it, flushing it, renaming it over the
 * target and then syncing the folder. Errors before the rename remove the temporary and surface as
 * a system_error with the path. The process id in the temporary's name lets removeStaleTemporaries
 * tell a dead writer's leftovers from files still being written. An optional hook is told of each
 * step reached.
 */
#include "engine/storage/atomic_write.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

WriteStepHook writeStepHook = nullptr;

void reachStep(const std::filesystem::path& path, WriteStep step) {
  if (writeStepHook) writeStepHook(path, step);
}

// The process id in a temporary file name "<file>.<pid>-<n>.tmp", or 0 when the name
// is not one of ours.
pid_t temporaryOwner(const std::string& name) {
  // "Level1.json.4242-7.tmp" loses ".tmp", then splits at the last dash and at the last dot before
  // it, giving 4242.
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".tmp") != 0) return 0;
  const std::string stem = name.substr(0, name.size() - 4);
  const size_t dash = stem.rfind('-');
  if (dash == std::string::npos || dash + 1 == stem.size()) return 0;
  const size_t dot = stem.rfind('.', dash);
  // Refuses an empty file name or an empty process id.
  if (dot == std::string::npos || dot == 0 || dot + 1 == dash) return 0;
  for (size_t i = dash + 1; i < stem.size(); ++i)
    if (stem[i] < '0' || stem[i] > '9') return 0;
  pid_t pid = 0;
  const auto [end, ec] = std::from_chars(stem.data() + dot + 1, stem.data() + dash, pid);
  // The number must fill the whole space between dot and dash. It must also be positive, because
  // kill treats zero and negative ids as process groups.
  if (ec != std::errc() || end != stem.data() + dash || pid <= 0) return 0;
  return pid;
}

// Signal 0 only checks for existence; EPERM means the process exists but belongs to someone else.
bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

[[noreturn]] void fail(int error, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Creates a temporary file beside `path` that no other writer uses.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  // Shared by all threads, so two writers in this process never draw the same number at the same
  // time.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path;
    temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    // O_EXCL refuses an existing name, such as one left by an earlier process with the same id;
    // the loop then tries the next number.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      reachStep(path, WriteStep::TemporaryCreated);
      return fd;
    }
    if (errno != EEXIST) fail(errno, "cannot create a temporary file for", path);
  }
  fail(EEXIST, "cannot create a temporary file for", path);
}

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    // write may take only part of the text, so the loop continues with the rest, and repeats a
    // call interrupted by a signal.
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category());
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the working directory.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void writeTextAtomic(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary;
  int fd = createTemporary(path, temporary);
  try {
    writeAll(fd, text);
    // Flushed before the rename; otherwise a crash could leave the new name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) throw std::system_error(errno, std::generic_category());
    reachStep(path, WriteStep::TemporaryWritten);
  } catch (const std::system_error& ex) {
    ::close(fd);
    ::unlink(temporary.c_str());
    fail(ex.code().value(), "cannot write", path);
  }
  if (::close(fd) != 0) {
    // Saved first, since unlink may overwrite errno.
    int error = errno;
    ::unlink(temporary.c_str());
    fail(error, "cannot write", path);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    fail(error, "cannot replace", path);
  }
  syncFolder(path.parent_path());
  reachStep(path, WriteStep::Replaced);
}

void setWriteStepHook(WriteStepHook hook) { writeStepHook = hook; }

// Call this before the process starts writing below `folder`: files carrying its own id are taken
// for leftovers of an earlier process that had the same id. A missing folder gives 0, and a file
// that cannot be removed is passed over uncounted.
int removeStaleTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const pid_t owner = temporaryOwner(it->path().filename().string());
    // A writer that is still running owns its file; this process has none yet at start.
    if (owner == 0 || (owner != ::getpid() && processAlive(owner))) continue;
    std::error_code gone;
    if (std::filesystem::remove(it->path(), gone)) {
      ++removed;
      Log::warning("Removed the stale temporary file {0} (left by an interrupted save)", it->path().string());
    }
  }
  return removed;
}

}  // namespace engine
