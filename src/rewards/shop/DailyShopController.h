#pragma once

#include "game/progress/DailyShopSetupData.h"
#include "rewards/shop/CoolDownSign.h"
#include "rewards/shop/DailyShopSlots.h"

namespace glimmora {

// Shows one stock a day, and another for an ad, after which the refresh button cools down.
class DailyShopController : public Component {
 public:
  // The refresh button has cooled down.
  static inline Event<> OnShopNotify;

  Ref<DailyShopFreeItemController> DailyAdSlot;
  std::vector<Ref<DailyShopItemController>> DailySlots;
  Ref<ui::Button> RefreshButton;
  Node RefreshButtonFrame, CoolTimerFrame;
  Ref<ui::Label> RestTimer;

  void Setup();
  void UpdateState();
  void LoadStore();
  void SetupNewStore(DateTime today);
  void OnClickRefresh();
  void RefreshReward();

 private:
  void Wake() override;
  void OnEnable() override { Setup(); }
  void OnDisable() override;

  Routine InitializeWhenReady();
  void SetupDailyItems(const DailyShopSetupData& stock);
  void CoolDownUntil(DateTime end);
  void UpdateRestTime(DateTime now);
  void OnCoolTimeEnd();
  CoolDownSign Sign() const { return {RefreshButtonFrame, CoolTimerFrame, RestTimer}; }

  bool init = false;
  DateTime EndTime;
  RoutineHandle initializing;
};

}  // namespace glimmora
