/*
 * Measures how much of a small render texture has been painted and finishes the step past a
 * threshold. OnStart makes the CPU-side texture, and each Tick copies the render texture into it,
 * recounts the lit pixels from zero and turns the count into a percentage. Below the threshold the
 * children are ticked as usual.
 */
#include "game/levels/noir/noir_actor_crime_scene.h"

#include "engine/graph/graph_port.h"
#include "game/actions/done.h"
#include "game/actions/exposed.h"

namespace game {

void NoirActorCrimeScene::describe(engine::TypeBuilder<NoirActorCrimeScene>& t) {
  Exposed::Field(t, "inObject", &NoirActorCrimeScene::inObject);
  Exposed::Field(t, "_renderTexture", &NoirActorCrimeScene::_renderTexture);
  Exposed::Field(t, "QuestText", &NoirActorCrimeScene::QuestText);
  Exposed::Field(t, "QuestIcon", &NoirActorCrimeScene::QuestIcon);
  Exposed::Field(t, "completed", &NoirActorCrimeScene::completed);
  Exposed::Field(t, "area", &NoirActorCrimeScene::area);
}

void NoirActorCrimeScene::declarePorts(engine::PortBuilder& ports) {
  ActorAction::declarePorts(ports);
  ports.input("inObject", inObject);
}

void NoirActorCrimeScene::CheckReferences() const {
  if (!_renderTexture) Fail("_renderTexture", "no render texture is set");
  // This reads through the pointer tested above, so it relies on Fail not returning.
  if (_renderTexture->width() != kSize || _renderTexture->height() != kSize)
    Fail("_renderTexture", "the chalk texture is " + std::to_string(_renderTexture->width()) + " x " +
                               std::to_string(_renderTexture->height()) + ", it must be 32 x 32");
}

TransitionPtr NoirActorCrimeScene::OnStart() {
  tex = std::make_shared<engine::Texture2D>(kSize, kSize, engine::TextureFormat::kRGB24, false);
  return ActorAction::OnStart();
}

engine::Texture2D& NoirActorCrimeScene::toTexture2D(engine::RenderTexture& renderTexture) {
  // Covers a call that comes before OnStart has made the texture.
  if (!tex) tex = std::make_shared<engine::Texture2D>(kSize, kSize, engine::TextureFormat::kRGB24, false);
  engine::RenderTexture* previous = engine::RenderTexture::active();
  // readPixels reads from the active render texture, so the source is made active first and the
  // previous one put back after. DontClearBlit also copies from the active texture and would
  // otherwise pick up the wrong image.
  engine::RenderTexture::setActive(&renderTexture);
  tex->readPixels({0, 0, renderTexture.width(), renderTexture.height()}, 0, 0);
  tex->apply();
  engine::RenderTexture::setActive(previous);
  return *tex;
}

TransitionPtr NoirActorCrimeScene::Tick() {
  filled = 0;
  // Alpha stays out of the sum because opaque black has alpha 255 and would count as covered. With
  // no texture the count stays 0 and the step goes on.
  if (_renderTexture) {
    // Every one of the 32 x 32 pixels whose red + green + blue is above 0.
    for (const engine::Color32& p : toTexture2D(*_renderTexture).pixels())
      if (p.r + p.g + p.b > 0) ++filled;
  }
  // 921 pixels give 89.94 and are not enough; 922 give 90.04 and are.
  res = static_cast<float>(filled) * 100.0f / static_cast<float>(kSize * kSize);
  if (res > kDonePercent) {
    completed = true;
    return std::make_shared<Done>(TypeKey::OfInstance(*this), "Because");
  }
  return ActorAction::Tick();
}

}  // namespace game
