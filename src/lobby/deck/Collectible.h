#pragma once

#include "engine/render/Sprite.h"
#include "game/data/PriceDataLibrary.h"
#include "game/progress/InventoryPlayData.h"

namespace glimmora {

struct CatData;
struct EquipmentData;

// A cat or an item as the player has it at this moment. The views that serve both draw from this.
struct Collectible {
  // The back is the card behind the picture.
  Sprite Picture, Back;
  std::string NameKey;
  int UnlockStage = 0;
  InventoryItemStatus Status;
  LevelUpCost Cost;
  // In the deck, or equipped.
  bool IsSelected = false;
  // Owned, and never tapped in the collection.
  bool IsNew = false;

  static Collectible Of(ECat cat);
  static Collectible Of(const CatData& data, const CatPlayDataRow& row);
  static Collectible Of(EEquipment equipment);
  static Collectible Of(const EquipmentData& data, const EquipmentPlayDataRow& row);

  bool IsAtMax() const { return Status.Known && !Cost.HasNextLevel; }
  // On the copies alone; the stars may still be short.
  bool IsUpgradable() const { return Status.Known && Cost.HasNextLevel && Status.Stack >= Cost.Need; }
  // The share of the needed copies that is there; 1 at the last level.
  float Progress() const;
  std::string ProgressText() const;
  std::string LevelText() const;
};

}  // namespace glimmora
