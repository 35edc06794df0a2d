#pragma once

#include <array>
#include <initializer_list>

namespace glimmora {

// Cubic Hermite curve through a few keys; it holds its first and last value outside them.
class AnimationCurve {
 public:
  struct Key {
    float Time = 0, Value = 0, InTangent = 0, OutTangent = 0;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);

  float operator()(float time) const;

  static AnimationCurve Constant(float value) { return {{0, value}}; }
  static AnimationCurve Linear() { return {{0, 0, 0, 1}, {1, 1, 1, 0}}; }
  static AnimationCurve EaseInOut() { return {{0, 0, 0, 0}, {1, 1, 0, 0}}; }
  static AnimationCurve EaseOut() { return {{0, 0, 0, 3}, {1, 1, 0, 0}}; }
  static AnimationCurve SteepS() { return {{0, 0, 0, 0}, {0.5f, 0.5f, 3, 3}, {1, 1, 0, 0}}; }
  static AnimationCurve Pulse() { return {{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}; }
  static AnimationCurve Overshoot() { return {{0, 0, 0, 3}, {0.65f, 1.1f, 0, 0}, {1, 1, 0, 0}}; }

 private:
  // Stored in place, so that a curve is a plain value that a routine's lambda may capture.
  std::array<Key, 6> keys{};
  int count = 0;
};

}  // namespace glimmora
