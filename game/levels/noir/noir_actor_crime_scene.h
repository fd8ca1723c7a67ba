#pragma once
// First Noir stage: trace the chalk outline. Each tick copies the chalk render texture
// (32 x 32, filled by the chalk camera's DontClearBlit) into `tex` and counts the pixels
// that are not black; more than 90 % covered (922 of 1024 pixels or more) is done.
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "game/actions/i_questable.h"
#include "game/levels/level_step.h"

namespace game {

class NoirActorCrimeScene : public LevelStep, public IQuestable {
 public:
  using Factory = engine::Factory<NoirActorCrimeScene>;
  static void describe(engine::TypeBuilder<NoirActorCrimeScene>& t);

  static constexpr int kSize = 32;
  static constexpr float kDonePercent = 90.0f;

  std::string name() const override { return "NoirActorCrimeScene"; }
  std::string GetQuestText() const override { return QuestText; }
  std::string GetQuestIcon() const override { return QuestIcon; }
  TransitionPtr OnStart() override;
  TransitionPtr Tick() override;
  TransitionPtr OnSuspend() override { return ActorAction::OnEnd(); }
  TransitionPtr OnResume() override { return ActorAction::OnEnd(); }
  // The chalk texture must be set and exactly 32 x 32.
  void CheckReferences() const override;

  // Copies the render texture's pixels into `tex` (made on start) and returns it.
  engine::Texture2D& toTexture2D(engine::RenderTexture& renderTexture);

  engine::Ref<engine::SceneObject> inObject;  // not read
  std::shared_ptr<engine::RenderTexture> _renderTexture;
  std::string QuestText;
  std::string QuestIcon;
  bool completed = false;
  std::shared_ptr<engine::Texture2D> tex;
  int area = kSize * kSize;
  int filled = 0;
  float res = 0;  // percent covered

 protected:
  void declarePorts(engine::PortBuilder& ports) override;
};

}  // namespace game
