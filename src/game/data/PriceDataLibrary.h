#pragma once

#include "game/common/Payment.h"

namespace glimmora {

// In these rows `Level` is the level that the step starts from.
struct LevelUpPrice {
  int Level = 0;
  Payment Price;
  GLIMMORA_FIELDS(Level, Price);
};

struct LevelUpPriceData {
  std::vector<LevelUpPrice> Prices;
  GLIMMORA_FIELDS(Prices);

  std::optional<Payment> GetPrice(int level) const;
};

// What the step to the next level costs: `Need` copies and the price. At the highest level both are zero.
struct LevelUpCost {
  bool HasNextLevel = false;
  int Need = 0;
  Payment Price;
};

struct LevelUpTable {
  struct LevelUpNeed {
    int Level = 0;
    int Need = 0;
    GLIMMORA_FIELDS(Level, Need);
  };

  std::vector<LevelUpNeed> Needs;
  LevelUpPriceData Prices;

  LevelUpCost GetPriceTuple(int level) const;
  // The first level that has no next one.
  int HighestLevel() const;
};

struct CatLevelUpPriceData : LevelUpTable {
  ETier Tier{};
  GLIMMORA_FIELDS(Tier, Needs, Prices);
};

struct EquipmentLevelUpPriceData : LevelUpTable {
  GLIMMORA_FIELDS(Needs, Prices);
};

struct EquipmentSlotUnlockPriceData {
  struct SlotPrice {
    // From 0, so it is also the number of slots that are open before this one.
    int Index = 0;
    Payment Price;
    GLIMMORA_FIELDS(Index, Price);
  };

  std::vector<SlotPrice> Prices;
  GLIMMORA_FIELDS(Prices);

  std::optional<Payment> GetPrice(int index) const;
};

// The prices of single copies.
struct DailyShopItemPriceData {
  struct CatShopItemPrice {
    ETier Tier{};
    Payment Price;
    GLIMMORA_FIELDS(Tier, Price);
  };

  std::vector<CatShopItemPrice> CatPrices;
  Payment EquipmentPrice;
  GLIMMORA_FIELDS(CatPrices, EquipmentPrice);

  Payment GetCatPrice(ETier tier) const;
  Payment GetEquipmentPrice() const { return EquipmentPrice; }
};

struct ChestShopItemPriceData {
  static constexpr EChest Sold[] = {EChest::Gold, EChest::Diamond, EChest::Legend};

  struct ChestPrice {
    EChest Chest{};
    Payment Price;
    GLIMMORA_FIELDS(Chest, Price);
  };

  std::vector<ChestPrice> Prices;
  GLIMMORA_FIELDS(Prices);

  std::optional<Payment> GetPrice(EChest chest) const;
};

struct PriceDataLibrary {
  std::vector<CatLevelUpPriceData> CatLevelUpPriceDB;
  EquipmentLevelUpPriceData EquipmentLevelUp;
  EquipmentSlotUnlockPriceData EquipmentSlot;
  DailyShopItemPriceData DailyShopItem;
  ChestShopItemPriceData ChestShopItem;
  GLIMMORA_FIELDS(CatLevelUpPriceDB, EquipmentLevelUp, EquipmentSlot, DailyShopItem, ChestShopItem);

  const CatLevelUpPriceData& GetCatLevelUp(ETier tier) const;
};

}  // namespace glimmora
