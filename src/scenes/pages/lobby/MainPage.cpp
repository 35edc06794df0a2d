#include "scenes/pages/lobby/MainPage.h"

#include "engine/ui/Effects.h"
#include "framework/tween/Loops.h"
#include "lobby/main/LobbyMainPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/pages/lobby/Planet.h"
#include "scenes/pages/lobby/StagePath.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// The planet is wider than its page. It outruns the strip, so that none of it is left in sight on the pages beside.
class Parallax : public Component {
 public:
  Node Strip;

 private:
  void LateUpdate() override { Object().AnchoredPosition.x = 0.25f * Strip->AnchoredPosition.x; }
};

Widget<ui::Button> PlayButton(Node parent) {
  const auto holder = Group(parent, "PlayHolder").At(side::Bottom, 0, 400);
  Picture(holder, "effects/glow").Size(1300, 700).Tint(theme::Gold.WithAlpha(0.4f)).Additive()->PreserveAspect = false;

  // The page plays a sound of its own for it.
  const auto button = Picture(holder, "ui/button_primary").Named("Play").Size(760, 260).With<ui::Button>();
  Label(button, "PLAY").FontSize(140).Stretch(60, 24, 60, 24 + 2 * ButtonFaceLift);
  const auto shine = button.With<ui::Shine>();
  shine->Loop = true;
  shine->LoopDelay = 2.4f;
  shine->Play();

  const auto breath = holder.With<UILoopScaler>();
  breath->LoopDuration = 1.8f;
  breath->Curve = {{0, 0}, {0.5f, 1}, {1, 0}};
  breath->LoopScale = {1.035f, 1.035f, 1};
  return button;
}

}  // namespace

void BuildMainPage(MainScene& scene, Node page, const std::vector<Node>& views) {
  StagePath(page).At(side::Top, 0, -340);

  const auto ground = Group(page, "Ground").Stretch();
  ground.With<Parallax>()->Strip = page->Parent();
  PlanetWithCats(ground).At(side::Bottom, 0, 1130);

  auto& manager = scene.AddPage<LobbyMainPageManager>("MAIN", ECameraFlag::Lobby, views);
  manager.PlayButton = PlayButton(ground);
  manager.LobbyBGMClip = AudioClip("music/lobby");
}

}  // namespace glimmora
