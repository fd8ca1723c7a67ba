// Reading JSON files: the nesting limit checked before parsing, faults named by file,
// and files that are not regular refused without blocking.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/core/content_error.h"
#include "engine/core/json_text.h"
#include "engine/core/project_settings.h"
#include "harness/temp_dir.h"

namespace {

// Checks how JSON text is read: the depth limit at and just past its edge, malformed text, paths
// that are not regular files, and project settings with bad values. The helper builds text of an
// exact depth by alternating objects and arrays; nested(3) is {"k":[{"k":1}]}. Faults in the text
// are expected as ContentError and faults in reading the file as system_error, each naming the
// file concerned.
std::string nested(int depth, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "[" : "{\"k\":";
  text += inner;
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "]" : "}";
  return text;
}

TEST(JsonText, NestingIsCountedOutsideStringsAndLimitedBeforeParsing) {
  // The object, the array and the inner object make 3. The brackets inside strings do not count,
  // and the escaped quote does not end its string.
  EXPECT_EQ(engine::jsonNestingDepth(R"({"a": [1, {"b": "[[[{{{"}], "c": "\"]"})"), 3);
  EXPECT_EQ(engine::jsonNestingDepth(nested(engine::kMaxJsonDepth)), engine::kMaxJsonDepth);
  EXPECT_NO_THROW(engine::parseJson(nested(engine::kMaxJsonDepth), "ok.json"));
  // 100,000 deep and followed by another key: refused, named, and never built.
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"b\": 1}";
  try {
    engine::parseJson(deep, "Deep.json");
    ADD_FAILURE() << "parsed";
  } catch (const engine::ContentError& ex) {
    EXPECT_STREQ(ex.what(), "Deep.json: the JSON is nested deeper than 512 levels");
  }
  // One level past the limit is refused, while exactly the limit was accepted above.
  EXPECT_THROW(engine::parseJson(nested(engine::kMaxJsonDepth + 1), "x.json"), engine::ContentError);
  // A number beyond a double is a fault of the text like any other, named by file.
  for (const char* bad : {"[1e400]", "{\"a\": -1e999}", "{\"a\": 1", ""}) {
    try {
      engine::parseJson(bad, "Num.json");
      ADD_FAILURE() << bad;
    } catch (const engine::ContentError& ex) {
      // rfind with position 0 tests for a prefix, so the parser's own detail may follow.
      EXPECT_EQ(std::string(ex.what()).rfind("Num.json: malformed JSON", 0), 0u) << ex.what();
    }
  }
}

TEST(JsonText, OnlyRegularFilesAreReadAndAFifoNeverBlocks) {
  testing_support::TempDir dir;
  const auto file = dir.write("a.json", "{}");
  EXPECT_EQ(engine::readRegularFile(file), "{}");
  const auto fifo = dir.path() / "pipe.json";
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const auto& path : {fifo, dir.path(), dir.path() / "missing.json"}) {
    try {
      engine::readRegularFile(path);
      ADD_FAILURE() << path;
    } catch (const std::system_error& ex) {
      // Catching system_error also covers filesystem_error, which derives from it.
      EXPECT_NE(std::string(ex.what()).find(path.string()), std::string::npos) << ex.what();
    }
  }
}

// A step of 1e308 fits a double but not a float; 1e-7 and 0 are refused as well, so being a number
// is not enough.
TEST(JsonText, ProjectSettingsRefuseDeepTextAndWrongTypesNamingTheField) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"tags\": " + std::string(2000, '[') + std::string(2000, ']') + "}", "nested deeper than 512"},
      {R"({"fixedDeltaTime": "fast"})", "ProjectSettings.json: field 'fixedDeltaTime'"},
      {R"({"layers": {"two": "Water"}})", "ProjectSettings.json: field 'layers'"},
      {R"({"tags": [3]})", "ProjectSettings.json: field 'tags'"},
      {R"({"fixedDeltaTime": 1e-7})", "field 'fixedDeltaTime'"},
      {R"({"fixedDeltaTime": 1e308})", "field 'fixedDeltaTime'"},
      {R"({"fixedDeltaTime": 0})", "field 'fixedDeltaTime'"},
  };
  for (const auto& [text, message] : cases) {
    // A fresh directory per case, so no settings file is left over from the one before.
    testing_support::TempDir content;
    content.write("ProjectSettings.json", text);
    try {
      engine::loadProjectSettings(content.path());
      ADD_FAILURE() << text;
    } catch (const engine::ContentError& ex) {
      // Searches anywhere in the message, since some expected texts are only its middle part.
      EXPECT_NE(std::string(ex.what()).find(message), std::string::npos) << ex.what();
    }
  }
}

}  // namespace
