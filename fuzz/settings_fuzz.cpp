// The project settings ("ProjectSettings.json": the physics step, layers, tags) and the
// SDK settings ("Settings/sdk.json").
#include <exception>

#include "engine/core/project_settings.h"
#include "engine/sdk/sdk_settings.h"
#include "fuzz_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchContent content;
  content.write("ProjectSettings.json", fuzz::text(data, size));
  content.write(engine::kSdkSettingsFile, fuzz::text(data, size));
  try {
    engine::loadProjectSettings(content.root());
  } catch (const std::exception&) {
  }
  try {
    engine::loadSdkSettings(content.root());
  } catch (const std::exception&) {
  }
  return 0;
}
