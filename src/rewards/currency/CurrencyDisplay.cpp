/*
 * Keeps a currency's counter in step with what the player owns. Changes without flying tokens jump
 * straight to the owned amount, while tokens register when they are ready and raise the number as
 * they land. The star and ruby versions supply the owned amount and connect their own events to
 * this shared logic.
 */
#include "rewards/currency/CurrencyDisplay.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/debug/TestManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/currency/FlyingCurrency.h"
#include "rewards/shop/BuyChestPopup.h"
#include "rewards/shop/BuyDailyPopup.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"
#include "rewards/shop/BuyStarPopup.h"

namespace glimmora {

void CurrencyDisplay::Listen(Event<>& redraw, std::initializer_list<Event<>*> changes) {
  GameManager::OnFinishLoadData.Add(this, &CurrencyDisplay::Initialize);
  redraw.Add(this, &CurrencyDisplay::UpdateDisplay);
  for (Event<>* change : changes) change->Add(this, &CurrencyDisplay::DirectUpdate);
}

void CurrencyDisplay::Initialize() {
  // Only the first load counts. Until then OnEnable leaves the counter alone.
  if (!std::exchange(initialized, true)) DirectUpdate();
}

void CurrencyDisplay::DirectUpdate() {
  ForceSetValue(Owned());
  UpdateDisplay();
}

void CurrencyDisplay::UpdateDisplay() { Digit->Text = std::to_string(Show); }

void CurrencyDisplay::OnEnable() {
  if (!initialized) return;
  SetScale(Vec3(1));
  DirectUpdate();
}

// Tokens would otherwise fly on over a page that has no counter.
void CurrencyDisplay::OnDisable() {
  awaited = 0;
  for (Node token : std::exchange(tokens, {})) {
    if (token) token->SetActive(false);
  }
}

void CurrencyDisplay::LateUpdate() {
  // Spending lowers the owned amount at once, so a counter that is now too high drops within the
  // same frame.
  if (Show > Owned()) DirectUpdate();
}

void CurrencyDisplay::Snap(FlyingCurrency& token) {
  if (!IsRunning()) return;
  // With none awaited, the listed tokens have all landed, and a new batch starts a new list.
  if (awaited++ == 0) tokens.clear();
  tokens.push_back(token.Object());
  token.SnapTo(Icon);
}

void CurrencyDisplay::CountUp(int amount, bool isFirst) {
  // A direct update since the reward was credited has counted it already.
  Show = --awaited > 0 ? std::min(SaturatingAdd(Show, amount), Owned()) : Owned();
  // Tokens can land faster than the 0.2 seconds of a pulse, so each landing starts it over from
  // the largest scale.
  RestartRoutine(pulse, ScaleUp());
  if (isFirst) ZELKAudioManager::Instance->PlaySFX("GAINMONEY");
}

Routine CurrencyDisplay::ScaleUp() {
  co_await Over(0.2f, [this](float t) { SetScale(Lerp(MaxIconScale, Vec3(1), t)); });
}

void CurrencyDisplay::SetScale(Vec3 scale) { Icon->LocalScale = Digit->Object().LocalScale = scale; }

void StarCurrencyDisplay::Wake() {
  Listen(OnUpdateDisplay, {&BuyDailyPopup::OnSpendStar, &GachaPageManager::OnAddStar, &TestManager::OnAddStar});
  FlyingStar::OnReady.Add(this, &StarCurrencyDisplay::SnapStar);
  FlyingStar::OnArrived.Add(this, &StarCurrencyDisplay::OnFlyingStarArrived);
}

void StarCurrencyDisplay::SnapStar(FlyingStar& star) { Snap(star); }

// The counter keeps its own count of the tokens still to land, and needs no mark on the last.
void StarCurrencyDisplay::OnFlyingStarArrived(int star, bool isFirst, [[maybe_unused]] bool isLast) {
  CountUp(star, isFirst);
  // CountUp changes only the number. This event writes it to the label, and redraws any other star
  // counter that listens.
  OnUpdateDisplay();
}

int StarCurrencyDisplay::Owned() const { return PlayerManager::Star; }

void RubyCurrencyDisplay::Wake() {
  // Each of these events makes the counter jump to the owned rubies without waiting for tokens.
  Listen(OnUpdateDisplay, {&BuyEquipmentSlotPopup::OnSpendRuby, &BuyStarPopup::OnSpendRuby, &BuyChestPopup::OnSpendRuby,
                           &GachaPageManager::OnAddRuby, &TestManager::OnAddRuby});
  FlyingRuby::OnReady.Add(this, &RubyCurrencyDisplay::SnapRuby);
  FlyingRuby::OnArrived.Add(this, &RubyCurrencyDisplay::OnFlyingRubyArrived);
}

void RubyCurrencyDisplay::SnapRuby(FlyingRuby& ruby) { Snap(ruby); }

void RubyCurrencyDisplay::OnFlyingRubyArrived(int ruby, bool isFirst, [[maybe_unused]] bool isLast) {
  CountUp(ruby, isFirst);
  OnUpdateDisplay();
}

int RubyCurrencyDisplay::Owned() const { return PlayerManager::Ruby; }

}  // namespace glimmora
