/*
 * Draws a day's stock and puts it into the player's progress. Items are stored as a type and an
 * enum name, which the shop parses back when it fills its slots. Replace also raises a counter by
 * which an Edition notices that its stock is gone.
 */
#include "rewards/shop/DailyStock.h"

#include "framework/time/TimeExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/common/RewardItem.h"

namespace glimmora {
namespace {

using Entry = DailyShopItemSetupData;

Entry DrawItem(int slot) {
  const auto [kind, count] = DataManager::Shop().DailyShopItemRate.Pick();
  const RewardItem item = PickUnlocked(kind);
  // What is not a cat must be equipment, or std::get throws.
  if (const ECat* cat = std::get_if<ECat>(&item)) return {slot, Entry::CatType, ToString(*cat), count};
  return {slot, Entry::EquipmentType, ToString(std::get<EEquipment>(item)), count};
}

Entry DrawFreeItem() {
  // The current stage counts at the moment of drawing; later progress leaves the stored amount as
  // it is.
  const int stars = DataManager::Balance().GetStandardRewardStarCount(PlayerManager::Stage.CurrentStageNumber);
  const Payment reward = DataManager::Shop().DailyChestItemRate.GetAsPayment(stars);
  return {0, Entry::CurrencyType, ToString(reward.Currency), reward.Amount};
}

}  // namespace

// Compares the stock only, and does not look at whether single items are sold out.
bool DailyStock::Edition::IsOnSale() const { return number == restocks && PlayerManager::Shop.DailyShopSaveData; }

DailyShopSetupData DailyStock::CreateShopData(DateTime today) {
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

Payment RewardOf(const Entry& freeItem) { return {ParseEnum<ECurrency>(freeItem.ParseName).value(), freeItem.Amount}; }

}  // namespace glimmora
