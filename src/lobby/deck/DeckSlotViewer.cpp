/*
 * Puts the state of one Collectible on screen and keeps the drawer in step with the expand tween.
 * Show sets each part anew on each call, so nothing is left from the item shown before. It also
 * sets the buttons of a hidden drawer, which are then right when OnExpandProgress brings it up.
 */
#include "lobby/deck/DeckSlotViewer.h"

#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"

namespace glimmora {

void DeckSlotViewer::Wake() { ExpandTween->OnUpdateProgress.Add(this, &DeckSlotViewer::OnExpandProgress); }

// An opening slot rises over its neighbours, also over the one that is still closing.
void DeckSlotViewer::OnExpandProgress(float progress) {
  const bool isClosing = ExpandTween->TweenDirection() == ZELKTweener::ZELKTweenDirection::Reverse;
  // At progress 0.4 a slot gets 2 while opening and 1 while closing; at 0 it is back at 0 in
  // either direction.
  Object().SortingOrder = progress <= 0 ? 0 : isClosing ? 1 : 2;
  Drawer->SetActive(progress > 0);
}

void DeckSlotViewer::Show(const Collectible& item) {
  const bool known = item.Status.Known;
  UpdatePortrait(item);
  Level->Text = item.LevelText();
  LevelPlate->SetActive(known);
  SelectedFrame->SetActive(item.IsSelected);
  PadLock->SetActive(!known);
  NewBadge->SetActive(item.IsNew);
  // Goes by stage and not by ownership: with stage 12 needed, the sign shows at 11 and is gone at
  // 12.
  UnlockSign->SetActive(PlayerManager::Stage.HighestStageNumber < item.UnlockStage);
  UnlockStage->Text = std::to_string(item.UnlockStage);
  UpdateProgress(item);
  SetExpandState(item);
}

void DeckSlotViewer::UpdateProgress(const Collectible& item) {
  ProgressBack->SetActive(item.Status.Known);
  Progress->FillAmount = item.Progress();
  StackLabel->Text = item.Status.Known && item.Cost.HasNextLevel ? item.ProgressText() : "";
  LevelUpArrow->SetActive(item.IsUpgradable());
  if (item.IsUpgradable()) {
    Shiny->Play();
  } else {
    Shiny->Stop();
  }
}

// Either info or level-up shows, and just one of the other three: the disabler when in use, the
// use button when known but not in use, else the not-owned sign.
void DeckSlotViewer::SetExpandState(const Collectible& item) {
  InfoButton->SetActive(!item.IsUpgradable());
  LevelUpButton->SetActive(item.IsUpgradable());
  UseButton->SetActive(!item.IsSelected && item.Status.Known);
  OnUseDisabler->SetActive(item.IsSelected);
  ShowNotOwned(!item.IsSelected && !item.Status.Known);
}

// Unlike an item, a cat has no card of its own for being unknown, so its frame greys with it.
void DeckCatSlotViewer::UpdatePortrait(const Collectible& cat) {
  CatPortrait->Sprite = cat.Picture;
  Back->Sprite = cat.Back;
  CatPortrait->Color = Back->Color = cat.Status.Known ? Color::White : Color::Grey;
}

void DeckEquipmentSlotViewer::UpdatePortrait(const Collectible& equipment) {
  EquipmentIcon->Sprite = equipment.Picture;
  EquipmentIcon->Color = equipment.Status.Known ? Color::White : Color::Grey;
  EquipmentBack->Sprite = equipment.Back;
}

}  // namespace glimmora
