#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/common/Payment.h"
#include "rewards/common/RewardPage.h"

namespace glimmora {

// What the two pages after a battle share. Both ignore the back key.
class ResultPage : public RewardPage {
 public:
  Ref<ui::LayoutGroup> ButtonLayout;
  Ref<ui::Button> HomeButton, RetryButton;
  AudioClip ResultBGMAudioClip;

  void Initialize() override;

 protected:
  void Enter();
  // Returns whether a button may leave the page now, and then lets no other.
  virtual bool TryLeave() { return EndVisit(); }
  void OnClickHomeButton();
  void OnClickRetryButton();
  // The row holds two buttons or three.
  void SpaceButtons(bool three) { ButtonLayout->Spacing = three ? 80 : 153; }
  static void SendTokens(Payment reward, Node from);
};

}  // namespace glimmora
