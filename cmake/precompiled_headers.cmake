# The headers precompiled once per build (cmake/precompiled.cmake, and the fuzz build):
# nlohmann/json alone is about two seconds of parsing in each translation unit.
set(MARIONETTE_PCH_HEADERS
  <algorithm> <any> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <random> <set> <sstream> <string> <string_view>
  <unordered_map> <variant> <vector>
  <nlohmann/json.hpp> <fmt/format.h>)
