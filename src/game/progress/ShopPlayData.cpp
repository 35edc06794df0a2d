/*
 * Keeps what the shop has sold, its daily stock and the ends of two cool-downs, which are stored
 * as text and parsed each time they are asked for. The setters change the record in memory and
 * mark it with SetDirty. Both kinds of daily sale go through Sell, which refuses goods that are
 * already sold.
 */
#include "game/progress/ShopPlayData.h"

#include "engine/services/Log.h"
#include "framework/core/ListExtensions.h"
#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"
#include "game/progress/MomentText.h"

namespace glimmora {
namespace {

// Text that does not parse gives the smallest date, so a damaged time reads as a cool-down that is
// over and not as one that never ends.
DateTime EndOfCoolDown(const std::optional<std::string>& text) {
  return MomentText::Parse(text.value_or("")).value_or(DateText::Smallest);
}

}  // namespace

DateTime ShopPlayData::ChestCoolTime() const { return EndOfCoolDown(ChestCoolTimeString); }

// Without a stock the stored time is ignored, so an old cool-down cannot hold back the first
// restock.
DateTime ShopPlayData::DailyCoolTime() const {
  return DailyShopSaveData ? EndOfCoolDown(DailyShopRefreshCoolTimeString) : DateText::Smallest;
}

void ShopPlayData::SetDailyShopCheckedFlag(bool flag) {
  // Setting the same value again leaves the record unmarked and so causes no save.
  if (flag == CheckedDailyShop) return;
  CheckedDailyShop = flag;
  SetDirty();
}

void ShopPlayData::SetDailyShopData(DailyShopSetupData setupData) {
  DailyShopSaveData = std::move(setupData);
  SetDirty();
}

void ShopPlayData::SetPackageSoldOut(EShopItem item) {
  if (ListExtensions::Contains(LimitedSoldOut, item)) return Log::Error("한정판 패키지 중복 구매 발생");
  LimitedSoldOut.push_back(item);
  SetDirty();
}

void ShopPlayData::UpdateDailyShopItemAsSoldOut(int index) {
  // Both value() and at() throw, the first without a stock and the second for an index outside it,
  // so neither case reaches Sell.
  Sell(DailyShopSaveData.value().Item.at(index), "이미 구매한 일일 특별 상품 재구매 시도함.");
}

void ShopPlayData::UpdateDailyShopFreeItemAsSoldOut() {
  Sell(DailyShopSaveData.value().Free, "이미 구매한 일일 특별 무료 상품 재구매 시도함.");
}

void ShopPlayData::Sell(DailyShopItemSetupData& item, const std::string& soldOutError) {
  if (item.IsSoldOut) return Log::Error(soldOutError);
  item.IsSoldOut = true;
  SetDirty();
}

void ShopPlayData::UpdateDailyRefreshTime(DateTime dateTime) {
  DailyShopRefreshCoolTimeString = MomentText::Write(dateTime);
  SetDirty();
}

void ShopPlayData::UpdateChestCoolTime(DateTime dateTime) {
  ChestCoolTimeString = MomentText::Write(dateTime);
  SetDirty();
}

void ShopPlayData::Reset() {
  TakeContents(ShopPlayData());
  ChestCoolTimeString = DailyShopRefreshCoolTimeString = "";
}

void ShopPlayData::Repair(Repairs& repairs) {
  // LimitedSoldOut holds a package at most once; SetPackageSoldOut keeps that in play, and these
  // two passes restore it after a load.
  repairs.EraseNonMembers(LimitedSoldOut, "unknown packages");
  repairs.EraseRepeats(LimitedSoldOut, "packages sold twice");
  // The shop makes a new stock when it finds none.
  if (DailyShopSaveData && !DailyShopSaveData->IsWellFormed()) {
    // Dropping the stock also makes DailyCoolTime give the smallest date, so the time left in the
    // record no longer counts.
    DailyShopSaveData.reset();
    repairs.Count("daily stock");
  }
}

void ShopPlayData::Overwrite(const std::string& json) {
  TakeContents(FromJson<ShopPlayData>(json, EJsonMode::Salvage));
}

std::string ShopPlayData::ToText() const { return ToJson(*this); }

}  // namespace glimmora
