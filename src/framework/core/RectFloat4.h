/*
 * Four edge values, zero by default and compared member by member.
 */
#pragma once

namespace glimmora {

struct RectFloat4 {
  float Top = 0, Bottom = 0, Left = 0, Right = 0;

  static const RectFloat4 Zero;

  bool operator==(const RectFloat4&) const = default;
};

// Defined outside the struct because the type is still incomplete inside its own body, where a
// constexpr member of it cannot be made.
inline constexpr RectFloat4 RectFloat4::Zero{};

}  // namespace glimmora
