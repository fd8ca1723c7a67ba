/*
 * Each key is optional and is checked before it is used. Layer names and tags go straight into the
 * shared Layers and Tags tables, while the physics step and the raw JSON are returned to the
 * caller. Load the settings before any content that refers to the project's layers by name.
 */
#include "engine/core/project_settings.h"

#include <charconv>
#include <system_error>

#include "engine/core/content_error.h"
#include "engine/core/json_text.h"
#include "engine/core/layers.h"

namespace engine {

ProjectSettings loadProjectSettings(const std::filesystem::path& contentDir) {
  ProjectSettings settings;
  const auto path = contentDir / "ProjectSettings.json";
  std::error_code missing;
  if (!std::filesystem::exists(path, missing)) return settings;
  const std::string file = "ProjectSettings.json";
  std::string text;
  // A file that cannot be read is reported as the same kind of error as bad content, so callers
  // handle one type.
  try {
    text = readRegularFile(path);
  } catch (const std::system_error& ex) {
    throw ContentError(file + ": " + ex.what());
  }
  settings.raw = parseJson(text, file);
  const Json& j = settings.raw;
  auto fail = [&](const std::string& field, const std::string& what) {
    throwContentError(ContentLocation{file, "", "", field}, what);
  };
  if (!j.is_object()) fail("", "the project settings are a JSON object");
  if (j.contains("fixedDeltaTime")) {
    const Json& step = j["fixedDeltaTime"];
    if (!step.is_number()) fail("fixedDeltaTime", "expected a number of seconds");
    const double seconds = step.get<double>();
    // Compared as a double: 0.1f is slightly above 0.1, so a check after the cast to float would
    // refuse the allowed maximum.
    if (!(seconds >= kMinFixedDeltaTime && seconds <= kMaxFixedDeltaTime))
      fail("fixedDeltaTime", "the physics step must be between " + std::to_string(kMinFixedDeltaTime) + " and " +
                                 std::to_string(kMaxFixedDeltaTime) + " seconds");
    settings.fixedDeltaTime = static_cast<float>(seconds);
  }
  if (j.contains("layers")) {
    if (!j["layers"].is_object()) fail("layers", "expected an object of index to name");
    for (const auto& [index, name] : j["layers"].items()) {
      int i = -1;
      const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
      // from_chars stops at the first character that does not fit, so "3x" yields 3 and only the
      // end check refuses it; "32" parses whole and fails the range.
      if (ec != std::errc() || end != index.data() + index.size() || i < 0 || i >= Layers::kCount)
        fail("layers", "'" + index + "' is not a layer index from 0 to " + std::to_string(Layers::kCount - 1));
      if (!name.is_string()) fail("layers", "the name of layer " + index + " must be a text");
      Layers::setName(i, name.get<std::string>());
    }
  }
  if (j.contains("tags")) {
    if (!j["tags"].is_array()) fail("tags", "expected an array of tag names");
    for (const auto& t : j["tags"]) {
      if (!t.is_string()) fail("tags", "a tag name must be a text, not " + t.dump());
      // add ignores a tag that already exists, so listing a built-in one such as "Player" changes
      // nothing.
      Tags::add(t.get<std::string>());
    }
  }
  return settings;
}

}  // namespace engine
