#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Clock.h"

namespace glimmora {

// Counts down on the trusted clock's seconds, and removes itself at the end.
class ZELKCoolTimeHandler : public Component {
 public:
  static inline std::vector<Ref<ZELKCoolTimeHandler>> ZELKCoolTimer;

  // Carries the time that is left.
  Event<TimeSpan> OnCoolTimeUpdate;
  Event<> OnCoolTimeEnd;
  std::string CoolTimerName;
  DateTime RegisteredEndCoolTime;

  void RegisterCoolTime(TimeSpan span);
  void RegisterCoolTime(DateTime end);

 private:
  void Wake() override { ZELKCoolTimer.push_back(this); }
  void OnDestroy() override { std::erase(ZELKCoolTimer, Ref(this)); }
  void Tick(DateTime now);
};

}  // namespace glimmora
