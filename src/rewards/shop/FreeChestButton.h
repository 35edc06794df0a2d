#pragma once

#include "engine/ui/Button.h"
#include "rewards/shop/CoolDownSign.h"

namespace glimmora {

// Opens a plain chest for an ad, and then waits out a cool-down.
class FreeChestButton : public Component {
 public:
  Ref<ui::Button> Button;
  Node AdButtonFrame, CoolTimerFrame;
  Ref<ui::Label> CoolTimer;

  // Reads the cool-down again, as soon as the clock and the progress are there.
  void Setup();
  void GetFree();
  void Reward();
  void UpdateState();
  void UpdateCoolTime(DateTime now);
  void RecoverButton();

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine UpdateStateWhenReady();
  void CoolDownUntil(DateTime end);
  CoolDownSign Sign() const { return {AdButtonFrame, CoolTimerFrame, CoolTimer}; }

  RoutineHandle reading;
  bool blocked = true;
  // From the tap to the ad's end, until another page opens.
  bool isPlayerStillThere = false;
  DateTime EndTime;
};

}  // namespace glimmora
