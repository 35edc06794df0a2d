/*
 * Loads the player's progress, starts the audio and opens the first page, then sets the camera
 * flag and active nodes whenever a page starts to open.
 */
#include "game/flow/GameManager.h"

#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKPageController.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void GameManager::Wake() {
  SetAsSingleton(*this, true);
  ZELKPageController::OnStartOpenPage.Add(this, &GameManager::PreSetupPage);
}

void GameManager::Start() {
  // A second Start returns here, so progress is not loaded over a running game.
  if (std::exchange(isInitialized, true)) return;
  Device::Get().SetFrameRate(60);
  PlayerManager::Load();
  ZELKAudioManager::Instance->Initialize();
  OnFinishLoadData();
  UIEvent::OpenPage(FirstPage);
}

void GameManager::PreSetupPage(const std::string& pageName) {
  const auto page = std::ranges::find(PageSettingsData, pageName, &PageSettings::name);
  if (page == PageSettingsData.end()) {
    return Log::Error("Game Manager Error : pageName [ " + pageName + " ] not found in PageSettingsData");
  }
  ZELKFlagCamera::SetFlag(page->CameraFlag);
  // Nodes that both pages use are left on, so they are not switched off and on again.
  for (Node target : std::exchange(currentTargets, page->TargetsToActive)) {
    if (std::ranges::count(page->TargetsToActive, target) == 0) target->SetActive(false);
  }
  for (Node target : page->TargetsToActive) target->SetActive(true);
}

}  // namespace glimmora
