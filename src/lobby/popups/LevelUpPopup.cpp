/*
 * Fills a level-up popup from a Collectible and plays it in two stages: the picture's tweener runs
 * first, and its arrival at one starts the confirm button's. The cat and equipment popups differ
 * in the item they look up and the pictures they hand to Celebrate.
 */
#include "lobby/popups/LevelUpPopup.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/progress/AlertManager.h"
#include "lobby/deck/Collectible.h"

namespace glimmora {

void LevelUpPopup::PopButtonAfter(ZELKTweener& pictureTweener) {
  pictureTweener.OnTweenForwardArrivedAtOne.Add(this, &LevelUpPopup::PopButton);
}

void LevelUpPopup::Celebrate(const Collectible& item, ui::Image& picture, ZELKTweener& pictureTweener) {
  picture.Sprite = item.Picture;
  NameTag->SetKey(item.NameKey);
  Level->Text = item.LevelText();
  New->SetActive(item.IsNew);
  // The button goes back to its start before the picture replays, or a repeated showing would
  // begin with it already popped up.
  ButtonTweener->TweenToStart(false);
  pictureTweener.TweenRestart();
  ZELKAudioManager::Instance->PlaySFX(LevelUpAudioClip);
}

void LevelUpPopup::OnPopupInEnd() { WhileShown(ConfirmButton->OnClick, &LevelUpPopup::Close); }

void LevelUpPopup::OnPopupOutStart() { AlertManager::Instance->ReadAll(); }

void CatLevelUpPopup::Setup() { Celebrate(Collectible::Of(TargetCat), *Cat, *CatTweener); }

void EquipmentLevelUpPopup::Setup() {
  const Collectible item = Collectible::Of(TargetEquipment);
  EquipmentBack->Sprite = item.Back;
  Celebrate(item, *Equipment, *EquipmentTweener);
}

}  // namespace glimmora
