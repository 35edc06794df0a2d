#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/DateText.h"
#include "framework/save/JsonFields.h"
#include "game/common/Payment.h"

namespace glimmora {

struct DailyShopItemSetupData {
  static constexpr const char *CatType = "Cat", *EquipmentType = "Equipment", *CurrencyType = "Currency";

  int Index = 0;
  std::string ItemType;
  // The name of a member of the enumeration that `ItemType` stands for.
  std::string ParseName;
  int Amount = 0;
  // Part of the stored form only: the shop works a price out when it shows it.
  std::optional<Payment> Price;
  bool IsSoldOut = false;

  GLIMMORA_FIELDS(Index, ItemType, ParseName, Amount, Price, IsSoldOut);
};

// One day's stock.
struct DailyShopSetupData {
  static constexpr int SlotCount = 5;

  DateTime LastStoredDate = DateText::Smallest;
  DailyShopItemSetupData Free;
  std::vector<DailyShopItemSetupData> Item;

  // Whether it gives a currency for free and sells a cat or an item in every slot.
  bool IsWellFormed() const;

  GLIMMORA_FIELDS(LastStoredDate, Free, Item);
};

}  // namespace glimmora
