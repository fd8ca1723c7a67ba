// analytics.jsonl: one JSON object per line, the event's JSON kept byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdk/jsonl_analytics_backend.h"
#include "engine/sdk/memory_analytics_backend.h"
#include "engine/sdk/sdk_services.h"
#include "harness/temp_dir.h"

namespace {

// Checks how reported events become lines of a JSON-lines file, and what happens when that file
// grows large, its folder is missing or cannot be made, or an event's data is not a JSON object.
// The tests mostly point a backend at a temporary folder, report events and compare the file's
// bytes or the captured log. The last test goes through a world's services instead, where the data
// folder decides between the file and a list in memory.
TEST(JsonlAnalytics, AppendsOneLinePerEventWithTheJsonVerbatim) {
  testing_support::TempDir dir;
  // A line from an earlier run must survive, which shows that the backend appends and does not
  // truncate.
  dir.write("analytics.jsonl", "{\"event\":\"earlier\",\"data\":{}}\n");
  {
    engine::JsonlAnalyticsBackend backend(dir.path() / "analytics.jsonl");
    // Parsing and re-writing 1.50 would normally give 1.5, so the trailing zero shows that the
    // text is copied and not rebuilt.
    backend.reportEvent("level_start", R"({"level_number":1,"level_name":"01_Level1","x":1.50})");
    backend.reportEvent("tutorial", R"({"step_name":"01_movement"})");
    // Visible before any flush: a crash loses nothing.
    EXPECT_EQ(dir.read("analytics.jsonl"),
              "{\"event\":\"earlier\",\"data\":{}}\n"
              "{\"event\":\"level_start\",\"data\":{\"level_number\":1,\"level_name\":\"01_Level1\",\"x\":1.50}}\n"
              "{\"event\":\"tutorial\",\"data\":{\"step_name\":\"01_movement\"}}\n");
    backend.flush();
    EXPECT_EQ(backend.flushCount(), 1);
  }
}

TEST(JsonlAnalytics, TheFileIsCappedByRotationKeepingOneOlderFile) {
  testing_support::TempDir dir;
  // 980 characters and a line break are 981 bytes. The 39-byte event line would make 1020, over
  // the limit of 1000, so the very first event has to rotate the file.
  const std::string earlier(980, 'x');
  dir.write("analytics.jsonl", earlier + "\n");
  const std::string line = "{\"event\":\"level_start\",\"data\":{\"n\":1}}\n";
  {
    engine::JsonlAnalyticsBackend backend(dir.path() / "analytics.jsonl", 1000);
    backend.reportEvent("level_start", R"({"n":1})");
    EXPECT_EQ(dir.read("analytics.jsonl.1"), earlier + "\n");
    EXPECT_EQ(dir.read("analytics.jsonl"), line);
    // At most 25 lines of 39 bytes fit (975 bytes), so 200 more events rotate the file several
    // times and replace the older file each time.
    for (int i = 0; i < 200; ++i) {
      backend.reportEvent("level_start", R"({"n":1})");
      EXPECT_LE(std::filesystem::file_size(dir.path() / "analytics.jsonl"), 1000u);
    }
  }
  // Only two files ever: the current one and the one before it, each whole lines.
  EXPECT_EQ(dir.read("analytics.jsonl.1").size() % line.size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl.2"));
  EXPECT_EQ(engine::JsonlAnalyticsBackend::kDefaultMaxBytes, 1024u * 1024u);
}

TEST(JsonlAnalytics, CreatesTheFolderOnTheFirstEvent) {
  testing_support::TempDir dir;
  // Two folder levels are missing, and building the backend alone must not create them.
  engine::JsonlAnalyticsBackend backend(dir.path() / "deep" / "er" / "analytics.jsonl");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "deep"));
  backend.reportEvent("e", "{}");
  EXPECT_EQ(dir.read("deep/er/analytics.jsonl"), "{\"event\":\"e\",\"data\":{}}\n");
}

TEST(JsonlAnalytics, TextThatIsNotOneJsonObjectIsWrittenAsAStringSoTheLineStaysJson) {
  engine::ScopedLogCapture capture;
  // Each text fails in its own way: a valid object with a raw line break that would split the
  // record, text that does not parse, JSON that is an array, and an object with something after
  // it.
  for (const std::string bad : {"{\"a\":\n1}", "not json", "[1,2]", "{\"a\":1}{"}) {
    // The quote in the event name shows that names are escaped as well.
    const std::string line = engine::JsonlAnalyticsBackend::formatLine("odd\"name", bad);
    ASSERT_EQ(line.find('\n'), std::string::npos);
    const engine::Json parsed = engine::Json::parse(line);
    EXPECT_EQ(parsed["event"], "odd\"name");
    EXPECT_EQ(parsed["data"], bad);
  }
  EXPECT_TRUE(capture->contains("Analytics: event odd\"name carries text that is not a JSON object; written as a string"));
}

TEST(JsonlAnalytics, AnUnwritableFileIsReportedOnceAndTheGameGoesOn) {
  testing_support::TempDir dir;
  // A plain file holds the folder's name, so the path below it cannot be created or opened.
  dir.write("blocker", "a file where a folder should be");
  engine::ScopedLogCapture capture;
  engine::JsonlAnalyticsBackend backend(dir.path() / "blocker" / "analytics.jsonl");
  backend.reportEvent("a", "{}");
  backend.reportEvent("b", "{}");
  backend.flush();
  const std::string expected = "Analytics: cannot open " + (dir.path() / "blocker" / "analytics.jsonl").string();
  EXPECT_EQ(capture->count(expected), 1u);
  // Two events and a flush leave a single log entry, so later failures stay silent.
  EXPECT_EQ(capture->entries().size(), 1u);
}

TEST(JsonlAnalytics, TheWorldsServicesWriteToTheDataFolderOrKeepEventsInMemory) {
  testing_support::TempDir content, data;
  {
    engine::World world(engine::WorldSettings{content.path(), data.path()});
    engine::SdkServices::of(world).analytics().reportEvent("e", "{\"k\":true}");
  }
  EXPECT_EQ(data.read("analytics.jsonl"), "{\"event\":\"e\",\"data\":{\"k\":true}}\n");

  // An empty data path leaves no place for a file, so events are kept in memory.
  engine::World noData(engine::WorldSettings{content.path(), {}});
  auto* memory = dynamic_cast<engine::MemoryAnalyticsBackend*>(&engine::SdkServices::of(noData).analytics());
  ASSERT_NE(memory, nullptr);
  memory->reportEvent("e", "{}");
  EXPECT_FALSE(memory->entries().at(0).flushed);
  memory->flush();
  EXPECT_TRUE(memory->entries().at(0).flushed);
}

}  // namespace
