#pragma once

#include <utility>

#include "engine/render/Sprite.h"
#include "game/common/Payment.h"

namespace glimmora {

// The draw of the daily shop's free offer.
struct DailyChestItemDisplayRateData {
  struct CurrencyItemDisplayRate {
    EShopItem ShopItem{};
    Sprite Icon;
    float Rate = 0;
  };

  struct StarItemDisplayRate : CurrencyItemDisplayRate {
    // Multiples of the stage's standard star reward.
    std::vector<float> Rates;
    int MinCount = 0;
    GLIMMORA_FIELDS(ShopItem, Icon, Rate, Rates, MinCount);

    int GetCount(int lastStarRewardedCount) const;
  };

  struct RubyItemDisplayRate : CurrencyItemDisplayRate {
    int MinCount = 0;
    int MaxCount = 0;
    GLIMMORA_FIELDS(ShopItem, Icon, Rate, MinCount, MaxCount);

    int GetCount() const;
  };

  StarItemDisplayRate StarShopItemDisplayRate;
  RubyItemDisplayRate RubyShopItemDisplayRate;
  GLIMMORA_FIELDS(StarShopItemDisplayRate, RubyShopItemDisplayRate);

  Payment GetAsPayment(int lastStarRewardedCount) const;
  Sprite GetIcon(ECurrency currency) const;
};

// The draw of what the daily shop sells.
struct DailyShopItemDisplayRateData {
  struct ShopItemDisplayRate {
    EShopItem ShopItem{};
    int MinCount = 0;
    int MaxCount = 0;
    float Rate = 0;
    GLIMMORA_FIELDS(ShopItem, MinCount, MaxCount, Rate);

    // A fresh draw.
    int Count() const;
  };

  std::vector<ShopItemDisplayRate> DailyShopItemRates;
  Vec2 CatImageSize{400, 400};
  Vec2 EquipmentImageSize{240, 240};
  GLIMMORA_FIELDS(DailyShopItemRates, CatImageSize, EquipmentImageSize);

  // A kind of item and its number of copies.
  std::pair<EShopItem, int> Pick() const;
};

}  // namespace glimmora
