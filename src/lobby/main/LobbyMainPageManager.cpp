#include "lobby/main/LobbyMainPageManager.h"

#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/SettledPage.h"
#include "framework/ui/UIEvent.h"
#include "game/debug/TestManager.h"
#include "game/flow/BridgePageManager.h"
#include "game/progress/AlertManager.h"
#include "lobby/navigation/NaviManager.h"
#include "lobby/settings/TutorialPopup.h"
#include "rewards/results/ClearPageManager.h"
#include "rewards/results/OwedBossChests.h"
#include "rewards/results/OwedPick.h"

namespace glimmora {
namespace {

constexpr float TutorialDelay = 0.3f;

bool IsOnMainPage() { return NaviManager::TabOfCurrentPage() == ENaviTab::Main; }

void OpenOldestOwedBossChest() {
  const std::vector<EChest> owed = OwedBossChests();
  if (!owed.empty()) OpenOwedBossChest(owed.front(), [] { UIEvent::OpenPage("MAIN"); });
}

// The run before ended on a clear page before its pick: the player goes back to it at once, in the frame after the
// page's set-up, and the chests wait. One that cannot be read is dropped. Or it ended between a boss clear and the
// opening of its chest, or that of the royal chest that its keys filled.
Routine SettleDebts(Ref<ZELKPageController> page) {
  if (IsPickOwed()) {
    co_await NextFrame();
    if (page->IsCurrentPage() && ClearPageManager::ReopenOwedPick()) co_return;
  }
  co_await WhenSettled(page, OpenOldestOwedBossChest);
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
  RestartRoutine(settlingDebt, SettleDebts(Object().Get<ZELKPageController>()));
}

void LobbyMainPageManager::OnBackButton() { UIEvent::OpenPopup("QUIT"); }

// A battle won before the pick would deal over it.
void LobbyMainPageManager::PlayGame() {
  if (!IsOnMainPage() || IsPickOwed()) return;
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
