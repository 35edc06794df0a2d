#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace glimmora::GlimmoraExtensions {

// The edge of a board or field cell, in world units.
inline constexpr float BoardSquareSize = 1.9f;

inline constexpr int StagesPerCycle = 5;
inline constexpr int EliteCycleIndex = 2;
inline constexpr int BossCycleIndex = 4;

// From 10,000 on, three digits and a unit, cut rather than rounded: 12,399 is "12.3K".
std::string ToDamageString(int64_t damage);
// A fraction, with at most two decimals: 0.125 is "12.5%".
std::string ToPercentString(float value);
std::string ToLevelString(int level);

constexpr Color Opacity(Color color, float alpha) { return color.WithAlpha(alpha); }
// The unit vector at a share of a full turn.
Vec2 ToRandomDirection(float clamp01);
Vec3 ToBoardPosition(GridPoint point);

int StageNumberToCycleStartStageNumber(int stageNumber);
int StageNumberToCycleIndex(int stageNumber);

}  // namespace glimmora::GlimmoraExtensions
