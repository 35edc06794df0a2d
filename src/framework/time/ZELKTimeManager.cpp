/*
 * Fetches the time from a web service and carries it forward with the device's UTC clock.
 * Initialize starts Connect, which ends either in ForceSetTime or in OnFailed. ForceSetTime stores
 * the time with the moment it was set and marks it valid; before that, Update does nothing. From
 * then on Update keeps Now at the current whole second and raises the change events that cooldowns
 * count on.
 */
#include "framework/time/ZELKTimeManager.h"

#include "engine/services/Http.h"
#include "framework/save/JsonReader.h"
#include "framework/time/IsoTime.h"
#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKCoolTimeHandler.h"

namespace glimmora {
namespace {

using namespace std::chrono;

struct TimeReply {
  std::string Time;

  GLIMMORA_FIELDS_AS("datetime", Time);

  // On the device's clock; none for a time that cannot be read.
  std::optional<DateTime> LocalTime() const {
    const std::optional<UtcTime> time = ParseIsoTime(Time);
    return time ? std::optional(Clock::Get().ToLocal(*time)) : std::nullopt;
  }
};

std::optional<DateTime> ReadReply(const std::string& text) {
  try {
    return FromJson<TimeReply>(text).LocalTime();
  } catch (const JsonFormatError&) {
    return {};
  }
}

}  // namespace

DateTime ZELKTimeManager::Today() { return TimeExtensions::DateOf(Now); }

// A time of 12:00:00 set when the device's UTC clock showed 03:00:00 reads 12:00:05 once that
// clock shows 03:00:05.
DateTime ZELKTimeManager::ValidTime() { return ServerTime + (Clock::Get().UtcNow() - Stamp); }

ZELKCoolTimeHandler& ZELKTimeManager::GetNewCoolTimeHandler() { return Instance->Object().Add<ZELKCoolTimeHandler>(); }

void ZELKTimeManager::Wake() { SetAsSingleton(this, true); }

void ZELKTimeManager::Start() {
  if (ConnectOnStart) Initialize();
}

void ZELKTimeManager::Initialize() {
  OnConnecting();
  StartRoutine(Connect());
}

Routine ZELKTimeManager::Connect() {
  std::future<HttpReply> request = Http::Get().Fetch(Url);
  // Asks without waiting, so the frame goes on until the reply is there and get() below does not
  // block.
  co_await Until([&request] { return request.wait_for(0s) == std::future_status::ready; });

  const HttpReply reply = request.get();
  // Any reply counts as connected, even one whose time cannot be read; that one still goes on to
  // the local time or to OnFailed.
  if (reply) OnConnected();
  if (const auto time = reply ? ReadReply(*reply) : std::nullopt) {
    ForceSetTime(*time);
  } else if (UseLocalTimeOnFailed) {
    SetLocalTimeAsValidTime();
  } else {
    OnFailed();
  }
}

void ZELKTimeManager::ForceSetTime(DateTime time) {
  ServerTime = time;
  Stamp = Clock::Get().UtcNow();
  IsValid = true;
  // Needs the two values set above. As Now already holds the new time, the next Update compares
  // against it, and the jump itself raises no change events.
  Now = floor<seconds>(ValidTime());
  OnSuccess();
}

void ZELKTimeManager::SetLocalTimeAsValidTime() { ForceSetTime(Clock::Get().LocalNow()); }

void ZELKTimeManager::ForceTimeChange(int hour, int minute, int second) {
  // Counted from the midnight of Now, so the date stays and only the time of day changes.
  ForceSetTime(Today() + hours(hour) + minutes(minute) + seconds(second));
}

void ZELKTimeManager::Update() {
  if (!IsValid) return;
  const DateTime now = floor<seconds>(ValidTime());
  // Now is replaced before the events go out, so listeners that read it or Today see the new time.
  const DateTime before = std::exchange(Now, now);
  // Compares whole points in time, not clock digits, so a jump of exactly one day still counts as
  // a change of hour. Going from 23:59:59 to 00:00:00 raises all four, the day first; a longer
  // jump raises each just once.
  if (floor<days>(now) != floor<days>(before)) OnDayChange(now);
  if (floor<hours>(now) != floor<hours>(before)) OnHourChange(now);
  if (floor<minutes>(now) != floor<minutes>(before)) OnMinuteChange(now);
  if (now != before) OnSecondChange(now);
}

}  // namespace glimmora
