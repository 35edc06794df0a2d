/*
 * Counts the owned cats and items that deserve the player's attention and shows the sum on the
 * deck dot. The four checks each set one flag from the records, and UpdateAlert uses the flags to
 * decide whether to count at all. A record that changes goes through Refresh, which reruns just
 * the check it names, while ReadAllWhenLoaded runs all four once the progress is there. The daily
 * shop check is separate and touches only the shop record's seen flag.
 */
#include "game/progress/AlertManager.h"

#include "framework/time/ZELKTimeManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

// A cat's prices depend on its tier, while all equipment shares one table. The two overloads let
// CountUpgradable serve both records.
const LevelUpTable& LevelUpPrices(ECat cat) {
  return DataManager::Price().GetCatLevelUp(DataManager::Cat().Get(cat).Tier);
}
const LevelUpTable& LevelUpPrices(EEquipment) { return DataManager::Price().EquipmentLevelUp; }

int CountNew(const auto& record) {
  return std::ranges::count_if(
      record.Rows, [](const auto& row) { return row.Status.Known && PlayerManager::Deck.IsNew(row.GetKey()); });
}

// By the copies alone, whether or not the player has the stars.
int CountUpgradable(const auto& record) {
  return std::ranges::count_if(record.Rows, [](const auto& row) {
    if (!row.Status.Known) return false;
    const LevelUpCost cost = LevelUpPrices(row.GetKey()).GetPriceTuple(row.Status.Level);
    // At the last level there is no next price, so spare copies do not count. With 10 needed, a
    // stack of 10 counts and one of 9 does not.
    return cost.HasNextLevel && row.Status.Stack >= cost.Need;
  });
}

// Something that is both new and upgradable adds 2.
int CountAlerts(const auto& record) { return CountNew(record) + CountUpgradable(record); }

}  // namespace

void AlertDot::Setup(int count) {
  SetActive(count > 0);
  if (count > 0) Counter->Text = std::to_string(count);
}

void AlertManager::Wake() {
  SetAsSingleton(this, true);
  if (DeckAlert) DeckAlert->SetActive(false);
  for (Node marker : {ShopAlert, FreeChestAlert, ClearResultHomeAlert, FailedResultHomeAlert}) {
    if (marker) marker->SetActive(false);
  }
}

void AlertManager::Refresh(void (AlertManager::*check)()) {
  if (!Instance) return;
  (*Instance.*check)();
  // The other three flags still hold what their last check found.
  Instance->UpdateAlert();
}

void AlertManager::CheckUncheckCat() { HasNewCat = CountNew(PlayerManager::Cat) > 0; }
void AlertManager::CheckUncheckEquipment() { HasNewEquipment = CountNew(PlayerManager::Equipment) > 0; }
void AlertManager::CheckUpgradableCat() { HasUpgrableCat = CountUpgradable(PlayerManager::Cat) > 0; }
void AlertManager::CheckUpgradableEquipment() {
  HasUpgradableEquipment = CountUpgradable(PlayerManager::Equipment) > 0;
}

void AlertManager::UpdateCatsAndEquipments() {
  CheckUncheckCat();
  CheckUncheckEquipment();
  CheckUpgradableCat();
  CheckUpgradableEquipment();
}

void AlertManager::UpdateAlert() {
  if (!DeckAlert) return;
  const bool any = HasNewCat || HasUpgrableCat || HasNewEquipment || HasUpgradableEquipment;
  // One raised flag is enough to recount both records, so the number can include things whose own
  // flag is still down.
  DeckAlert->Setup(any ? CountAlerts(PlayerManager::Cat) + CountAlerts(PlayerManager::Equipment) : 0);
}

void AlertManager::ReadAll() {
  UpdateCatsAndEquipments();
  UpdateAlert();
}

void AlertManager::CheckAndUpdate() { StartRoutine(ReadAllWhenLoaded()); }

Routine AlertManager::ReadAllWhenLoaded() {
  // Counts taken earlier would describe the records before the stored progress is in them.
  co_await Until([] { return PlayerManager::LoadComplete; });
  ReadAll();
}

void AlertManager::CheckDailyShopIsOld() {
  ShopPlayData& shop = PlayerManager::Shop;
  // An unseen stock needs no reset, and without a stored one there is no date to compare.
  if (!shop.CheckedDailyShop || !shop.DailyShopSaveData) return;
  // Today is a midnight, so only a moment of an earlier day lies before it.
  if (shop.DailyShopSaveData->LastStoredDate >= ZELKTimeManager::Today()) return;
  shop.SetDailyShopCheckedFlag(false);
  PlayerManager::Save();
}

}  // namespace glimmora
