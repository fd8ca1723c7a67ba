#pragma once
// Writes one JSON object per frame (the --trace file): the frame, the time, the loaded
// scenes and what a player would see of the main character and the interface.
// Subsystems that know more (the character registry, the quest line) fill in the
// "player" object through `setPlayerProbe`.
#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/core/json.h"

namespace engine {
class World;
}

namespace game {

class TraceWriter {
 public:
  TraceWriter(engine::World& world, const std::filesystem::path& file);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // Pushes the lines written so far to the file; false once any could not be written.
  bool flushed();
  // Returns the "player" object, or null when there is no main character yet.
  void setPlayerProbe(std::function<engine::Json()> probe) { playerProbe_ = std::move(probe); }
  // Builds the line for the current frame (also used by tests without a file).
  engine::Json frameRecord() const;
  void writeFrame();

 private:
  engine::World& world_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  std::function<engine::Json()> playerProbe_;
};

}  // namespace game
