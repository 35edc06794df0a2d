#pragma once

#include <cstdint>

namespace glimmora {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : state(seed) {}

  // In [low, high); `low` when the range is empty.
  int Range(int low, int high);
  // In [low, high], both ends included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // In [0, 1], both ends included.
  float Value();

 private:
  uint64_t Next();

  uint64_t state;
};

// The generator that every rule draws from. It differs from run to run unless it is seeded.
namespace Random {
void Seed(uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();
}  // namespace Random

}  // namespace glimmora
