/*
 * Gathers what a card shows of a cat or an item from its fixed data, its row of progress and the
 * current deck. The overloads that take an id look up the data and the row and pass them to the
 * overloads that fill the fields. The result is a snapshot, so it must be made again after a
 * level-up or a change of the deck.
 */
#include "lobby/deck/Collectible.h"

#include "framework/core/Format.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

Collectible Collectible::Of(ECat cat) { return Of(DataManager::Cat().Get(cat), *PlayerManager::Cat.GetRow(cat)); }

Collectible Collectible::Of(const CatData& data, const CatPlayDataRow& row) {
  const ECat cat = data.Cat;
  const InventoryItemStatus& status = row.Status;
  // The cost is looked up by the present level, in a table chosen by the cat's tier. Known is
  // tested before IsNew, so a cat that the player lacks does not show as new.
  return {.Picture = data.PortraitSprite,
          .Back = DataManager::Type().Get(data.Type).FrameSprite,
          .NameKey = data.NameTextKey,
          .UnlockStage = data.UnlockStage,
          .Status = status,
          .Cost = DataManager::Price().GetCatLevelUp(data.Tier).GetPriceTuple(status.Level),
          .IsSelected = PlayerManager::Deck.IsSelectedCat(cat),
          .IsNew = status.Known && PlayerManager::Deck.IsNew(cat)};
}

Collectible Collectible::Of(EEquipment equipment) {
  return Of(DataManager::Equipment().Get(equipment), *PlayerManager::Equipment.GetRow(equipment));
}

Collectible Collectible::Of(const EquipmentData& data, const EquipmentPlayDataRow& row) {
  const EEquipment equipment = data.Equipment;
  const InventoryItemStatus& status = row.Status;
  // A cat's back follows its element, but an item's depends on whether it is owned and on its
  // level. All items share one price table.
  return {.Picture = data.Icon,
          .Back = DataManager::Equipment().GetBackSprite(status.Known, status.Level),
          .NameKey = data.EquipmentNameKey,
          .UnlockStage = data.UnlockStage,
          .Status = status,
          .Cost = DataManager::Price().EquipmentLevelUp.GetPriceTuple(status.Level),
          .IsSelected = PlayerManager::Deck.IsSelectedEquipment(equipment),
          .IsNew = status.Known && PlayerManager::Deck.IsNew(equipment)};
}

float Collectible::Progress() const {
  // The comparison comes first, so that a need of 0 gives 1 and is not divided by. With 3 of 10
  // copies the result is 0.3, with 12 of 10 it is 1.
  return Status.Stack >= Cost.Need ? 1 : Clamp01(static_cast<float>(Status.Stack) / static_cast<float>(Cost.Need));
}

std::string Collectible::ProgressText() const { return Format("{0}/{1}", Status.Stack, Cost.Need); }

std::string Collectible::LevelText() const { return GlimmoraExtensions::ToLevelString(Status.Level); }

}  // namespace glimmora
