#pragma once

#include "framework/save/SavablePlayData.h"
#include "game/common/Enums.h"
#include "game/progress/DailyShopSetupData.h"
#include "game/progress/Repairs.h"

namespace glimmora {

class ShopPlayData : public SavablePlayData {
 public:
  std::vector<EShopItem> LimitedSoldOut;
  std::optional<std::string> ChestCoolTimeString;
  std::optional<std::string> DailyShopRefreshCoolTimeString;
  std::optional<DailyShopSetupData> DailyShopSaveData;
  // The player has looked at the current stock.
  bool CheckedDailyShop = false;

  // When the free chest and the early restock are ready again; the smallest date if there is no cool-down.
  DateTime ChestCoolTime() const;
  DateTime DailyCoolTime() const;
  std::vector<EShopItem> GetLimitedSoldOut() const { return LimitedSoldOut; }

  void SetDailyShopCheckedFlag(bool flag);
  void SetDailyShopData(DailyShopSetupData setupData);
  // These three log an error and change nothing if the goods were sold before. The daily ones need a stock.
  void SetPackageSoldOut(EShopItem item);
  void UpdateDailyShopItemAsSoldOut(int index);
  void UpdateDailyShopFreeItemAsSoldOut();
  void UpdateDailyRefreshTime(DateTime dateTime);
  void UpdateChestCoolTime(DateTime dateTime);

  void Reset();
  // Mends what play can never make.
  void Repair(Repairs& repairs);

  std::string SaveFileName() const override { return "Shop"; }
  void Overwrite(const std::string& json) override;
  std::string ToText() const override;

  GLIMMORA_FIELDS(LimitedSoldOut, ChestCoolTimeString, DailyShopRefreshCoolTimeString, DailyShopSaveData,
                  CheckedDailyShop);

 private:
  void Sell(DailyShopItemSetupData& item, const std::string& soldOutError);
};

}  // namespace glimmora
