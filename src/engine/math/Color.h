/*
 * Holds a colour as four floats with component-wise arithmetic. Nothing is clamped, so a sum can
 * pass 1.
 */
#pragma once

#include <cstdint>

namespace glimmora {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Hex(0xFF8000) gives 1, about 0.502 and 0; bits above the lowest 24 are ignored.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  // Defined below the struct, because a type is incomplete inside its own body.
  static const Color White, Black, Grey, Red, Clear;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha too.
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace glimmora
