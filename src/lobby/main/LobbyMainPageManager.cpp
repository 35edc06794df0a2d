#include "lobby/main/LobbyMainPageManager.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/debug/TestManager.h"
#include "game/flow/BridgePageManager.h"
#include "game/progress/AlertManager.h"
#include "lobby/navigation/NaviManager.h"
#include "lobby/settings/TutorialPopup.h"

namespace glimmora {
namespace {

constexpr float TutorialDelay = 0.3f;

bool IsOnMainPage() { return NaviManager::TabOfCurrentPage() == ENaviTab::Main; }

}  // namespace

void LobbyMainPageManager::Initialize() {
  TestManager::RunTestBoss.Add(this, &LobbyMainPageManager::PlayGame);
  PlayButton->OnClick.Add(this, &LobbyMainPageManager::PlayGame);
}

void LobbyMainPageManager::Setup() {
  OnStartSetupLobbyMainPage();
  ZELKAudioManager::Instance->PlayBGM(LobbyBGMClip);
  if (!TutorialPopup::HasBeenSeen()) RestartRoutine(tutorialTimer, ReadyToTutorialPopup());
  AlertManager::Instance->CheckAndUpdate();
}

void LobbyMainPageManager::OnBackButton() { UIEvent::OpenPopup("QUIT"); }

void LobbyMainPageManager::PlayGame() {
  if (!IsOnMainPage()) return;
  OnPlayGame();
  ZELKAudioManager::Instance->PlaySFX("PLAY");
  ZELKAudioManager::Instance->StopBGM();
  BridgePageManager::OnPageSetup.Add([] { UIEvent::OpenPage("BATTLE"); });
  UIEvent::OpenPage("BRIDGE");
}

Routine LobbyMainPageManager::ReadyToTutorialPopup() {
  co_await Seconds(TutorialDelay);
  if (IsOnMainPage()) UIEvent::OpenPopup("TUTORIAL");
}

}  // namespace glimmora
