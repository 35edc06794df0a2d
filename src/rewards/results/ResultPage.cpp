#include "rewards/results/ResultPage.h"

#include "engine/ui/Pointer.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/progress/AlertManager.h"
#include "rewards/currency/CurrencyUISnapManager.h"

namespace glimmora {

void ResultPage::Enter() {
  BeginVisit();
  ZELKAudioManager::Instance->PlayBGM(ResultBGMAudioClip);
  AlertManager::Instance->UpdateAlert();
}

void ResultPage::SendTokens(Payment reward, Node from) {
  CurrencyUISnapManager::Instance->Create(reward, ui::ScreenPointOf(*from));
}

}  // namespace glimmora
