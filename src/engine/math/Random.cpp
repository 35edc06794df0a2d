#include "engine/math/Random.h"

#include <random>

namespace glimmora {
namespace {

RandomGenerator& Shared() {
  static RandomGenerator generator{std::random_device{}()};
  return generator;
}

}  // namespace

// SplitMix64. The standard distributions are not used because a seed must mean the same run on every library.
uint64_t RandomGenerator::Next() {
  uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

int RandomGenerator::Range(int low, int high) {
  if (high <= low) return low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
}

float RandomGenerator::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

void Random::Seed(uint64_t seed) { Shared() = RandomGenerator(seed); }
int Random::Range(int low, int high) { return Shared().Range(low, high); }
float Random::Range(float low, float high) { return Shared().Range(low, high); }
float Random::Value() { return Shared().Value(); }

}  // namespace glimmora
