/*
 * Provides an eased blend, a tolerant comparison and a rotation from angles.
 */
#include "engine/math/Math.h"

namespace glimmora {

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

bool Approximately(float a, float b) {
  const float smallest = std::numeric_limits<float>::denorm_min();
  // The tolerance is a millionth of the larger size, with a tiny floor so that 0 still equals 0.
  return std::abs(a - b) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * smallest);
}

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

}  // namespace glimmora
