/*
 * Names the glm types in use and adds blends and conversions with defined results at their edges.
 * Lerp holds its share within 0 to 1, while LerpUnclamped extrapolates.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace glimmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using GridPoint = glm::ivec2;

// The constructor takes w first.
inline const Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

inline float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// The constraint keeps plain numbers on the float versions above.
template <class T>
requires std::is_class_v<T> T LerpUnclamped(const T& from, const T& to, float t) { return from + (to - from) * t; }
template <class T>
requires std::is_class_v<T> T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// Every float-to-integer conversion goes through here: it truncates, stops at the type's limits and reads NaN as 0.
template <std::integral T>
T Saturate(double value) {
  using Limits = std::numeric_limits<T>;
  // The limits are tested before the cast, since casting an out-of-range double is undefined. NaN
  // fails both tests and reaches the last line.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return std::isnan(value) ? 0 : static_cast<T>(value);
}

template <std::integral T = int>
T FloorTo(double value) {
  // FloorTo(-0.5) is -1, where a plain cast would give 0.
  return Saturate<T>(std::floor(value));
}

// Halves go to the even neighbour.
template <std::integral T = int>
T RoundTo(double value) {
  return Saturate<T>(std::nearbyint(value));
}

// The type follows `a` alone; `b` is converted to it.
template <std::signed_integral T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both signs agree, so the sign of `b` picks the limit.
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Equal signs mean the true product was too large, unequal ones too small.
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace glimmora
