/*
 * Shows a buff card after a lost battle and, except at a boss, a star card, each paid out through
 * an ad. Setup resets both, fixes the star amount and staggers the flips and the button row. The
 * cards share one path: a click goes to Offer, the ad's callback marks the card as rewarded, and
 * the card's own method grants the reward before animating it. AdCard holds references, so a mark
 * set through a copy lands in the page.
 */
#include "rewards/results/FailedPageManager.h"

#include "battle/NextBattleBuff.h"
#include "engine/math/AnimationCurve.h"
#include "framework/ads/AdSystem.h"
#include "framework/ads/RewardedAdModule.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/Format.h"
#include "framework/ui/UIEvent.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

// Heights of the button row over the page's bottom edge.
constexpr float RowHidden = -240, RowSlideStart = -160, RowShown = 360;

}  // namespace

void FailedPageManager::Initialize() {
  ResultPage::Initialize();
  PrevStageButton->OnClick.Add(this, &FailedPageManager::OnClickPrevStageButton);
  BuffCardAdWatchButton->OnClick.Add(this, &FailedPageManager::OnClickBuffCardAdButton);
  StarCardAdWatchButton->OnClick.Add(this, &FailedPageManager::OnClickStarCardAdButton);
  AdSystem::OnClose.Add(this, &FailedPageManager::OnRewardAdClosed);
  RewardedAdModule::OnRewardedAdIsReady.Add(this, &FailedPageManager::UpdateAdButtonState);
}

void FailedPageManager::Setup() {
  Enter();
  ResetCards();

  const int cycleIndex = GlimmoraExtensions::StageNumberToCycleIndex(PlayerManager::Stage.CurrentStageNumber);
  const bool isBossStage = cycleIndex == GlimmoraExtensions::BossCycleIndex;
  SpaceButtons(isBossStage);
  PrevStageButton->SetActive(isBossStage);
  StarSlot->SetActive(!isBossStage);
  ButtonLayout->Object().AnchoredPosition = {0, RowHidden};

  // Each delay leaves room for the 0.3 s flip before it: the buff card is done at 0.32 s, the star
  // card at 0.62 s, and the buttons follow at 0.64 s. Without a star card they start at 0.32 s.
  StartRoutine(FlipIn(BuffAdCard(), 0.02f));
  if (!isBossStage) StartRoutine(FlipIn(StarAdCard(), 0.32f));
  StartRoutine(SlideButtonsIn(isBossStage ? 0.32f : 0.64f));
  ZELKAudioManager::Instance->PlaySFX(DefeatShortMelody);
}

void FailedPageManager::ResetCards() {
  for (const AdCard& card : {BuffAdCard(), StarAdCard()}) {
    card.FlippedIn = card.Rewarded = false;
    card.Card->SetActive(false);
  }
  UpdateAdButtonState();

  const BalanceDataLibrary& balance = DataManager::Balance();
  rewardStarCount = balance.GetRewardStarCountByStageOnFailed(PlayerManager::Stage.CurrentStageNumber);
  RewardAmountLabel->Text = std::to_string(rewardStarCount);
  BuffValueLabel->Text = Format("+{0}~{1}%", balance.MinBuffPercent, balance.MaxBuffPercent);
  BuffDisplay->LocalRotation = NoRotation;
  for (Node effect : BuffVFX) effect->SetActive(false);
}

void FailedPageManager::UpdateAdButtonState() {
  for (const AdCard& card : {BuffAdCard(), StarAdCard()}) {
    card.AdWatchButton->Interactable = !card.Rewarded;
    card.AdWatchButton->SetActive(!card.Rewarded);
    card.AdWatchButtonIcon->Color = card.Rewarded ? Color::Grey : Color::White;
  }
}

Routine FailedPageManager::FlipIn(AdCard card, float delay) {
  co_await Seconds(delay);
  const Node turning = card.Card;
  turning->SetActive(true);
  co_await Over(0.3f, [turning](float t) { turning->LocalRotation = Euler(0, 90 * (1 - t), 0); });
  card.FlippedIn = true;
}

Routine FailedPageManager::SlideButtonsIn(float delay) {
  const AnimationCurve curve = AnimationCurve::SteepS();
  co_await Seconds(delay);
  co_await Over(0.4f,
                [&](float t) { ButtonLayout->Object().AnchoredPosition.y = Lerp(RowSlideStart, RowShown, curve(t)); });
}

void FailedPageManager::Offer(AdCard card, void (FailedPageManager::*reward)()) {
  // The mark is set in the ad's callback, not on the click, so the offer stays open until the
  // callback runs.
  if (!card.FlippedIn || card.Rewarded) return;
  ShowAd([this, card, reward] {
    card.Rewarded = true;
    (this->*reward)();
  });
}

void FailedPageManager::OnRewardAdClosed(bool success) {
  if (success) UpdateAdButtonState();
}

void FailedPageManager::OnRewardBuffCard() {
  // The range leaves out its upper end, hence the added 1: for 10 to 20 percent the call is
  // Range(10, 21), and 20 can come up.
  const int percent = Random::Range(DataManager::Balance().MinBuffPercent, DataManager::Balance().MaxBuffPercent + 1);
  GrantNextBattleBuff(percent);
  StartRoutine(SpinBuff(percent));
}

// The buff is granted before this starts, so the spin only reveals it. 990 degrees is two turns
// and 270 more, which leaves the face edge-on; the second sweep starts edge-on at 90 and turns it
// to the front.
Routine FailedPageManager::SpinBuff(int percent) {
  const AnimationCurve slowing{{0, 0, 0, 2}, {1, 1, 0, 0}};
  ZELKAudioManager::Instance->PlaySFX(BuffCardFlipSound);
  // It ends edge-on, where the text can change unseen.
  co_await Over(1.2f, [&](float t) { BuffDisplay->LocalRotation = Euler(0, 990 * slowing(t), 0); });
  BuffValueLabel->Text = Format("+{0}%", percent);
  co_await Over(0.4f, [this](float t) { BuffDisplay->LocalRotation = Euler(0, 90 * (1 - t), 0); });

  ZELKAudioManager::Instance->PlaySFX(BuffSoundClip);
  for (Node effect : BuffVFX) effect->SetActive(true);
}

void FailedPageManager::OnRewardStarCard() {
  PlayerManager::UpdateStar(rewardStarCount);
  PlayerManager::Save();
  OnAddStar();
  SendTokens({ECurrency::Star, rewardStarCount}, StarCardCenter);
}

void FailedPageManager::OnClickPrevStageButton() {
  if (!TryLeave()) return;
  // Only the current number is lowered here, so a win at the earlier stage counts as a repeat on
  // the clear page. The field is changed directly, so SetDirty comes before the save.
  --PlayerManager::Stage.CurrentStageNumber;
  PlayerManager::Stage.SetDirty();
  PlayerManager::Save();
  UIEvent::OpenPage("BATTLE");
}

}  // namespace glimmora
