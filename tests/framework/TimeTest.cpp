/*
 * Checks the game's clock, its cool-down timers and the reading and writing of time texts against
 * a fake device clock and a fake HTTP service. The fixture puts a clock into the rig's world and
 * records the names of its events in order. A test sets a reply or moves the device's time, steps
 * the rig and compares the recorded names and the static current time. The last tests call plain
 * functions and need no rig.
 */
#include <gmock/gmock.h>

#include "framework/core/DateText.h"
#include "framework/time/IsoTime.h"
#include "framework/time/TimeExtensions.h"
#include "framework/time/ZELKCoolTimeHandler.h"
#include "framework/time/ZELKTimeManager.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;

std::string NowText() { return DateText::Write(ZELKTimeManager::Now); }

class TrustedClock : public testing::Test {
 protected:
  TrustedClock() {
    // The shift makes a mix-up of UTC and local time visible: 14:59:59 UTC has to read 23:59:59
    // here.
    rig.Clock.Offset = 9h;
    clock.Url = "https://time.example/now";
    Listen(clock.OnConnecting, "connecting");
    Listen(clock.OnConnected, "connected");
    Listen(clock.OnSuccess, "success");
    Listen(clock.OnFailed, "failed");
    Listen(clock.OnDayChange, "day");
    Listen(clock.OnHourChange, "hour");
    Listen(clock.OnMinuteChange, "minute");
    Listen(clock.OnSecondChange, "second");
  }

  template <class... Args>
  void Listen(Event<Args...>& event, const char* name) {
    // The handler ignores the event's arguments, so one helper serves events of different
    // signatures. It keeps the bare pointer, so name has to outlive the clock, as a string literal
    // does.
    event.Add(&clock, [this, name] { heard.push_back(name); });
  }
  // Empties the list as well, so a later call returns just what was raised since.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  // The order of these members matters: the initializer of clock already uses rig.
  Rig rig;
  ZELKTimeManager& clock = rig.World.Root()->AddChild("Clock")->Add<ZELKTimeManager>();
  std::vector<std::string> heard;
};

TEST_F(TrustedClock, TakesTheServicesTimeIntoTheDevicesZoneAndRunsOn) {
  // 10:59:59.5 at -04:00 is 14:59:59.5 UTC and 23:59:59.5 on the device, so the wait of 0.6 s
  // further down crosses midnight.
  rig.Http.Reply = R"({"week": 18, "zone": {"dst": null}, "datetime": "2031-05-01T10:59:59.5-04:00"})";
  rig.Http.Hold = true;
  clock.ConnectOnStart = true;
  rig.Wait(2);
  EXPECT_FALSE(clock.IsValid);

  rig.Http.AnswerAll();
  rig.Step();
  EXPECT_THAT(rig.Http.Requested, ElementsAre("https://time.example/now"));
  EXPECT_THAT(TakeHeard(), ElementsAre("connecting", "connected", "success"));
  EXPECT_EQ(NowText(), "2031-05-01 23:59:59");

  rig.Wait(0.6);
  EXPECT_THAT(TakeHeard(), ElementsAre("day", "hour", "minute", "second"));
  EXPECT_EQ(NowText(), "2031-05-02 00:00:00");
}

const HttpReply BadReplies[] = {std::nullopt, "", "<html>", "{}", R"({"datetime": 5})", R"({"datetime": "soon"})"};

TEST_F(TrustedClock, StaysInvalidAfterABadReply) {
  for (const HttpReply& reply : BadReplies) {
    SCOPED_TRACE(reply.value_or("no reply"));
    rig.Http.Reply = reply;
    clock.Initialize();
    rig.Wait(2);
    EXPECT_FALSE(clock.IsValid);
    EXPECT_EQ(TakeHeard().back(), "failed");
  }
}

TEST_F(TrustedClock, FallsBackToTheDevicesTimeIfAllowed) {
  clock.UseLocalTimeOnFailed = true;
  for (const HttpReply& reply : BadReplies) {
    SCOPED_TRACE(reply.value_or("no reply"));
    // Drops the time taken in the round before, which could otherwise satisfy the check below.
    clock.ForceSetTime({});
    rig.Http.Reply = reply;
    clock.Initialize();
    rig.Step();
    EXPECT_EQ(NowText(), "2024-05-01 21:00:00");
    EXPECT_EQ(TakeHeard().back(), "success");
  }
}

