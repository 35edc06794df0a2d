/*
 * Runs the page after a won battle, from dealing the reward to leaving. Setup starts a new clear,
 * resumes a stored pick or returns from a royal chest, and then starts a routine that waits for
 * the flip and the key flight. A picked card is credited and saved before it turns, and the end of
 * each animation sets a flag in progress that the routine waits for. CheckLast then opens the
 * chests that are owed or shows the buttons. PageState decides which of these steps apply.
 */
#include "rewards/results/ClearPageManager.h"

#include "engine/render/Screen.h"
#include "framework/ads/RewardedAdModule.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/ui/UIEvent.h"
#include "game/data/DataManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/OwedBossChests.h"
#include "rewards/results/OwedPick.h"

namespace glimmora {
namespace {

using enum ClearPageManager::EClearPageState;

constexpr int KeysPerBoss = 3;

ClearPageManager::EClearPageState KindOf(const StagePlayData& stage) {
  using namespace GlimmoraExtensions;
  switch (StageNumberToCycleIndex(stage.CurrentStageNumber)) {
    case EliteCycleIndex: return EliteStage;
    // At the highest stage this is a first clear; below it, the player has stepped back from the
    // boss.
    case BossCycleIndex - 1: return stage.CurrentStageNumber == stage.HighestStageNumber ? NormalStage : RepeatStage;
    case BossCycleIndex: return BossStage;
    default: return NormalStage;
  }
}

bool IsRoyalChestOwed() { return PlayerManager::RoyalKey >= KeysForRoyalChest(); }

// Read from the store by the page that opens this one.
std::optional<OwedPick> pickToReopen;

void OpenLobby() { UIEvent::OpenPage("MAIN"); }

void ShowFace(RewardCardViewer& card, const RewardContent& content) {
  if (const auto* currency = std::get_if<ECurrency>(&content.Content)) {
    card.Setup({*currency, content.Amount});
  } else if (const auto* cat = std::get_if<ECat>(&content.Content)) {
    card.Setup(DataManager::Cat().Get(*cat).PortraitSprite, content.Amount, PlayerManager::Deck.IsNew(*cat));
  } else if (const auto* item = std::get_if<EEquipment>(&content.Content)) {
    card.SetupEquipment(DataManager::Equipment().Get(*item).Icon, content.Amount, PlayerManager::Deck.IsNew(*item));
  }
}

}  // namespace

ECat ClearPageManager::RandomCat(EShopItem item) { return GachaPageManager::RandomCat(TierOf(item)); }

void ClearPageManager::ResetRoyalKeyAndAddOpenCount(int filled) {
  // The surplus is taken before the open is counted: with 12 keys held and 10 that filled the
  // chest, 2 are given back. If fewer are held than filled it, the surplus is 0.
  const int earnedSince = std::max(PlayerManager::RoyalKey - filled, 0);
  PlayerManager::AddRoyalOpen();
  if (earnedSince > 0) PlayerManager::UpdateRoyalKey(earnedSince);
}

bool ClearPageManager::ReopenOwedPick() {
  pickToReopen = LoadOwedPick();
  if (pickToReopen) UIEvent::OpenPage("CLEAR");
  return pickToReopen.has_value();
}

void ClearPageManager::Initialize() {
  ResultPage::Initialize();
  NextButton->OnClick.Add(this, &ClearPageManager::OnClickNextButton);
  BossButton->OnClick.Add(this, &ClearPageManager::OnClickBossButton);
  BossClearConfirmButton->OnClick.Add(this, &ClearPageManager::OnClickOpenRewardChest);

  RewardCardViewer::OnClickIndexedCard.Add(this, &ClearPageManager::OnClickCard);
  RewardCardViewer::OnClickIndexedCardAdButton.Add(this, &ClearPageManager::OnClickCardAdButton);
  RewardCardViewer::OnEndCardFlip.Add(this, &ClearPageManager::OnFinishCardFlip);
  RewardedAdModule::OnRewardedAdIsReady.Add(this, &ClearPageManager::UpdateAdButtonState);
  RoyalChestKeyProgressDisplay::OnFinishDisplayUpdate.Add(this, &ClearPageManager::OnKeyFlyingAnimationFinish);
  RoyalChestKeyProgressDisplay::OnFinishDisplayUpdate.Add(this, &ClearPageManager::OnAdditionalKeyArrived);
}

void ClearPageManager::Setup() {
  Enter();
  // The flag is cleared as it is read, so a return from a royal chest skips BeginClear once. That
  // visit keeps contents and progress, and only the bar and the wait start again.
  if (auto pick = std::exchange(pickToReopen, std::nullopt)) {
    ResumeOwedPick(pick->Kind, std::move(pick->Cards));
  } else if (!std::exchange(flagBackFromGachaPage, false)) {
    BeginClear();
  }
  UpdateRoyalChestDisplay();
  RestartRoutine(waiting, WaitForResultProcessFinish());
}

// What the clear earns is stored in the frame that stores the stage as won: the boss chest with its keys, or the
// cards of the pick.
void ClearPageManager::BeginClear() {
  ZELKAudioManager::Instance->PlaySFX(VictoryShortMelody);
  // The number and the page kind are read before SetToNextStage moves the stage on. A repeat stays
  // where it is, so its retry button plays the same stage and its boss button can step up.
  const int clearedStage = PlayerManager::Stage.CurrentStageNumber;
  PageState = KindOf(PlayerManager::Stage);
  if (PageState != RepeatStage) PlayerManager::Stage.SetToNextStage();
  SetRewardContents(clearedStage);
  PlayerManager::Save();
  ShowClear();
}

// The stage was counted, and the cards dealt, by the run that stored them.
void ClearPageManager::ResumeOwedPick(EClearPageState kind, std::vector<RewardContent> cards) {
  PageState = kind;
  contents = std::move(cards);
  keysToCome = 0;
  ShowClear();
}

void ClearPageManager::ShowClear() {
  progress = {};
  for (const auto& card : Cards) card->ResetCard();
  ButtonTweener->TweenToStart(false);
  UpdateButtonUI();
  UpdateAdButtonState();
}

void ClearPageManager::SetRewardContents(int clearedStage) {
  keysToCome = 0;
  if (PageState == BossStage) {
    contents.clear();
    // A draw that no row covers keeps the chest of the last boss clear, or the normal one at
    // first.
    BossClearChest = DrawBossChest().value_or(BossClearChest);
    OweBossChest(BossClearChest);
    keysToCome = KeysPerBoss;
    PlayerManager::UpdateRoyalKey(KeysPerBoss);
    OweRoyalChestIfFilled();
  } else {
    contents = PageState == EliteStage ? DealEliteCards() : DealCurrencyCards(clearedStage);
    StoreOwedPick({PageState, contents});
  }
}

void ClearPageManager::UpdateButtonUI() {
  const bool isBoss = PageState == BossStage, isRepeat = PageState == RepeatStage, isPlain = !isBoss && !isRepeat;
  ThreeCardLayout->SetActive(!isBoss);
  PickPrompt->SetActive(!isBoss);
  LargeCardLayout->SetActive(isBoss);
  BossClearConfirmButton->SetActive(isBoss);
  ChestCard->AnchoredPosition = {0, 0};
  ChestCard->LocalRotation = NoRotation;
  ChestPicture->Sprite = DataManager::Chest().Get(BossClearChest).Sprite;

  SpaceButtons(isRepeat);
  NextButton->SetActive(isPlain);
  RetryButton->SetActive(isRepeat);
  BossButton->SetActive(isRepeat);

  for (const auto& holder : SingleKeyHolders) isPlain ? holder->Show() : holder->Hide();
  isBoss ? TripleKeyHolder->Show() : TripleKeyHolder->Hide();
}

void ClearPageManager::UpdateAdButtonState() {
  for (size_t i = 0; i < contents.size(); ++i) {
    // An ad is offered only after the first pick, and only on a card not yet taken. After a boss
    // contents is empty, so the loop does nothing.
    const bool isOffered = progress.flagLeastOneCardFlipped && !contents[i].IsTaken();
    isOffered ? Cards[i]->ShowAdButton(true) : Cards[i]->HideAdButton();
  }
}

void ClearPageManager::UpdateRoyalChestDisplay() {
  // The boss's keys are already in the total, so they are held back until they fly in: a total of
  // 7 with 3 to come shows 4.
  RoyalChestDisplay->ResetView(PlayerManager::RoyalKey - keysToCome, KeysForRoyalChest());
}

void ClearPageManager::OnClickCard(int index) {
  if (!progress.flagLeastOneCardFlipped) FlipFirstCard(index);
}

void ClearPageManager::FlipFirstCard(int index) {
  progress.flagLeastOneCardFlipped = true;
  PickPrompt->SetActive(false);
  // This mark comes before UpdateAdButtonState, which would otherwise offer an ad on the picked
  // card too.
  contents.at(index).Flipped = true;
  UpdateAdButtonState();
  RewardNormalCard(index);
  Cards[index]->FlipCard();
}

void ClearPageManager::OnFinishCardFlip(int index) {
  // The cards turned over below report their flips here as well. Only the picked one gets past
  // this line, so the reveal does not start itself again.
  if (!contents.at(index).Flipped) return;
  for (const auto& card : Cards) {
    if (card->Index == index) continue;
    ShowFace(*card, contents[card->Index]);
    card->FlipCard();
  }
  SendCardTokens(index);
  progress.flagFlipAnimationEnd = true;
}

void ClearPageManager::OnClickCardAdButton(int index) {
  if (!contents.at(index).IsTaken()) ShowAd([this, index] { ClaimCard(index); });
}

void ClearPageManager::ClaimCard(int index) {
  RewardContent& content = contents[index];
  // RewardNormalCard tells an ad claim from the pick by this mark, so it is set first.
  content.AdWatched = true;
  RewardNormalCard(index);
  SendCardTokens(index);
  if (!std::holds_alternative<ECurrency>(content.Content)) {
    Cards[index]->New->SetActive(false);
    // A cat's effect came with its crediting.
    if (!std::holds_alternative<ECat>(content.Content)) Cards[index]->ShowEffect();
  }
  UpdateAdButtonState();
}

void ClearPageManager::RewardNormalCard(int index) {
  const RewardContent& content = contents[index];
  Credit(content.Content, content.Amount);
  ShowFace(*Cards[index], content);
  if (content.Content == RewardItem(ECurrency::Star)) OnAddStar();
  if (content.Content == RewardItem(ECurrency::Ruby)) OnAddRuby();
  if (std::holds_alternative<ECat>(content.Content)) Cards[index]->ShowEffect();
  AlertManager::Instance->UpdateCatsAndEquipments();

  // A repeat earns no key, so there is none to wait for. Otherwise the flag falls back to false
  // until this card's key lands, which also holds up a wait still running for an earlier card.
  progress.flagRoyalKeyProcessFinish = PageState == RepeatStage;
  if (PageState != RepeatStage) {
    PlayerManager::UpdateRoyalKey(1);
    OweRoyalChestIfFilled();
    SingleKeyHolders[index]->Snap();
  }
  // The record of the pick is dropped along with the crediting of its reward, so that a restart
  // does not offer it again. An ad claim comes after the pick, which has already dropped it.
  if (!content.AdWatched) ForgetOwedPick();
  PlayerManager::Save();
}

void ClearPageManager::SendCardTokens(int index) {
  if (const auto* currency = std::get_if<ECurrency>(&contents[index].Content)) {
    SendTokens({*currency, contents[index].Amount}, Cards[index]->CardCenter);
  }
}

void ClearPageManager::OnClickOpenRewardChest() {
  // The boss page has no card to flip, so here the flag marks the confirmation, and a second click
  // does nothing.
  if (std::exchange(progress.flagLeastOneCardFlipped, true)) return;
  BossClearConfirmButton->SetActive(false);
  StartRoutine(FlyChestCard());
  // The chest and its keys were stored with the win.
  keysToCome = 0;
  TripleKeyHolder->Snap();
}

Routine ClearPageManager::FlyChestCard() {
  constexpr float DegreesPerFrame = 6;
  const AnimationCurve rise{{0, 0, 0, -1}, {1, 1, 5, 0}};
  co_await Over(1.2f, [&](float t) {
    ChestCard->AnchoredPosition = {0, Screen::ReferenceSize.y * rise(t)};
    ChestCard->LocalRotation *= Euler(0, DegreesPerFrame, 0);
  });
  progress.flagFlipAnimationEnd = true;
}

void ClearPageManager::OnAdditionalKeyArrived() {
  // Once the buttons are shown the wait has ended, so a key from a later ad claim starts it again,
  // in case that key filled a royal chest. Before that, the running wait sees the flag itself.
  if (progress.flagShownActionButton) RestartRoutine(waiting, WaitForResultProcessFinish());
}

Routine ClearPageManager::WaitForResultProcessFinish() {
  co_await Until([this] { return progress.flagFlipAnimationEnd && progress.flagRoyalKeyProcessFinish; });
  co_await NextFrame();
  // A chest waits for whatever its page would cut short.
  co_await Until([this] { return (PageState != BossStage && !IsRoyalChestOwed()) || IsAtRest(); });
  CheckLast();
}

bool ClearPageManager::IsAtRest() const {
  return !IsAdShowing() && !RewardedAdModule::IsAnyShowing() && !RoyalChestDisplay->IsPlaying() &&
         !RoyalChestDisplay->IsGlowing() && std::ranges::none_of(SingleKeyHolders, &RoyalKeyHolder::IsFlying) &&
         std::ranges::none_of(Cards, &RewardCardViewer::IsFlipping);
}

void ClearPageManager::CheckLast() {
  if (PageState == BossStage) return IsRoyalChestOwed() ? RewardBossChestAndRoyalChest() : RewardBossChestOnly();
  if (IsRoyalChestOwed()) return RewardRoyalChestOnly();
  ShowActionButtons();
}

void ClearPageManager::RewardBossChestAndRoyalChest() {
  // The royal chest opens from the confirmation of the first chest, so the two follow each other
  // and the lobby comes last.
  OpenOwedBossChest(BossClearChest, [] { OpenOwedBossChest(EChest::Royal, OpenLobby); });
}

void ClearPageManager::RewardBossChestOnly() { OpenOwedBossChest(BossClearChest, OpenLobby); }

void ClearPageManager::RewardRoyalChestOnly() {
  OpenOwedBossChest(EChest::Royal, [page = Ref(this)] {
    // Set before the page opens, since Setup reads it. The finished flags let the new wait pass,
    // so the buttons appear, or another royal chest opens if the leftover keys fill it.
    page->flagBackFromGachaPage = true;
    UIEvent::OpenPage("CLEAR");
  });
}

void ClearPageManager::ShowActionButtons() {
  ButtonTweener->TweenForward();
  progress.flagShownActionButton = true;
}

bool ClearPageManager::TryLeave() { return !IsRoyalChestOwed() && EndVisit(); }

void ClearPageManager::OnClickBossButton() {
  if (!TryLeave()) return;
  // A repeat did not advance the stage when it was won, so the step up to the boss is made here.
  PlayerManager::Stage.SetToNextStage();
  PlayerManager::Save();
  UIEvent::OpenPage("BATTLE");
}

}  // namespace glimmora
