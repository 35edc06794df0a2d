#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/results/ResultPage.h"

namespace glimmora {

// The page after a lost battle. It offers a buff for the next one and some stars, each for an ad.
class FailedPageManager : public ResultPage {
 public:
  // A card that pays once a visit.
  struct AdCard {
    Node Card;
    Ref<ui::Button> AdWatchButton;
    Ref<ui::Image> AdWatchButtonIcon;
    bool FlippedIn = false, Rewarded = false;
  };

  static inline Event<> OnAddStar;

  Ref<ui::Button> PrevStageButton;
  AdCard BuffCard, StarCard;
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
  void ResetCards();
  void UpdateAdButtonState();
  Routine FlipIn(AdCard* card, float delay);
  Routine SlideButtonsIn(float delay);

  void OnClickBuffCardAdButton() { Offer(BuffCard, &FailedPageManager::OnRewardBuffCard); }
  void OnClickStarCardAdButton() { Offer(StarCard, &FailedPageManager::OnRewardStarCard); }
  void Offer(AdCard& card, void (FailedPageManager::*reward)());
  void OnRewardAdClosed(bool success);
  void OnRewardBuffCard();
  Routine SpinBuff(int percent);
  void OnRewardStarCard();

  void OnClickPrevStageButton();

  int rewardStarCount = 0;
};

}  // namespace glimmora