// The cases run one after another on the same clock. Two hours leave the minute and second digits
// unchanged, and 31 days lead from 1 May to 1 June at the same time of day, so comparing digits
// alone would miss events that are expected here.
TEST_F(TrustedClock, AJumpRaisesItsOwnEventAndEverySmallerOneOnce) {
  const struct {
    seconds Jump;
    std::vector<std::string> Heard;
  } cases[] = {
      {0s, {}},
      {5s, {"second"}},
      {3min, {"minute", "second"}},
      {2h, {"hour", "minute", "second"}},
      {-1h, {"hour", "minute", "second"}},
      {days(31), {"day", "hour", "minute", "second"}},
  };
  clock.SetLocalTimeAsValidTime();
  TakeHeard();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Jump.count());
    const DateTime before = clock.Now;
    rig.Clock.Now += c.Jump;
    rig.Step();
    EXPECT_EQ(clock.Now - before, c.Jump);
    EXPECT_EQ(TakeHeard(), c.Heard);
  }
}

TEST_F(TrustedClock, AForcedTimeKeepsTheClocksOwnDay) {
  // This day lies years away from the device's, so the result shows which date the forced hour was
  // put on.
  clock.ForceSetTime(local_days(2030y / 2 / 3) + 20h);
  clock.ForceTimeChange(4, 5, 6);
  rig.Wait(1.5);
  EXPECT_EQ(NowText(), "2030-02-03 04:05:07");
}

TEST_F(TrustedClock, ACoolDownCountsToZeroAndRemovesItself) {
  clock.SetLocalTimeAsValidTime();
  const Ref<ZELKCoolTimeHandler> handler = ZELKTimeManager::GetNewCoolTimeHandler();
  std::vector<std::string> reports;
  handler->OnCoolTimeUpdate.Add([&](TimeSpan left) { reports.push_back(TimeExtensions::ToMinSecTimer(left)); });
  handler->OnCoolTimeEnd.Add([&] { reports.push_back("end"); });
  handler->RegisterCoolTime(3s);
  EXPECT_THAT(ZELKCoolTimeHandler::ZELKCoolTimer, ElementsAre(handler));

  // Two seconds more than the cool-down, so a report after the end would show up too.
  rig.Wait(5);
  EXPECT_THAT(reports, ElementsAre("00:03", "00:02", "00:01", "00:00", "end"));
  EXPECT_FALSE(handler);
  EXPECT_THAT(ZELKCoolTimeHandler::ZELKCoolTimer, IsEmpty());
}

TEST(TimerTexts, DropTheUnitsAboveThem) {
  // The day is dropped, and 4.9 seconds are cut to 4 instead of being rounded up.
  EXPECT_EQ(TimeExtensions::ToTimer(days(1) + 2h + 3min + 4900ms), "02:03:04");
  EXPECT_EQ(TimeExtensions::ToMinSecTimer(1h + 5min + 9s), "05:09");
}

TEST(IsoTime, ReadsEveryFormOfOffsetAndFraction) {
  const UtcTime noon = sys_days(2024y / 2 / 29) + 12h;
  // Each text names noon UTC plus the span beside it: 01:45 on 1 March at +13:45 is 12:00 on 29
  // February. Seconds may be missing, and digits past the microsecond are cut off.
  const std::pair<const char*, TimeSpan> cases[] = {
      {"2024-02-29T12:00:00Z", 0s},       {"2024-02-29T21:00+09", 0s},
      {"2024-03-01T01:45:00+1345", 0s},   {"2024-02-29T08:30:07-03:30", 7s},
      {"2024-02-29T12:00:00.25Z", 250ms}, {"2024-02-29T12:00:00.123456789012345678901234+00:00", 123456us},
  };
  for (const auto& [text, afterNoon] : cases) EXPECT_EQ(ParseIsoTime(text), noon + afterNoon) << text;
}

TEST(IsoTime, RefusesAnyOtherText) {
  for (const char* text : {"2023-02-29T12:00:00Z", "2024-00-10T12:00:00Z", "2024-05-01T24:00:00Z", "2024-05-01T12:60Z",
                           "2024-05-01T12:00:00.Z", "2024-05-01T12:00:00+99:00", "2024-05-01T12:00:00Zx",
                           "99999999999999999999-05-01T12:00:00Z", "-024-05-01T12:00:00Z", "\xff\xfe\xfd\xfc"}) {
    EXPECT_FALSE(ParseIsoTime(text)) << text;
  }
  const std::string whole = "2024-05-01T23:59:59.5+09";
  // A text cut short must not pass for a whole one. Without its offset, even 2024-05-01T23:59:59.5
  // is refused.
  for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(ParseIsoTime(whole.substr(0, size))) << size;
}

}  // namespace
}  // namespace glimmora
