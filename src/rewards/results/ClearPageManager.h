#pragma once

#include "framework/tween/ZELKTweener.h"
#include "game/progress/PlayerManager.h"
#include "rewards/results/ClearDraw.h"
#include "rewards/results/ResultPage.h"
#include "rewards/results/RewardCardViewer.h"
#include "rewards/results/RoyalKeyHolder.h"

namespace glimmora {

// The page after a won battle. It advances the stage, deals the rewards and opens the chests that they earn.
// Whatever is taken is stored before it is animated.
class ClearPageManager : public ResultPage {
 public:
  // A repeat is the stage before a boss, played again after the boss was failed.
  enum class EClearPageState { NormalStage, EliteStage, BossStage, RepeatStage };

  static inline Event<> OnAddStar, OnAddRuby;

  Ref<ZELKTweener> ButtonTweener;
  Ref<ui::Button> NextButton, BossButton, BossClearConfirmButton;
  Node ThreeCardLayout, LargeCardLayout;
  std::vector<Ref<RewardCardViewer>> Cards;
  // Shown until a card is picked.
  Node PickPrompt;
  Node ChestCard;
  Ref<ui::Image> ChestPicture;
  Ref<RoyalChestKeyProgressDisplay> RoyalChestDisplay;
  std::vector<Ref<RoyalKeyHolder>> SingleKeyHolders;
  Ref<RoyalKeyHolder> TripleKeyHolder;
  AudioClip VictoryShortMelody;

  // For an elite stage's card, among the cats that the player's highest stage has unlocked.
  static ECat RandomCat(EShopItem item);
  // Just before a royal chest opens: the keys that filled it go in the frame in which the gifts come, so the store
  // holds either the one or the other. Keys earned since it was filled stay.
  static void ResetRoyalKeyAndAddOpenCount(int filled);
  // Opens the page again on the pick that an earlier run stored with its win, in place of a new clear. Returns whether
  // one could be read.
  static bool ReopenOwedPick();

  void Initialize() override;
  void Setup() override;

 private:
  // How far the present clear has come. It outlasts the detour to a royal chest.
  struct Progress {
    // A card was picked, or the boss chest confirmed.
    bool flagLeastOneCardFlipped = false;
    bool flagFlipAnimationEnd = false;
    bool flagRoyalKeyProcessFinish = false;
    bool flagShownActionButton = false;
  };

  void BeginClear();
  void ResumeOwedPick(EClearPageState kind, std::vector<RewardContent> cards);
  void ShowClear();
  void SetRewardContents(int clearedStage);
  void UpdateButtonUI();
  void UpdateAdButtonState();
  void UpdateRoyalChestDisplay();

  void OnClickCard(int index);
  void FlipFirstCard(int index);
  void OnFinishCardFlip(int index);
  void OnClickCardAdButton(int index);
  void ClaimCard(int index);
  void RewardNormalCard(int index);
  void SendCardTokens(int index);

  void OnClickOpenRewardChest();
  Routine FlyChestCard();

  void OnKeyFlyingAnimationFinish() { progress.flagRoyalKeyProcessFinish = true; }
  void OnAdditionalKeyArrived();
  Routine WaitForResultProcessFinish();
  bool IsAtRest() const;
  void CheckLast();
  void RewardBossChestAndRoyalChest();
  void RewardBossChestOnly();
  void RewardRoyalChestOnly();
  void ShowActionButtons();

  bool TryLeave() override;
  // The stage has advanced already, so this too plays the current one.
  void OnClickNextButton() { OnClickRetryButton(); }
  void OnClickBossButton();

  EClearPageState PageState = EClearPageState::NormalStage;
  // One for each card; none after a boss.
  std::vector<RewardContent> contents;
  EChest BossClearChest = EChest::Normal;
  Progress progress;
  bool flagBackFromGachaPage = false;
  // The boss's keys, stored with the win, that the bar shows when the chest card is confirmed.
  int keysToCome = 0;
  RoutineHandle waiting;
};

}  // namespace glimmora
