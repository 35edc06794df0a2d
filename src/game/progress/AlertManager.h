#pragma once

#include "engine/ui/Label.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class AlertDot : public Component {
 public:
  Ref<ui::Label> Counter;

  // Shows the count, or hides the dot if there is nothing to count.
  void Setup(int count);
};

// Drives the deck tab's dot, which counts the owned cats and items that are new, plus those with the copies for a
// level.
class AlertManager : public ZELKSingleton<AlertManager> {
 public:
  // Hidden on waking; nothing shows them.
  Node ShopAlert, FreeChestAlert, ClearResultHomeAlert, FailedResultHomeAlert;
  Ref<AlertDot> DeckAlert;

  // Runs one check and updates the dot. For the records, which also change while no manager exists.
  static void Refresh(void (AlertManager::*check)());

  void CheckUncheckCat();
  void CheckUncheckEquipment();
  void CheckUpgradableCat();
  void CheckUpgradableEquipment();
  // All four checks.
  void UpdateCatsAndEquipments();
  // Counts afresh, unless the last checks found nothing.
  void UpdateAlert();
  void ReadAll();
  // `ReadAll`, as soon as the progress is loaded.
  void CheckAndUpdate();
  // Marks a stock from an earlier day as unseen again.
  void CheckDailyShopIsOld();

 private:
  void Wake() override;
  Routine ReadAllWhenLoaded();

  bool HasNewCat = false, HasUpgrableCat = false, HasNewEquipment = false, HasUpgradableEquipment = false;
};

}  // namespace glimmora
