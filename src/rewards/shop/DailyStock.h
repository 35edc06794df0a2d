#pragma once

#include "game/progress/DailyShopSetupData.h"

namespace glimmora {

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

  static DailyShopSetupData CreateShopData(DateTime today);
  // Saves it in the place of the current one.
  static void Replace(DailyShopSetupData stock);

 private:
  static inline int restocks = 0;
};

// For a well-formed stock.
Payment RewardOf(const DailyShopItemSetupData& freeItem);

}  // namespace glimmora
