/*
 * Holds the entry steps and the home and retry buttons that the result pages share. A button opens
 * its page only if `TryLeave` allows it.
 */
#include "rewards/results/ResultPage.h"

#include "engine/ui/Pointer.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/progress/AlertManager.h"
#include "rewards/currency/CurrencyUISnapManager.h"

namespace glimmora {

void ResultPage::Initialize() {
  HomeButton->OnClick.Add(this, &ResultPage::OnClickHomeButton);
  RetryButton->OnClick.Add(this, &ResultPage::OnClickRetryButton);
}

// `BeginVisit` pairs with the `EndVisit` that `TryLeave` calls by default when a button is
// clicked.
void ResultPage::Enter() {
  BeginVisit();
  ZELKAudioManager::Instance->PlayBGM(ResultBGMAudioClip);
  AlertManager::Instance->UpdateAlert();
}

void ResultPage::OnClickHomeButton() {
  if (TryLeave()) UIEvent::OpenPage("MAIN");
}

void ResultPage::OnClickRetryButton() {
  if (TryLeave()) UIEvent::OpenPage("BATTLE");
}

void ResultPage::SendTokens(Payment reward, Node from) {
  CurrencyUISnapManager::Instance->Create(reward, ui::ScreenPointOf(*from));
}

}  // namespace glimmora
