#include "lobby/deck/Collectible.h"

#include "framework/core/Format.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

Collectible Collectible::Of(ECat cat) {
  const CatData& data = DataManager::Cat().Get(cat);
  const InventoryItemStatus& status = PlayerManager::Cat.GetRow(cat)->Status;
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
  const EquipmentData& data = DataManager::Equipment().Get(equipment);
  const InventoryItemStatus& status = PlayerManager::Equipment.GetRow(equipment)->Status;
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
  return Status.Stack >= Cost.Need ? 1 : Clamp01(static_cast<float>(Status.Stack) / static_cast<float>(Cost.Need));
}

std::string Collectible::ProgressText() const { return Format("{0}/{1}", Status.Stack, Cost.Need); }

std::string Collectible::LevelText() const { return GlimmoraExtensions::ToLevelString(Status.Level); }

}  // namespace glimmora
