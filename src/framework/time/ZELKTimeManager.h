#pragma once

#include "engine/services/Clock.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

class ZELKCoolTimeHandler;

// The trusted clock: asks a world-time service once, then runs on with the device's UTC clock.
class ZELKTimeManager : public ZELKSingleton<ZELKTimeManager> {
 public:
  // Each carries the new `Now`. A change raises its own event and every smaller one, once, however far the clock jumps.
  static inline Event<DateTime> OnDayChange, OnHourChange, OnMinuteChange, OnSecondChange;
  // `OnSuccess` follows every setting of the clock: from the service, from the device or by force.
  static inline Event<> OnConnecting, OnConnected, OnSuccess, OnFailed;

  // Local time in whole seconds.
  static inline DateTime Now;
  // The time that the clock was last set to, and the device's time at that moment.
  static inline DateTime ServerTime;
  static inline UtcTime Stamp;

  static DateTime Today();
  static DateTime ValidTime();
  static ZELKCoolTimeHandler& GetNewCoolTimeHandler();

  // Answers a GET with a JSON object whose "datetime" is an ISO-8601 time with its offset.
  std::string Url;
  bool ConnectOnStart = false;
  bool UseLocalTimeOnFailed = false;
  bool IsValid = false;

  // Sends one request; there is no retry.
  void Initialize();
  void ForceSetTime(DateTime time);
  void SetLocalTimeAsValidTime();
  // Sets the clock to that time of its current day.
  void ForceTimeChange(int hour, int minute, int second);

 private:
  void Wake() override;
  void Start() override;
  void Update() override;

  Routine Connect();
};

}  // namespace glimmora
