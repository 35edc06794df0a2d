#include "scenes/pages/LobbyPages.h"

#include "framework/ui/UIEvent.h"
#include "game/flow/BridgePageManager.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

class BareMainPage : public ZELKPageManager {
  void OnBackButton() override { UIEvent::OpenPopup("QUIT"); }
};

}  // namespace

void BuildLobby(MainScene& scene) {
  const auto lobby = scene.AddCanvas("Lobby", scene.LobbyCamera);
  TextButton(lobby, "PLAY", Tone::Primary).Named("Play").At(0, -800)->OnClick.Add([] {
    BridgePageManager::OnPageSetup.Add([] { UIEvent::OpenPage("BATTLE"); });
    UIEvent::OpenPage("BRIDGE");
  });
  scene.AddPage<BareMainPage>("MAIN", ECameraFlag::Lobby, {lobby});
  scene.AddPage<BridgePageManager>("BRIDGE", ECameraFlag::Lobby, {lobby}).FadeInDuration = 0.25f;
}

}  // namespace glimmora
