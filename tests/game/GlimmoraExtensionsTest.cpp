/*
 * Checks how damage and percentages are written for display and how stage numbers fall into
 * cycles, by running tables of inputs and expected results through plain functions.
 */
#include <gmock/gmock.h>

#include "game/common/GlimmoraExtensions.h"

namespace glimmora {
namespace {

using namespace GlimmoraExtensions;

TEST(GlimmoraExtensions, DamageIsCutToThreeDigitsAndAUnit) {
  constexpr int64_t Quintillion = 1'000'000'000'000'000'000;
  // Digits are cut off, not rounded: 99'999 is 99.9K and not 100.0K. Numbers below 10'000,
  // negative ones included, stay whole, and from a quintillion on the text stops at 999Q+.
  const std::pair<int64_t, std::string> cases[] = {
      {-20'000, "-20000"},
      {0, "0"},
      {9'999, "9999"},
      {10'000, "10.0K"},
      {12'345, "12.3K"},
      {99'999, "99.9K"},
      {100'000, "100K"},
      {999'999, "999K"},
      {1'000'000, "1.00M"},
      {1'234'567, "1.23M"},
      {12'345'678, "12.3M"},
      {1'999'999'999, "1.99B"},
      {456'000'000'000'000, "456T"},
      {Quintillion - 1, "999Q"},
      {Quintillion, "999Q+"},
  };
  for (const auto& [damage, text] : cases) EXPECT_EQ(ToDamageString(damage), text);
}

TEST(GlimmoraExtensions, PercentsShowAtMostTwoDecimals) {
  // Values that vanish at two decimals lose their minus sign too. 0.03125 is exactly 3.125 percent
  // and gives 3.12. Trailing zeros go, except in -0.10%.
  const std::pair<float, std::string> cases[] = {
      {0, "0%"},           {0.00004f, "0%"}, {-0.00004f, "0%"},     {0.0005f, "0.05%"},   {0.001f, "0.1%"},
      {0.0012f, "0.12%"},  {0.1f, "10%"},    {0.125f, "12.5%"},     {0.1234f, "12.34%"},  {0.1205f, "12.05%"},
      {0.03125f, "3.12%"}, {1, "100%"},      {2.5f, "250%"},        {-0.0005f, "-0.05%"}, {-0.001f, "-0.10%"},
      {-0.125f, "-12.5%"}, {-0.15f, "-15%"}, {-0.1234f, "-12.34%"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ToPercentString(value), text);
}

TEST(GlimmoraExtensions, StagesComeInCyclesOfFive) {
  // Stage, first stage of its cycle, index. The index is the distance between the two, as in 10 -
  // 6 = 4.
  const std::tuple<int, int, int> cases[] = {{1, 1, 0}, {3, 1, 2}, {5, 1, 4}, {6, 6, 0}, {10, 6, 4}, {11, 11, 0}};
  for (const auto& [stage, start, index] : cases) {
    EXPECT_EQ(StageNumberToCycleStartStageNumber(stage), start) << stage;
    EXPECT_EQ(StageNumberToCycleIndex(stage), index) << stage;
  }
  // Stage 0 lies before the first cycle and is counted into it, instead of giving a start of -4.
  EXPECT_EQ(StageNumberToCycleStartStageNumber(0), 1);
}

}  // namespace

}  // namespace glimmora
