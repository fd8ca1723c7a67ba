/*
 * Lists a unit by raw pointer with both fog components while it is enabled, and takes it out on
 * disable and on destroy so that neither list keeps a pointer to a destroyed unit.
 */
#include "game/levels/temple/fow_unit.h"

#include <algorithm>

#include "game/levels/temple/fow_script.h"
#include "game/levels/temple/fow_script_2d.h"

namespace game {

namespace {
// A unit already in the list is not added again.
void Add(std::vector<FowUnit*>& list, FowUnit* unit) {
  if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
}
void Remove(std::vector<FowUnit*>& list, FowUnit* unit) { list.erase(std::remove(list.begin(), list.end(), unit), list.end()); }
}  // namespace

void FowUnit::onEnable() {
  Add(Fow_Script::fowUnits, this);
  Add(Fow_Script2D::fowUnits, this);
}

void FowUnit::onDisable() { Unlist(); }

// Removing an absent unit changes nothing, so this may follow onDisable.
void FowUnit::onDestroy() { Unlist(); }

void FowUnit::Unlist() {
  Remove(Fow_Script::fowUnits, this);
  Remove(Fow_Script2D::fowUnits, this);
}

}  // namespace game
