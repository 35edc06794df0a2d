#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/results/ResultPage.h"

namespace glimmora {

// The page after a lost battle. It offers a buff for the next one and some stars, each for an ad.
class FailedPageManager : public ResultPage {
 public:
  static inline Event<> OnAddStar;

  Ref<ui::Button> PrevStageButton;
  Ref<ui::Button> BuffCardAdWatchButton, StarCardAdWatchButton;
  Ref<ui::Image> BuffCardAdWatchButtonIcon, StarCardAdWatchButtonIcon;
  Node BuffCard, StarCard;
  // The star card's place in the row, and where its tokens start.
  Node StarSlot, StarCardCenter;
  Ref<ui::Label> RewardAmountLabel, BuffValueLabel;
  // The face of the buff card, which spins.
  Node BuffDisplay;
  std::vector<Node> BuffVFX;
  AudioClip BuffSoundClip, DefeatShortMelody, BuffCardFlipSound;

  void Initialize() override;
  void Setup() override;

 private:
  // What the two cards share: each pays once a visit, and only once it has flipped in.
  struct AdCard {
    Node Card;
    Ref<ui::Button> AdWatchButton;
    Ref<ui::Image> AdWatchButtonIcon;
    bool& Rewarded;
    bool& FlippedIn;
  };
  AdCard BuffAdCard() {
    return {BuffCard, BuffCardAdWatchButton, BuffCardAdWatchButtonIcon, buffRewarded, buffFlippedIn};
  }
  AdCard StarAdCard() {
    return {StarCard, StarCardAdWatchButton, StarCardAdWatchButtonIcon, starRewarded, starFlippedIn};
  }

  void ResetCards();
  void UpdateAdButtonState();
  Routine FlipIn(AdCard card, float delay);
  Routine SlideButtonsIn(float delay);

  void OnClickBuffCardAdButton() { Offer(BuffAdCard(), &FailedPageManager::OnRewardBuffCard); }
  void OnClickStarCardAdButton() { Offer(StarAdCard(), &FailedPageManager::OnRewardStarCard); }
  void Offer(AdCard card, void (FailedPageManager::*reward)());
  void OnRewardAdClosed(bool success);
  void OnRewardBuffCard();
  Routine SpinBuff(int percent);
  void OnRewardStarCard();

  void OnClickPrevStageButton();

  bool buffRewarded = false, starRewarded = false;
  bool buffFlippedIn = false, starFlippedIn = false;
  int rewardStarCount = 0;
};

}  // namespace glimmora
