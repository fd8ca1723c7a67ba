/*
 * Layer names and tags live in function-local statics that are filled on first use, so they are
 * ready even for calls made during static initialization. Setting or resetting layer names raises
 * a counter, which callers can compare to see whether a mask they kept is still current. Tags have
 * no such counter.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace engine {

std::array<std::string, Layers::kCount>& Layers::names() {
  static std::array<std::string, kCount> table = [] {
    std::array<std::string, kCount> t{};
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
  }();
  return table;
}

int Layers::nameToLayer(std::string_view name) {
  // Unnamed slots hold an empty string, so without this check an empty name would match layer 3 of
  // the default table.
  if (name.empty()) return -1;
  auto& t = names();
  for (int i = 0; i < kCount; ++i)
    if (t[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::layerToName(int layer) {
  static const std::string empty;
  if (layer < 0 || layer >= kCount) return empty;
  return names()[static_cast<size_t>(layer)];
}

void Layers::setName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) throw std::out_of_range("layer index out of range");
  names()[static_cast<size_t>(layer)] = std::move(name);
  ++changes();
}

uint64_t& Layers::changes() {
  static uint64_t count = 0;
  return count;
}

uint64_t Layers::revision() { return changes(); }

uint32_t Layers::mask(std::initializer_list<std::string_view> layerNames) {
  uint32_t m = 0;
  // With the default names, "Water" and "UI" give 1u << 4 | 1u << 5 = 48; the unsigned 1 keeps the
  // shift valid for layer 31.
  for (auto n : layerNames)
    if (int i = nameToLayer(n); i >= 0) m |= 1u << i;
  return m;
}

void Layers::resetToDefaults() {
  auto& t = names();
  // Clears the project's names first, since only five slots are written below.
  t = {};
  t[0] = "Default";
  t[1] = "TransparentFX";
  t[2] = "Ignore Raycast";
  t[4] = "Water";
  t[5] = "UI";
  ++changes();
}

std::vector<std::string>& Tags::all() {
  static std::vector<std::string> tags{"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
  return tags;
}

bool Tags::exists(std::string_view tag) {
  auto& t = all();
  return std::find(t.begin(), t.end(), tag) != t.end();
}

void Tags::add(std::string tag) {
  if (!exists(tag)) all().push_back(std::move(tag));
}

void Tags::resetToDefaults() {
  all() = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

}  // namespace engine
