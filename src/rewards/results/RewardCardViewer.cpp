/*
 * Draws one reward card and reports its clicks and the end of its flip through static events that
 * carry `Index`. The `Setup` methods all end in `SetFace`, which changes only the front, so a face
 * can be filled in while the card still shows its back.
 */
#include "rewards/results/RewardCardViewer.h"

#include "framework/audio/ZELKAudioManager.h"
#include "rewards/common/RewardItem.h"

namespace glimmora {

void RewardCardViewer::Wake() {
  CardAsButton->OnClick.Add(this, [this] { OnClickIndexedCard(Index); });
  AdButton->OnClick.Add(this, [this] { OnClickIndexedCardAdButton(Index); });
}

void RewardCardViewer::OnEnable() {
  for (Node effect : VFX) effect->SetActive(false);
}

void RewardCardViewer::Setup(Payment payment) {
  SetFace(payment.Currency == ECurrency::Star ? Star : Ruby, ToCountString(payment.Amount), false);
}

void RewardCardViewer::Setup(Sprite catSprite, int count, bool isNew) {
  Cat->Sprite = catSprite;
  SetFace(Cat->Object(), ToCountString(count), isNew);
}

void RewardCardViewer::SetupEquipment(Sprite sprite, int count, bool isNew) {
  Equipment->Sprite = sprite;
  SetFace(Equipment->Object(), ToCountString(count), isNew);
}

// Exactly the node equal to `picture` is shown, so the picture of an earlier reward goes away.
// `ResetCard` passes an empty node to hide all four.
void RewardCardViewer::SetFace(Node picture, std::string amount, bool isNew) {
  for (Node each : {Star, Ruby, Node(Cat->Object()), Node(Equipment->Object())}) each->SetActive(each == picture);
  Amount->Text = std::move(amount);
  New->SetActive(isNew);
}

// The flip is stopped first; one still running would go on turning the card and swap its faces
// after the reset.
void RewardCardViewer::ResetCard() {
  flip.Stop();
  SetFace({}, "", false);
  Back->SetActive(true);
  Front->SetActive(false);
  Card->LocalRotation = NoRotation;
  HideAdButton();
  Key->SetActive(true);
  CardAsButton->Interactable = true;
}

void RewardCardViewer::FlipCard() {
  ZELKAudioManager::Instance->PlaySFX(FlipSoundClip);
  RestartRoutine(flip, Flip());
}

// The card is edge-on at 90 degrees, where the faces can be swapped unseen. It then turns back to
// 0 instead of on to 180, so the front is not mirrored.
Routine RewardCardViewer::Flip() {
  co_await Over(0.1f, [this](float t) { Card->LocalRotation = Euler(0, 90 * t, 0); });
  Back->SetActive(false);
  Front->SetActive(true);
  co_await Over(0.1f, [this](float t) { Card->LocalRotation = Euler(0, 90 * (1 - t), 0); });
  OnEndCardFlip(Index);
}

void RewardCardViewer::ShowAdButton(bool interactable) {
  AdButton->SetActive(true);
  AdButton->Interactable = interactable;
}

void RewardCardViewer::ShowEffect() {
  for (Node effect : VFX) effect->SetActive(true);
  ZELKAudioManager::Instance->PlaySFX("GAINMONEY");
}

}  // namespace glimmora
