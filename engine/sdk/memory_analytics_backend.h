#pragma once
// Analytics events kept in memory, for a world that has no data folder.
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/analytics_backend.h"

namespace engine {

class MemoryAnalyticsBackend final : public IAnalyticsBackend {
 public:
  struct Entry {
    std::string name;
    std::string json;
    bool flushed = false;  // a flush came after it
  };
  void reportEvent(const std::string& name, const std::string& json) override { entries_.push_back({name, json, false}); }
  void flush() override {
    for (auto& e : entries_) e.flushed = true;
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
