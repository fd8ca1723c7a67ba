#pragma once
// The 32 physics layers by index and name, and the project's tags. Project-wide
// settings: the content folder's ProjectSettings.json names them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has that name.
  static int nameToLayer(std::string_view name);
  static const std::string& layerToName(int layer);
  static void setName(int layer, std::string name);
  // A mask with the bits of the named layers set; unknown names are skipped.
  static uint32_t mask(std::initializer_list<std::string_view> names);
  static void resetToDefaults();
  // Counts the changes to the names, so that a mask made from names can be kept until
  // the next one.
  static uint64_t revision();

 private:
  static std::array<std::string, kCount>& names();
  static uint64_t& changes();
};

class Tags {
 public:
  static bool exists(std::string_view tag);
  static void add(std::string tag);
  static void resetToDefaults();

 private:
  static std::vector<std::string>& all();
};

}  // namespace engine
