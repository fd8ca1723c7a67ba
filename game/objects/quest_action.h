#pragma once
// One animation of the quest bar's queue (not a component): started once, polled each
// frame until finished, then disposed. The plate rests at `singleTextPos` for a text
// alone and at `textWithImagePos` for a text with an icon.
#include "game/objects/quest_bar_parts.h"
#include "game/objects/quest_info.h"

namespace game {

class QuestAction {
 public:
  static constexpr float singleTextPos = 80;
  static constexpr float textWithImagePos = 130;

  QuestAction(QuestBarParts parts, QuestInfo info) : _parts(std::move(parts)), _questInfo(std::move(info)) {}
  virtual ~QuestAction() = default;

  virtual void OnStart() = 0;
  // True once the animation has finished.
  virtual bool Tick() = 0;
  virtual void Dispose() = 0;

  const QuestInfo& Info() const { return _questInfo; }

 protected:
  QuestBarParts _parts;
  QuestInfo _questInfo;
};

}  // namespace game
