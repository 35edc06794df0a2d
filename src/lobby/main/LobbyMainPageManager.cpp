#include "lobby/main/LobbyMainPageManager.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/SettledPage.h"
#include "framework/ui/UIEvent.h"
#include "game/debug/TestManager.h"
#include "game/flow/BridgePageManager.h"
#include "game/progress/AlertManager.h"
#include "lobby/navigation/NaviManager.h"
#include "lobby/settings/TutorialPopup.h"
#include "rewards/results/OwedBossChests.h"

namespace glimmora {
namespace {

constexpr float TutorialDelay = 0.3f;

bool IsOnMainPage() { return NaviManager::TabOfCurrentPage() == ENaviTab::Main; }

void OpenOldestOwedBossChest() {
  const std::vector<EChest> owed = OwedBossChests();
  if (!owed.empty()) OpenOwedBossChest(owed.front(), [] { UIEvent::OpenPage("MAIN"); });
}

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
  // The run before ended between the confirmation of a boss chest and its opening, or that of the royal chest that its
  // keys filled.
  RestartRoutine(settlingDebt, WhenSettled(Object().Get<ZELKPageController>(), OpenOldestOwedBossChest));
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
