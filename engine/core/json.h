#pragma once
// Every JSON document in the engine keeps its keys in the order they were written,
// because several of the formats we read and write fix their key order.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
