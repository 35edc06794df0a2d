#pragma once

#include "game/data/DisplayRates.h"

namespace glimmora {

// A limited package.
struct PackageShopItemData {
  EShopItem ShopItem{};
  Sprite ShopItemSprite;
  std::string PackageNameKey;
  int RubyAmount = 0;
  std::string ChestNameKey;
  Sprite OpenChestSprite;
  int ChestCount = 0;
  GLIMMORA_FIELDS(ShopItem, ShopItemSprite, PackageNameKey, RubyAmount, ChestNameKey, OpenChestSprite, ChestCount);
};

// The offers of stars for rubies.
struct FixedShopItemData {
  struct ShopItemData {
    std::string name;
    std::string ItemNameKey;
    Sprite ItemSprite;
    Payment Price;
    Payment Reward;
    GLIMMORA_FIELDS(name, ItemNameKey, ItemSprite, Price, Reward);
  };

  std::vector<ShopItemData> DB;
  GLIMMORA_FIELDS(DB);

  // Null for an unknown name.
  const ShopItemData* Get(const std::string& name) const;
};

GLIMMORA_ENUM(EIAPType, Package, Ruby);

struct ShopDataLibrary {
  // A product that is bought with money.
  struct IAPData {
    using EIAPType = glimmora::EIAPType;

    std::string name;
    EIAPType Type{};
    // Of a ruby pack.
    Payment Reward;
    std::string ItemNameKey;
    Sprite ItemSprite;
    // Of a package.
    EShopItem ChestItem{};
    // The list prices, and what is asked.
    int WonOriginPrice = 0;
    int WonSalePrice = 0;
    float DollarOriginPrice = 0;
    float DollarSalePrice = 0;
    GLIMMORA_FIELDS(name, Type, Reward, ItemNameKey, ItemSprite, ChestItem, WonOriginPrice, WonSalePrice,
                    DollarOriginPrice, DollarSalePrice);
  };

  std::vector<PackageShopItemData> PackagesDB;
  DailyChestItemDisplayRateData DailyChestItemRate;
  DailyShopItemDisplayRateData DailyShopItemRate;
  FixedShopItemData FixedStarItem;
  std::vector<IAPData> IAPDB;
  // Of the free chest and of the daily shop's early restock.
  float DailyChestCoolTimeSeconds = 600;
  GLIMMORA_FIELDS(PackagesDB, DailyChestItemRate, DailyShopItemRate, FixedStarItem, IAPDB, DailyChestCoolTimeSeconds);

  // Null for an unknown product.
  const IAPData* GetIAPData(const std::string& id) const;
  // Null for an item that is no package.
  const PackageShopItemData* GetPackageData(EShopItem shopItem) const;
};

}  // namespace glimmora
