/*
 * Turns numbers into display text, and into directions, board positions and places in the stage
 * cycle, without keeping state.
 */
#include "game/common/GlimmoraExtensions.h"

#include <numbers>

#include "framework/core/Format.h"

namespace glimmora::GlimmoraExtensions {

std::string ToDamageString(int64_t damage) {
  const std::string digits = std::to_string(damage);
  if (damage < 10'000) return digits;

  constexpr std::string_view Units = "KMBTQ";
  // 12,399 has five digits, so 4 / 3 - 1 = 0 picks "K"; 19 digits give 5, past the last unit.
  const size_t unit = (digits.size() - 1) / 3 - 1;
  if (unit >= Units.size()) return "999Q+";

  std::string text = digits.substr(0, 3);
  // Five digits leave 2, so "123" becomes "12.3"; six leave 0 and need no point.
  if (const size_t wholeDigits = digits.size() % 3) text.insert(wholeDigits, 1, '.');
  return text + Units[unit];
}

std::string ToPercentString(float value) {
  // The sign is kept apart because a whole part of 0 would lose it: -0.005 becomes -50, shown as
  // "-0.50%".
  const int64_t hundredths = RoundTo(value * 10'000);
  const int64_t whole = std::abs(hundredths) / 100, decimals = std::abs(hundredths) % 100;
  const char* sign = hundredths < 0 ? "-" : "";
  if (decimals == 0) return Format("{0}{1}%", sign, whole);

  // Between -1% and 0 both decimals are always shown.
  const bool oneDecimal = decimals % 10 == 0 && (hundredths > 0 || whole > 0);
  return oneDecimal ? Format("{0}{1}.{2}%", sign, whole, decimals / 10)
                    : Format("{0}{1}.{2:00}%", sign, whole, decimals);
}

std::string ToLevelString(int level) { return Format("Lv.{0}", level); }

Vec2 ToRandomDirection(float clamp01) {
  const float angle = 2 * std::numbers::pi_v<float> * clamp01;
  return {std::cos(angle), std::sin(angle)};
}

Vec3 ToBoardPosition(GridPoint point) { return {Vec2(point) * BoardSquareSize, 0}; }

int StageNumberToCycleStartStageNumber(int stageNumber) {
  // Stage 7 gives 6 / 5 * 5 + 1 = 6, and so index 1.
  return stageNumber < 2 ? 1 : (stageNumber - 1) / StagesPerCycle * StagesPerCycle + 1;
}

int StageNumberToCycleIndex(int stageNumber) { return stageNumber - StageNumberToCycleStartStageNumber(stageNumber); }

}  // namespace glimmora::GlimmoraExtensions
