// Files on disk: crash-safe replacement, whole-file reads, sorted folder listings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/atomic_write.h"
#include "engine/storage/folder_listing.h"
#include "engine/storage/text_file.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own and removes it afterwards. The tests write, read and
// list real files there, and use names() to show that nothing unexpected is left beside the
// target.
class Storage : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates the
    // tests within one process.
    dir = fs::temp_directory_path() / ("marionette-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an interrupted run may already have this name.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // The directory iterator gives no fixed order, so names are sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir;
};

TEST_F(Storage, AtomicWriteReplacesTheWholeFileAndLeavesNothingElse) {
  const fs::path file = dir / "a.json";
  engine::writeTextAtomic(file, std::string(10000, 'x'));
  // A short text over a long one would leave a tail of x characters if the file were overwritten
  // in place without being cut.
  engine::writeTextAtomic(file, "short\n");
  EXPECT_EQ(engine::readAllText(file), "short\n");
  engine::writeTextAtomic(file, "");
  EXPECT_EQ(engine::readAllText(file), "");
  EXPECT_EQ(names(), std::vector<std::string>{"a.json"});
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileWhole) {
  const fs::path file = dir / "a.json";
  engine::writeTextAtomic(file, "old text\n");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write fails with an error instead, so this must come before the limit is
  // set.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process can raise the soft one
  // again afterwards.
  limited.rlim_cur = 32;  // as a disk that fills up part-way through the write
  setrlimit(RLIMIT_FSIZE, &limited);
  // EXPECT_THROW and not ASSERT_THROW: the test has to reach the lines that restore the limit and
  // the signal handler, as both apply to the whole process.
  EXPECT_THROW(engine::writeTextAtomic(file, std::string(4096, 'n')), std::system_error);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_EQ(engine::readAllText(file), "old text\n");
  EXPECT_EQ(names(), std::vector<std::string>{"a.json"});
}

TEST_F(Storage, WritingIntoAMissingFolderOrOverAFolderFailsNamingThePath) {
  try {
    engine::writeTextAtomic(dir / "missing" / "a.json", "x");
    FAIL();
  } catch (const std::system_error& ex) {
    EXPECT_NE(std::string(ex.what()).find("missing/a.json"), std::string::npos) << ex.what();
  }
  fs::create_directory(dir / "sub");
  fs::create_directory(dir / "sub" / "inside");
  EXPECT_THROW(engine::writeTextAtomic(dir / "sub", "x"), std::system_error);
  // names() does not descend, so "inside" is absent. A helper file left beside the target would
  // appear.
  EXPECT_EQ(names(), std::vector<std::string>{"sub"});
}

TEST_F(Storage, ReadingAMissingFileOrAFolderFailsNamingThePath) {
  // On POSIX systems a folder can be opened for reading and fails only at the read, so it is a
  // case of its own.
  for (const fs::path& path : {dir / "nope.json", dir}) {
    try {
      engine::readAllText(path);
      FAIL() << path;
    } catch (const std::system_error& ex) {
      EXPECT_NE(std::string(ex.what()).find(path.string()), std::string::npos) << ex.what();
    }
  }
  // The explicit length of 5 keeps the zero byte, which would otherwise end the string after "a".
  // The carriage return must come back untouched too.
  std::ofstream(dir / "bin", std::ios::binary) << std::string("a\0b\r\n", 5);
  EXPECT_EQ(engine::readAllText(dir / "bin"), std::string("a\0b\r\n", 5));
}

TEST_F(Storage, ListingIsSortedByNameAndSkipsLinkedFolders) {
  for (const char* f : {"b.json", "A.json", "a.json", "c.txt"}) std::ofstream(dir / f) << "{}";
  for (const char* d : {"Zed", "alpha", "Beta"}) fs::create_directory(dir / d);
  // This link leads back to its own parent, so a caller walking down the listed folders would go
  // round in circles if it were included.
  fs::create_directory_symlink(dir, dir / "loop");
  engine::FolderListing listing = engine::listFolder(dir);
  std::vector<std::string> files, folders;
  for (const auto& p : listing.files) files.push_back(p.filename().string());
  for (const auto& p : listing.folders) folders.push_back(p.filename().string());
  // Order is by byte value, so capitals come before small letters: "A.json" before "a.json", and
  // "Zed" before "alpha".
  EXPECT_EQ(files, (std::vector<std::string>{"A.json", "a.json", "b.json", "c.txt"}));
  EXPECT_EQ(folders, (std::vector<std::string>{"Beta", "Zed", "alpha"}));
  EXPECT_THROW(engine::listFolder(dir / "missing"), fs::filesystem_error);
  EXPECT_EQ(engine::fileNameWithoutExtension("/x/Data/Level1.json"), "Level1");
}

}  // namespace
