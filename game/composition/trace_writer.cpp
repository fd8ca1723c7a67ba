#include "game/composition/trace_writer.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace game {

TraceWriter::TraceWriter(engine::World& world, const std::filesystem::path& file)
    : world_(world), file_(std::fopen(file.string().c_str(), "w")) {}

TraceWriter::~TraceWriter() {
  if (file_) std::fclose(file_);
}

engine::Json TraceWriter::frameRecord() const {
  engine::Json line = engine::Json::object();
  line["frame"] = world_.time().frameCount();
  // Rounded to the microsecond so the text of a replay is the same text.
  line["time"] = std::round(world_.time().unscaledTime() * 1e6) / 1e6;
  line["scenes"] = world_.scenes().loadedSceneNames();
  engine::Scene* active = world_.activeScene();
  line["active_scene"] = active && active != &world_.persistentScene() ? engine::Json(active->name()) : engine::Json(nullptr);
  line["player"] = playerProbe_ ? playerProbe_() : engine::Json(nullptr);
  // What the interface shows: each active canvas, then its active elements directly
  // under it that lie (at least partly) on the screen; an element slid off the screen
  // (the quest bar at rest) is not shown.
  engine::Json visible = engine::Json::array();
  for (engine::Canvas* canvas : engine::uiOf(world_).canvases()) {
    engine::SceneObject& root = canvas->object();
    if (!root.activeInHierarchy()) continue;
    visible.push_back(root.name());
    const engine::Rect screen = canvas->screenRect();
    for (size_t i = 0; i < root.childCount(); ++i) {
      engine::SceneObject& child = root.child(i);
      if (!child.activeInHierarchy()) continue;
      if (auto* rect = child.getComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->screenRect();
        if (r.x + r.width <= screen.x || r.x >= screen.x + screen.width || r.y + r.height <= screen.y ||
            r.y >= screen.y + screen.height)
          continue;
      }
      visible.push_back(child.name());
    }
  }
  line["ui"] = {{"visible", visible}};
  return line;
}

void TraceWriter::writeFrame() {
  if (!file_) return;
  const std::string text = frameRecord().dump();
  if (std::fputs(text.c_str(), file_) == EOF || std::fputc('\n', file_) == EOF) failed_ = true;
}

bool TraceWriter::flushed() {
  if (file_ && std::fflush(file_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace game
