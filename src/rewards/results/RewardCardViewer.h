#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/Payment.h"

namespace glimmora {

// One of the clear page's three cards.
class RewardCardViewer : public Component {
 public:
  // Each carries the card's index.
  static inline Event<int> OnClickIndexedCard, OnClickIndexedCardAdButton, OnEndCardFlip;

  int Index = 0;
  // `Card` turns, and holds the two faces.
  Node Card, Back, Front, CardCenter;
  Node Ruby, Star, New, Key;
  Ref<ui::Image> Cat, Equipment;
  Ref<ui::Label> Amount;
  Ref<ui::Button> CardAsButton, AdButton;
  AudioClip FlipSoundClip;
  std::vector<Node> VFX;

  void Setup(Payment payment);
  void Setup(Sprite catSprite, int count, bool isNew);
  void SetupEquipment(Sprite sprite, int count, bool isNew);

  // Face down, and blank.
  void ResetCard();
  void FlipCard();
  bool IsFlipping() const { return flip.IsRunning(); }

  void ShowAdButton(bool interactable);
  void HideAdButton() { AdButton->SetActive(false); }
  void ShowEffect();

 private:
  void Wake() override;
  void OnEnable() override;
  void SetFace(Node picture, std::string amount, bool isNew);
  Routine Flip();

  RoutineHandle flip;
};

}  // namespace glimmora
