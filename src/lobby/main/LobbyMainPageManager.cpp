#include "lobby/main/LobbyMainPageManager.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKPopupBase.h"
#include "game/debug/TestManager.h"
#include "game/flow/BridgePageManager.h"
#include "game/progress/AlertManager.h"
#include "lobby/navigation/NaviManager.h"
#include "lobby/settings/TutorialPopup.h"
#include "rewards/results/OwedBossChests.h"

namespace glimmora {
namespace {

constexpr float TutorialDelay = 0.3f;
// Seconds for the page to come in before an owed chest covers it.
constexpr float OwedChestDelay = 0.4f;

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
  RestartRoutine(settlingDebt, OpenOwedBossChestSoon());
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

// The run before ended between the confirmation of a boss chest and its opening.
Routine LobbyMainPageManager::OpenOwedBossChestSoon() {
  co_await Seconds(OwedChestDelay);
  co_await Until([] { return !ZELKPopupBase::CurrentPopup(); });
  const std::vector<EChest> owed = OwedBossChests();
  if (!owed.empty() && IsOnMainPage()) OpenOwedBossChest(owed.front(), [] { UIEvent::OpenPage("MAIN"); });
}

Routine LobbyMainPageManager::ReadyToTutorialPopup() {
  co_await Seconds(TutorialDelay);
  if (IsOnMainPage()) UIEvent::OpenPopup("TUTORIAL");
}

}  // namespace glimmora
