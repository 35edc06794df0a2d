#pragma once

#include <variant>

#include "game/progress/DailyShopSetupData.h"

namespace glimmora {

// What a daily slot sells copies of.
using DailyGoods = std::variant<ECat, EEquipment>;

// The daily shop's stock in the player's progress.
class DailyStock {
 public:
  // Tells the stock of the moment at which it was made from all later ones, also from those of the same day.
  class Edition {
   public:
    bool IsOnSale() const;

   private:
    int number = restocks;
  };

  static DailyShopSetupData Draw(DateTime today);
  // Saves it in the place of the current one.
  static void Replace(DailyShopSetupData stock);

 private:
  static inline int restocks = 0;
};

// The entries of a well-formed stock.
DailyGoods GoodsOf(const DailyShopItemSetupData& item);
Payment RewardOf(const DailyShopItemSetupData& freeItem);

}  // namespace glimmora
