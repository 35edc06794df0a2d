/*
 * Runs the info popups of cats and equipment through one template, which leaves the choice of
 * slot, the redraw event and the raising of a level to the two subclasses. The slot is picked once
 * in Setup and kept for as long as the popup is used. Drawing goes through Redraw, both at the
 * start and whenever the deck's slots are updated.
 */
#include "lobby/popups/InfoPopup.h"

#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "lobby/popups/LevelUpPopup.h"

namespace glimmora {

template <class SlotController>
void InfoPopup<SlotController>::Setup() {
  slot = ExpandedSlot();
  // Without an expanded slot there is nothing to show, and Redraw would have no slot to read from.
  if (!slot) return Hide();
  Redraw();
}

template <class SlotController>
void InfoPopup<SlotController>::OnPopupInEnd() {
  WhileShown(CloseButton->OnClick, &InfoPopup::Close);
  WhileShown(LevelUpButton->OnClick, &InfoPopup::OnClickLevelUpButton);
  WhileShown(UseButton->OnClick, &InfoPopup::OnClickUseButton);
  WhileShown(RedrawEvent(), &InfoPopup::Redraw);
}

template <class SlotController>
void InfoPopup<SlotController>::OnPopupOutStart() {
  AlertManager::Instance->ReadAll();
}

template <class SlotController>
void InfoPopup<SlotController>::OnClickLevelUpButton() {
  // Reads the item anew at each tap, so that a second tap is judged by the level, price and stars
  // left by the first.
  const Collectible item = slot->Read();
  if (!item.Cost.HasNextLevel) return;
  // The stars are checked before the copies, so a player short of both is told about the stars.
  // IsUpgradable then stops whatever else is lacking.
  if (PlayerManager::Star < item.Cost.Price.Amount) return UIEvent::OpenPopup("LACKOFSTAR");
  if (!item.IsUpgradable()) return;

  PlayerManager::UpdateStar(-item.Cost.Price.Amount);
  OnSpendStar();
  // The need comes from the item as read before the purchase, so it belongs to the level that is
  // being paid for.
  RaiseLevel(item.Cost.Need);
  PlayerManager::Save();
  AlertManager::Instance->ReadAll();
}

// The member bodies stand only in this file, and the header declares both instances extern, so a
// further kind of slot needs its own line here and there.
template class InfoPopup<DeckCatSlotController>;
template class InfoPopup<DeckEquipmentSlotController>;

Ref<DeckCatSlotController> CatInfoPopup::ExpandedSlot() const { return LobbyDeckPageManager::CurrentExpandedCatSlot; }

Event<>& CatInfoPopup::RedrawEvent() const { return LobbyDeckPageManager::UpdateCatSlots; }

void CatInfoPopup::RaiseLevel(int need) {
  PlayerManager::Cat.RaiseLevel(slot->TargetCat, need);
  // The target must be set before the popup is opened, as this is how the popup learns which cat
  // to celebrate.
  CatLevelUpPopup::TargetCat = slot->TargetCat;
  UIEvent::OpenPopup("CATLVUP");
}

Ref<DeckEquipmentSlotController> EquipmentInfoPopup::ExpandedSlot() const {
  return LobbyDeckPageManager::CurrentExpandedEquipmentSlot;
}

Event<>& EquipmentInfoPopup::RedrawEvent() const { return LobbyDeckPageManager::UpdateEquipmentSlots; }

void EquipmentInfoPopup::RaiseLevel(int need) {
  PlayerManager::Equipment.RaiseLevel(slot->TargetEquipment, need);
  EquipmentLevelUpPopup::TargetEquipment = slot->TargetEquipment;
  UIEvent::OpenPopup("EQUIPLVUP");
}

}  // namespace glimmora
