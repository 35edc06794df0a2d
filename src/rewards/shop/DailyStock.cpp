#include "rewards/shop/DailyStock.h"

#include "framework/time/TimeExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

using Entry = DailyShopItemSetupData;

Entry DrawItem(int slot) {
  const int highestStage = PlayerManager::Stage.HighestStageNumber;
  const auto [kind, count] = DataManager::Shop().DailyShopItemRate.Pick();
  if (kind == EShopItem::Equipment) {
    return {slot, Entry::EquipmentType, ToString(DataManager::Equipment().PickUnlocked(highestStage)), count};
  }
  return {slot, Entry::CatType, ToString(DataManager::Cat().PickUnlocked(TierOf(kind), highestStage)), count};
}

Entry DrawFreeItem() {
  const int stars = DataManager::Balance().GetStandardRewardStarCount(PlayerManager::Stage.CurrentStageNumber);
  const Payment reward = DataManager::Shop().DailyChestItemRate.GetAsPayment(stars);
  return {0, Entry::CurrencyType, ToString(reward.Currency), reward.Amount};
}

}  // namespace

bool DailyStock::Edition::IsOnSale() const { return number == restocks && PlayerManager::Shop.DailyShopSaveData; }

DailyShopSetupData DailyStock::Draw(DateTime today) {
  DailyShopSetupData stock{.LastStoredDate = TimeExtensions::DateOf(today)};
  for (int slot = 0; slot < DailyShopSetupData::SlotCount; ++slot) stock.Item.push_back(DrawItem(slot));
  stock.Free = DrawFreeItem();
  return stock;
}

void DailyStock::Replace(DailyShopSetupData stock) {
  ++restocks;
  PlayerManager::Shop.SetDailyShopData(std::move(stock));
  PlayerManager::Save();
}

DailyGoods GoodsOf(const Entry& item) {
  if (item.ItemType == Entry::CatType) return ParseEnum<ECat>(item.ParseName).value();
  return ParseEnum<EEquipment>(item.ParseName).value();
}

Payment RewardOf(const Entry& freeItem) { return {ParseEnum<ECurrency>(freeItem.ParseName).value(), freeItem.Amount}; }

}  // namespace glimmora
