#pragma once
// A marked spot for a dynamite charge: a faint marker (white, alpha 0.2) until a
// carried charge (a carriable whose object's name contains "TNT") enters its trigger
// volume; then the carrier drops it, the charge vanishes, the marker turns opaque and
// OnTNTPlaced is raised. A spot takes one charge only; other carriables are ignored.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class TNTSpot : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<TNTSpot>& t) { t.field("ready", &TNTSpot::ready); }

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

  bool ready = false;
  engine::Event<> OnTNTPlaced;

 private:
  void SetAlpha(float alpha);
};

}  // namespace game
