/*
 * Fills an item's slot in the battle bar, and the popup that describes one item, from the player's
 * row for that item and the item's data.
 */
#include "battle/ui/EquipmentDisplay.h"

#include "framework/localization/ZELKLocalizer.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void EquipmentDisplay::Setup(EEquipment equipment) {
  const InventoryItemStatus& status = PlayerManager::Equipment.GetRow(equipment)->Status;
  // An item that is not Known has both images switched off, though their sprites are still
  // assigned below.
  Back->SetActive(status.Known);
  Icon->SetActive(status.Known);
  Back->Sprite = DataManager::Equipment().GetBackSprite(status.Known, status.Level);
  Icon->Sprite = DataManager::Equipment().Get(equipment).Icon;
}

void EquipmentDisplay::Hide() {
  Back->SetActive(false);
  Icon->SetActive(false);
}

void WhatIsThisEquipmentPopup::OnEnable() {
  // The target must be set before the popup is switched on, because it is read at that moment and
  // not again while the popup stays open.
  const EquipmentData& data = DataManager::Equipment().Get(BlackBoard::InfoTargetEquipment);
  const int level = PlayerManager::Equipment.GetRow(data.Equipment)->Status.Level;
  Icon->Sprite = data.Icon;
  Back->Sprite = DataManager::Equipment().GetBackSprite(true, level);
  Level->Text = GlimmoraExtensions::ToLevelString(level);
  NameLabel->SetKey(data.EquipmentNameKey);
  Description->SetKeyParameter(data.EquipmentDescriptionKey, data.GetValueString(level));
}

}  // namespace glimmora
