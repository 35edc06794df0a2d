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

 protected:
  void Enter();
  // The row holds two buttons or three.
  void SpaceButtons(bool three) { ButtonLayout->Spacing = three ? 80 : 153; }
  static void SendTokens(Payment reward, Node from);
};

}  // namespace glimmora
